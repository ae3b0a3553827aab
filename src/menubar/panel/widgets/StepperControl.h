#pragma once

#include <QAbstractSpinBox>

class QLineEdit;

// The size limit as one spin control: a text field with up and down arrows in its frame. Up,
// Down, Page Up and Page Down (ten steps), the wheel and the arrows step the number, and a
// screen reader hears it as a spin button with its value and every step.
//
// The stepper keeps a value of its own beside the text, as the settings actions expect: the
// field takes any integer the formatter lets through (also one below the range), a step starts
// from the stepper's value and brings it into the range, and only stepped() tells the panel to
// show it in the field. Setting the value in code stores it as given and emits nothing.
class StepperControl : public QAbstractSpinBox {
    Q_OBJECT
    // What screen readers read: the value, its range and its step.
    Q_PROPERTY(double value READ value)
    Q_PROPERTY(double minimum READ minimum)
    Q_PROPERTY(double maximum READ maximum)
    Q_PROPERTY(double stepSize READ increment)
public:
    explicit StepperControl(QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value) { m_value = value; }
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum) { m_minimum = minimum; }
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum) { m_maximum = maximum; }
    double increment() const { return m_increment; }
    void setIncrement(double increment) { m_increment = increment; }

    // The text field inside the frame.
    QLineEdit *field() const { return lineEdit(); }

    void stepBy(int steps) override;
    // The field's own formatter decides what may be typed; nothing here narrows it further.
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

Q_SIGNALS:
    // The operator stepped the value (arrow, key, wheel), which the field should now show.
    void stepped();

protected:
    StepEnabled stepEnabled() const override;
    void focusInEvent(QFocusEvent *event) override;

private:
    double m_value = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 100.0;
    double m_increment = 1.0;
};
