#include "StepperControl.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QToolButton *makeArrow(Qt::ArrowType arrow, const QString &name, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setObjectName(name);
    // Two stacked arrows together as high as the text field beside them.
    button->setFixedSize(16, 12);
    button->setIconSize(QSize(8, 6));
    return button;
}
} // namespace

StepperControl::StepperControl(QWidget *parent)
    : QWidget(parent)
    , m_up(makeArrow(Qt::UpArrow, QStringLiteral("increase"), this))
    , m_down(makeArrow(Qt::DownArrow, QStringLiteral("decrease"), this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1.0); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1.0); });
    m_up->installEventFilter(this);
    m_down->installEventFilter(this);
    setFocusProxy(m_up);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StepperControl::setCaption(const QString &caption) {
    setAccessibleName(caption);
    //: Screen reader name of the stepper's up arrow; %1 is the caption of the value.
    m_up->setAccessibleName(tr("Increase %1").arg(caption));
    //: Screen reader name of the stepper's down arrow; %1 is the caption of the value.
    m_down->setAccessibleName(tr("Decrease %1").arg(caption));
}

bool StepperControl::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == m_up || watched == m_down) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1.0 : -1.0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StepperControl::step(double direction) {
    // A value set below the minimum (or above the maximum) comes back into the range with
    // the first step.
    m_value = std::max(m_minimum, std::min(m_value + direction * m_increment, m_maximum));
    Q_EMIT stepped();
}
