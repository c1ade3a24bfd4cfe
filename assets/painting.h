// Drawing pieces that several pictures share.
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// Tahoma when it is installed, otherwise the default sans-serif face.
QFont skinFont(bool bold);

// The outline of `text`, letter-spaced and scaled so that its ink fills `target` exactly.
QPainterPath fittedText(const QString &text, const QFont &font, const QRectF &target);

// The blue tray with the green arrow pointing down into it, filling `box`.
void paintTray(QPainter &painter, const QRectF &box);
QPainterPath trayShape(const QRectF &box);

// The Download button as painted on the skin (columns 193-258, rows 138-193 of the window), and the
// glow behind it that gives the hover picture its lit look.
void paintButton(QPainter &painter);
void paintButtonGlow(QPainter &painter);
