#pragma once

#include <QAccessible>
#include <QWidget>

// What a screen reader reads as a control's name and value: what Qt's accessibility hands the
// reader, not the widget's accessibleName property. The two differ where Qt puts something else
// first (its pop-up on Linux reports the selected item as its name).
inline QString screenReaderText(QWidget *control, QAccessible::Text kind) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(kind) : QString();
}

inline QString screenReaderName(QWidget *control) {
    return screenReaderText(control, QAccessible::Name);
}
