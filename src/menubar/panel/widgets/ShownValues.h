#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

// What each value control under a widget shows: the text of a field, the item of a pop-up,
// the state of a check box or of a switch's segment. Taken after the files were read, it
// tells the values the operator has changed since from those the files still hold.
class ShownValues {
public:
    static ShownValues of(const QWidget *root);

    QList<QWidget *> controls() const;
    // Invalid for a control that was not there.
    QVariant valueOf(QWidget *control) const { return m_values.value(control); }

    // Shows in `control` again what it showed when taken, as code does (no action runs); a
    // text field gets back its cursor, its selection and whether the operator edited it.
    void restore(QWidget *control) const;

private:
    // Where the operator was in a text field.
    struct Caret {
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        bool edited = false;
    };
    QHash<QWidget *, QVariant> m_values;
    QHash<QWidget *, Caret> m_carets;
    QList<QPointer<QWidget>> m_controls;
};
