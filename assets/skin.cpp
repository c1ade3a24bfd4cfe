// The background skin, the hover picture and the progress fill.
#include "assets/painting.h"
#include "assets/pictures.h"
#include "assets/skinparts.h"

#include <QPainter>

#include <algorithm>

namespace {

// The glow reaches the picture's edges on the right, where the button nearly touches them; fading it
// out over the last pixels leaves no seam against the skin around the picture.
void fadeTowardsEdges(QImage &layer, int width)
{
    for (int y = 0; y < layer.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const int edge = std::min({x, y, layer.width() - 1 - x, layer.height() - 1 - y});
            const double keep = std::min(1.0, (edge + 0.5) / width);
            const QRgb pixel = line[x];
            line[x] = qRgba(qRound(qRed(pixel) * keep), qRound(qGreen(pixel) * keep),
                            qRound(qBlue(pixel) * keep), qRound(qAlpha(pixel) * keep));
        }
    }
}

} // namespace

QImage paintBackdrop(int scale)
{
    QImage skin(skinSize * scale, QImage::Format_RGB32);
    paintMainArea(skin, scale);
    QPainter painter(&skin);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paintTitleStrip(painter);
    paintToolbar(painter);
    paintFrame(painter);
    paintMainAreaText(painter);
    return skin;
}

QImage drawSkin(const QImage &backdrop, int scale)
{
    QImage skin = backdrop;
    QPainter painter(&skin);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paintButton(painter);
    return skin;
}

QImage drawHover(const QImage &backdrop, int scale)
{
    // Cut from the same backdrop and painted with the same button, so the two line up exactly.
    QImage glow(hoverPlace.size() * scale, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    QPainter glowPainter(&glow);
    glowPainter.setRenderHint(QPainter::Antialiasing);
    glowPainter.scale(scale, scale);
    glowPainter.translate(-hoverPlace.topLeft());
    paintButtonGlow(glowPainter);
    glowPainter.end();
    fadeTowardsEdges(glow, 4 * scale);

    QImage hover = backdrop.copy(QRect(hoverPlace.topLeft() * scale, hoverPlace.size() * scale));
    QPainter painter(&hover);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, glow);
    painter.scale(scale, scale);
    painter.translate(-hoverPlace.topLeft());
    paintButton(painter);
    return hover;
}

QImage drawFill(int scale)
{
    const QColor top(39, 96, 141);
    const QColor bottom(81, 180, 203);
    constexpr int rows = 35;
    QImage fill(scale, rows * scale, QImage::Format_RGB32);
    for (int y = 0; y < fill.height(); ++y) {
        // The centre of each device row, in rows of the 1× picture.
        const double row = (y + 0.5) / scale - 0.5;
        const double t = std::clamp(row / (rows - 1), 0.0, 1.0);
        const QRgb colour = qRgb(qRound(top.red() + (bottom.red() - top.red()) * t),
                                 qRound(top.green() + (bottom.green() - top.green()) * t),
                                 qRound(top.blue() + (bottom.blue() - top.blue()) * t));
        for (int x = 0; x < fill.width(); ++x)
            fill.setPixel(x, y, colour);
    }
    return fill;
}
