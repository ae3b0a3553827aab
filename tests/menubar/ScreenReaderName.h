#pragma once

#include <QAccessible>
#include <QWidget>

// What a screen reader reads as a control's name: the name given to it, else what Qt's
// accessibility offers (a button's own text). Pop-ups are the exception Qt makes on Linux:
// their accessible name is the current item, and the caption reaches the reader as the
// control's label, so the name given to them is what counts here.
inline QString screenReaderName(QWidget *control) {
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}
