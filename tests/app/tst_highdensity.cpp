// The window on a screen scaled to 200 %: the pictures drawn at twice the density, every element
// where it is at 100 % in device-independent pixels, the prompt as sharp as the address text.
#include "app/form1.h"
#include "app/twips.h"
#include "net/network.h"
#include "tests/app/testhooks.h"
#include "tests/app/windowtest.h"

#include <QApplication>
#include <QDir>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QImage picture(const QString &name)
{
    return QImage(u":/vantrel/"_s + name).convertToFormat(QImage::Format_RGB32);
}

// The mean squared Sobel gradient of the grey levels: how crisp the edges in `area` are.
double sharpness(const QImage &image, const QRect &area)
{
    const auto grey = [&image](int x, int y) { return double(qGray(image.pixel(x, y))); };
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double gx = grey(x + 1, y - 1) + 2 * grey(x + 1, y) + grey(x + 1, y + 1) -
                              grey(x - 1, y - 1) - 2 * grey(x - 1, y) - grey(x - 1, y + 1);
            const double gy = grey(x - 1, y + 1) + 2 * grey(x, y + 1) + grey(x + 1, y + 1) -
                              grey(x - 1, y - 1) - 2 * grey(x, y - 1) - grey(x + 1, y - 1);
            sum += gx * gx + gy * gy;
        }
    }
    return sum / (area.width() * area.height());
}

} // namespace

class TestHighDensity : public WindowTest
{
    Q_OBJECT

    QImage shot() { return form().grab().toImage().convertToFormat(QImage::Format_RGB32); }

private Q_SLOTS:
    void init()
    {
        m_hooks = TestHooks();
        showForm({.service = u"http://127.0.0.1:9"_s,
                  .programFolder = QDir::tempPath(),
                  .hooks = m_hooks.hooks()});
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup() { m_form.reset(); }

    void windowDrawsTheDoubleDensitySkin()
    {
        QCOMPARE(form().devicePixelRatio(), 2.0);
        QCOMPARE(form().size(), QSize(464, 352));
        const QImage window = shot();
        const QImage skin = picture(u"skin@2x.jpg"_s);
        QCOMPARE(window.size(), QSize(928, 704));
        QCOMPARE(skin.size(), window.size());
        // Everything but the address box is the skin, pixel for pixel.
        const QRect address(form().txtURL->geometry().topLeft() * 2, form().txtURL->size() * 2);
        const QRect above(0, 0, 928, address.top());
        const QRect below(0, address.bottom() + 1, 928, 704 - address.bottom() - 1);
        QCOMPARE(window.copy(above), skin.copy(above));
        QCOMPARE(window.copy(below), skin.copy(below));
    }

    void hoverAndFillAtDoubleDensity()
    {
        form().imgDown1->hide();
        form().imgDown2->show();
        form().imgPB->show();
        form().imgPB->setWidth(fullFillTwips);
        const QImage window = shot();

        const QRect hover(form().imgDown2->geometry().topLeft() * 2, form().imgDown2->size() * 2);
        QCOMPARE(form().imgDown2->size(), QSize(78, 75));
        QCOMPARE(window.copy(hover), picture(u"hover@2x.jpg"_s));

        // The fill stretches the 2× gradient: every device row a shade of its own, where the 1×
        // picture enlarged would repeat each row.
        const QRect bar(form().imgPB->geometry().topLeft() * 2, form().imgPB->size() * 2);
        QCOMPARE(bar.size(), QSize(730, 34));
        int shades = 1;
        for (int y = bar.top() + 1; y <= bar.bottom(); ++y)
            shades +=
                qGreen(window.pixel(bar.center().x(), y)) != qGreen(window.pixel(bar.center().x(), y - 1));
        QVERIFY2(shades > 30, qPrintable(u"%1 shades in 34 rows"_s.arg(shades)));
    }

    // Hot spots and elements keep their places in twips.
    void elementsKeepTheirPlaces()
    {
        QCOMPARE(form().imgEnd->geometry(), twipsRect(6720, 30, 195, 195));
        QCOMPARE(form().imgDownload->geometry(), twipsRect(180, 330, 195, 195));
        QCOMPARE(form().imgDown1->geometry(), twipsRect(2850, 2070, 1035, 885));
        QCOMPARE(form().imgDown2->geometry(), twipsRect(2760, 1930, 1170, 1125));
        QCOMPARE(form().txtURL->geometry(), twipsRect(690, 1500, 5535, 345));
        QCOMPARE(form().imgPB->geometry(), twipsRect(720, 3330, 15, 255));
        const QCursor hand = form().imgExit->cursor();
        QCOMPARE(hand.pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(hand.pixmap().size(), QSize(64, 64));
        QCOMPARE(hand.hotSpot(), QPoint(12, 1));
    }

    // The prompt's letters have edges as crisp as drawing at this density gives: far crisper than the
    // 1× skin enlarged, which is what a screen at 200 % showed before.
    void promptIsSharperThanTheEnlargedSkin()
    {
        const QImage window = shot();
        const QImage enlarged =
            picture(u"skin.jpg"_s).scaled(928, 704, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QRect prompt(218, 130, 470, 30);
        const double ratio = sharpness(window, prompt) / sharpness(enlarged, prompt);
        QVERIFY2(ratio >= 1.5, qPrintable(u"sharpness ratio %1"_s.arg(ratio)));
    }
};

int main(int argc, char *argv[])
{
    // The scale of a screen at 200 %, set before the application reads it.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestHighDensity test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdensity.moc"
