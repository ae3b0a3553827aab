#pragma once

#include "Panel.h"
#include "PanelCorner.h"
#include "PanelGeometry.h"
#include "StatusUiSeams.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class BackgroundView;
class DesktopOpener;
class Dialogs;
class OutsideClickCatcher;
class PanelDialogWatch;
class PanelInputGrab;
class QPropertyAnimation;
class QWidget;
class stack;

// Owns the drop-down panel: keeps its open/closed state `hasActivePanel` (set by the
// application controller on each tray click and observed by it to keep the tray highlight in
// step), places the panel at the tray item and animates it in and out, and closes it when it
// loses the focus, on Escape and when its window is closed. Everything runs on the main thread.
class PanelController : public QObject, public DropDownPanel {
    Q_OBJECT
    Q_PROPERTY(bool hasActivePanel READ hasActivePanel WRITE setHasActivePanel NOTIFY
                   hasActivePanelChanged)
public:
    // Creates nothing on screen; the window is made when first needed. `dialogs` tells the
    // operator about a failed launch and must outlive the controller.
    PanelController(PanelControllerDelegate *delegate, Dialogs &dialogs, QObject *parent = nullptr);
    ~PanelController() override;

    QObject *asQObject() override { return this; }

    // The tray view; the control client redraws it when the probe on opening is answered.
    void setStatusik(StatusIndicatorView *view) override;
    StatusIndicatorView *statusik() const { return m_statusik; }

    bool hasActivePanel() const override { return m_hasActivePanel; }
    // Opens or closes the panel when the value changes, then notifies; the same value again
    // does nothing at all.
    void setHasActivePanel(bool active) override;

    // The panel window, made and set up on first use.
    Panel *window();
    BackgroundView *backgroundView();
    // The empty widget inside the panel's body where the controls go.
    QWidget *contentArea();

    // Runs at the end of every opening, right after the animation has started: the refresh
    // of every control from the configuration files.
    void setRefreshHook(std::function<void()> hook) { m_refreshHook = std::move(hook); }

    // The panel's own control client (logging switches, the status probe on opening).
    stack &st() { return *m_st; }

    // Where the web interface's port comes from (the main settings file's HTTP port).
    void setHttpPortSource(std::function<int()> source) { m_httpPort = std::move(source); }

    // The launch button's action: opens the server's application where the platform has
    // application bundles, elsewhere its web interface in the default browser. A failure is
    // told to the operator, with the address, also when the browser's opener started but
    // found nothing to open it with.
    void launchMyView();
    // What opens the web interface; tests give it an opener of their own.
    DesktopOpener &webOpener() { return *m_webOpener; }

    // What kind of window the panel is (placed by us, unmanaged under XWayland, or floating
    // where the compositor alone places it). Decided from the platform; tests may force one
    // before the window is made.
    PanelWindowKind windowKind() const { return m_windowKind; }
    void setWindowKind(PanelWindowKind kind) { m_windowKind = kind; }
    // Placed by us in global coordinates, grown from the status rectangle.
    bool positionsWindow() const {
        return m_windowKind == PanelWindowKind::Placed ||
               m_windowKind == PanelWindowKind::Unmanaged ||
               m_windowKind == PanelWindowKind::Managed;
    }

    // Whether the panel fades in and out. Off where the platform cannot change a window's
    // opacity (Wayland), which would only warn on every step of the fade.
    bool fades() const { return m_fades; }
    void setFades(bool fades) { m_fades = fades; }

    // The corner the panel opens at when nothing tells where the tray item is; read on every
    // opening, so a new choice applies at once. Top right when not set.
    void setCornerSource(std::function<PanelCorner()> source) { m_corner = std::move(source); }

    // A panel that has stayed closed for this long (60 s unless NEROLAN_PANEL_RELEASE_MS,
    // read when the controller is made, says otherwise) gives back its native window and
    // drawing buffers; opening it again makes them anew.
    void setReleaseDelay(std::chrono::milliseconds delay);
    // Gives them back now if the panel is closed and off the screen; otherwise does nothing.
    void releaseHiddenWindow();

Q_SIGNALS:
    void hasActivePanelChanged();
    // The tray item shows another state of the server (its look, icon or tooltip changed).
    void supervisionShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openPanel();
    // What is known of the item's place as the panel opens; a click that tells it is remembered.
    PanelGeometry::AnchorChoice anchorChoice();
    void openAsLayerSurface(const PanelGeometry::AnchorChoice &choice, const QString &token);
    void openAtCompositorsPlace(const QString &token);
    // What hears the clicks beside a panel that does not hear them itself (made on first use).
    OutsideClickCatcher *outsideCatcher();
    // Through XWayland: the catcher around the X panel at `place` (where it is now when not
    // given), for the clicks it would not hear of.
    void coverAroundXPanel(std::optional<QRect> place = std::nullopt);
    // Where we place the panel: places it again for the size its content needs now.
    void placeAgainForContent(const QSize &needed);
    void closePanel();
    void orderOut();
    void windowDidResignKey();
    // A dialog of the panel took the keyboard; the panel stays open beneath it, or steps aside
    // where it would cover the dialog and keep its keys (a layer surface).
    void yieldToDialog();
    // The dialog is answered: the panel is in front again, the focus where it was.
    void returnFromDialog(QWidget *focus);
    QRect trayGeometry();

    PanelControllerDelegate *m_delegate;
    Dialogs &m_dialogs;
    StatusIndicatorView *m_statusik = nullptr;
    std::unique_ptr<stack> m_st;
    bool m_hasActivePanel = false;
    PanelWindowKind m_windowKind;
    bool m_fades;
    // Where the tray item was last clicked (Qt's global coordinates), when a click told it.
    std::optional<QPoint> m_lastClick;
    // Where the panel was last opened, for its return after a dialog and, where we place it,
    // for placing it again when its content needs another size (m_placedSize: the size it
    // was placed for).
    PanelGeometry::AnchorChoice m_openedAt;
    QSize m_placedSize;
    std::function<PanelCorner()> m_corner;
    std::unique_ptr<Panel> m_window;
    // Under a layer-surface panel, or around a managed one, the clicks beside it.
    std::unique_ptr<OutsideClickCatcher> m_outsideCatcher;
    PanelDialogWatch *m_dialogWatch = nullptr;
    // Where the panel is an unmanaged X window, what brings it the keys and the clicks.
    PanelInputGrab *m_inputGrab = nullptr;
    QPropertyAnimation *m_grow = nullptr;
    QPropertyAnimation *m_fadeIn = nullptr;
    QPropertyAnimation *m_fadeOut = nullptr;
    QTimer m_orderOutTimer;
    QTimer m_releaseTimer;
    // When the panel last closed because it lost the focus. A click on the tray item itself
    // takes the focus first on many desktops; that click is meant to close the panel, not to
    // reopen it a moment after the focus loss closed it.
    QElapsedTimer m_closedByFocusLoss;
    std::function<void()> m_refreshHook;
    std::function<int()> m_httpPort;
    DesktopOpener *m_webOpener;
};
