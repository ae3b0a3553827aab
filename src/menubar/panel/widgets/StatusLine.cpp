#include "StatusLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The line goes to readers as a status bar holding a notification: a reader speaks a
// notification that shows, whatever has the focus, and leaves out the word "notification"
// inside a status bar. The caption is not a label of the text: a reader would say it before
// the text's own name, which holds it already ("Status: Status: ...").
constexpr const char *kLineRole = "nerolanStatusLineRole";

class StatusLineAccessible : public QAccessibleWidget {
public:
    StatusLineAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}
};

QAccessibleInterface *statusLineParts(const QString &, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kLineRole);
    if (!role.isValid())
        return nullptr;
    return new StatusLineAccessible(static_cast<QWidget *>(object),
                                    QAccessible::Role(role.toInt()));
}

void readAs(QWidget *widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(statusLineParts);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kLineRole, int(role));
    // An interface Qt made already (setting a text makes one) would keep answering.
    if (QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(widget);
        cached && !dynamic_cast<StatusLineAccessible *>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}
} // namespace

StatusLine::StatusLine(QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
    , m_text(new QLabel(this))
    , m_note(new QLabel(this)) {
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setFocusPolicy(Qt::StrongFocus);
    m_note->setWordWrap(true);
    m_note->hide();
    auto *lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    auto *row = new QHBoxLayout;
    row->addWidget(m_caption, 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
    lines->addLayout(row);
    lines->addWidget(m_note);
    readAs(this, QAccessible::StatusBar);
    readAs(m_text, QAccessible::Notification);
    readAs(m_note, QAccessible::Notification);
}

bool StatusLine::setLine(const QString &caption, const QString &text) {
    const bool changed = caption != m_caption->text() || text != m_text->text();
    m_caption->setText(caption);
    m_text->setText(text);
    m_text->setAccessibleName(spoken());
    return changed;
}

namespace {
void tellShown(QWidget *notification) {
    // A notification that shows is spoken; this one stays where it is and is shown anew.
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
} // namespace

void StatusLine::announce() {
    tellShown(m_text);
}

void StatusLine::showNote(const QString &note) {
    m_note->setText(note);
    m_note->setAccessibleName(note);
    if (m_note->isHidden())
        m_note->show(); // which readers hear of
    else
        tellShown(m_note);
}

void StatusLine::clearNote() {
    m_note->hide();
    m_note->clear();
}

QString StatusLine::spoken() const {
    return m_caption->text() + u' ' + m_text->text();
}
