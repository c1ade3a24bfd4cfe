// The regions of the skin, painted one after the other by paintBackdrop().
#pragma once

class QImage;
class QPainter;

// Pixel by pixel at the image's density: `scale` device pixels to a pixel of the 1× layout.
void paintMainArea(QImage &skin, int scale);
void paintMainAreaText(QPainter &painter);
void paintTitleStrip(QPainter &painter);
void paintToolbar(QPainter &painter);
void paintFrame(QPainter &painter);
