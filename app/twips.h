// Window positions are kept in twips, 15 to a pixel at 96 dots per inch.
#pragma once

#include <QRect>

#include <cmath>

inline constexpr int twipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

inline QRect twipsRect(double left, double top, double width, double height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}
