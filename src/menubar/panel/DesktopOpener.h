#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

class QUrl;

// Opens an address with the desktop's opener (xdg-open) and watches it to the end. The opener
// itself nearly always starts; whether it found anything to open the address with only its exit
// status says ("xdg-open: no method available" on a desktop without a browser, status 3). So
// the status is read, and a failure goes to the caller with the opener's own words, never to
// standard error alone. An opener that is still running after a while is taken as a browser
// it runs in the foreground: the page is open, and it is left to run.
class DesktopOpener : public QObject {
    Q_OBJECT
public:
    explicit DesktopOpener(QObject *parent = nullptr);

    // The opener's program and leading arguments; the address is appended. xdg-open unless a
    // test says otherwise.
    void setCommand(const QStringList &command) { m_command = command; }
    QStringList command() const { return m_command; }

    // How long an opener may run before it counts as having opened the page.
    void setVerdictBound(std::chrono::milliseconds bound) { m_verdictBound = bound; }

    // Starts the opener and returns at once. `failed` runs once, on the main thread, with the
    // reason when the opener cannot be run or ends unsuccessfully within the bound.
    void open(const QUrl &url, std::function<void(const QString &reason)> failed);

private:
    QStringList m_command{QStringLiteral("xdg-open")};
    std::chrono::milliseconds m_verdictBound{std::chrono::seconds(20)};
};
