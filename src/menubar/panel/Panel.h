#pragma once

#include <QWidget>

class BackgroundView;

// What kind of window the panel is, by what the windowing system lets a client do.
enum class PanelWindowKind {
    // X11 with a window manager: a frameless tool window above the others, placed by us.
    Placed,
    // X11 through XWayland: a compositor places (centres) every managed X window it maps, so the
    // panel is an override-redirect window, which it leaves where we put it.
    Unmanaged,
    // X11 through XWayland on a compositor that gives the keyboard only to managed X windows (no
    // grabs) and leaves one where it asks to be (mutter): a frameless window that asks for its
    // position, takes the focus and closes when it loses it, as a menu does.
    Managed,
    // Wayland with the layer shell: a layer surface anchored to the tray's corner.
    LayerSurface,
    // Wayland without a way to place it: the compositor decides where it goes. A fixed size
    // makes tiling compositors float it instead of filling the workspace with it.
    Floating,
};

// The panel window: no title bar or frame, transparent except for what its BackgroundView
// draws, above other windows, and able to take the keyboard focus (a Qt::Popup would grab
// the mouse and keyboard instead). It reports what should close it and leaves the deciding
// to the PanelController.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(PanelWindowKind kind);

    PanelWindowKind kind() const { return m_kind; }

    BackgroundView *backgroundView() const { return m_backgroundView; }

    // Destroys the native window with its backing store while the panel is hidden; the
    // widgets stay, and showing the panel again creates a new native window.
    void releaseNativeWindow();

Q_SIGNALS:
    // The window stopped being the active (key) window.
    void resignedKey();
    // Escape reached the window: no control on it took the key.
    void cancelOperation();
    // A click landed outside the window, which only a window holding the pointer hears of.
    void clickedOutside();
    // The window is being closed, by the window manager or by close().
    void willClose();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PanelWindowKind m_kind;
    BackgroundView *m_backgroundView;
};
