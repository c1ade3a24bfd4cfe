// The skin's main area: the blue-cyan-green gradient with light streaks, the prompt and the watermark.
#include "assets/painting.h"
#include "assets/skinparts.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Columns 5-457, rows 42-335.
constexpr QRect mainArea{5, 42, 453, 294};

struct Rgb
{
    double r, g, b;
};

Rgb mix(const Rgb &a, const Rgb &b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Blue at the left, bright cyan at the top centre, green at the lower right.
Rgb gradientAt(double u, double v)
{
    const auto across = [&](const Rgb &left, const Rgb &centre, const Rgb &right) {
        return u < 0.5 ? mix(left, centre, smooth(u * 2)) : mix(centre, right, smooth(u * 2 - 1));
    };
    const Rgb top = across({28, 98, 192}, {96, 214, 240}, {64, 188, 196});
    const Rgb bottom = across({22, 70, 160}, {38, 156, 158}, {84, 182, 72});
    return mix(top, bottom, smooth(v));
}

struct Streak
{
    double column;
    double halfWidth;
    double strength;
};

// Light falling from above: soft vertical bands that fade towards the bottom.
double streakLight(double x, double v)
{
    static constexpr Streak streaks[] = {{28, 5, 0.10},   {61, 2, 0.14},  {104, 9, 0.08}, {139, 3, 0.12},
                                         {176, 12, 0.07}, {231, 2, 0.15}, {262, 7, 0.09}, {309, 3, 0.12},
                                         {347, 11, 0.07}, {388, 4, 0.11}, {421, 2, 0.13}, {443, 6, 0.08}};
    double light = 0;
    for (const Streak &streak : streaks) {
        const double d = (x - streak.column) / streak.halfWidth;
        light += streak.strength * std::exp(-d * d);
    }
    return light * (1 - 0.75 * v);
}

} // namespace

void paintMainArea(QImage &skin, int scale)
{
    const QRect devicePixels(mainArea.topLeft() * scale, mainArea.size() * scale);
    // Each device pixel takes the colour at its centre, measured in pixels of the 1× layout.
    const auto layout = [scale](int device) { return (device + 0.5) / scale - 0.5; };
    for (int y = devicePixels.top(); y <= devicePixels.bottom(); ++y) {
        const double v = std::clamp((layout(y) - mainArea.top()) / (mainArea.height() - 1), 0.0, 1.0);
        auto *line = reinterpret_cast<QRgb *>(skin.scanLine(y));
        for (int x = devicePixels.left(); x <= devicePixels.right(); ++x) {
            const double column = layout(x);
            const double u = std::clamp((column - mainArea.left()) / (mainArea.width() - 1), 0.0, 1.0);
            const Rgb base = gradientAt(u, v);
            const Rgb lit = mix(base, {255, 255, 255}, streakLight(column, v));
            line[x] = qRgb(qRound(lit.r), qRound(lit.g), qRound(lit.b));
        }
    }
}

void paintMainAreaText(QPainter &painter)
{
    // The shadow sits one pixel down and right, inside the prompt's columns 111-340 and rows 67-77.
    const QPainterPath prompt =
        fittedText(u"Paste the address of the video here"_s, skinFont(true), QRectF(111, 67, 229, 10));
    painter.fillPath(prompt.translated(1, 1), QColor(0, 40, 90, 120));
    painter.fillPath(prompt, Qt::white);

    painter.fillPath(fittedText(u"VANTREL"_s, skinFont(true), QRectF(95, 288, 276, 28)),
                     QColor(255, 255, 255, 38));
}
