#include "SegmentedControl.h"

#include "PanelColours.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolButton>

namespace {
// One segment. The style's own checked button differs from an unchecked one by a shade that
// few can see (1.25:1 in a light scheme): this one fills the selected segment in the scheme's
// selection colour, made distinct enough, and also sets it off by bold text and a frame, so
// that the choice shows without telling colours apart.
class SwitchSegment : public QToolButton {
public:
    explicit SwitchSegment(QWidget *parent)
        : QToolButton(parent) {
        connect(this, &QToolButton::toggled, this, [this](bool selected) {
            QFont weight = font();
            weight.setBold(selected);
            setFont(weight);
        });
    }

    QSize sizeHint() const override {
        // As wide as the bold text needs, so that selecting a segment never clips it.
        QFont bold = font();
        bold.setBold(true);
        const QSize text = QFontMetrics(bold).size(Qt::TextShowMnemonic, this->text());
        return QToolButton::sizeHint().expandedTo(text + QSize(2 * kPadding, kPadding));
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override {
        const PanelColours::SwitchColours colours = PanelColours::switchColours(palette());
        const bool selected = isChecked();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!isEnabled())
            painter.setOpacity(0.45);
        const qreal frameWidth = selected ? 2.0 : 1.0;
        const QRectF body = QRectF(rect()).adjusted(frameWidth / 2, frameWidth / 2, -frameWidth / 2,
                                                    -frameWidth / 2);
        painter.setPen(
            QPen(selected ? colours.selectedFrame : colours.unselectedFrame, frameWidth));
        painter.setBrush(selected ? colours.selectedFill : colours.unselectedFill);
        painter.drawRoundedRect(body, 3, 3);
        painter.setPen(selected ? colours.selectedText : colours.unselectedText);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(3, 3, -3, -3);
            focus.backgroundColor = selected ? colours.selectedFill : colours.unselectedFill;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    static constexpr int kPadding = 8;
};
} // namespace

SegmentedControl::SegmentedControl(const QStringList &labels, QWidget *parent)
    : QWidget(parent) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_group.setExclusive(true);
    for (int i = 0; i < labels.size(); ++i) {
        auto *segment = new SwitchSegment(this);
        segment->setText(labels.at(i));
        segment->setCheckable(true);
        segment->setAutoRaise(false);
        segment->setFocusPolicy(Qt::StrongFocus);
        segment->setToolButtonStyle(Qt::ToolButtonTextOnly);
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        segment->setAccessibleName(labels.at(i));
        m_group.addButton(segment, i);
        layout->addWidget(segment);
    }
    // The keys reach the selected segment first whatever other segment they go to.
    for (QAbstractButton *segment : m_group.buttons())
        segment->installEventFilter(this);
    // idClicked fires for clicks and keyboard activation only, never for setChecked().
    connect(&m_group, &QButtonGroup::idClicked, this, &SegmentedControl::segmentClicked);
    connect(&m_group, &QButtonGroup::idToggled, this, [this](int, bool selected) {
        if (selected)
            takeFocusAtSelected();
    });
    setFocusPolicy(Qt::TabFocus);
    if (!labels.isEmpty())
        m_group.button(0)->setChecked(true);
}

void SegmentedControl::takeFocusAtSelected() {
    // As in a group of radio buttons, Tab stops at the selected segment only, from either
    // side, and the arrow keys choose among the segments. A reader thus hears the switch's
    // state on arrival ("User log: on"), where it used to land on the first segment whatever
    // was selected.
    QAbstractButton *selected = m_group.checkedButton();
    const bool hadFocus = hasFocus() || (focusProxy() && focusProxy()->hasFocus());
    for (QAbstractButton *segment : m_group.buttons())
        segment->setFocusPolicy(segment == selected ? Qt::StrongFocus : Qt::ClickFocus);
    setFocusProxy(selected);
    if (hadFocus && selected)
        selected->setFocus(Qt::OtherFocusReason);
}

bool SegmentedControl::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = +1;
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    if (layoutDirection() == Qt::RightToLeft &&
        (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right))
        step = -step;
    const int from = m_group.id(static_cast<QAbstractButton *>(watched));
    QAbstractButton *next = m_group.button(from + step);
    // The ends do not wrap: a two-segment switch would otherwise flip on either key.
    if (next && next->isEnabled())
        next->click();
    return true;
}

int SegmentedControl::selectedSegment() const {
    return m_group.checkedId();
}

void SegmentedControl::setSelectedSegment(int index) {
    if (QAbstractButton *segment = m_group.button(index))
        segment->setChecked(true);
}

int SegmentedControl::segmentCount() const {
    return static_cast<int>(m_group.buttons().size());
}

void SegmentedControl::setCaption(const QString &caption) {
    setAccessibleName(caption);
    for (QAbstractButton *segment : m_group.buttons())
        segment->setAccessibleName(caption + QStringLiteral(": ") + segment->text());
}

QString SegmentedControl::labelForSegment(int index) const {
    QAbstractButton *segment = m_group.button(index);
    return segment ? segment->text() : QString();
}
