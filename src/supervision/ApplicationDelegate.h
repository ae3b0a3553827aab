#pragma once

#include "StatusUiSeams.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

class stack;
class ProcessCheck;

// How often the server is probed and its processes checked. Tests run them fast.
struct SupervisionIntervals {
    std::chrono::milliseconds probe{56000};
    std::chrono::milliseconds check{27000};
};

// The spine of the tool: puts the status item into the tray, probes the server's control port
// every 56 s (and once at launch), checks the server's processes every 27 s (and once at
// launch, as soon as the first probe has been answered or has failed), redraws the indicator
// when what it shows changes, opens and closes the panel on a click and keeps the item's
// highlight in step with the panel. Where the server's install tree is missing it checks
// nothing and says so, looking again at every check and every opening of the panel.
class ApplicationDelegate : public QObject, public PanelControllerDelegate {
    Q_OBJECT
public:
    using Intervals = SupervisionIntervals;

    explicit ApplicationDelegate(StatusUiFactory &ui, Intervals intervals = {},
                                 QObject *parent = nullptr);
    ~ApplicationDelegate() override;

    // How long the first process check waits for the first probe's answer at most.
    static constexpr std::chrono::milliseconds kFirstCheckWait{1000};

    // The launch sequence: status item, control client, the two timers, the first probe and,
    // once it has settled, the first process check.
    void applicationDidFinishLaunching();

    // The server root was changed (the operator chose another folder): the new server is
    // looked at anew, from a neutral look.
    void serverRootChanged();

    // One status probe through `live`.
    void periodicCheck();
    // One process check; the indicator is redrawn when its result differs from the last one.
    // The listing is read without blocking the event loop; a check still running when the
    // timer fires again is not doubled.
    void periodicCheckProcesses();
    // The status item's action: flip the highlight and open or close the panel to match.
    void togglePanel();

    // Opens the panel unless it is open already (a second start of the program asks for it).
    void showPanel();

    // Created on first use; nullptr while the user interface offers no panel.
    DropDownPanel *panelController();
    bool hasPanelController() const { return m_panelController != nullptr; }

    StatusIndicatorView *statusItemViewForPanelController(QObject *panelController) override;

    // Releases the status item (it leaves the tray) and agrees to quit at once.
    bool applicationShouldTerminate();

    StatusItemController *menubarController() const { return m_menubarController.get(); }
    void setMenubarController(std::unique_ptr<StatusItemController> controller);

    stack *live() const { return m_live.get(); }
    // The result the controller last acted on (starts true, like the monitor's).
    bool processesOK() const { return m_processesOK; }

Q_SIGNALS:
    // The server's state changed; `errorText` is the monitor's text (null when healthy).
    // Emitted after the indicator was asked to redraw. The first real state is announced
    // only when it is a failure: a server found running was never down.
    void supervisionResultChanged(bool healthy, const QString &errorText);
    // Every finished process check, changed or not.
    void processCheckFinished(bool healthy);

private Q_SLOTS:
    // Keeps the tray highlight in step with the panel's hasActivePanel.
    void observeValueForKeyPath();

private:
    void applyProcessCheckResult(bool result);
    void logProcessCheck(bool result);
    // Probes now and runs a process check once that probe has settled (bounded).
    void startFirstCheck();
    void runPendingFirstCheck();
    // Looks whether the install tree is there; when it has just appeared the cycle starts
    // afresh. Answers whether it is there.
    bool refreshInstallPresence();
    // Redraws when the look or its text differ from what was drawn last.
    void showCurrentLook();
    void announceRealState();

    StatusUiFactory &m_ui;
    Intervals m_intervals;
    std::unique_ptr<StatusItemController> m_menubarController;
    std::unique_ptr<stack> m_live;
    std::unique_ptr<DropDownPanel> m_panelController;
    std::unique_ptr<ProcessCheck> m_processCheck;
    QMetaObject::Connection m_panelObservation;
    QTimer m_probeTimer;
    QTimer m_checkTimer;
    QTimer m_firstCheckWait;
    bool m_firstCheckPending = false;
    bool m_processesOK = true;
    // What the indicator was last drawn with.
    std::optional<std::pair<int, QString>> m_shown;
    // The state last announced to the operator; none before the first real state.
    std::optional<bool> m_announced;
};
