// The program's emblem: a blue tray with a green arrow pointing down into it.
#include "assets/painting.h"
#include "assets/pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

// Each part is a closed path in box coordinates. paintTray draws them in this order, so the front,
// drawn last, covers the arrow's tip.
struct TrayParts
{
    QPainterPath opening;
    QPainterPath arrow;
    QPainterPath front;
};

// Laid out on a unit square; the arrow's tip ends behind the notch of the tray's front.
TrayParts trayParts(const QRectF &box)
{
    // Maps unit coordinates into the box: (0.5, 0.5) in a 48 by 48 box at the origin becomes (24,
    // 24).
    const auto at = [&](qreal x, qreal y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    const auto polygon = [&](std::initializer_list<QPointF> unitPoints) {
        QPolygonF points;
        for (const QPointF &unit : unitPoints)
            points << at(unit.x(), unit.y());
        QPainterPath path;
        path.addPolygon(points);
        path.closeSubpath();
        return path;
    };

    TrayParts parts;
    // The rim seen from above runs from 0.14 to 0.86 at y 0.46 and widens to 0.03 to 0.97 at y
    // 0.60, where the front's top edge starts.
    parts.opening = polygon({{0.14, 0.46}, {0.86, 0.46}, {0.97, 0.60}, {0.03, 0.60}});
    parts.arrow = polygon(
        {{0.39, 0.02}, {0.61, 0.02}, {0.61, 0.38}, {0.81, 0.38}, {0.50, 0.80}, {0.19, 0.38}, {0.39, 0.38}});
    // Between x 0.31 and 0.69 the top edge dips to a notch at 0.72. The arrow's tip reaches 0.80,
    // so its last 0.08 lies under the front.
    QPainterPath &front = parts.front;
    front.moveTo(at(0.03, 0.60));
    front.lineTo(at(0.31, 0.60));
    front.lineTo(at(0.37, 0.72));
    front.lineTo(at(0.63, 0.72));
    front.lineTo(at(0.69, 0.60));
    front.lineTo(at(0.97, 0.60));
    front.lineTo(at(0.97, 0.87));
    // The corner point is used as the control point, so each bottom corner is rounded over 0.10 of
    // the box.
    front.quadTo(at(0.97, 0.97), at(0.87, 0.97));
    front.lineTo(at(0.13, 0.97));
    front.quadTo(at(0.03, 0.97), at(0.03, 0.87));
    front.closeSubpath();
    return parts;
}

QLinearGradient verticalGradient(const QRectF &box, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

} // namespace

void paintTray(QPainter &painter, const QRectF &box)
{
    const TrayParts parts = trayParts(box);
    // The pen is a thirty-second of the width, kept between 0.6 and 1.6. A 16-pixel box gives 0.6;
    // drawIcon's 47-unit box gives about 1.47.
    const qreal line = std::clamp(box.width() / 32, 0.6, 1.6);
    // The front's gradient spans from the rim's top at 0.46, not just from the front's own top at
    // 0.60.
    const QRectF lower = parts.front.boundingRect().united(parts.opening.boundingRect());

    // restore() puts back the caller's pen, brush and clip.
    painter.save();
    painter.setPen(QPen(QColor(10, 35, 95), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(
        verticalGradient(parts.opening.boundingRect(), QColor(12, 36, 92), QColor(50, 110, 200)));
    painter.drawPath(parts.opening);

    // Runs left to right across the arrow, light green to dark.
    QLinearGradient green(parts.arrow.boundingRect().topLeft(), parts.arrow.boundingRect().topRight());
    green.setColorAt(0, QColor(160, 245, 110));
    green.setColorAt(1, QColor(30, 145, 40));
    painter.setPen(QPen(QColor(18, 90, 28), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(green);
    painter.drawPath(parts.arrow);

    painter.setPen(QPen(QColor(10, 35, 95), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(verticalGradient(lower, QColor(120, 190, 255), QColor(20, 70, 175)));
    painter.drawPath(parts.front);

    // A gloss along the front's upper edge gives the tray its plastic look.
    painter.setClipPath(parts.front);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 60));
    const QRectF front = parts.front.boundingRect();
    // Covers the upper 40% of the front's bounding box. The clip keeps it off the notch, which
    // lies outside the front path.
    painter.drawRect(QRectF(front.left(), front.top(), front.width(), front.height() * 0.4));
    painter.restore();
}

// The union of the three parts with no pen width added.
QPainterPath trayShape(const QRectF &box)
{
    const TrayParts parts = trayParts(box);
    return parts.opening.united(parts.arrow).united(parts.front);
}

QImage drawIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // Larger icons are the 48-pixel drawing scaled up, so that the outlines keep their weight instead of
    // staying as thin as paintTray keeps them for the window.
    const qreal scale = std::max(1.0, size / 48.0);
    // For size 96 the scale is 2 and the side 48; for 32 the scale is 1 and the side 32. The box
    // is inset by half a unit on each side.
    const qreal side = size / scale;
    painter.scale(scale, scale);
    paintTray(painter, QRectF(0.5, 0.5, side - 1.0, side - 1.0));
    painter.end();
    // The image is painted as premultiplied ARGB and converted to plain ARGB32 at the end.
    return icon.convertToFormat(QImage::Format_ARGB32);
}
