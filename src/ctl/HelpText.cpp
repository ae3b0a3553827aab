#include "HelpText.h"

#include "ServerSuite.h"

QString ctlHelpText() {
    return QStringLiteral(
               R"(Usage: nerolanctl [OPTION]... COMMAND [ARGUMENT]...
Change every setting of a locally installed Nerolan automation server and send its test
alerts from a shell: the same files, rules and requests as the tray panel, without a display.

Commands:
  status                 one pass of the supervision: exit 0 OK, 2 CRITICAL, 3 UNKNOWN;
                         the same check as the tray app's --check, with its --format,
                         --output and --probe-timeout
  get [KEY]              the general settings, one "KEY VALUE" line each; KEY is one of
                         http_port https_port lang maxDbSize pFolder dbPath userFtpDir
                         projectLock logU logA logD locked
  set KEY VALUE          change one general setting: http_port and https_port a port
                         (an empty one is refused), lang one of en ge jp cs zh, maxDbSize a
                         size or off, projectLock, logU, logA and logD on or off (a logging
                         switch is sent to the running server once it is stored)
  folder project DIR     the project folder: DIR/prj is created and stored
  folder datalog DIR     the data-log folder, and DIR/ftpuser as the FTP user's folder
  serial [SLOT [TEXT]]   show the six serial port slots (0 to 5), one slot, or set one
                         (an empty TEXT clears it)
  mail [show|set K=V...]
                         the mail relay; keys host port from auth (none, plain or login)
                         user tls starttls (on or off). Checked as the file will be:
                         tls cannot be off while starttls is on, and starttls=on turns
                         tls on unless tls is given too
  sms [show|set K=V...]  the SMS modem; keys smsc rate port speed parity stopbit databit
                         flow xflow (parity, flow and xflow on or off)
  test-mail ADDRESS      have the server's alerting tool send a test mail; on failure the
                         tool's standard error and output are shown
  test-sms NUMBER        ask the server to send a test SMS; returns within 7 seconds (5 to
                         connect and hand over the request, 2 for the server to close)
  lock                   lock the general settings with a password (locked with that
                         password already, nothing changes; with another, refused)
  unlock                 unlock them with that password

Options:
  --server-root DIR      install root of the server (default %1)
  --control-port N       server control port on 127.0.0.1 (default %2)
  --sms-port N           server SMS request port on 127.0.0.1 (default %3)
  --format FORMAT        status: plugin (default, one status line with performance
                         data) or prometheus (text exposition format)
  --output FILE          status: replace FILE with the output in one step instead of
                         printing it (for the node exporter's textfile collector); a
                         link at FILE is refused, and a failure to write it is UNKNOWN
  --probe-timeout S      status: seconds to wait for the control port's answer (default 5)
  --json                 print one JSON object on standard output: "ok", "command", the
                         command's fields, and "reason" and "error" when it failed
  --dry-run              make every check a write makes (the lock, the values, the
                         file, its mode and owner) and answer as the write would,
                         "changed" included, but change nothing and tell the server
                         nothing; the output starts with "dry run: nothing was changed"
  --diff                 show the change as a unified diff of the file before the
                         output; passwords, PINs and the lock's digest as ********;
                         with --json the file's text as "before" and "after",
                         and the diff as "diff"
  --password-stdin       mail set: read the relay password from standard input; an
                         empty one is refused
  --clear-password       mail set: remove the stored relay password
  --pin-stdin            sms set: read the SIM card's PIN from standard input; an empty
                         one is refused
  --clear-pin            sms set: remove the stored PIN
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

A write command (set, folder, serial SLOT TEXT, mail set, sms set, lock, unlock) whose
file holds what it would write already, with the mode it would get, leaves the file
untouched and ends its output with the line "unchanged: nothing was written"; with
--json, "changed" is true or false. A logging switch in that state is not sent to the
running server either ("serverTold" false with --json).

JSON values have one type for each kind: ports, sizes, slots and the serial line's
speed, stop and data bits are numbers; switches (on/off) and yes/no states are true or
false; a setting that is off or not set (maxDbSize off, an empty mail port) is null;
texts handed to the server as stored (hosts, addresses, folders, smsc, rate, serial
texts) are strings.

Exit status:
  0  done
  1  refused or failed; the reason is on standard error (and in "reason" with --json:
     unknown-key, invalid-value, locked, no-server, unreadable, write-failed, not-kept,
     wrong-password, not-sent, not-delivered)
  2  usage error (reason "usage" with --json)
status exits with the monitoring codes 0 OK, 2 CRITICAL and 3 UNKNOWN.

Examples:
  nerolanctl status --format=prometheus --output /var/lib/nerolan-check/nerolan.prom

  nerolanctl --server-root /opt/nerolan set http_port 8080

  nerolanctl --json get

  nerolanctl --dry-run --diff set http_port 8080

  nerolanctl mail set host=mail.example.com port=587 auth=login starttls=on

  printf '%s\n' "$RELAY_PASSWORD" | nerolanctl --password-stdin mail set user=alerts
)")
        .arg(QLatin1String(ServerSuite::kDefaultRoot))
        .arg(ServerSuite::kDefaultControlPort)
        .arg(ServerSuite::kDefaultSmsPort);
}
