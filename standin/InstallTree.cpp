#include "InstallTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const char *const kMainSettings = "http_port 8080\n"
                                  "https_port 8443\n"
                                  "lang en\n"
                                  "maxDbSize 500\n"
                                  "projectLock 0\n"
                                  "logU 1\n"
                                  "logA 1\n"
                                  "logD 0\n"
                                  "pFolder /srv/nerolan/projects/prj\n"
                                  "dbPath /srv/nerolan/datalog\n"
                                  "userFtpDir /srv/nerolan/projects/ftpuser\n"
                                  "GUIpasswd \n"
                                  "webSessionTimeout 900\n"
                                  "modbusTcpPort 502\n";

// Each line holds a number, a device and a label, separated by commas. The numbers have gaps: 0,
// 1, 4.
const char *const kSerialPortMap = "0,/dev/ttyRS485p1,Modbus RTU boiler room\n"
                                   "1,/dev/ttyS0,service console\n"
                                   "4,/dev/ttyHS3,GSM modem\n";

const char *const kMailRelay = "defaults\n"
                               "#logfile msmtp.log\n"
                               "account nerolan\n"
                               "host smtp.example.com\n"
                               "port 587\n"
                               "from alerts@example.com\n"
                               "auth login\n"
                               "user alerts@example.com\n"
                               "password demo-only\n"
                               "tls_starttls on\n"
                               "tls on\n"
                               "tls_certcheck on\n"
                               "account default : nerolan\n";

const char *const kSmsModem = "smsc +10000000000\n"
                              "rate 10\n"
                              "port /dev/ttyHS1\n"
                              "speed 115200\n"
                              "parity No\n"
                              "stopbit 1\n"
                              "databit 8\n"
                              "flow Off\n"
                              "xflow Off\n";

// Marks a tool script as the stand-in's own, so a later run may refresh it.
const char *const kToolMarker = "# written by nerolan-standin";

// Single quotes keep every byte of a path literal for /bin/sh, whatever it holds.
QByteArray shellQuoted(const QString &text) {
    // Inner quotes are escaped before the outer pair is added, or that pair would be escaped too.
    // The path it's becomes 'it'\''s': close the quote, add a literal one, open it again.
    QByteArray quoted = QFile::encodeName(text);
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

// QSaveFile writes to a temporary file and puts it in place on commit(), so a failed or short
// write leaves the old file as it was. `extra` is added to the permissions the file has; an empty
// value leaves them alone. `error` must not be null, as it is written without a check.
bool writeWhole(const QString &path, const QByteArray &content, QFileDevice::Permissions extra,
                QString *error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    if (extra && !QFile::setPermissions(path, QFile::permissions(path) | extra)) {
        *error = QStringLiteral("cannot make %1 executable").arg(path);
        return false;
    }
    return true;
}

// The files holding the relay password and the SIM PIN are the owner's alone, as in a real
// install: the relay client refuses a password file that others can read, so a demo tree with
// a looser one would show a failure no installed server has.
bool makeOwnerOnly(const QString &path, QString *error) {
    // Sets the whole mode instead of adding to it, which takes away any group and other access.
    if (QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        return true;
    *error = QStringLiteral("cannot make %1 private").arg(path);
    return false;
}

// Looks for the marker in the first 4096 bytes; alertingToolScript() puts it on the second line. A
// file that cannot be opened counts as foreign, so layOutInstallTree() leaves it in place.
bool isOurTool(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(4096).contains(kToolMarker);
}

// The marker opens a comment line that the next string finishes. Through exec the caller gets the
// recorder's own exit status, so a record that could not be written shows as a failed call. Called
// as "tool -a b", the script passes the option, the records file, then tool, -a and b.
QByteArray alertingToolScript(const QString &standinProgram, const QString &recordsFile) {
    // "$0" and "$@" pass the vector through exactly as the caller's shell built it.
    return QByteArray("#!/bin/sh\n") + kToolMarker +
           "; stands in for the server's alerting tool.\n"
           "# Records how it was called and reports success without sending anything.\n"
           "exec " +
           shellQuoted(standinProgram) + ' ' + kRecordAlertingCallOption + ' ' +
           shellQuoted(recordsFile) + " \"$0\" \"$@\"\n";
}

} // namespace

bool layOutInstallTree(const ServerSuite &suite, const QString &standinProgram,
                       const QString &recordsFile, bool fresh, QString *error) {
    // path() works on the text alone, so the tool need not exist yet. mkpath() also succeeds for a
    // folder that is already there, which lets a later run pass through here.
    const QString binFolder = QFileInfo(suite.alertingTool()).path();
    for (const QString &folder : {suite.configurationFolder(), binFolder}) {
        if (!QDir().mkpath(folder)) {
            *error = QStringLiteral("cannot create %1").arg(folder);
            return false;
        }
    }

    struct ConfigurationFile {
        QString path;
        const char *content;
        bool ownerOnly;
    };
    const ConfigurationFile configuration[] = {
        {suite.mainSettingsFile(), kMainSettings, false},
        {suite.serialPortMapFile(), kSerialPortMap, false},
        {suite.mailRelayFile(), kMailRelay, true},
        {suite.smsModemFile(), kSmsModem, true},
    };
    for (const ConfigurationFile &file : configuration) {
        // A kept file is skipped entirely: neither its content nor its permissions are touched.
        if (!fresh && QFileInfo::exists(file.path))
            continue;
        if (!writeWhole(file.path, file.content, {}, error) ||
            (file.ownerOnly && !makeOwnerOnly(file.path, error)))
            return false;
    }

    const QString tool = suite.alertingTool();
    // Our own script is rewritten even without `fresh`, because the program and records paths are
    // fixed inside it and may differ from the last run's.
    if (fresh || !QFileInfo::exists(tool) || isOurTool(tool)) {
        const auto executable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        if (!writeWhole(tool, alertingToolScript(standinProgram, recordsFile), executable, error))
            return false;
    }
    return true;
}
