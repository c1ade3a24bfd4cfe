// The window's pictures, drawn at the pixel sizes and places the window's elements expect.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

inline constexpr QSize skinSize{464, 352};
// imgDown2 lies at 2760 × 1930 twips, i.e. 184 × 128.67 pixels; the window rounds to the nearest pixel.
inline constexpr QRect hoverPlace{QPoint{184, 129}, QSize{78, 75}};

// Everything of the skin except the Download button, so that the hover picture can reuse its gradient.
QImage paintBackdrop();
QImage drawSkin(const QImage &backdrop);
QImage drawHover(const QImage &backdrop);
QImage drawFill();
// The tray with the arrow on a transparent square.
QImage drawIcon(int size);
// The pointing hand in the cursor's 16 colours, fully opaque or fully transparent.
QImage drawHand();
QList<QRgb> handPalette();
inline constexpr QPoint handHotSpot{12, 1};
