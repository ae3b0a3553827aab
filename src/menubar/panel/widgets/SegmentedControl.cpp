#include "SegmentedControl.h"

#include <QHBoxLayout>
#include <QToolButton>

SegmentedControl::SegmentedControl(const QStringList &labels, QWidget *parent)
    : QWidget(parent) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_group.setExclusive(true);
    for (int i = 0; i < labels.size(); ++i) {
        auto *segment = new QToolButton(this);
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
    if (!labels.isEmpty())
        m_group.button(0)->setChecked(true);
    // idClicked fires for clicks and keyboard activation only, never for setChecked().
    connect(&m_group, &QButtonGroup::idClicked, this, &SegmentedControl::segmentClicked);
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(m_group.button(0));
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
