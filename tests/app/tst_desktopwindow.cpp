// The window among the desktop's other windows: its caption shows the progress while the body
// arrives and comes back however the download ends, and a link dropped on it, or handed over by a
// later start, replaces the address in its box without disturbing a running download.
#include "app/form1.h"
#include "app/progresscaption.h"
#include "tests/app/windowtest.h"
#include "tests/support/serviceprocess.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString caption = u"Vantrel"_s;

// What a drag source offers, built from rows of the tables below.
std::unique_ptr<QMimeData> dragData(const QStringList &uriList, const QString &text)
{
    auto data = std::make_unique<QMimeData>();
    if (!uriList.isEmpty())
        data->setData(u"text/uri-list"_s, (uriList.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    if (!text.isNull())
        data->setText(text);
    return data;
}

// A drag over `target` that ends in a drop, as the platform delivers it; whether the drag was
// accepted, which is what decides the pointer's look.
bool dragAndDrop(QWidget *target, const QMimeData &data)
{
    const QPointF point = QRectF(target->rect()).center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(point.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(point.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    const bool accepted = enter.isAccepted() && move.isAccepted();
    if (accepted) {
        // A copy: a move would have the browser or editor delete what was dragged.
        if (enter.dropAction() != Qt::CopyAction)
            return false;
        QDropEvent drop(point, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }
    return false;
}

} // namespace

class TestDesktopWindow : public WindowTest
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QTemporaryDir m_program;
    std::unique_ptr<ServiceProcess> m_service;
    QStringList m_captions;

    void showFormOnService()
    {
        m_hooks = TestHooks();
        showForm({.service = m_service->baseAddress(),
                  .programFolder = m_program.path(),
                  .hooks = m_hooks.hooks(),
                  .timeout = std::chrono::seconds(5)});
        m_captions.clear();
        connect(m_form.get(), &QWidget::windowTitleChanged, this,
                [this](const QString &title) { m_captions.append(title); });
    }

    void startDownload(const QString &id)
    {
        form().txtURL->setText(m_service->baseAddress() + u"/watch?v="_s + id);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase()
    {
        writeVideo(m_videos.path(), u"clip"_s, 600'000);
        qputenv("TMPDIR", m_program.path().toLocal8Bit());
        m_service = std::make_unique<ServiceProcess>(m_videos.path());
    }

    void cleanup() { m_form.reset(); }

    // Rounded down, so that 100% means all is in; the unknown size in whole units.
    void captionOfProgress_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("expected");
        QTest::newRow("start") << qint64(0) << qint64(1000) << u"0% — Vantrel"_s;
        QTest::newRow("41.9%") << qint64(419) << qint64(1000) << u"41% — Vantrel"_s;
        QTest::newRow("one byte short") << qint64(999'999) << qint64(1'000'000) << u"99% — Vantrel"_s;
        QTest::newRow("all") << qint64(1000) << qint64(1000) << u"100% — Vantrel"_s;
        QTest::newRow("more than announced") << qint64(5000) << qint64(1000) << u"100% — Vantrel"_s;
        QTest::newRow("empty body") << qint64(0) << qint64(0) << u"100% — Vantrel"_s;
        QTest::newRow("huge") << qint64(3) << (qint64(1) << 62) << u"0% — Vantrel"_s;
        QTest::newRow("unknown, nothing yet") << qint64(0) << qint64(-1) << u"0 KiB — Vantrel"_s;
        QTest::newRow("unknown, below a MiB")
            << qint64(1024 * 1024 - 1) << qint64(-1) << u"1023 KiB — Vantrel"_s;
        QTest::newRow("unknown, 86 MiB")
            << qint64(86) * 1024 * 1024 + 999 << qint64(-1) << u"86 MiB — Vantrel"_s;
    }

    void captionOfProgress()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(QString, expected);
        QCOMPARE(progressCaption(received, total), expected);
    }

    // The captions a download goes through: rising while the body arrives, the plain caption again
    // at the end, whichever it is; the name that screen readers read stays the program's.
    void captionFollowsTheDownload_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("unit"); // what every caption of the progress shows
        // 600 000 bytes at 300 000 bytes a second, in pieces of a tenth of that.
        QTest::newRow("saved") << u"x_throttle-300000__clip"_s << u"saved"_s << u"%"_s;
        QTest::newRow("size unknown") << u"x_chunked_throttle-300000__clip"_s << u"saved"_s << u"KiB"_s;
        QTest::newRow("cut off") << u"x_throttle-300000_cut-300000__clip"_s << u"failed"_s << u"%"_s;
        QTest::newRow("closed") << u"x_throttle-100000__clip"_s << u"closed"_s << u"%"_s;
    }

    void captionFollowsTheDownload()
    {
        QFETCH(QString, id);
        QFETCH(QString, end);
        QFETCH(QString, unit);
        showFormOnService();
        startDownload(id);
        QTRY_VERIFY_WITH_TIMEOUT(m_captions.size() >= 2, 10000);
        QCOMPARE(form().windowTitle(), m_captions.last());
        QCOMPARE(form().accessibleName(), caption);
        if (end == u"closed") {
            QVERIFY(form().close());
            QCOMPARE(m_hooks.endProgramCalls, 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(form().Downloading == Form1::False, 20000);
            QCOMPARE(m_hooks.messages.size(), end == u"failed" ? 1 : 0);
        }
        QCOMPARE(form().windowTitle(), caption);
        QCOMPARE(m_captions.last(), caption);
        const QStringList during = m_captions.mid(0, m_captions.size() - 1);
        QVERIFY(!during.contains(caption));
        qint64 last = -1;
        for (const QString &shown : during) {
            QVERIFY2(shown.endsWith(u" — Vantrel"_s) && shown.contains(unit), qPrintable(shown));
            const qint64 amount = shown.section(QRegularExpression(u"[ %]"_s), 0, 0).toLongLong();
            QVERIFY2(amount >= last || shown.contains(u"MiB"_s), qPrintable(during.join(u", "_s)));
            last = amount;
        }
        if (end == u"saved" && unit == u"%")
            QCOMPARE(during.last(), u"100% — Vantrel"_s);
        else if (end != u"saved")
            QVERIFY2(!during.contains(u"100% — Vantrel"_s), qPrintable(during.join(u", "_s)));
        QCOMPARE(form().accessibleName(), caption);
    }

    // Only one http or https address is taken, from a browser's link list or as plain text; files,
    // several links and other text are refused, anywhere on the window.
    void dropsOnlyOneLink_data()
    {
        QTest::addColumn<QStringList>("uriList");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("taken"); // empty when refused
        const QString link = u"http://www.youtube.com/watch?v=vantrelDemo"_s;
        QTest::newRow("browser link") << QStringList{link} << link << link;
        QTest::newRow("https link, comment line")
            << QStringList{u"# dragged"_s, u"https://v.example/watch?v=a"_s} << QString()
            << u"https://v.example/watch?v=a"_s;
        QTest::newRow("plain text, spaces around") << QStringList() << u"  "_s + link + u"\n"_s << link;
        QTest::newRow("a file") << QStringList{u"file:///home/me/video.flv"_s} << u"/home/me/video.flv"_s
                                << QString();
        QTest::newRow("two links") << QStringList{link, u"http://v.example/watch?v=b"_s} << link << QString();
        QTest::newRow("two addresses as text") << QStringList() << link + u"\n"_s + link << QString();
        QTest::newRow("a sentence") << QStringList() << u"see http://v.example/watch?v=a"_s << QString();
        QTest::newRow("ftp") << QStringList{u"ftp://v.example/x"_s} << QString() << QString();
        QTest::newRow("no host") << QStringList() << u"http:///watch?v=a"_s << QString();
        QTest::newRow("far too long") << QStringList() << link + QString(5000, u'a') << QString();
        QTest::newRow("empty") << QStringList() << QString() << QString();
    }

    void dropsOnlyOneLink()
    {
        QFETCH(QStringList, uriList);
        QFETCH(QString, text);
        QFETCH(QString, taken);
        showFormOnService();
        const QString before = form().txtURL->text();
        for (QWidget *target : {static_cast<QWidget *>(&form()), static_cast<QWidget *>(form().txtURL)}) {
            form().txtURL->setText(before);
            const std::unique_ptr<QMimeData> data = dragData(uriList, text);
            QCOMPARE(dragAndDrop(target, *data), !taken.isEmpty());
            QCOMPARE(form().txtURL->text(), taken.isEmpty() ? before : taken);
        }
        QVERIFY(m_hooks.messages.isEmpty());
    }

    // An address dropped, or handed over by a later start, during a download waits in the box:
    // the download goes on and saves its video.
    void addressWaitsDuringADownload_data()
    {
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("dropped on the box") << false;
        QTest::newRow("handed over") << true;
    }

    void addressWaitsDuringADownload()
    {
        QFETCH(bool, handedOver);
        showFormOnService();
        startDownload(u"x_throttle-300000__clip"_s);
        QTRY_VERIFY_WITH_TIMEOUT(form().imgPB->isVisible(), 10000);
        QVERIFY(!form().txtURL->isEnabled());
        const QString next = m_service->baseAddress() + u"/watch?v=next"_s;
        if (handedOver) {
            form().takeHandedOverAddress(next);
        } else {
            const std::unique_ptr<QMimeData> data = dragData({next}, next);
            QVERIFY(dragAndDrop(form().txtURL, *data));
        }
        QCOMPARE(form().txtURL->text(), next);
        QCOMPARE(form().Downloading, Form1::True);
        QTRY_VERIFY_WITH_TIMEOUT(form().Downloading == Form1::False, 20000);
        QCOMPARE(m_hooks.messages.size(), 0);
        QCOMPARE(m_hooks.openedFolders.size(), 1);
        QCOMPARE(form().txtURL->text(), next);
    }
};

QTEST_MAIN(TestDesktopWindow)
#include "tst_desktopwindow.moc"
