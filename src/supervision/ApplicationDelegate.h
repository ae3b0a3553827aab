#pragma once

#include "StatusUiSeams.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

class stack;
class ProcessCheck;

// How often the server is probed and its processes checked. Tests run them fast.
struct SupervisionIntervals {
    std::chrono::milliseconds probe{56000};
    std::chrono::milliseconds check{27000};
};

// The spine of the tool: puts the status item into the tray, probes the server's control port
// every 56 s (and once at launch), checks the server's processes every 27 s, redraws the
// indicator when the check's result changes, opens and closes the panel on a click and keeps
// the item's highlight in step with the panel.
class ApplicationDelegate : public QObject, public PanelControllerDelegate {
    Q_OBJECT
public:
    using Intervals = SupervisionIntervals;

    explicit ApplicationDelegate(StatusUiFactory &ui, Intervals intervals = {},
                                 QObject *parent = nullptr);
    ~ApplicationDelegate() override;

    // The launch sequence: status item, control client, the two timers, the first probe.
    void applicationDidFinishLaunching();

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
    // A process check changed the supervision result; `errorText` is the monitor's text (null
    // when healthy). Emitted after the indicator was asked to redraw.
    void supervisionResultChanged(bool healthy, const QString &errorText);
    // Every finished process check, changed or not.
    void processCheckFinished(bool healthy);

private Q_SLOTS:
    // Keeps the tray highlight in step with the panel's hasActivePanel.
    void observeValueForKeyPath();

private:
    void applyProcessCheckResult(bool result);

    StatusUiFactory &m_ui;
    Intervals m_intervals;
    std::unique_ptr<StatusItemController> m_menubarController;
    std::unique_ptr<stack> m_live;
    std::unique_ptr<DropDownPanel> m_panelController;
    std::unique_ptr<ProcessCheck> m_processCheck;
    QMetaObject::Connection m_panelObservation;
    QTimer m_probeTimer;
    QTimer m_checkTimer;
    bool m_processesOK = true;
};
