/*
 * Packs the icon pixmaps and the tooltip into D-Bus structures and unpacks them again, and renders
 * an icon into those pixmaps. pixmapsOf() produces the values and the stream operators carry them.
 * QtDBus can only marshal them once registerWithDBus() has run.
 */
#include "StatusNotifierTypes.h"

#include <QDBusMetaType>
#include <QIcon>
#include <QImage>
#include <QtEndian>

// The order written here is the wire order, so operator>> below must read the fields in the same
// one.
QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierPixmap &pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.argb;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierPixmap &pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.argb;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierToolTip &toolTip) {
    argument.beginStructure();
    // The nested pixmap list goes through QtDBus's list streaming, which calls the pixmap operator
    // for each element.
    argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.description;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierToolTip &toolTip) {
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.pixmaps >> toolTip.title >> toolTip.description;
    argument.endStructure();
    return argument;
}

namespace StatusNotifierTypes {

void registerWithDBus() {
    qDBusRegisterMetaType<StatusNotifierPixmap>();
    // The list is a metatype of its own and needs registering besides its element.
    qDBusRegisterMetaType<StatusNotifierPixmaps>();
    qDBusRegisterMetaType<StatusNotifierToolTip>();
}

StatusNotifierPixmaps pixmapsOf(const QIcon &icon, const QList<int> &sides) {
    StatusNotifierPixmaps pixmaps;
    for (int side : sides) {
        const QImage image =
            icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        // An icon that yields no pixels at a size, such as a null icon, adds no entry, so the
        // result can be shorter than `sides` or empty.
        if (image.isNull())
            continue;
        // Width and height come from the image, since QIcon may return less than the side asked
        // for.
        StatusNotifierPixmap pixmap{image.width(), image.height(), {}};
        // Four bytes a pixel: 22 by 22 gives 1936. The cast comes first so that the product is not
        // computed in int.
        pixmap.argb.resize(qsizetype(image.width()) * image.height() * 4);
        auto *out = reinterpret_cast<uchar *>(pixmap.argb.data());
        // Format_ARGB32 keeps each pixel as one native 32-bit word; the host reads them as
        // bytes A, R, G, B whatever this machine's byte order.
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x, out += 4)
                qToBigEndian(line[x], out);
        }
        pixmaps.append(pixmap);
    }
    return pixmaps;
}

} // namespace StatusNotifierTypes
