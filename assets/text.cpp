// Lettering of the skin: the face and text fitted to exact pixel boxes.
#include "assets/painting.h"

#include <QTransform>

using namespace Qt::StringLiterals;

QFont skinFont(bool bold)
{
    QFont font(u"Tahoma"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return font;
}

QPainterPath fittedText(const QString &text, const QFont &font, const QRectF &target)
{
    QFont sized = font;
    sized.setPixelSize(100);
    const auto outline = [&](qreal spacing) {
        sized.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        QPainterPath path;
        path.addText(0, 0, sized, text);
        return path;
    };
    // Letter spacing, not stretching, takes up the width, so the glyphs keep their own proportions.
    const QRectF plain = outline(0).boundingRect();
    const qreal wantedWidth = plain.height() * target.width() / target.height();
    const qreal spacing = (wantedWidth - plain.width()) / qMax<qsizetype>(1, text.size() - 1);
    const QPainterPath spaced = outline(spacing);
    const QRectF ink = spaced.boundingRect();

    QTransform place;
    place.translate(target.left(), target.top());
    place.scale(target.width() / ink.width(), target.height() / ink.height());
    place.translate(-ink.left(), -ink.top());
    return place.map(spaced);
}
