// The window's pictures, drawn at the pixel sizes and places the window's elements expect. Each is
// drawn at a scale of 1 and of 2 from the same shapes, so the 2× picture is the 1× one at twice the
// density: the same marks in the same places, with finer edges.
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
QImage paintBackdrop(int scale);
QImage drawSkin(const QImage &backdrop, int scale);
QImage drawHover(const QImage &backdrop, int scale);
QImage drawFill(int scale);
// The tray with the arrow on a transparent square.
QImage drawIcon(int size);
// The pointing hand in the cursor's 16 colours, fully opaque or fully transparent.
QImage drawHand(int scale);
QList<QRgb> handPalette();
// In pixels of the 1× picture; the 2× one has its fingertip at twice these.
inline constexpr QPoint handHotSpot{12, 1};
