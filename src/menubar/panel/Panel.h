#pragma once

#include <QWidget>

class BackgroundView;

// The panel window: no title bar or frame, transparent except for what its BackgroundView
// draws, above other windows, and able to take the keyboard focus (a Qt::Popup would grab
// the mouse and keyboard instead). It reports what should close it and leaves the deciding
// to the PanelController.
class Panel : public QWidget {
    Q_OBJECT
public:
    // `positionedByUs` is false where the windowing system places windows itself (Wayland
    // without XWayland): the panel is then an ordinary frameless window.
    explicit Panel(bool positionedByUs);

    BackgroundView *backgroundView() const { return m_backgroundView; }

    // Destroys the native window with its backing store while the panel is hidden; the
    // widgets stay, and showing the panel again creates a new native window.
    void releaseNativeWindow();

Q_SIGNALS:
    // The window stopped being the active (key) window.
    void resignedKey();
    // Escape reached the window: no control on it took the key.
    void cancelOperation();
    // The window is being closed, by the window manager or by close().
    void willClose();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    BackgroundView *m_backgroundView;
};
