#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Tells the panel when a dialog of ours (a message box, a prompt, a folder chooser: any modal
// window) shows while the panel is open, and when the last of them has gone, with the control
// that had the focus before. The dialog takes the keyboard from the panel, which must not read
// that as the operator turning away; once the dialog is answered, the operator carries on
// where they were.
class PanelDialogWatch : public QObject {
    Q_OBJECT
public:
    // `panelOpen` answers whether the panel is open (dialogs shown while it is closed are not
    // its business).
    PanelDialogWatch(QWidget *panel, std::function<bool()> panelOpen);

    // A dialog shown while the panel was open is still showing, or has just gone and the panel
    // has not taken the focus back yet (the focus loss the dialog brought may come that late).
    bool dialogShowing() const { return !m_dialogs.isEmpty() || m_returning; }

Q_SIGNALS:
    void dialogOpened();
    // `focus` is the control that had the focus when the first dialog opened; null when none
    // had or it has gone.
    void dialogsClosed(QWidget *focus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void forget(QObject *dialog);

    QWidget *m_panel;
    std::function<bool()> m_panelOpen;
    QList<QPointer<QWidget>> m_dialogs;
    QPointer<QWidget> m_focus;
    bool m_returning = false;
};
