// The regions of the skin, painted one after the other by paintBackdrop().
#pragma once

class QImage;
class QPainter;

void paintMainArea(QImage &skin);
void paintMainAreaText(QPainter &painter);
void paintTitleStrip(QPainter &painter);
void paintToolbar(QPainter &painter);
void paintFrame(QPainter &painter);
