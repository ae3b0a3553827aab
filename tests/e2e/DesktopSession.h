#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// A virtual X display with a tray host and a compositor, as an operator's desktop would have,
// for the end-to-end tests. Everything it starts is stopped when it goes.
class DesktopSession {
public:
    // The tray host: the classic XEmbed tray (trayer), or a StatusNotifierItem host on a
    // session bus of the session's own, as today's desktops have; each at one screen edge.
    enum class Tray { XEmbedTopRight, XEmbedLeft, StatusNotifierTop, StatusNotifierBottom };

    explicit DesktopSession(Tray tray = Tray::XEmbedTopRight);
    ~DesktopSession();
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    // Starts Xvfb (1440 x 900), the tray host and xcompmgr; for a StatusNotifierItem host
    // first a private session bus. False with `error()` set when a piece is missing or does not
    // come up.
    bool start();
    QString error() const { return m_error; }

    QString display() const { return m_display; }
    // Where on the screen the tray host shows its items.
    QRect trayArea() const;
    // XDG_CONFIG_HOME of the programs started here (inside the session's runtime folder).
    QString configHome() const;
    // The environment for a program that should run on this display.
    QProcessEnvironment environment() const;

    // Starts a program on this display; it is stopped with the session. With `capture` its
    // standard output and error are kept for the test to read instead of passed through.
    QProcess *launch(const QString &program, const QStringList &arguments, bool capture = false);

    // A session bus of the desktop's own, which the StatusNotifierItem trays start with the
    // session; others need it for a screen reader and the accessibility bus it brings. Call
    // after start(); programs launched afterwards find it.
    bool startSessionBus();
    // A variable the programs launched from now on get.
    void setVariable(const QString &name, const QString &value) { m_variables.insert(name, value); }
    // The session's own folder (runtime, configuration), removed with it.
    QString runtimeDir() const { return m_runtimeDir; }

    QImage screenshot(const QString &saveAs = QString()) const;
    void click(QPoint at, int button = 1) const;
    void pressKey(const QString &key) const;

    // Where a run of pixels close to `colour` lies in `area` of the screen; empty when none.
    static QRect findColour(const QImage &image, QColor colour, QRect area, int tolerance = 40);

private:
    enum class Output { Forward, Capture, Discard };
    QProcess *launch(const QString &program, const QStringList &arguments, Output output);
    bool runTool(const QStringList &command, int timeoutMs = 10000) const;
    void startTrayHost();

    Tray m_tray;
    QString m_busAddress;
    QString m_display;
    QString m_error;
    QString m_runtimeDir;
    QProcessEnvironment m_variables;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// Polls `condition` with the event loop running until it holds or `timeoutMs` ran out.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs, int stepMs = 100);
