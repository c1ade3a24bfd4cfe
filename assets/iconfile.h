// Writers of the Windows icon and cursor containers. Qt's own ICO writer keeps a single image
// and knows no hot spot, so the two formats are assembled here.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>

// One 24-bit image per entry; pixels with less than half opacity become transparent through the mask.
QByteArray iconFile(const QList<QImage> &images);

// A 16-colour cursor: every opaque pixel of `picture` must be a colour of `palette` (16 entries),
// every other pixel is fully transparent.
QByteArray cursorFile(const QImage &picture, const QList<QRgb> &palette, QPoint hotSpot);
