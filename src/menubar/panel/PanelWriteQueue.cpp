#include "PanelWriteQueue.h"

#include "AtomicFile.h"
#include "ConfigFolderLock.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>

namespace {

std::chrono::milliseconds g_waitBound = ConfigFolderLock::kDefaultWaitBound;

// Often enough that a write follows the other writer's release without a noticeable pause;
// one try is an open, a non-blocking flock() and a close.
constexpr std::chrono::milliseconds kRetryInterval{25};

} // namespace

PanelWriteQueue::PanelWriteQueue(QWidget *look)
    : QObject(look)
    , m_look(look) {
    m_retry.setInterval(kRetryInterval);
    connect(&m_retry, &QTimer::timeout, this, &PanelWriteQueue::runAvailable);
}

// The controls and the cursor belong to the widget that is going with this queue: nothing to
// put back, and no outcome is handed to a panel that is being torn down.
PanelWriteQueue::~PanelWriteQueue() = default;

void PanelWriteQueue::setWaitBound(std::chrono::milliseconds bound) {
    g_waitBound = bound;
}

void PanelWriteQueue::run(const QString &file, QWidget *control, Write write, Outcome outcome) {
    m_queue.push_back(Pending{file, control, true, false, std::move(write), std::move(outcome)});
    if (m_headWaiting)
        showBusy(m_queue.back());
    runAvailable();
}

void PanelWriteQueue::runAvailable() {
    // An outcome may show a message box, whose event loop lets the operator ask for another
    // write: that one is queued and this loop runs it once the outcome has returned.
    if (m_running)
        return;
    m_running = true;
    const QPointer<PanelWriteQueue> alive(this);
    while (!m_queue.empty()) {
        // Its control went with the widget that would have been told the outcome.
        if (!m_queue.front().control) {
            m_queue.pop_front();
            m_headWaiting = false;
            continue;
        }
        WriteResult result;
        {
            const ConfigFolderLock lock(m_queue.front().file, std::chrono::milliseconds(0));
            if (!lock.isHeld() && lock.heldByAnotherWriter()) {
                if (!m_headWaiting) {
                    m_headWaiting = true;
                    m_deadline.setRemainingTime(g_waitBound);
                    for (Pending &pending : m_queue)
                        showBusy(pending);
                    if (m_look)
                        m_look->setCursor(Qt::BusyCursor);
                }
                if (!m_deadline.hasExpired()) {
                    m_retry.start();
                    m_running = false;
                    return;
                }
                result = timedOut(m_queue.front().file, lock.holderDescription());
            } else {
                // Held; or not to be had for another reason (the folder is gone): then the
                // write's own take of the lock fails at once and says why in the file layer's
                // words, as it did before this queue.
                result = m_queue.front().write();
            }
        }
        m_headWaiting = false;
        Pending done = std::move(m_queue.front());
        m_queue.pop_front();
        endBusy(done);
        if (m_queue.empty())
            settle();
        if (done.outcome)
            done.outcome(result);
        if (!alive)
            return;
    }
    settle();
    m_running = false;
}

void PanelWriteQueue::settle() {
    m_retry.stop();
    if (m_look)
        m_look->unsetCursor();
}

void PanelWriteQueue::showBusy(Pending &pending) {
    if (pending.lookShown || !pending.control)
        return;
    pending.lookShown = true;
    // A control that an earlier waiting write disabled already goes back to the state it had
    // before that one.
    const auto earlier = std::find_if(m_queue.begin(), m_queue.end(), [&](const Pending &other) {
        return &other != &pending && other.lookShown && other.control == pending.control;
    });
    if (earlier != m_queue.end()) {
        pending.controlWasEnabled = earlier->controlWasEnabled;
        return;
    }
    pending.controlWasEnabled = pending.control->isEnabled();
    pending.control->setEnabled(false);
}

void PanelWriteQueue::endBusy(Pending &pending) {
    if (!pending.lookShown || !pending.control)
        return;
    const bool stillWaitedOn =
        std::any_of(m_queue.begin(), m_queue.end(), [&](const Pending &other) {
            return other.lookShown && other.control == pending.control;
        });
    if (!stillWaitedOn)
        pending.control->setEnabled(pending.controlWasEnabled);
}

WriteResult PanelWriteQueue::timedOut(const QString &file, const Wording &holder) const {
    // Worded as the file layer words the same refusal after its own wait.
    return WriteResult::failure(AtomicFile::couldNotSave(
        file, ConfigFolderLock::busyRefusal(
                  QDir::toNativeSeparators(QFileInfo(file).absolutePath()), holder, g_waitBound)));
}
