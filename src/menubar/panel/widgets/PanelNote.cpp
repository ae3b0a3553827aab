#include "PanelNote.h"

#include "SpokenNotice.h"

#include <QLabel>
#include <QVBoxLayout>

PanelNote::PanelNote(QWidget *parent)
    : QWidget(parent)
    , m_text(new QLabel(this)) {
    m_text->setWordWrap(true);
    m_text->setFrameShape(QFrame::StyledPanel);
    m_text->setMargin(3);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addWidget(m_text);
    readAsStatusBar(this);
    readAsNotification(m_text);
    hide();
}

void PanelNote::showNote(const QString &note) {
    m_text->setText(note);
    m_text->setAccessibleName(note);
    if (isHidden())
        show(); // which readers hear of
    else
        tellAgain(m_text);
}

void PanelNote::clearNote() {
    hide();
    m_text->clear();
}

QString PanelNote::text() const {
    return m_text->text();
}
