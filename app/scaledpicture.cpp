/*
 * Loads both densities once, at construction, and lets forRatio pick between them on each draw.
 */
#include "app/scaledpicture.h"

namespace {

// ":/vantrel/skin.jpg" -> ":/vantrel/skin@2x.jpg"
QString doubleDensityPath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // No dot after the last slash means no extension, so "dir.x/skin" becomes "dir.x/skin@2x".
    if (dot <= path.lastIndexOf(u'/'))
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

} // namespace

ScaledPicture::ScaledPicture(const QString &path) : m_single(path), m_double(doubleDensityPath(path))
{
    // At ratio 2 the double picture is drawn at half its pixel size, which equals the 1× picture's
    // logical size.
    m_double.setDevicePixelRatio(2);
}

const QPixmap &ScaledPicture::forRatio(qreal devicePixelRatio) const
{
    // If the 2× file did not load, the 1× picture is used.
    return devicePixelRatio > 1 && !m_double.isNull() ? m_double : m_single;
}
