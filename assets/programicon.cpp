// Reads the icon's images through Qt and applies each one's AND mask, which Qt skips for 24-bit images.
#include "assets/programicon.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

int rowBytes(int width, int bitCount)
{
    return (width * bitCount + 31) / 32 * 4;
}

template <typename T>
T littleEndianAt(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<T>(bytes.constData() + at);
}

// The AND mask follows the DIB header, the palette and the colour rows; its rows run bottom-up and a
// set bit marks a transparent pixel.
QImage withMask(QImage image, const QByteArray &bytes, quint32 imageOffset)
{
    const int width = image.width();
    const int height = image.height();
    if (qsizetype(imageOffset) + 40 > bytes.size())
        return image;
    const int bitCount = littleEndianAt<quint16>(bytes, imageOffset + 14);
    const quint32 paletteSize = littleEndianAt<quint32>(bytes, imageOffset + 32);
    const qsizetype maskAt =
        imageOffset + 40 + 4 * qsizetype(paletteSize) + qsizetype(rowBytes(width, bitCount)) * height;
    if (maskAt + qsizetype(rowBytes(width, 1)) * height > bytes.size())
        return image;

    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const auto *maskRow = reinterpret_cast<const uchar *>(bytes.constData() + maskAt) +
                              (height - 1 - y) * rowBytes(width, 1);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (maskRow[x / 8] & (0x80 >> (x % 8)))
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

} // namespace

QIcon programIcon()
{
    QFile file(u":/vantrel/vantrel.ico"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");

    QIcon icon;
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        // The reader has just read this directory entry, so it lies within the file.
        const quint32 imageOffset = littleEndianAt<quint32>(bytes, 6 + 16 * index + 12);
        icon.addPixmap(QPixmap::fromImage(withMask(image, bytes, imageOffset)));
    }
    return icon;
}
