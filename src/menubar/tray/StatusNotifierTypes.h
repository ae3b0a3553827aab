#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>

class QIcon;

// The structured values a StatusNotifierItem hands its host.

// One size of the icon: ARGB32 pixels, each in network byte order (signature (iiay)).
struct StatusNotifierPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
using StatusNotifierPixmaps = QList<StatusNotifierPixmap>;

// The tooltip: icon name, icon pixmaps, title and description (signature (sa(iiay)ss)).
struct StatusNotifierToolTip {
    QString iconName;
    StatusNotifierPixmaps pixmaps;
    QString title;
    QString description;
};

Q_DECLARE_METATYPE(StatusNotifierPixmap)
Q_DECLARE_METATYPE(StatusNotifierToolTip)

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierPixmap &pixmap);
const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierPixmap &pixmap);
QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierToolTip &toolTip);
const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierToolTip &toolTip);

namespace StatusNotifierTypes {
// Makes the types above known to QtDBus; safe to call more than once.
void registerWithDBus();
// The icon at these sizes (the sizes it was drawn at where it has them).
StatusNotifierPixmaps pixmapsOf(const QIcon &icon, const QList<int> &sides);
} // namespace StatusNotifierTypes
