#include "DesktopSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <functional>

namespace {
QString freeDisplay() {
    for (int n = 90; n < 200; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            return QStringLiteral(":%1").arg(n);
    }
    return QString();
}
} // namespace

bool waitUntil(const std::function<bool()> &condition, int timeoutMs, int stepMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, stepMs);
        QThread::msleep(static_cast<unsigned long>(stepMs));
    }
    return true;
}

DesktopSession::DesktopSession(Tray tray)
    : m_tray(tray) {}

QRect DesktopSession::trayArea() const {
    switch (m_tray) {
    case Tray::XEmbedTopRight:
        return QRect(1240, 0, 200, 24);
    case Tray::XEmbedLeft:
        return QRect(0, 0, 24, 900);
    case Tray::StatusNotifierTop:
        return QRect(0, 0, 1440, 32);
    case Tray::StatusNotifierBottom:
        return QRect(0, 868, 1440, 32);
    }
    return QRect();
}

DesktopSession::~DesktopSession() {
    // Stop in reverse order: the programs on the display first, the display last.
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
        QProcess *process = it->get();
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    m_processes.clear();
    if (!m_runtimeDir.isEmpty())
        QDir(m_runtimeDir).removeRecursively();
}

QProcessEnvironment DesktopSession::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A session that was not started works on the display this program already runs on.
    if (m_display.isEmpty())
        return env;
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir);
    // The app's remembered settings come from the session, never from the account running
    // the tests.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A StatusNotifierItem host lives on the session's own bus, where the app must find it.
    if (!m_busAddress.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    env.insert(m_variables);
    return env;
}

QString DesktopSession::configHome() const {
    return m_runtimeDir + QStringLiteral("/config");
}

QProcess *DesktopSession::launch(const QString &program, const QStringList &arguments,
                                 bool capture) {
    return launch(program, arguments, capture ? Output::Capture : Output::Forward);
}

QProcess *DesktopSession::launch(const QString &program, const QStringList &arguments,
                                 Output output) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    process->setProcessChannelMode(output == Output::Capture ? QProcess::MergedChannels
                                                             : QProcess::ForwardedChannels);
    // A chatty host would fill the test's log with every change of every item.
    if (output == Output::Discard)
        process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments);
    QProcess *raw = process.get();
    m_processes.push_back(std::move(process));
    return raw;
}

bool DesktopSession::start() {
    QStringList tools{QStringLiteral("Xvfb"), QStringLiteral("xcompmgr"), QStringLiteral("xdotool"),
                      QStringLiteral("import")};
    if (m_tray == Tray::StatusNotifierTop || m_tray == Tray::StatusNotifierBottom)
        tools << QStringLiteral("dbus-daemon") << QStringLiteral("status-notifier-watcher")
              << QStringLiteral("gtk-sni-tray-standalone");
    else
        tools << QStringLiteral("trayer");
    for (const QString &tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            m_error = QStringLiteral("%1 is not installed").arg(tool);
            return false;
        }
    }
    // A name of its own, made 0700: each test runs in a PID namespace of its own, so process
    // ids repeat among the tests that run on the machine at the same time.
    QByteArray runtimeDir =
        QFile::encodeName(QDir::tempPath() + QStringLiteral("/nerolan-e2e-runtime-XXXXXX"));
    if (!::mkdtemp(runtimeDir.data())) {
        m_error = QStringLiteral("cannot create a runtime folder: %1").arg(qt_error_string(errno));
        return false;
    }
    m_runtimeDir = QFile::decodeName(runtimeDir);

    m_display = freeDisplay();
    if (m_display.isEmpty()) {
        m_error = QStringLiteral("no free X display number");
        return false;
    }
    QProcess *xvfb =
        launch(QStringLiteral("Xvfb"),
               {m_display, QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1440x900x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const QString socket = QStringLiteral("/tmp/.X11-unix/X") + m_display.mid(1);
    if (!waitUntil([&] { return QFile::exists(socket) || xvfb->state() == QProcess::NotRunning; },
                   10000) ||
        xvfb->state() == QProcess::NotRunning) {
        m_error = QStringLiteral("Xvfb did not start on %1").arg(m_display);
        return false;
    }
    if (m_tray == Tray::StatusNotifierTop || m_tray == Tray::StatusNotifierBottom) {
        if (!startSessionBus())
            return false;
    }
    startTrayHost();
    // Without a compositor translucent windows come out black.
    launch(QStringLiteral("xcompmgr"), {});
    // Give the tray host time to claim the tray selection before an app looks for it.
    QThread::msleep(700);
    return true;
}

bool DesktopSession::startSessionBus() {
    if (!m_busAddress.isEmpty())
        return true;
    QProcess *bus = launch(QStringLiteral("dbus-daemon"),
                           {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")},
                           true);
    QByteArray printed;
    waitUntil(
        [&] {
            printed += bus->readAllStandardOutput();
            return printed.contains('\n') || bus->state() == QProcess::NotRunning;
        },
        10000);
    // Only the first line is the address: services the bus starts later write to the same
    // output.
    m_busAddress = QString::fromUtf8(printed.left(printed.indexOf('\n')).trimmed());
    if (m_busAddress.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon did not start a session bus");
        return false;
    }
    return true;
}

void DesktopSession::startTrayHost() {
    switch (m_tray) {
    case Tray::XEmbedTopRight:
    case Tray::XEmbedLeft: {
        // A classic desktop panel: along the top, items at the right end; or a vertical strip at
        // the left edge with its items in the middle of it.
        const bool left = m_tray == Tray::XEmbedLeft;
        // trayer's width runs along its edge, its height across it.
        launch(QStringLiteral("trayer"),
               {QStringLiteral("--edge"), left ? QStringLiteral("left") : QStringLiteral("top"),
                QStringLiteral("--align"),
                left ? QStringLiteral("center") : QStringLiteral("right"),
                QStringLiteral("--widthtype"), QStringLiteral("pixel"), QStringLiteral("--width"),
                QStringLiteral("200"), QStringLiteral("--heighttype"), QStringLiteral("pixel"),
                QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--transparent"),
                QStringLiteral("true"), QStringLiteral("--alpha"), QStringLiteral("0"),
                QStringLiteral("--tint"), QStringLiteral("0x404040")});
        break;
    }
    case Tray::StatusNotifierTop:
    case Tray::StatusNotifierBottom:
        // The watcher items register with, then the host that shows them: a dark bar across
        // the top or the bottom, items at its right end.
        launch(QStringLiteral("status-notifier-watcher"), {}, Output::Discard);
        QThread::msleep(300);
        launch(QStringLiteral("gtk-sni-tray-standalone"),
               {m_tray == Tray::StatusNotifierTop ? QStringLiteral("--top")
                                                  : QStringLiteral("--bottom"),
                QStringLiteral("--end"), QStringLiteral("--size"), QStringLiteral("24"),
                QStringLiteral("--color"), QStringLiteral("#404040")},
               Output::Discard);
        break;
    }
}

bool DesktopSession::runTool(const QStringList &command, int timeoutMs) const {
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(command.first(), command.mid(1));
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(1000);
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QImage DesktopSession::screenshot(const QString &saveAs) const {
    // A name of its own for a passing look (process ids repeat across PID namespaces); removed
    // with the object.
    QTemporaryFile passing(QDir::tempPath() + QStringLiteral("/nerolan-e2e-shot-XXXXXX.png"));
    if (saveAs.isEmpty() && !passing.open())
        return QImage();
    const QString path = saveAs.isEmpty() ? passing.fileName() : saveAs;
    if (!runTool(
            {QStringLiteral("import"), QStringLiteral("-window"), QStringLiteral("root"), path}))
        return QImage();
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

void DesktopSession::click(QPoint at, int button) const {
    runTool({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QString::number(at.x()),
             QString::number(at.y()), QStringLiteral("click"), QString::number(button)});
}

void DesktopSession::pressKey(const QString &key) const {
    runTool({QStringLiteral("xdotool"), QStringLiteral("key"), key});
}

QRect DesktopSession::findColour(const QImage &image, QColor colour, QRect area, int tolerance) {
    QRect found;
    const QRect bounded = area.intersected(image.rect());
    for (int y = bounded.top(); y <= bounded.bottom(); ++y) {
        for (int x = bounded.left(); x <= bounded.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) <= tolerance &&
                qAbs(pixel.green() - colour.green()) <= tolerance &&
                qAbs(pixel.blue() - colour.blue()) <= tolerance)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}
