#include "SupervisionPhase.h"

#include "myTask.h"
#include "stack.h"

#include <QDir>

bool SupervisionPhase::s_installMissing = false;
QString SupervisionPhase::s_root;
bool SupervisionPhase::s_settled = false;
bool SupervisionPhase::s_lastCheckFailed = false;
quint64 SupervisionPhase::s_repliesAtStart = 0;

SupervisionPhase::Look SupervisionPhase::look() {
    // Before the first real state the monitor's result says nothing yet: it starts out
    // healthy, and after another root was chosen it still speaks of the old one.
    if (s_installMissing || !s_settled)
        return Look::Neutral;
    return myTask::getProcessesOK() ? Look::Healthy : Look::Failing;
}

QString SupervisionPhase::neutralText() {
    if (s_installMissing)
        return missingText(s_root);
    return s_lastCheckFailed ? waitingText() : checkingText();
}

QString SupervisionPhase::checkingText() {
    //: The server's state is not known yet (shown in the tray item and the panel).
    return tr("Checking…");
}

QString SupervisionPhase::waitingText() {
    //: One check found the server's processes missing; the next check decides.
    return tr("Waiting for the server's processes");
}

QString SupervisionPhase::missingText(const QString &root) {
    //: %1 is a folder path.
    return tr("No Nerolan server found at %1").arg(QDir::toNativeSeparators(root));
}

bool SupervisionPhase::noteInstallPresence(bool present, const QString &root) {
    const bool appeared = present && s_installMissing;
    s_installMissing = !present;
    s_root = root;
    return appeared;
}

void SupervisionPhase::noteCheckFinished() {
    // A fully good check is the one that puts the grace counter back to its start.
    const bool passed = myTask::getProcessesOK() && myTask::getLowerProcessesOK() == 2;
    s_lastCheckFailed = !passed;
    if (!myTask::getProcessesOK())
        s_settled = true; // a reported failure is real from the first time
    else if (passed && stack::repliesReceived() > s_repliesAtStart)
        s_settled = true;
}

void SupervisionPhase::restart() {
    s_settled = false;
    s_lastCheckFailed = false;
    s_repliesAtStart = stack::repliesReceived();
}

void SupervisionPhase::resetForTests() {
    s_installMissing = false;
    s_root.clear();
    restart();
    s_repliesAtStart = 0;
}

void SupervisionPhase::settleForTests() {
    s_installMissing = false;
    s_settled = true;
    s_lastCheckFailed = false;
}
