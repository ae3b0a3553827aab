#pragma once

#include "WriteResult.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

class QWidget;

// Runs the panel's writes of the server's files, each holding the lock of its file's folder,
// without ever blocking the event loop for that lock. Another writer (a nerolanctl, an admin's
// `flock`) may hold the lock for seconds; a blocking wait would freeze the panel for that long
// and drop the clicks made meanwhile. So the lock is only tried, and while another writer holds
// it the attempt is repeated from a timer, up to the same bound the other writers wait, with a
// busy look: the operator's control is disabled and the panel shows a busy cursor.
//
// Writes run one at a time in the order the operator asked for them: one that comes while
// another waits is queued behind it, so a later change never lands before an earlier one. The
// write itself runs while the lock is held; the file layer's own take of the lock inside it is
// counted within the process and succeeds at once. Its outcome is handed on after the lock is
// let go, so a message box shown then does not hold up other writers.
//
// Writes still waiting when the queue goes (the panel is torn down) are dropped unrun.
class PanelWriteQueue : public QObject {
    Q_OBJECT
public:
    using Write = std::function<WriteResult()>;
    using Outcome = std::function<void(const WriteResult &)>;

    // `look` is the widget that shows the busy cursor; the queue belongs to it.
    explicit PanelWriteQueue(QWidget *look);
    ~PanelWriteQueue() override;

    // Runs `write` holding the lock of `file`'s folder: at once when nothing is queued and the
    // lock is free, else once the writes before it are done and the lock is had. `control`, the
    // operator's control that asked for it, is disabled while the write waits; should it go
    // meanwhile, so does the write, unrun. `outcome` (may be empty) then gets the write's
    // result, or the refusal when the lock stayed taken for the whole bound: nothing is written
    // then.
    void run(const QString &file, QWidget *control, Write write, Outcome outcome);

    // Whether a write is queued or waiting for the lock.
    bool isWaiting() const { return !m_queue.empty(); }

    // How long one write waits for another writer (ConfigFolderLock's default); tests shorten
    // or lengthen it.
    static void setWaitBound(std::chrono::milliseconds bound);

private:
    struct Pending {
        QString file;
        QPointer<QWidget> control;
        bool controlWasEnabled = true;
        bool lookShown = false;
        Write write;
        Outcome outcome;
    };

    void runAvailable();
    // Nothing waits any more: no retries, no busy cursor.
    void settle();
    void showBusy(Pending &pending);
    void endBusy(Pending &pending);
    WriteResult timedOut(const QString &file, const Wording &holder) const;

    QPointer<QWidget> m_look;
    std::deque<Pending> m_queue;
    QTimer m_retry;
    // When the write at the head of the queue gives up waiting.
    QDeadlineTimer m_deadline;
    bool m_headWaiting = false;
    bool m_running = false;
};
