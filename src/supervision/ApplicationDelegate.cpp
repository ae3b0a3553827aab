#include "ApplicationDelegate.h"

#include "ProcessCheck.h"
#include "SupervisionLog.h"
#include "myTask.h"
#include "stack.h"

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

    m_probeTimer.setTimerType(Qt::CoarseTimer);
    m_probeTimer.setInterval(m_intervals.probe);
    connect(&m_probeTimer, &QTimer::timeout, this, &ApplicationDelegate::periodicCheck);
    m_probeTimer.start();

    m_checkTimer.setTimerType(Qt::CoarseTimer);
    m_checkTimer.setInterval(m_intervals.check);
    connect(&m_checkTimer, &QTimer::timeout, this, &ApplicationDelegate::periodicCheckProcesses);
    m_checkTimer.start();

    // The first probe goes out at once; the first process check waits for its timer, so that
    // the probe's answer is in by then.
    periodicCheck();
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
    if (m_processCheck)
        m_processCheck->start();
}

void ApplicationDelegate::applyProcessCheckResult(bool result)
{
    qCDebug(lcSupervision, "Process check: %s (server answering: %s, grace counter %d)%s%s",
            result ? "healthy" : "failing", stack::isStackOnline() ? "yes" : "no",
            int(myTask::getLowerProcessesOK()), myTask::getErrDesc().isNull() ? "" : ": ",
            qPrintable(myTask::getErrDesc()));
    Q_EMIT processCheckFinished(result);
    if (result == m_processesOK)
        return;
    m_processesOK = result;
    if (m_menubarController)
        m_menubarController->statusItemView()->setNeedsLayoutAndDisplay();
    Q_EMIT supervisionResultChanged(result, myTask::getErrDesc());
}

void ApplicationDelegate::togglePanel()
{
    if (!m_menubarController)
        return;
    const bool active = !m_menubarController->hasActiveIcon();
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
