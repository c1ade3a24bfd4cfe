// The skin's furniture: title strip, toolbar strip with its icons, and the dark frame.
#include "assets/painting.h"
#include "assets/skinparts.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

const QColor toolbarBlue(86, 168, 244);

// Fills the full 464-pixel width from firstRow to lastRow inclusive with a vertical gradient, so
// rows 0 to 17 make an 18-pixel band.
void fillRows(QPainter &painter, int firstRow, int lastRow, const QColor &top, const QColor &bottom)
{
    const QRectF rows(0, firstRow, 464, lastRow - firstRow + 1);
    QLinearGradient gradient(rows.topLeft(), rows.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(rows, gradient);
}

// Round caps and joins give short strokes, such as the cross's arms, rounded ends.
QPen roundPen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Columns 13-23, rows 23-33: an arc turning anticlockwise, its head pointing up at three o'clock.
void paintCircularArrow(QPainter &painter)
{
    const QPointF centre(18, 28.5);
    const qreal radius = 3.5;
    painter.setPen(roundPen(toolbarBlue, 1.8));
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc starts at 100° and sweeps 260° anticlockwise,
    // ending at 360°, which is three o'clock, where the head goes.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 100 * 16,
                    260 * 16);

    // The arrowhead's base is centred half a pixel below the arc's end, and its tip lies 3 pixels
    // above that end.
    const QPointF end = centre + QPointF(radius, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toolbarBlue);
    painter.drawPolygon(QPolygonF{end + QPointF(-2, 0.5), end + QPointF(2, 0.5), end + QPointF(0, -3)});
}

// Columns 37-44, rows 24-31.
void paintCross(QPainter &painter)
{
    painter.setPen(roundPen(toolbarBlue, 2));
    painter.drawLine(QPointF(38, 25), QPointF(44, 31));
    painter.drawLine(QPointF(44, 25), QPointF(38, 31));
}

// Column 62, every other row from 23 to 33.
void paintSeparator(QPainter &painter)
{
    // Steps of 2 give six dots, at rows 23, 25, 27, 29, 31 and 33.
    for (int row = 23; row <= 33; row += 2)
        painter.fillRect(QRect(62, row, 1, 1), QColor(120, 150, 190));
}

// Columns 76-84, rows 23-33.
void paintHouse(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(toolbarBlue);
    // The roof spans columns 76 to 85 with its peak at row 23. The body and a darker door are
    // drawn over its lower part.
    painter.drawPolygon(QPolygonF{{76, 28.5}, {80.5, 23}, {85, 28.5}});
    painter.drawRect(QRectF(77.5, 28, 6, 6));
    painter.setBrush(QColor(40, 60, 90));
    painter.drawRect(QRectF(79.5, 30.5, 2, 3.5));
}

// Columns 96-104, rows 24-32.
void paintStar(QPainter &painter)
{
    const QPointF centre(100.5, 28.6);
    QPolygonF star;
    // Ten vertices alternate between radius 4.5 and radius 1.9, 36° apart, starting straight up at
    // 90°. Sine is subtracted because rows grow downward.
    for (int point = 0; point < 10; ++point) {
        const double angle = std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const double radius = point % 2 == 0 ? 4.5 : 1.9;
        star << QPointF(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(toolbarBlue);
    painter.drawPolygon(star);
}

} // namespace

void paintTitleStrip(QPainter &painter)
{
    fillRows(painter, 0, 17, QColor(46, 50, 62), QColor(35, 39, 49));

    // A black tab from the left edge with a rounded right end.
    QPainterPath tab;
    // Starting at x = -12 puts the left rounded end outside the picture, so only the right end
    // shows rounded.
    tab.addRoundedRect(QRectF(-12, 1.5, 90, 15), 7.5, 7.5);
    painter.setPen(QPen(QColor(78, 84, 100), 1));
    painter.setBrush(QColor(4, 5, 8));
    painter.drawPath(tab);
    paintTray(painter, QRectF(7, 3, 12, 12));
    painter.fillPath(fittedText(u"vantrel"_s, skinFont(true), QRectF(27, 4, 43, 10)), Qt::white);

    painter.fillPath(fittedText(u"VANTREL"_s, skinFont(true), QRectF(177, 5, 107, 10)), Qt::white);

    // A short bar and a cross at the right end of the strip.
    painter.fillRect(QRect(436, 9, 7, 1), Qt::white);
    painter.setPen(roundPen(Qt::white, 2));
    painter.drawLine(QPointF(454, 2), QPointF(462, 11));
    painter.drawLine(QPointF(462, 2), QPointF(454, 11));
}

void paintToolbar(QPainter &painter)
{
    // A one-pixel light line at row 18 divides the title strip from the toolbar, which fills rows
    // 19 to 38.
    painter.fillRect(QRect(0, 18, 464, 1), QColor(150, 158, 176));
    fillRows(painter, 19, 38, QColor(74, 78, 87), QColor(52, 55, 63));
    paintCircularArrow(painter);
    paintCross(painter);
    paintSeparator(painter);
    paintHouse(painter);
    paintStar(painter);
}

void paintFrame(QPainter &painter)
{
    // Rows 39 to 41 form a three-line dark edge above the main area, which starts at row 42.
    painter.fillRect(QRect(0, 39, 464, 1), QColor(20, 22, 28));
    painter.fillRect(QRect(0, 40, 464, 1), QColor(36, 40, 50));
    painter.fillRect(QRect(0, 41, 464, 1), QColor(16, 18, 24));

    // The sides span the main area's 294 rows, 42 to 335: columns 0 to 4 on the left and 458 to
    // 463 on the right.
    painter.fillRect(QRect(0, 42, 5, 294), QColor(32, 36, 45));
    painter.fillRect(QRect(458, 42, 6, 294), QColor(32, 36, 45));
    // The innermost frame columns shade the main area's edge.
    painter.fillRect(QRect(4, 42, 1, 294), QColor(16, 18, 24));
    painter.fillRect(QRect(458, 42, 1, 294), QColor(16, 18, 24));

    // A dark and a light line close the main area. The bottom strip then fills rows 338 to 351,
    // the last row of the 352-pixel skin.
    painter.fillRect(QRect(0, 336, 464, 1), QColor(14, 16, 22));
    painter.fillRect(QRect(0, 337, 464, 1), QColor(120, 130, 150));
    fillRows(painter, 338, 351, QColor(40, 44, 55), QColor(26, 29, 37));
}
