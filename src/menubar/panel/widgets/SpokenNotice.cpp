#include "SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
constexpr const char *kSpokenRole = "nerolanSpokenRole";

class SpokenNoticeAccessible : public QAccessibleWidget {
public:
    SpokenNoticeAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}
};

QAccessibleInterface *spokenNotices(const QString &, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kSpokenRole);
    if (!role.isValid())
        return nullptr;
    return new SpokenNoticeAccessible(static_cast<QWidget *>(object),
                                      QAccessible::Role(role.toInt()));
}

void readAs(QWidget *widget, QAccessible::Role role) {
    // Factories installed later are asked first, so this one comes before Qt's own.
    static const bool installed = [] {
        QAccessible::installFactory(spokenNotices);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kSpokenRole, int(role));
    // An interface Qt made already (setting a text makes one) would keep answering.
    if (QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(widget);
        cached && !dynamic_cast<SpokenNoticeAccessible *>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}
} // namespace

void readAsStatusBar(QWidget *widget) {
    readAs(widget, QAccessible::StatusBar);
}

void readAsNotification(QWidget *widget) {
    readAs(widget, QAccessible::Notification);
}

void tellAgain(QWidget *notification) {
    // A notification that shows is spoken; this one stays where it is and is shown anew.
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
