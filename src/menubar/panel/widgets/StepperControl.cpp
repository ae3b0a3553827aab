#include "StepperControl.h"

#include <QAccessible>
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
