#pragma once

#include <functional>
#include <memory>

class QObject;

// The supervision core drives the tray item and the drop-down panel, but those live in the
// menu-bar subsystem, which depends on this one. These small interfaces are all the core
// knows of them, so the dependency keeps pointing one way.

// The status item's view: it draws the indicator from the monitor's stored result.
class StatusIndicatorView {
public:
    virtual ~StatusIndicatorView() = default;
    // Lay out again and repaint from myTask::getProcessesOK().
    virtual void setNeedsLayoutAndDisplay() = 0;
};

// Owner of the status item; releasing it removes the item from the tray.
class StatusItemController {
public:
    virtual ~StatusItemController() = default;
    virtual StatusIndicatorView *statusItemView() = 0;
    virtual bool hasActiveIcon() const = 0;
    virtual void setHasActiveIcon(bool active) = 0;
    // What a click on the status item does (the application controller's togglePanel).
    virtual void setToggleAction(std::function<void()> action) = 0;
};

// What the panel asks its creator for: the view it hangs from. May answer nullptr, then the
// panel opens under a fallback rectangle.
class PanelControllerDelegate {
public:
    virtual ~PanelControllerDelegate() = default;
    virtual StatusIndicatorView *statusItemViewForPanelController(QObject *panelController) = 0;
};

// The drop-down panel as the application controller sees it. asQObject() must carry a Qt
// property "hasActivePanel" with a NOTIFY signal; the controller observes it through that.
class DropDownPanel {
public:
    virtual ~DropDownPanel() = default;
    virtual QObject *asQObject() = 0;
    virtual void setStatusik(StatusIndicatorView *view) = 0;
    virtual bool hasActivePanel() const = 0;
    virtual void setHasActivePanel(bool active) = 0;
};

// Builds the two user-interface parts for the application controller.
class StatusUiFactory {
public:
    virtual ~StatusUiFactory() = default;
    virtual std::unique_ptr<StatusItemController> createMenubarController() = 0;
    // Creates the panel controller without showing anything.
    virtual std::unique_ptr<DropDownPanel> createPanelController(PanelControllerDelegate *delegate) = 0;
};
