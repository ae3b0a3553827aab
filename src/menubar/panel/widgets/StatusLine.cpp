#include "StatusLine.h"

#include "SpokenNotice.h"

#include <QHBoxLayout>
#include <QLabel>

// The line goes to readers as a status bar holding a notification. The caption is not a label
// of the text: a reader would say it before the text's own name, which holds it already
// ("Status: Status: ...").
StatusLine::StatusLine(QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
    , m_text(new QLabel(this)) {
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setFocusPolicy(Qt::StrongFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_caption, 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
    readAsStatusBar(this);
    readAsNotification(m_text);
}

bool StatusLine::setLine(const QString &caption, const QString &text) {
    const bool changed = caption != m_caption->text() || text != m_text->text();
    m_caption->setText(caption);
    m_text->setText(text);
    m_text->setAccessibleName(spoken());
    return changed;
}

void StatusLine::announce() {
    tellAgain(m_text);
}

QString StatusLine::spoken() const {
    return m_caption->text() + u' ' + m_text->text();
}
