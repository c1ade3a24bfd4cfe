// The hand pointer: a white pointing hand with a blue cuff, its index fingertip at (12, 1).
#include "assets/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

// Edges lie on half pixels so that the 1-pixel outline falls on whole pixels: the fingertip's
// outline is pixel (12, 1).
QPainterPath handOutline()
{
    const auto finger = [](qreal left, qreal top, qreal width, qreal height) {
        QPainterPath path;
        path.addRoundedRect(QRectF(left, top, width, height), width / 2, width / 2);
        return path;
    };
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(3.5, 17.5, 8, 4.5), 2.2, 2.2);
    thumb = QTransform().translate(10.5, 20).rotate(35).translate(-10.5, -20).map(thumb);

    QPainterPath palm;
    palm.addRoundedRect(QRectF(9.5, 14.5, 16, 11.5), 3, 3);

    return finger(10.5, 1.5, 4, 15)
        .united(finger(14.5, 8.5, 4, 10))
        .united(finger(18.5, 9.5, 4, 9))
        .united(finger(22.5, 11.5, 3, 8))
        .united(palm)
        .united(thumb);
}

void paintHand(QPainter &painter)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(handOutline());
    // The folded fingers' borders.
    painter.drawLine(QPointF(14.5, 10), QPointF(14.5, 14));
    painter.drawLine(QPointF(18.5, 11), QPointF(18.5, 15));
    painter.drawLine(QPointF(22.5, 13), QPointF(22.5, 16.5));

    const QRectF cuff(10.5, 25.5, 15, 5);
    QLinearGradient blue(cuff.topLeft(), cuff.bottomLeft());
    blue.setColorAt(0, QColor(90, 145, 235));
    blue.setColorAt(1, QColor(25, 60, 160));
    painter.setBrush(blue);
    painter.drawRect(cuff);
    painter.setPen(QPen(QColor(160, 195, 250), 1));
    painter.drawLine(QPointF(11.5, 26.5), QPointF(24.5, 26.5));
}

} // namespace

QList<QRgb> handPalette()
{
    return {qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(240, 240, 240), qRgb(208, 208, 208),
            qRgb(184, 184, 184), qRgb(160, 160, 160), qRgb(136, 136, 136), qRgb(112, 112, 112),
            qRgb(88, 88, 88),    qRgb(64, 64, 64),    qRgb(36, 36, 36),    qRgb(25, 60, 160),
            qRgb(45, 100, 210),  qRgb(90, 145, 235),  qRgb(160, 195, 250), qRgb(215, 230, 255)};
}

QImage drawHand(int scale)
{
    const int side = 32 * scale;
    QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paintHand(painter);
    painter.end();

    // A cursor has 16 colours and a 1-bit mask: every pixel becomes opaque in the nearest colour or
    // fully transparent.
    const QImage straight = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage indexed = straight.convertToFormat(QImage::Format_RGB32)
                               .convertToFormat(QImage::Format_Indexed8, handPalette(), Qt::AvoidDither);
    QImage hand(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < hand.height(); ++y) {
        for (int x = 0; x < hand.width(); ++x) {
            const bool opaque = qAlpha(straight.pixel(x, y)) >= 128;
            hand.setPixel(x, y, opaque ? indexed.pixel(x, y) : qRgba(0, 0, 0, 0));
        }
    }
    return hand;
}
