#pragma once

#include <QWidget>

class QToolButton;

// A pair of small up/down arrows that sits beside a text field and steps a number held
// apart from the field, as a stepper does. Setting the value in code stores it as given
// (also outside the range) and emits nothing; only the operator's step emits stepped().
class StepperControl : public QWidget {
    Q_OBJECT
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

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

    // What the stepper steps ("Log limit"): part of its name for screen readers ("Log limit
    // arrows") and of its arrows' names ("Increase Log limit").
    void setCaption(const QString &caption);

Q_SIGNALS:
    // The operator stepped the value (arrow clicked, or Up/Down pressed on an arrow).
    void stepped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(double direction);

    QToolButton *m_up;
    QToolButton *m_down;
    double m_value = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 100.0;
    double m_increment = 1.0;
};
