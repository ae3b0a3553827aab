#include "StatusLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>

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
    , m_text(new QLabel(this)) {
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setFocusPolicy(Qt::StrongFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_caption, 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
    readAs(this, QAccessible::StatusBar);
    readAs(m_text, QAccessible::Notification);
}

bool StatusLine::show(const QString &caption, const QString &text) {
    const bool changed = caption != m_caption->text() || text != m_text->text();
    m_caption->setText(caption);
    m_text->setText(text);
    m_text->setAccessibleName(spoken());
    return changed;
}

void StatusLine::announce() {
    // A notification that shows is spoken; this one stays where it is and is shown anew.
    QAccessibleEvent shown(m_text, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString StatusLine::spoken() const {
    return m_caption->text() + u' ' + m_text->text();
}
