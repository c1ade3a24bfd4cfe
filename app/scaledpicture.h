// A picture of the window at two densities: the 1× file and its "@2x" twin, drawn from the same
// shapes, so that a screen scaled above 100 % gets marks and letters as sharp as its own text.
#pragma once

#include <QPixmap>
#include <QString>

class ScaledPicture
{
public:
    ScaledPicture() = default;
    // `path` names the 1× file, e.g. ":/vantrel/skin.jpg"; the 2× one is found beside it.
    explicit ScaledPicture(const QString &path);

    // The picture for a device of this pixel ratio: the 2× one above 1. Either is drawn at the 1×
    // picture's size in device-independent pixels.
    const QPixmap &forRatio(qreal devicePixelRatio) const;
    QSize size() const { return m_single.size(); }
    bool isNull() const { return m_single.isNull(); }

private:
    QPixmap m_single;
    QPixmap m_double;
};
