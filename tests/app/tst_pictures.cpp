// The window's pictures: their sizes and colours, the marks under the hot spots, and the hover
// picture's fit over the button painted in the skin.
#include "app/twips.h"
#include "assets/programicon.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

QImage picture(const QString &name)
{
    return QImage(u":/vantrel/"_s + name).convertToFormat(QImage::Format_ARGB32);
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("imageIndex");
        QTest::addColumn<QSize>("size");

        QTest::newRow("skin") << u"skin.jpg"_s << 0 << QSize(464, 352);
        QTest::newRow("hover") << u"hover.jpg"_s << 0 << QSize(78, 75);
        QTest::newRow("fill") << u"fill.jpg"_s << 0 << QSize(1, 35);
        QTest::newRow("icon, large") << u"vantrel.ico"_s << 0 << QSize(48, 48);
        QTest::newRow("icon, small") << u"vantrel.ico"_s << 1 << QSize(32, 32);
        QTest::newRow("cursor") << u"hand.cur"_s << 0 << QSize(32, 32);
        QTest::newRow("cursor picture") << u"hand.png"_s << 0 << QSize(32, 32);
        QTest::newRow("skin, 2x") << u"skin@2x.jpg"_s << 0 << QSize(928, 704);
        QTest::newRow("hover, 2x") << u"hover@2x.jpg"_s << 0 << QSize(156, 150);
        QTest::newRow("fill, 2x") << u"fill@2x.jpg"_s << 0 << QSize(2, 70);
        QTest::newRow("cursor picture, 2x") << u"hand@2x.png"_s << 0 << QSize(64, 64);
    }

    void sizes()
    {
        QFETCH(QString, name);
        QFETCH(int, imageIndex);
        QFETCH(QSize, size);

        QImageReader reader(u":/vantrel/"_s + name);
        QVERIFY2(reader.jumpToImage(imageIndex) || imageIndex == 0, qPrintable(reader.errorString()));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
    }

    void iconHasTwoImages()
    {
        QImageReader reader(u":/vantrel/vantrel.ico"_s);
        QCOMPARE(reader.imageCount(), 2);
    }

    void fillRunsFromDarkToLightBlue()
    {
        const QImage fill = picture(u"fill.jpg"_s);
        QVERIFY(channelDistance(fill.pixel(0, 0), qRgb(39, 96, 141)) <= 8);
        QVERIFY(channelDistance(fill.pixel(0, 34), qRgb(81, 180, 203)) <= 8);
    }

    // Each hot spot must lie over something painted: pixels that stand out from the plain strip or
    // gradient, which a column of the same rows outside the marks shows.
    void marksUnderHotSpots_data()
    {
        QTest::addColumn<QRect>("hotSpot");
        QTest::addColumn<int>("plainColumn");
        QTest::addColumn<int>("minimumMarked");

        QTest::newRow("imgEnd, close cross") << QRect(QPoint(448, 2), QPoint(460, 14)) << 400 << 20;
        QTest::newRow("imgMini, minimise bar") << QRect(QPoint(432, 4), QPoint(444, 16)) << 400 << 5;
        QTest::newRow("imgDownload, circular arrow") << QRect(QPoint(12, 22), QPoint(24, 34)) << 150 << 20;
        QTest::newRow("imgExit, toolbar cross") << QRect(QPoint(34, 22), QPoint(46, 34)) << 150 << 20;
        QTest::newRow("imgDown1, Download button") << QRect(QPoint(190, 138), QPoint(258, 196)) << 186 << 600;
    }

    void marksUnderHotSpots()
    {
        QFETCH(QRect, hotSpot);
        QFETCH(int, plainColumn);
        QFETCH(int, minimumMarked);

        const QImage skin = picture(u"skin.jpg"_s);
        int marked = 0;
        for (int y = hotSpot.top(); y <= hotSpot.bottom(); ++y) {
            for (int x = hotSpot.left(); x <= hotSpot.right(); ++x)
                marked += channelDistance(skin.pixel(x, y), skin.pixel(plainColumn, y)) > 80 ? 1 : 0;
        }
        QVERIFY2(marked >= minimumMarked, qPrintable(u"%1 marked pixels"_s.arg(marked)));
    }

    // Laid at imgDown2's place, the hover picture must continue the skin's gradient and carry the
    // button exactly where the skin paints it; only the glow differs. The tray's edges make a
    // one-pixel shift stand out.
    void hoverFitsOverPaintedButton_data()
    {
        QTest::addColumn<QRect>("area");

        QTest::newRow("gradient, top left") << QRect(184, 129, 6, 6);
        QTest::newRow("gradient, top right") << QRect(256, 129, 6, 6);
        QTest::newRow("arrow shaft") << QRect(222, 140, 8, 12);
        QTest::newRow("tray, opening to bottom edge") << QRect(206, 160, 40, 18);
    }

    void hoverFitsOverPaintedButton()
    {
        QFETCH(QRect, area);

        const QImage skin = picture(u"skin.jpg"_s);
        const QImage hover = picture(u"hover.jpg"_s);
        const QPoint place(twipsToPixels(2760), twipsToPixels(1930));
        double difference = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb a = skin.pixel(x, y);
                const QRgb b = hover.pixel(QPoint(x, y) - place);
                difference +=
                    qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
        }
        const double perChannel = difference / (3.0 * area.width() * area.height());
        QVERIFY2(perChannel < 5, qPrintable(u"mean difference %1"_s.arg(perChannel)));
    }

    // Each 2× picture, its pixels averaged four by four, is the 1× picture: the same marks in the same
    // places. Only the edges differ, where the 1× picture has averaged them at its own density.
    void doubleDensityMatchesSingle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("allowed");
        QTest::addColumn<double>("allowedInARow");
        // Drawn a pixel to the side, the skin differs by 2.8 on average and 23 in its worst row, the
        // hover picture (all button) by 16 and 76.
        QTest::newRow("skin") << u"skin"_s << 1.5 << 12.0;
        QTest::newRow("hover") << u"hover"_s << 6.0 << 25.0;
        QTest::newRow("fill") << u"fill"_s << 1.0 << 2.0;
    }

    void doubleDensityMatchesSingle()
    {
        QFETCH(QString, name);
        QFETCH(double, allowed);
        QFETCH(double, allowedInARow);
        const QImage single = picture(name + u".jpg"_s);
        const QImage twice = picture(name + u"@2x.jpg"_s);
        QCOMPARE(twice.size(), single.size() * 2);
        double difference = 0;
        double worstRow = 0;
        for (int y = 0; y < single.height(); ++y) {
            double row = 0;
            for (int x = 0; x < single.width(); ++x) {
                const QRgb quad[] = {twice.pixel(2 * x, 2 * y), twice.pixel(2 * x + 1, 2 * y),
                                     twice.pixel(2 * x, 2 * y + 1), twice.pixel(2 * x + 1, 2 * y + 1)};
                const auto mean = [&quad](int (*channel)(QRgb)) {
                    return (channel(quad[0]) + channel(quad[1]) + channel(quad[2]) + channel(quad[3])) / 4.0;
                };
                const QRgb one = single.pixel(x, y);
                row += std::abs(mean(qRed) - qRed(one)) + std::abs(mean(qGreen) - qGreen(one)) +
                       std::abs(mean(qBlue) - qBlue(one));
            }
            difference += row;
            worstRow = std::max(worstRow, row / (3.0 * single.width()));
        }
        const double perChannel = difference / (3.0 * single.width() * single.height());
        QVERIFY2(perChannel < allowed, qPrintable(u"mean difference %1"_s.arg(perChannel)));
        // A mark drawn a pixel off stands out along its rows.
        QVERIFY2(worstRow < allowedInARow, qPrintable(u"a row differs by %1 on average"_s.arg(worstRow)));
    }

    // The 2× hand is the 1× one at twice the size: its fingertip at (24, 2), drawn in the cursor's
    // colours and either opaque or clear.
    void doubleDensityHand()
    {
        const QImage hand = picture(u"hand@2x.png"_s);
        QCOMPARE(qAlpha(hand.pixel(24, 2)), 255);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < hand.width(); ++x)
                QCOMPARE(qAlpha(hand.pixel(x, y)), 0);
        }
        const auto colours = [](const QImage &image) {
            QSet<QRgb> found;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    found.insert(image.pixel(x, y));
            }
            return found;
        };
        QSet<QRgb> cursorColours = colours(picture(u"hand.png"_s));
        cursorColours.insert(qRgba(0, 0, 0, 0));
        QVERIFY(cursorColours.contains(colours(hand)));
    }

    void cursorHotSpotIsTheFingertip()
    {
        QFile cursor(u":/vantrel/hand.cur"_s);
        QVERIFY(cursor.open(QIODevice::ReadOnly));
        const QByteArray bytes = cursor.readAll();
        QVERIFY(bytes.size() > 22);
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 2), quint16(2));
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 10), quint16(12));
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 12), quint16(1));

        // The fingertip is the hand's topmost point.
        const QImage hand = picture(u"hand.png"_s);
        QCOMPARE(qAlpha(hand.pixel(12, 1)), 255);
        for (int x = 0; x < hand.width(); ++x)
            QCOMPARE(qAlpha(hand.pixel(x, 0)), 0);
        QCOMPARE(picture(u"hand.cur"_s), hand);
    }

    void programIconIsTransparentAroundTheTray()
    {
        const QIcon icon = programIcon();
        for (const int side : {48, 32}) {
            const QImage image = icon.pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(image.size(), QSize(side, side));
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(side / 2, side * 3 / 4)), 255);
        }
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
