// The Download button, shared by the skin (normal look) and the hover picture (lit look).
#include "assets/painting.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The tray fills rows 138-178, the word columns 193-258 and rows 181-193 of the window; the word's box
// leaves room for the hairline that thickens its letters.
const QRectF trayBox{200, 138, 52, 41};
const QRectF wordBox{193.25, 181.25, 65.5, 12.5};

QPainterPath word()
{
    return fittedText(u"Download"_s, skinFont(true), wordBox);
}

} // namespace

void paintButton(QPainter &painter)
{
    paintTray(painter, trayBox);
    // A hairline around the letters gives the small bold face the weight of the tray above it.
    const QPainterPath letters = word();
    painter.fillPath(letters, Qt::black);
    painter.strokePath(letters, QPen(Qt::black, 0.5));
}

void paintButtonGlow(QPainter &painter)
{
    const QPainterPath shape = trayShape(trayBox).united(word());
    // Faint strokes of falling width pile up into a glow that fades away from the button.
    for (int width = 20; width >= 2; width -= 2)
        painter.strokePath(
            shape, QPen(QColor(255, 255, 255, 30), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(shape, Qt::white);
}
