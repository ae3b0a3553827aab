#include "StepperControl.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QLineEdit>

#include <algorithm>

StepperControl::StepperControl(QWidget *parent)
    : QAbstractSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAlignment(Qt::AlignRight);
    // Leaving the field keeps what was typed; a spin box would otherwise put back its last
    // value.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    setAccelerated(true);
}

QAbstractSpinBox::StepEnabled StepperControl::stepEnabled() const {
    if (isReadOnly() || !isEnabled())
        return StepNone;
    // A value outside the range comes back into it with the first step, in either direction.
    return StepUpEnabled | StepDownEnabled;
}

void StepperControl::focusInEvent(QFocusEvent *event) {
    // The field inside moves its caret (and, reached by Tab, selects its text) as the focus
    // arrives, before Qt tells screen readers of the focus: Orca then took the caret's move for
    // the arrival and read out the bare number instead of the spin button with its name. So
    // the focus is told first.
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    QAbstractSpinBox::focusInEvent(event);
}

void StepperControl::stepBy(int steps) {
    m_value = std::max(m_minimum, std::min(m_value + steps * m_increment, m_maximum));
    Q_EMIT stepped();
    QAccessibleValueChangeEvent changed(this, m_value);
    QAccessible::updateAccessibility(&changed);
}

QValidator::State StepperControl::validate(QString &, int &) const {
    return QValidator::Acceptable;
}

void StepperControl::fixup(QString &) const {}
