/*
 * Runs the installed msmtp on a relay file to find out what it reads there. readWithRelayClient()
 * collects the printed settings in the order of kShownKeys, and relayClientView() builds the same
 * lines from MailRelaySettings, so the two lists can be compared directly. RelayLoginRecorder
 * instead plays a small SMTP server and catches the password at login. For that, listen() must
 * have succeeded and the file must name port() before passwordSentWith() is called.
 */
#include "RelayClientReading.h"

#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The settings the panel edits, as the client names them in its pretend output.
const char *const kShownKeys[] = {"host", "port",     "from", "auth",
                                  "user", "password", "tls",  "tls_starttls"};

QString notSetWhenEmpty(const QString &value) {
    return value.isEmpty() ? QStringLiteral("(not set)") : value;
}

} // namespace

RelayClientReading readWithRelayClient(const QString &file, std::optional<unsigned> account) {
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The C locale keeps the client's messages untranslated, so they can be compared with fixed
    // texts.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::MergedChannels);
    // It reads a mail from its input even when it only pretends to send it.
    client.setStandardInputFile(QProcess::nullDevice());
    const QStringList arguments{QStringLiteral("--pretend"), QStringLiteral("--file=") + file};
    // The same number serves as user and group, and the caller's supplementary groups are dropped,
    // so file access is judged by that account alone.
    if (account)
        client.start(QStringLiteral("setpriv"),
                     QStringList{QStringLiteral("--reuid=%1").arg(*account),
                                 QStringLiteral("--regid=%1").arg(*account),
                                 QStringLiteral("--clear-groups"), QStringLiteral("msmtp")} +
                         arguments);
    else
        client.start(QStringLiteral("msmtp"), arguments);
    RelayClientReading reading;
    // Covers a client that cannot start as well as one that hangs. It is killed and waited for so
    // that no process outlives the QProcess object, and `ran` stays false.
    if (!client.waitForStarted(10'000) || !client.waitForFinished(30'000)) {
        reading.output = QStringLiteral("msmtp did not run: ") + client.errorString();
        client.kill();
        client.waitForFinished(5'000);
        return reading;
    }
    reading.ran = client.exitStatus() == QProcess::NormalExit;
    // An exit code means nothing after a crash, so a normal exit is required first.
    reading.accepted = reading.ran && client.exitCode() == 0;
    reading.output = QString::fromUtf8(client.readAll());
    const QStringList lines = reading.output.split(u'\n');
    // Going key by key gives a fixed order whatever order the client prints in. A missing or
    // repeated line changes the list and so shows in a comparison. The " = " in the prefix keeps
    // "tls" from matching "tls_starttls".
    for (const char *key : kShownKeys) {
        const QString prefix = QString::fromLatin1(key) + QStringLiteral(" = ");
        for (const QString &line : lines) {
            if (line.startsWith(prefix))
                reading.settings.append(line);
        }
    }
    return reading;
}

QStringList relayClientView(const MailRelaySettings &settings) {
    const char *const auth[] = {"none", "LOGIN", "PLAIN"};
    // Matched with kShownKeys by position, so a change to one list needs the same change in the
    // other. An authIndex other than 0 or 1 counts as PLAIN.
    const QString values[] = {
        settings.server,
        settings.port,
        settings.mailFrom,
        QString::fromLatin1(auth[settings.authIndex == 0   ? 0
                                 : settings.authIndex == 1 ? 1
                                                           : 2]),
        notSetWhenEmpty(settings.user),
        settings.password.isEmpty() ? QStringLiteral("(not set)") : QStringLiteral("*"),
        settings.tls ? QStringLiteral("on") : QStringLiteral("off"),
        settings.starttls ? QStringLiteral("on") : QStringLiteral("off"),
    };
    QStringList view;
    for (std::size_t i = 0; i < std::size(kShownKeys); ++i)
        view.append(QString::fromLatin1(kShownKeys[i]) + QStringLiteral(" = ") + values[i]);
    return view;
}

// Holds the listening server and the last password seen; `password` stays empty until a client
// logs in.
struct RelayLoginRecorder::Relay {
    QTcpServer server;
    std::optional<QByteArray> password;

    // Just enough of a relay's side for the client to offer its login.
    void answer(QTcpSocket *socket) {
        // An incomplete line stays in the socket's buffer until more data arrives.
        while (socket->canReadLine()) {
            const QByteArray line = socket->readLine().trimmed();
            // The dash in "250-" announces another line, and "250 " marks the last one. PLAIN is
            // the only login offered.
            if (line.startsWith("EHLO")) {
                socket->write("250-relay\r\n250 AUTH PLAIN\r\n");
            } else if (line.startsWith("AUTH PLAIN ")) {
                // "\0user\0password", base64-encoded
                const QList<QByteArray> parts = QByteArray::fromBase64(line.sliced(11)).split('\0');
                // The decoded text "\0ops\0pw" splits into "", "ops" and "pw", so the password is
                // at index 2. With fewer parts value() gives an empty array.
                password = parts.value(2);
                socket->write("535 refused\r\n");
            } else if (line.startsWith("QUIT")) {
                socket->write("221 bye\r\n");
                socket->disconnectFromHost();
            } else {
                // Any other command is refused, so no mail can be accepted here.
                socket->write("503 not here\r\n");
            }
        }
    }
};

RelayLoginRecorder::RelayLoginRecorder()
    : m_relay(std::make_unique<Relay>()) {
    QObject::connect(&m_relay->server, &QTcpServer::newConnection, &m_relay->server, [this] {
        while (QTcpSocket *socket = m_relay->server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { m_relay->answer(socket); });
            // The signal comes from the socket itself, so it must not be deleted until control is
            // back in the event loop.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // In SMTP the server speaks first; the client waits for this greeting.
            socket->write("220 relay ESMTP\r\n");
        }
    });
}

// Defined here because the unique_ptr can delete a Relay only where that type is complete.
RelayLoginRecorder::~RelayLoginRecorder() = default;

bool RelayLoginRecorder::listen() {
    return m_relay->server.listen(QHostAddress::LocalHost);
}

QString RelayLoginRecorder::port() const {
    return QString::number(m_relay->server.serverPort());
}

// The relay answers in this same thread, so the client is awaited in an event loop. Blocking in
// waitForFinished() would leave the relay silent and the client waiting for it.
std::optional<QByteArray> RelayLoginRecorder::passwordSentWith(const QString &file) {
    // Keeps a password from an earlier call from being returned when this client never logs in.
    m_relay->password.reset();
    QProcess client;
    QEventLoop loop;
    QObject::connect(&client, &QProcess::finished, &loop, &QEventLoop::quit);
    // A client that fails to start emits this signal but never finished().
    QObject::connect(&client, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // With the loop as its context, the timer is dropped if the loop is destroyed first.
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
    client.start(QStringLiteral("msmtp"),
                 {QStringLiteral("--file=") + file, QStringLiteral("ops@example.com")});
    client.write("Subject: relay test\n\nrelay test\n");
    // The end of input tells the client that the mail is complete.
    client.closeWriteChannel();
    loop.exec();
    if (client.state() != QProcess::NotRunning) {
        client.kill();
        client.waitForFinished(5'000);
    }
    return m_relay->password;
}
