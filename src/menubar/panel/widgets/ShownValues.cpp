#include "ShownValues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace {
QVariant shownValue(QWidget *control) {
    if (auto *field = qobject_cast<QLineEdit *>(control))
        return field->text();
    if (auto *popUp = qobject_cast<QComboBox *>(control))
        return popUp->currentText();
    if (auto *button = qobject_cast<QAbstractButton *>(control); button && button->isCheckable())
        return button->isChecked();
    return {};
}

bool insidePopUp(const QWidget *widget) {
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up))
            return true;
    }
    return false;
}
} // namespace

ShownValues ShownValues::of(const QWidget *root) {
    ShownValues shown;
    for (QWidget *control : root->findChildren<QWidget *>()) {
        // A pop-up's list and editor are its own parts.
        if (insidePopUp(control))
            continue;
        const QVariant value = shownValue(control);
        if (!value.isValid())
            continue;
        shown.m_values.insert(control, value);
        shown.m_controls.append(control);
        if (auto *field = qobject_cast<QLineEdit *>(control)) {
            shown.m_carets.insert(control,
                                  {field->cursorPosition(), field->selectionStart(),
                                   int(field->selectedText().size()), field->isModified()});
        }
    }
    return shown;
}

QList<QWidget *> ShownValues::controls() const {
    QList<QWidget *> alive;
    for (const QPointer<QWidget> &control : m_controls) {
        if (control)
            alive.append(control.data());
    }
    return alive;
}

void ShownValues::restore(QWidget *control) const {
    const QVariant value = m_values.value(control);
    if (!value.isValid())
        return;
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        const Caret caret = m_carets.value(control);
        field->setText(value.toString());
        field->setModified(caret.edited);
        if (caret.selectionStart >= 0)
            field->setSelection(caret.selectionStart, caret.selectionLength);
        else
            field->setCursorPosition(caret.cursor);
        return;
    }
    if (auto *popUp = qobject_cast<QComboBox *>(control)) {
        const int index = popUp->findText(value.toString());
        if (index >= 0)
            popUp->setCurrentIndex(index);
        return;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setChecked(value.toBool());
}
