// Icon and cursor files: a directory of entries followed by one bottom-up DIB per entry,
// its height doubled for the AND mask that follows the colour pixels.
#include "assets/iconfile.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// One image of a container: bitCount is 24 for icons and 4 for the cursor, and the palette and hot
// spot are empty for icons.
struct Entry
{
    QImage image;
    int bitCount;
    QList<QRgb> palette;
    QPoint hotSpot;
};

bool opaqueAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) >= 128;
}

// Rows are padded to whole 32-bit words. A 48-pixel row at 24 bits takes (1152 + 31) / 32 * 4 =
// 144 bytes; a 32-pixel mask row takes 4 bytes.
int rowBytes(int width, int bitCount)
{
    return (width * bitCount + 31) / 32 * 4;
}

QByteArray dib(const Entry &entry)
{
    const QImage &image = entry.image;
    const int width = image.width();
    const int height = image.height();
    const int colourBytes = rowBytes(width, entry.bitCount) * height;
    const int maskBytes = rowBytes(width, 1) * height;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // A 40-byte BITMAPINFOHEADER: the height is doubled for colour plus mask, there is no
    // compression, and the image size covers both bitmaps. The colour count is the palette size,
    // which is 0 for the 24-bit icon entries.
    out << quint32(40) << qint32(width) << qint32(2 * height) << quint16(1) << quint16(entry.bitCount)
        << quint32(0) << quint32(colourBytes + maskBytes) << qint32(0) << qint32(0)
        << quint32(entry.palette.size()) << quint32(0);
    // Each palette entry is written blue, green, red, then a zero byte.
    for (const QRgb colour : entry.palette)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);

    // Transparent pixels are black in the colour bitmap, so that the screen shows through unchanged.
    for (int y = height - 1; y >= 0; --y) {
        // Each row starts zero-filled because the 4-bit branch ORs nibbles into it.
        QByteArray row(rowBytes(width, entry.bitCount), '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb colour = opaqueAt(image, x, y) ? image.pixel(x, y) : qRgb(0, 0, 0);
            if (entry.bitCount == 24) {
                row[3 * x] = char(qBlue(colour));
                row[3 * x + 1] = char(qGreen(colour));
                row[3 * x + 2] = char(qRed(colour));
            } else {
                // indexOf gives -1 for a colour missing from the palette, and qMax turns that into
                // index 0. Setting the alpha bits makes the colour compare equal to the palette's
                // opaque qRgb entries.
                const int index = qMax(0, entry.palette.indexOf(colour | 0xff000000));
                // Two pixels share a byte, the even one in the high nibble: pixel 5 with index 3
                // sets the low nibble of byte 2.
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
            }
        }
        out.writeRawData(row.constData(), row.size());
    }
    // The mask rows also run bottom-up, with the leftmost pixel in the high bit: pixel 10 is bit
    // 0x20 of byte 1.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes(width, 1), '\0');
        for (int x = 0; x < width; ++x) {
            if (!opaqueAt(image, x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), row.size());
    }
    return bytes;
}

// Type 1 is an icon, type 2 a cursor, whose entries carry the hot spot where an icon's carry
// planes and bit count.
QByteArray container(quint16 type, const QList<Entry> &entries)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << type << quint16(entries.size());

    QList<QByteArray> images;
    // The images follow the 6-byte header and one 16-byte directory entry each; with two entries
    // the first image starts at byte 38.
    quint32 offset = 6 + 16 * entries.size();
    for (const Entry &entry : entries) {
        images << dib(entry);
        const bool cursor = type == 2;
        // The directory holds the picture's own height, while the DIB header holds it doubled.
        out << quint8(entry.image.width()) << quint8(entry.image.height()) << quint8(entry.palette.size())
            << quint8(0) << quint16(cursor ? entry.hotSpot.x() : 1)
            << quint16(cursor ? entry.hotSpot.y() : entry.bitCount) << quint32(images.last().size())
            << offset;
        offset += images.last().size();
    }
    for (const QByteArray &image : images)
        out.writeRawData(image.constData(), image.size());
    return bytes;
}

} // namespace

QByteArray iconFile(const QList<QImage> &images)
{
    QList<Entry> entries;
    for (const QImage &image : images)
        entries << Entry{image.convertToFormat(QImage::Format_ARGB32), 24, {}, {}};
    return container(1, entries);
}

QByteArray cursorFile(const QImage &picture, const QList<QRgb> &palette, QPoint hotSpot)
{
    // The cursor keeps its palette and packs two pixels into each byte.
    return container(2, {Entry{picture.convertToFormat(QImage::Format_ARGB32), 4, palette, hotSpot}});
}
