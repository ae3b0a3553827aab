#include "IndicatorPainter.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace IndicatorPainter {

namespace {
// The platform's standard green and red: pure channels, opaque.
const QColor kHealthy(0, 255, 0);
const QColor kFailing(255, 0, 0);
// Neither: a mid grey that reads as "no answer yet" on light and dark panels.
const QColor kNeutral(150, 150, 150);
// The pressed look of a menu-bar item, readable on light and dark panels alike.
const QColor kHighlight(60, 110, 200, 170);
} // namespace

QString label(bool healthy)
{
    return label(healthy ? Look::Healthy : Look::Failing);
}

QString label(Look look) {
    switch (look) {
    case Look::Healthy:
        return QStringLiteral("Nerol");
    case Look::Failing:
        //: The tray item's word for a failing server.
        return QCoreApplication::translate("IndicatorPainter", "Error");
    case Look::Neutral:
        break;
    }
    return SupervisionPhase::checkingText();
}

bool isWide(QSize logicalSize)
{
    return logicalSize.width() >= 2 * logicalSize.height();
}

QImage paint(bool healthy, bool highlighted, QSize logicalSize, qreal devicePixelRatio) {
    return paint(healthy ? Look::Healthy : Look::Failing, highlighted, logicalSize,
                 devicePixelRatio);
}

QImage paint(Look look, bool highlighted, QSize logicalSize, qreal devicePixelRatio) {
    const QSize pixels = (QSizeF(logicalSize) * devicePixelRatio).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cell(QPointF(0, 0), QSizeF(logicalSize));
    if (highlighted) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kHighlight);
        painter.drawRoundedRect(cell, 3, 3);
    }

    const QColor colour =
        look == Look::Healthy ? kHealthy : (look == Look::Failing ? kFailing : kNeutral);
    painter.setPen(QPen(colour, 1.0));
    painter.setBrush(colour);

    const qreal h = cell.height();
    if (isWide(logicalSize)) {
        // Menu-bar geometry is given bottom-up; Qt's y grows downwards.
        painter.drawEllipse(QRectF(0.5, h - 4 - 16 + 0.5, 15, 15));
        QFont font = painter.font();
        font.setPointSizeF(12);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(20, h - 4), label(look));
    } else {
        // A square tray cell: the circle fills it, keeping a small margin so that the stroke
        // is not clipped at the edge.
        const qreal side = qMin(cell.width(), cell.height());
        const qreal margin = qMax<qreal>(1.0, side * 0.1);
        const QRectF circle((cell.width() - side) / 2 + margin, (cell.height() - side) / 2 + margin,
                            side - 2 * margin, side - 2 * margin);
        painter.drawEllipse(circle);
    }
    return image;
}

} // namespace IndicatorPainter
