// The window as it opens, and the Download action against a loopback server.
#include "app/fonts.h"
#include "app/form1.h"
#include "app/twips.h"
#include "net/network.h"
#include "resolve/watchaddress.h"
#include "tests/app/testhooks.h"
#include "tests/support/loopbackserver.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>

#include <QTest>

using namespace Qt::StringLiterals;

// Drives the main window through Qt Test against a local HTTP server. Each test builds a fresh
// Fixture, which starts the server and wires a new window to it, a Network object and recording
// hooks. The tests then check layout, painting, text rendering, accessibility or the Download
// action. Data rows pick widgets through element and triggers through startDownload, and the
// results are read back from the hooks' messages list and the server's request log. Fixture
// members are destroyed in reverse order of declaration, so the form goes first, before the
// network and the server it points at.
class TestForm1 : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Records what the window would show as message boxes; the refusal tests read each entry's
        // prompt, style and title.
        TestHooks hooks;
        // Serves any path under /v/ with an empty HTML page once started; requestTargets lists the
        // paths that were fetched.
        LoopbackServer server;
        // Handed to the form by address, so it must outlive the form; being declared before form
        // makes that hold on destruction.
        Net::Network network;
        // Built last in the constructor, after the server has started, because its options need
        // the server's base address.
        std::unique_ptr<Form1> form;

        Fixture()
        {
            // The route is registered before start, so the first /v/ request already gets a page;
            // the raw string is a regular expression matched against the path.
            server.server().Get(R"(/v/.*)", [](const httplib::Request &, httplib::Response &response) {
                response.set_content("<html></html>", "text/html");
            });
            server.start();
            // Designated initialisers must follow the field order of Form1Options; the form gets a
            // five-second timeout and the temp directory as its program folder.
            form = std::make_unique<Form1>(Form1Options{.network = &network,
                                                        .service = server.baseAddress(),
                                                        .programFolder = QDir::tempPath(),
                                                        .hooks = hooks.hooks(),
                                                        .timeout = std::chrono::seconds(5)});
        }
    };

    // Maps the names used in data rows to the form's widgets; an unknown name gives nullptr
    // through QHash::value, which the callers verify before use.
    QWidget *element(Form1 &form, const QString &name)
    {
        // Rebuilt on every call, so it always holds the pointers of the form passed in.
        const QHash<QString, QWidget *> elements{
            {u"txtURL"_s, form.txtURL},
            {u"imgEnd"_s, form.imgEnd},
            {u"imgMini"_s, form.imgMini},
            {u"imgExit"_s, form.imgExit},
            {u"imgDownload"_s, form.imgDownload},
            {u"Shape1"_s, form.Shape1},
            {u"imgPB"_s, form.imgPB},
            {u"imgDown2"_s, form.imgDown2},
            {u"imgDown1"_s, form.imgDown1},
            {u"Label1"_s, form.Label1},
        };
        return elements.value(name);
    }

    // The ways the user starts the Download action.
    static void startDownload(Form1 &form, const QString &way)
    {
        // Qt::Key_Enter is the keypad key and Qt::Key_Return the main one; both are sent to the
        // address box, where the key press lands.
        if (way == u"Enter" || way == u"Return") {
            QTest::keyClick(form.txtURL, way == u"Enter" ? Qt::Key_Enter : Qt::Key_Return);
        } else if (way == u"imgDown2") {
            form.imgDown2->show(); // its hover look, as the pointer over the button brings it
            QTest::mouseClick(form.imgDown2, Qt::LeftButton);
        } else {
            // Any other way, imgDownload included, clicks the Download hot spot.
            QTest::mouseClick(form.imgDownload, Qt::LeftButton);
        }
    }

    static bool hasHandCursor(const QWidget *widget)
    {
        // A hand is recognised by shape and hot spot alone: a bitmap cursor whose hot spot is (12,
        // 1). A standard shape, or a bitmap cursor with another hot spot, counts as no hand.
        return widget->cursor().shape() == Qt::BitmapCursor && widget->cursor().hotSpot() == QPoint(12, 1);
    }

private Q_SLOTS:
    // Checks the state right after construction: a frameless window fixed at 464 by 352 pixels,
    // since equal minimum and maximum sizes block resizing; no drag under way; progress at 0 of
    // 100; and the fill 15 twips wide.
    void windowOpensIdle()
    {
        Fixture f;
        Form1 &form = *f.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), u"Vantrel"_s);
        QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(form.size(), QSize(464, 352));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!form.windowIcon().isNull());

        QCOMPARE(form.Dragging, Form1::False);
        QCOMPARE(form.DragX, 0);
        QCOMPARE(form.DragY, 0);
        QVERIFY(form.VideoID.isEmpty());
        QCOMPARE(form.Downloading, Form1::False);
        QCOMPARE(form.psb.Max, 100.0f);
        QCOMPARE(form.psb.Value, 0.0f);
        QCOMPARE(form.imgPB->Width(), 15.0f);
        QCOMPARE(form.Label1->Caption(), u"Analysing URL..."_s);

        // Polled, because focus arrives through the event loop after the window is shown.
        QTRY_COMPARE(QApplication::focusWidget(), form.txtURL);
        // The prefilled sample points at the test server and must itself pass the address parser,
        // with an 11-character id.
        QVERIFY(form.txtURL->text().startsWith(f.server.baseAddress() + u"/watch?v="_s));
        const Resolve::WatchAddress example = Resolve::parseWatchAddress(form.txtURL->text());
        QVERIFY(example.accepted());
        QCOMPARE(example.videoId.size(), 11);
        QCOMPARE(form.txtURL->font().family(), u"Tahoma"_s);
        QVERIFY(form.txtURL->font().bold());
    }

    // Rectangles are given in twips and converted with twipsRect. Shape1, imgPB and imgDown2 start
    // hidden. Only imgExit, imgDownload and imgDown2 carry tool tips, and only the four small hot
    // spots show the hand cursor.
    void elementsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("hand");
        QTest::newRow("txtURL") << u"txtURL"_s << QRect(690, 1500, 5535, 345) << true << QString() << false;
        QTest::newRow("imgEnd") << u"imgEnd"_s << QRect(6720, 30, 195, 195) << true << QString() << true;
        QTest::newRow("imgMini") << u"imgMini"_s << QRect(6480, 60, 195, 195) << true << QString() << true;
        QTest::newRow("imgExit") << u"imgExit"_s << QRect(510, 330, 195, 195) << true << u"Exit"_s << true;
        QTest::newRow("imgDownload") << u"imgDownload"_s << QRect(180, 330, 195, 195) << true
                                     << u"Download the video from URL"_s << true;
        QTest::newRow("Shape1") << u"Shape1"_s << QRect(690, 3330, 5535, 285) << false << QString() << false;
        QTest::newRow("imgPB") << u"imgPB"_s << QRect(720, 3330, 15, 255) << false << QString() << false;
        QTest::newRow("imgDown2") << u"imgDown2"_s << QRect(2760, 1930, 1170, 1125) << false
                                  << u"Download the Video Now!"_s << false;
        QTest::newRow("imgDown1") << u"imgDown1"_s << QRect(2850, 2070, 1035, 885) << true << QString()
                                  << false;
    }

    void elementsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(bool, visible);
        QFETCH(QString, toolTip);
        QFETCH(bool, hand);
        Fixture f;
        f.form->show();
        QWidget *widget = element(*f.form, name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(widget->isVisible(), visible);
        // Every listed element is enabled at rest, hidden ones included.
        QVERIFY(widget->isEnabled());
        QCOMPARE(widget->toolTip(), toolTip);
        QCOMPARE(hasHandCursor(widget), hand);
    }

    // The fill is kept in twips and shown in whole pixels, rounded to the nearest; it is repainted
    // only when that pixel width changes. It starts 15 twips, one pixel, wide.
    void fillShowsWholePixels_data()
    {
        QTest::addColumn<float>("twips");
        QTest::addColumn<int>("pixels");
        // At 15 twips per pixel, 7.4 gives 0.49 and rounds to 0, 7.5 gives 0.5 and rounds to 1,
        // and 22.5 gives 1.5 and rounds to 2; fullFillTwips must round to 365.
        QTest::newRow("full") << fullFillTwips << 365;
        QTest::newRow("finished") << 1.f << 0;
        QTest::newRow("none") << 0.f << 0;
        QTest::newRow("just below half") << 7.4f << 0;
        QTest::newRow("half rounds up") << 7.5f << 1;
        QTest::newRow("one pixel") << 15.f << 1;
        QTest::newRow("below next half") << 22.4f << 1;
        QTest::newRow("next half") << 22.5f << 2;
    }

    void fillShowsWholePixels()
    {
        QFETCH(float, twips);
        QFETCH(int, pixels);
        Fixture f;
        ImageElement &fill = *f.form->imgPB;
        QCOMPARE(fill.width(), 1);
        // setWidth reports whether the pixel width changed. Since the fill starts at 1 pixel, only
        // the rows that end at 1 pixel return false.
        QCOMPARE(fill.setWidth(twips), pixels != 1);
        QCOMPARE(fill.width(), pixels);
        // Width() returns the exact twips passed in, not the rounded pixel value.
        QCOMPARE(fill.Width(), twips);
        // The height stays at 255 twips whatever the width.
        QCOMPARE(fill.height(), twipsToPixels(255));
    }

    // Higher elements lie over lower ones and take the pointer first.
    void stackingOrder()
    {
        Fixture f;
        Form1 &form = *f.form;
        const QObjectList children = form.children();
        const QList<QWidget *> topFirst{form.txtURL,      form.imgEnd,  form.imgMini, form.imgExit,
                                        form.imgDownload, form.Label1,  form.Shape1,  form.imgPB,
                                        form.imgDown2,    form.imgDown1};
        // A later Qt child is painted over an earlier sibling, so each listed widget must have a
        // higher index in children() than the next one. For example, txtURL must come after
        // imgEnd.
        for (qsizetype i = 1; i < topFirst.size(); ++i)
            QVERIFY2(children.indexOf(topFirst[i - 1]) > children.indexOf(topFirst[i]),
                     topFirst[i - 1]->metaObject()->className());
        // At 15 twips per pixel, 1170 by 1125 twips is exactly 78 by 75 pixels, so no rounding is
        // lost.
        QCOMPARE(form.imgDown2->width() * 15, 1170);
        QCOMPARE(form.imgDown2->height() * 15, 1125);
        // The hover picture covers the whole painted button and lies above it, so it takes the
        // pointer anywhere over that button.
        QVERIFY(form.imgDown2->geometry().contains(form.imgDown1->geometry()));
    }

    // The skin covers the window exactly, and the hot spots let its painted marks show through.
    void windowShowsTheSkin()
    {
        Fixture f;
        Form1 &form = *f.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Both images are converted to RGB32, so pixel comparisons ignore format and alpha
        // differences.
        const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage skin = QImage(u":/vantrel/skin.jpg"_s).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), skin.size());
        // The four corners and one point low in the middle are sampled, which catches a shifted or
        // scaled skin.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(463, 0), QPoint(0, 351), QPoint(463, 351), QPoint(230, 300)})
            QCOMPARE(shot.pixel(corner), skin.pixel(corner));

        // The casts give the braced list a single element type.
        for (const QWidget *hotSpot :
             {static_cast<QWidget *>(form.imgEnd), static_cast<QWidget *>(form.imgMini),
              static_cast<QWidget *>(form.imgExit), static_cast<QWidget *>(form.imgDownload),
              static_cast<QWidget *>(form.imgDown1)}) {
            const QRect area = hotSpot->geometry();
            // A hot spot paints nothing of its own, so inside it the shot must match the skin.
            QCOMPARE(shot.copy(area), skin.copy(area));
            // darkest starts at the largest possible R+G+B sum, 765, and brightest at 0; a spread
            // of more than 150 shows a painted mark under the spot rather than a flat area.
            int darkest = 255 * 3;
            int brightest = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QRgb pixel = shot.pixel(x, y);
                    const int sum = qRed(pixel) + qGreen(pixel) + qBlue(pixel);
                    darkest = std::min(darkest, sum);
                    brightest = std::max(brightest, sum);
                }
            }
            QVERIFY2(brightest - darkest > 150, qPrintable(QDebug::toString(area)));
        }
    }

    // The address reads evenly and in bold: every letter stands apart, the gaps around ":" and "//"
    // are within a pixel of the typical gap between letters (elsewhere a letter with wide side
    // bearings by design, the "1", may leave a pixel more), and single strokes are two pixels wide.
    void addressReadsEvenly()
    {
        // The font is loaded before the family check; if it is still absent, the test stops with a
        // hint.
        loadTahoma();
        QVERIFY2(QFontDatabase::families().contains(u"Tahoma"_s), "no Tahoma: install fonts-wine");
        Fixture f;
        Form1 &form = *f.form;
        // Each character of this address must print as one separate run of ink, as the count below
        // requires.
        const QString address = u"http://127.0.0.1:8765/watch?v=vantrelDemo"_s;
        form.txtURL->setText(address);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.txtURL->clearFocus(); // its blinking cursor would count as one more letter
        const QImage shot = form.txtURL->grab().toImage().convertToFormat(QImage::Format_RGB32);

        // Runs of columns with ink (darker than mid-grey) inside the frame: one per letter.
        const QRect inside = shot.rect().adjusted(2, 2, -2, -2);
        // Each pair holds the first and last column of one run.
        QList<std::pair<int, int>> letters;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            bool ink = false;
            for (int y = inside.top(); y <= inside.bottom() && !ink; ++y)
                ink = qGray(shot.pixel(x, y)) < 128;
            // A column joins the last run only if it directly follows it; a single blank column
            // starts a new run.
            if (ink && (letters.isEmpty() || letters.last().second != x - 1))
                letters.append({x, x});
            else if (ink)
                letters.last().second = x;
        }
        // If two letters touch, or one letter splits in two, this count no longer equals the
        // address length.
        QCOMPARE(letters.size(), address.size());

        QList<int> gaps;
        for (qsizetype i = 1; i < letters.size(); ++i)
            gaps.append(letters[i].first - letters[i - 1].second - 1);
        QList<int> sorted = gaps;
        std::sort(sorted.begin(), sorted.end());
        // The median: the 41-character address gives 40 gaps, and the typical gap is sorted[20].
        const int typical = sorted[sorted.size() / 2];
        for (qsizetype i = 0; i < gaps.size(); ++i) {
            // Gap i lies between address[i] and address[i + 1]. Pairs touching ':' or '/' may
            // differ from the median by 1 pixel, all others by 2.
            const QString pair = address.mid(i, 2);
            const int allowed = pair.contains(u':') || pair.contains(u'/') ? 1 : 2;
            QVERIFY2(qAbs(gaps[i] - typical) <= allowed,
                     qPrintable(u"%1 pixels between \"%2\" and \"%3\", typically %4"_s.arg(gaps[i])
                                    .arg(pair[0])
                                    .arg(pair[1])
                                    .arg(typical)));
        }
        for (const QChar stroke : {u'l', u':', u'.'}) {
            // indexOf finds the first occurrence, so ':' is the one after http and '.' the first
            // one in the host.
            const auto [left, right] = letters[address.indexOf(stroke)];
            const int width = right - left + 1;
            QVERIFY2(width >= 2, qPrintable(u"\"%1\" is %2 pixel wide"_s.arg(stroke).arg(width)));
        }
    }

    // What a screen reader finds: every hot spot that acts as a button is one, named after what it
    // does; the address box and the status text say what they are.
    void screenReadersFindNamesAndRoles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("imgDown2") << u"imgDown2"_s << QAccessible::Button << u"Download"_s;
        QTest::newRow("imgDown1") << u"imgDown1"_s << QAccessible::Button << u"Download"_s;
        QTest::newRow("imgDownload") << u"imgDownload"_s << QAccessible::Button << u"Download"_s;
        QTest::newRow("imgExit") << u"imgExit"_s << QAccessible::Button << u"Close"_s;
        QTest::newRow("imgEnd") << u"imgEnd"_s << QAccessible::Button << u"Close"_s;
        QTest::newRow("imgMini") << u"imgMini"_s << QAccessible::Button << u"Minimise"_s;
        QTest::newRow("txtURL") << u"txtURL"_s << QAccessible::EditableText << u"Video address"_s;
        QTest::newRow("Label1") << u"Label1"_s << QAccessible::StatusBar << u"Analysing URL..."_s;
    }

    // Each checked element must be a direct accessible child of the window, whose accessible name
    // matches its title.
    void screenReadersFindNamesAndRoles()
    {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, accessibleName);
        Fixture f;
        f.form->show();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.form.get());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), u"Vantrel"_s);

        QWidget *widget = element(*f.form, name);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
        QCOMPARE(accessible->parent(), window);
    }

    // The status text follows the caption, and a screen reader can press either Download button that
    // shows: the painted one, which the pointer only clicks through its hover picture, and the hot spot.
    void screenReadersFollowAndPress_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("painted Download button") << u"imgDown1"_s;
        QTest::newRow("Download hot spot") << u"imgDownload"_s;
    }

    void screenReadersFollowAndPress()
    {
        QFETCH(QString, button);
        Fixture f;
        Form1 &form = *f.form;
        form.show();
        QAccessibleInterface *status = QAccessible::queryAccessibleInterface(form.Label1);
        // The accessible name must follow the caption at once, without waiting for events.
        form.Label1->setCaption(u"Downloading..."_s);
        QCOMPARE(status->text(QAccessible::Name), u"Downloading..."_s);

        // Hidden, the hover look cannot be pressed; the pointer's click on the painted button is no
        // press either, as the hover picture takes the pointer's clicks.
        QAccessibleInterface *hover = QAccessible::queryAccessibleInterface(form.imgDown2);
        QVERIFY(hover->state().invisible);
        // This press on the hidden hover picture must do nothing; it and the click below are
        // checked together.
        hover->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::mouseClick(form.imgDown1, Qt::LeftButton);
        QCOMPARE(form.Downloading, Form1::False);
        QVERIFY(f.hooks.messages.isEmpty());

        QAccessibleInterface *pressed = QAccessible::queryAccessibleInterface(element(form, button));
        // The pressed element must offer exactly one action, press.
        QVERIFY(pressed->actionInterface());
        QCOMPARE(pressed->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        pressed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // A press takes the same path as a click: Downloading becomes True, the caption resets,
        // the painted button is disabled and one request reaches the server.
        QCOMPARE(form.Downloading, Form1::True);
        QCOMPARE(form.Label1->Caption(), u"Analysing URL..."_s);
        QVERIFY(QAccessible::queryAccessibleInterface(form.imgDown1)->state().disabled);
        // Polled, because the request reaches the server only after the event loop runs.
        QTRY_COMPARE(f.server.requestTargets().size(), 1);
    }

    // The left edge stays at 2580 twips (172 pixels) while a shorter caption narrows the label, so
    // the label sizes from its left edge.
    void labelSizesToItsCaption()
    {
        Fixture f;
        LabelElement *label = f.form->Label1;
        const int left = label->x();
        QCOMPARE(left * 15, 2580);
        const int analysingWidth = label->width();
        label->setCaption(u"Downloading..."_s);
        QVERIFY(label->width() < analysingWidth);
        QCOMPARE(label->x(), left);
    }

    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("way");
        QTest::newRow("empty") << QString() << u"Please enter the URL of youtube video"_s << u"imgDownload"_s;
        QTest::newRow("whitespace alone, as empty")
            << u" \t\u00a0 "_s << u"Please enter the URL of youtube video"_s << u"imgDown2"_s;
        QTest::newRow("no scheme") << u"www.example.com/watch?v=abc"_s
                                   << u"URL must be based on HTTP Socket"_s << u"imgDownload"_s;
        // Has a scheme but no /watch path, and gets its own message.
        QTest::newRow("no watch") << u"http://example.com/?v=abc"_s
                                  << u"Can not get the video file from this URL"_s << u"imgDownload"_s;
        // The same text as the no-scheme row, started by Enter, shows that the key runs the same
        // checks.
        QTest::newRow("no scheme, Enter")
            << u"www.example.com/watch?v=abc"_s << u"URL must be based on HTTP Socket"_s << u"Enter"_s;
    }

    void refusalsChangeNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, way);
        Fixture f;
        Form1 &form = *f.form;
        form.show();
        form.txtURL->setText(text);
        startDownload(form, way);
        // Exactly one Warning box with an OK button per refusal.
        QCOMPARE(f.hooks.messages.size(), 1);
        QCOMPARE(f.hooks.messages[0].prompt, message);
        QCOMPARE(f.hooks.messages[0].style, MessageBoxStyle::Ok);
        QCOMPARE(f.hooks.messages[0].title, u"Warning"_s);
        QCOMPARE(form.Downloading, Form1::False);
        QVERIFY(form.VideoID.isEmpty());
        QVERIFY(form.txtURL->isEnabled());
        QVERIFY(form.imgDown1->isEnabled());
        // The label stays hidden, as the analysing state never starts.
        QVERIFY(form.Label1->isHidden());
        // Waits 100 ms so that a request, had one been sent, would reach the server before the
        // empty check.
        QTest::qWait(100);
        QVERIFY(f.server.requestTargets().isEmpty());
    }

    // Both Download hot spots, and Enter or Return in the address box, send the browser to the "/v/"
    // address of the id and show the analysing state.
    void acceptedAddressStartsAnalysing_data()
    {
        QTest::addColumn<QString>("way");
        // Row names equal the ways, so a failure names its trigger.
        for (const QString &way : {u"imgDownload"_s, u"imgDown2"_s, u"Enter"_s, u"Return"_s})
            QTest::newRow(qPrintable(way)) << way;
    }

    void acceptedAddressStartsAnalysing()
    {
        QFETCH(QString, way);
        Fixture f;
        Form1 &form = *f.form;
        form.show();
        // The id is followed by &feature=related, which must be dropped: VideoID keeps only the 11
        // characters before '&'.
        form.txtURL->setText(f.server.baseAddress() + u"/watch?v=abc_-123XYZ&feature=related"_s);
        startDownload(form, way);
        QVERIFY(f.hooks.messages.isEmpty());
        QCOMPARE(form.VideoID, u"abc_-123XYZ"_s);
        QCOMPARE(form.Downloading, Form1::True);
        QVERIFY(!form.txtURL->isEnabled());
        QVERIFY(!form.imgDown1->isEnabled());
        QVERIFY(!form.imgDown2->isEnabled());
        // Only the box, the painted button and its hover picture are disabled; the imgDownload hot
        // spot stays enabled.
        QVERIFY(form.imgDownload->isEnabled());
        QVERIFY(form.Label1->isVisible());
        QCOMPARE(form.Label1->Caption(), u"Analysing URL..."_s);
        QVERIFY(form.Shape1->isHidden());
        // Exactly one request: /v/ followed by the id, with the other query parameters dropped.
        QTRY_COMPARE(f.server.requestTargets(), QStringList{u"/v/abc_-123XYZ"_s});
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot as a test, after
// its _data function when it has one.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
