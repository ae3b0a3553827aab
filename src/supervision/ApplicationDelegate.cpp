#include "ApplicationDelegate.h"

#include "ProcessCheck.h"
#include "ServerSuite.h"
#include "SupervisionLog.h"
#include "SupervisionPhase.h"
#include "myTask.h"
#include "stack.h"

#include <QDir>
#include <QMetaProperty>

ApplicationDelegate::ApplicationDelegate(StatusUiFactory &ui, Intervals intervals, QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_intervals(intervals)
{
}

ApplicationDelegate::~ApplicationDelegate()
{
    // Stop observing before the panel goes; a panel that was never created is not created
    // for this.
    if (m_panelController)
        disconnect(m_panelObservation);
}

void ApplicationDelegate::applicationDidFinishLaunching()
{
    m_menubarController = m_ui.createMenubarController();
    m_menubarController->setToggleAction([this] { togglePanel(); });

    m_live = std::make_unique<stack>();
    m_live->setStatusik(m_menubarController->statusItemView());

    m_processCheck = std::make_unique<ProcessCheck>();
    connect(m_processCheck.get(), &ProcessCheck::finished, this,
            &ApplicationDelegate::applyProcessCheckResult);

    // Precise: a coarse timer may fire 5 % late, which over two checks moves the moment an
    // error shows by seconds.
    m_probeTimer.setTimerType(Qt::PreciseTimer);
    m_probeTimer.setInterval(m_intervals.probe);
    connect(&m_probeTimer, &QTimer::timeout, this, &ApplicationDelegate::periodicCheck);
    m_probeTimer.start();

    m_checkTimer.setTimerType(Qt::PreciseTimer);
    m_checkTimer.setInterval(m_intervals.check);
    connect(&m_checkTimer, &QTimer::timeout, this, &ApplicationDelegate::periodicCheckProcesses);
    m_checkTimer.start();

    // The first check at launch runs once the launch probe has its answer (or has failed), so
    // a server that is up is judged with its answer in; a server slow to answer does not hold
    // it up for longer than kFirstCheckWait.
    m_firstCheckWait.setSingleShot(true);
    m_firstCheckWait.setInterval(kFirstCheckWait);
    connect(&m_firstCheckWait, &QTimer::timeout, this, &ApplicationDelegate::runPendingFirstCheck);
    connect(m_live.get(), &stack::exchangeEnded, this, &ApplicationDelegate::runPendingFirstCheck);

    SupervisionPhase::restart();
    if (refreshInstallPresence())
        startFirstCheck();
    else
        periodicCheck(); // the launch probe goes out all the same
    showCurrentLook();
}

void ApplicationDelegate::startFirstCheck() {
    m_firstCheckPending = true;
    m_firstCheckWait.start();
    periodicCheck();
}

void ApplicationDelegate::runPendingFirstCheck() {
    if (!m_firstCheckPending)
        return;
    m_firstCheckPending = false;
    m_firstCheckWait.stop();
    periodicCheckProcesses();
}

bool ApplicationDelegate::refreshInstallPresence() {
    const ServerSuite &suite = ServerSuite::current();
    const bool present = suite.hasInstallTree();
    const bool wasMissing = SupervisionPhase::isInstallMissing();
    if (SupervisionPhase::noteInstallPresence(present, suite.installRoot())) {
        qCInfo(lcSupervision, "A Nerolan server is installed at %s now",
               qPrintable(suite.installRoot()));
        SupervisionPhase::restart();
        m_announced.reset();
        startFirstCheck();
    } else if (!present && !wasMissing) {
        qCWarning(lcSupervision, "No Nerolan server found at %s",
                  qPrintable(QDir::toNativeSeparators(suite.installRoot())));
    }
    showCurrentLook();
    return present;
}

void ApplicationDelegate::serverRootChanged() {
    SupervisionPhase::restart();
    m_announced.reset();
    // Seen as missing first, so that a present tree counts as having appeared.
    SupervisionPhase::noteInstallPresence(false, ServerSuite::current().installRoot());
    refreshInstallPresence();
}

void ApplicationDelegate::showCurrentLook() {
    const SupervisionPhase::Look look = SupervisionPhase::look();
    const QString text = look == SupervisionPhase::Look::Neutral ? SupervisionPhase::neutralText()
                                                                 : myTask::getErrDesc();
    const std::pair<int, QString> shown{int(look), text};
    if (m_shown == shown)
        return;
    m_shown = shown;
    if (m_menubarController)
        m_menubarController->statusItemView()->setNeedsLayoutAndDisplay();
}

void ApplicationDelegate::announceRealState() {
    const SupervisionPhase::Look look = SupervisionPhase::look();
    if (look == SupervisionPhase::Look::Neutral)
        return;
    const bool healthy = look == SupervisionPhase::Look::Healthy;
    const bool first = !m_announced;
    if (!first && *m_announced == healthy)
        return;
    m_announced = healthy;
    // "Running again" needs a time it was not running.
    if (first && healthy)
        return;
    Q_EMIT supervisionResultChanged(healthy, myTask::getErrDesc());
}

void ApplicationDelegate::periodicCheck()
{
    if (!m_live)
        return;
    m_live->getStatusInfo();
    qCDebug(lcSupervision, "Status probe sent to the control port");
}

void ApplicationDelegate::periodicCheckProcesses()
{
    // Without an install tree there is nothing to check; when it has just appeared, the
    // fresh cycle brings its own first check.
    const bool wasMissing = SupervisionPhase::isInstallMissing();
    if (!refreshInstallPresence() || wasMissing)
        return;
    if (m_processCheck)
        m_processCheck->start();
}

// Whoever reads the log must learn what the check found, also when the failure is tolerated
// and the tray still shows the previous state.
void ApplicationDelegate::logProcessCheck(bool result) {
    const char *answering = stack::isStackOnline() ? "yes" : "no";
    const QString finding = myTask::lastCheckFinding();
    if (finding.isNull()) {
        qCDebug(lcSupervision, "Process check passed (server answering: %s)", answering);
    } else if (result) {
        qCDebug(lcSupervision,
                "Process check failed: %s (server answering: %s); one failing check is "
                "tolerated, the next one in a row is reported",
                qPrintable(finding), answering);
    } else {
        qCDebug(lcSupervision,
                "Process check failed and reported: %s (server answering: %s, "
                "%d failing checks in a row)",
                qPrintable(finding), answering, 2 - int(myTask::getLowerProcessesOK()));
    }
}

void ApplicationDelegate::applyProcessCheckResult(bool result)
{
    logProcessCheck(result);
    SupervisionPhase::noteCheckFinished();
    Q_EMIT processCheckFinished(result);
    m_processesOK = result;
    showCurrentLook();
    announceRealState();
}

void ApplicationDelegate::togglePanel()
{
    if (!m_menubarController)
        return;
    const bool active = !m_menubarController->hasActiveIcon();
    // Opening looks again whether the server is installed, before the panel reads it.
    if (active)
        refreshInstallPresence();
    m_menubarController->setHasActiveIcon(active);
    if (DropDownPanel *panel = panelController())
        panel->setHasActivePanel(active);
}

void ApplicationDelegate::showPanel()
{
    if (m_menubarController && !m_menubarController->hasActiveIcon())
        togglePanel();
}

DropDownPanel *ApplicationDelegate::panelController()
{
    if (m_panelController)
        return m_panelController.get();
    m_panelController = m_ui.createPanelController(this);
    if (!m_panelController)
        return nullptr;

    // Observe hasActivePanel through its notify signal: the highlight must follow the panel
    // also when it closes by itself (focus lost, Escape).
    QObject *object = m_panelController->asQObject();
    const QMetaObject *meta = object->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty("hasActivePanel"));
    const QMetaMethod observer = metaObject()->method(
        metaObject()->indexOfMethod("observeValueForKeyPath()"));
    Q_ASSERT(property.hasNotifySignal());
    m_panelObservation = connect(object, property.notifySignal(), this, observer);

    if (m_menubarController)
        m_panelController->setStatusik(m_menubarController->statusItemView());
    return m_panelController.get();
}

StatusIndicatorView *ApplicationDelegate::statusItemViewForPanelController(QObject *)
{
    return m_menubarController ? m_menubarController->statusItemView() : nullptr;
}

void ApplicationDelegate::observeValueForKeyPath()
{
    if (m_menubarController && m_panelController)
        m_menubarController->setHasActiveIcon(m_panelController->hasActivePanel());
}

bool ApplicationDelegate::applicationShouldTerminate()
{
    // The view goes with the status item; a probe reply still on its way must not reach it.
    if (m_live)
        m_live->setStatusik(nullptr);
    if (m_panelController)
        m_panelController->setStatusik(nullptr);
    m_menubarController.reset();
    return true;
}

void ApplicationDelegate::setMenubarController(std::unique_ptr<StatusItemController> controller)
{
    m_menubarController = std::move(controller);
}
