#pragma once

#include <QObject>

class QWidget;

// Keys and clicks for the panel where it is an unmanaged X window under XWayland. The
// compositor hands such a window's surface the keyboard, but the X focus stays on no window:
// the window manager puts it back whenever a window takes it by itself. So the panel's fields
// and Escape receive keys only through an X keyboard grab; and a pointer grab, as menus hold
// one, brings it the clicks into other X windows, which close it (clicks into Wayland windows
// never reach an X client). Both are held while the panel shows and is ours alone:
// - taken once the panel is on the screen (a grab needs a viewable window), and again when the
//   panel gets the focus back or is clicked: a drop-down list grabs for itself and gives the
//   grab back to no one when it closes;
// - given up when another window of ours shows (a dialog opened from the panel needs the keys
//   and the clicks), until the panel is shown anew, and when the panel hides.
class PanelInputGrab : public QObject {
    Q_OBJECT
public:
    explicit PanelInputGrab(QWidget *panel);

    // Takes the keys and clicks again after a dialog that had them has gone.
    void resume();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take();
    void release();

    QWidget *m_panel;
    bool m_held = false;
    // Another window of ours has shown since the panel did: no grab until it shows again.
    bool m_yielded = false;
};
