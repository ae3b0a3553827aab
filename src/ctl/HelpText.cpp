#include "HelpText.h"

#include "ServerSuite.h"

QString ctlHelpText() {
    return QStringLiteral(
               R"(Usage: nerolanctl [OPTION]... COMMAND [ARGUMENT]...
Change every setting of a locally installed Nerolan automation server and send its test
alerts from a shell: the same files, rules and requests as the tray panel, without a display.

Commands:
  status                 one pass of the supervision: exit 0 OK, 2 CRITICAL, 3 UNKNOWN
  get [KEY]              the general settings, one "KEY VALUE" line each; KEY is one of
                         http_port https_port lang maxDbSize pFolder dbPath userFtpDir
                         projectLock logU logA logD locked
  set KEY VALUE          change one general setting: http_port and https_port a port
                         (empty means 0), lang one of en ge jp cs zh, maxDbSize a size or
                         off, projectLock, logU, logA and logD on or off (the logging
                         switches are also sent to the running server)
  folder project DIR     the project folder: DIR/prj is created and stored
  folder datalog DIR     the data-log folder, and DIR/ftpuser as the FTP user's folder
  serial [SLOT [TEXT]]   show the six serial port slots (0 to 5), one slot, or set one
                         (an empty TEXT clears it)
  mail [show|set K=V...] the mail relay; keys host port from auth (none, plain or login)
                         user tls starttls (on or off)
  sms [show|set K=V...]  the SMS modem; keys smsc rate port speed parity stopbit databit
                         flow xflow (parity, flow and xflow on or off)
  test-mail ADDRESS      have the server's alerting tool send a test mail
  test-sms NUMBER        ask the server to send a test SMS
  lock                   lock the general settings with a password
  unlock                 unlock them with that password

Options:
  --server-root DIR      install root of the server (default %1)
  --control-port N       server control port on 127.0.0.1 (default %2)
  --sms-port N           server SMS request port on 127.0.0.1 (default %3)
  --json                 print one JSON object on standard output: "ok", "command", the
                         command's fields, and "reason" and "error" when it failed
  --password-stdin       mail set: read the relay password from standard input
  --pin-stdin            sms set: read the SIM card's PIN from standard input
  --help                 show this help and exit
  --version              show the version and exit

Without an option, the server root and ports are those remembered by the tray app in
$XDG_CONFIG_HOME/nerolan/nerolan-menubar.conf (keys serverRoot, controlPort, smsPort), else
the defaults.

Passwords and PINs are never taken from the arguments and never shown: show says only
whether one is set. lock and unlock read the password from the terminal without echo, or
the first line of standard input when it is not a terminal.

While the settings are locked, set and folder refuse with "settings are locked". Serial
ports, mail relay and SMS modem are not governed by the lock.

Exit status:
  0  done
  1  refused or failed; the reason is on standard error (and in "reason" with --json:
     usage, unknown-key, invalid-value, locked, no-server, unreadable, write-failed,
     not-kept, wrong-password, not-sent, not-delivered)
  2  usage error
status exits with the monitoring codes 0 OK, 2 CRITICAL and 3 UNKNOWN.

Examples:
  nerolanctl --server-root /opt/nerolan set http_port 8080
  nerolanctl --json get
  printf '%s\n' "$RELAY_PASSWORD" | nerolanctl mail set host=mail.example.com port=587 \
      auth=login user=alerts starttls=on --password-stdin
)")
        .arg(QLatin1String(ServerSuite::kDefaultRoot))
        .arg(ServerSuite::kDefaultControlPort)
        .arg(ServerSuite::kDefaultSmsPort);
}
