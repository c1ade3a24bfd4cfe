// The texts the command line writes, made in this process: escapes of what a terminal would act on,
// progress figures, request lines, shortened addresses, and the terminal writer's lines.
#include "cli/progressmeter.h"
#include "cli/terminal.h"
#include "transfer/messages.h"

#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

class TestTerminal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What a terminal would act on is shown as an escape, and nothing else changes.
    void controlsEscaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain, a Windows path, letters beyond ASCII")
            << u"C:\\Vidéos\\日本.flv: 100%"_s << u"C:\\Vidéos\\日本.flv: 100%"_s;
        QTest::newRow("escape sequences, title and bell")
            << u"404 \x1b]0;done\x07\x1b[2J"_s << u"404 \\x1b]0;done\\x07\\x1b[2J"_s;
        QTest::newRow("line ends, tab, NUL and DEL")
            << u"a\r\nb\tc"_s + QChar(0) + u"\x7f"_s << u"a\\x0d\\x0ab\\x09c\\x00\\x7f"_s;
        QTest::newRow("C1 control sequence introducer") << u"\u009b2J"_s << u"\\u009b2J"_s;
        QTest::newRow("direction overrides, isolates, line separator")
            << u"a\u202egnp.exe\u2066\u2028"_s << u"a\\u202egnp.exe\\u2066\\u2028"_s;
    }

    void controlsEscaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(withControlsEscaped(text), shown);
    }

    void progressText_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("speed");
        QTest::addColumn<QString>("text");
        QTest::newRow("known size") << qint64(75'800'000) << qint64(189'054'566) << 36'805'017.6
                                    << u"40% of 180 MiB (72.3 MiB) at 35.1 MiB/s, 0:04 left"_s;
        QTest::newRow("minutes") << qint64(90'282'394) << qint64(210 * 1024 * 1024) << 2'100'000.0
                                 << u"41% of 210 MiB (86.1 MiB) at 2.0 MiB/s, 1:02 left"_s;
        QTest::newRow("hours") << qint64(0) << qint64(2) * 1024 * 1024 * 1024 << 102'400.0
                               << u"0% of 2.0 GiB (0 B) at 100 KiB/s, 5:49:32 left"_s;
        QTest::newRow("rounded down: 100% only when done")
            << qint64(1023) << qint64(1024) << 1024.0 << u"99% of 1.0 KiB (1023 B) at 1.0 KiB/s, 0:01 left"_s;
        QTest::newRow("done") << qint64(1024) << qint64(1024) << 2048.0 << u"100% of 1.0 KiB at 2.0 KiB/s"_s;
        QTest::newRow("unknown size")
            << qint64(5 * 1024 * 1024) << qint64(-1) << 1536.0 << u"5.0 MiB at 1.5 KiB/s"_s;
        QTest::newRow("bytes") << qint64(10) << qint64(-1) << 0.0 << u"10 B at 0 B/s"_s;
        QTest::newRow("99.96 KiB is 100") << qint64(102'360) << qint64(-1) << 0.0 << u"100 KiB at 0 B/s"_s;
    }

    void progressText()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(double, speed);
        QFETCH(QString, text);
        QCOMPARE(messages::progress(received, total, speed), text);
    }

    // Speed and time left count the bytes of this run: a resumed body's kept bytes count for the share
    // done alone, until the server sends the whole body again.
    void progressOfThisRun_data()
    {
        QTest::addColumn<qint64>("resumedFrom");
        QTest::addColumn<qint64>("earlier"); // a report before, or -1
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text"); // 1 s after the body was asked for
        const qint64 mebibyte = 1024 * 1024;
        QTest::newRow("fresh") << qint64(0) << qint64(-1) << mebibyte << 2 * mebibyte
                               << u"50% of 2.0 MiB (1.0 MiB) at 1.0 MiB/s, 0:01 left"_s;
        QTest::newRow("resumed under --limit-rate 2M")
            << 20 * mebibyte << qint64(-1) << 22 * mebibyte << 24 * mebibyte
            << u"91% of 24.0 MiB (22.0 MiB) at 2.0 MiB/s, 0:01 left"_s;
        QTest::newRow("resumed, long") << 100 * mebibyte << 100 * mebibyte << 101 * mebibyte << 200 * mebibyte
                                       << u"50% of 200 MiB (101 MiB) at 1.0 MiB/s, 1:39 left"_s;
        QTest::newRow("whole body sent again") << 100 * mebibyte << qint64(-1) << mebibyte << 200 * mebibyte
                                               << u"0% of 200 MiB (1.0 MiB) at 1.0 MiB/s, 3:19 left"_s;
        QTest::newRow("sent again, past the kept size")
            << 100 * mebibyte << mebibyte << 101 * mebibyte << 200 * mebibyte
            << u"50% of 200 MiB (101 MiB) at 101 MiB/s, 0:01 left"_s;
    }

    void progressOfThisRun()
    {
        QFETCH(qint64, resumedFrom);
        QFETCH(qint64, earlier);
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        ProgressMeter meter(resumedFrom);
        if (earlier >= 0)
            meter.figures(earlier, total, 500);
        QCOMPARE(meter.figures(received, total, 1000), text);
    }

    // A redirection may lead to an address with credentials in it; neither they nor the proxy's show.
    void verboseLineHoldsNoSecret()
    {
        QCOMPARE(messages::requestLine(QUrl(u"http://me:secret@host:81/v/1?t=x"_s), 303, QUrl()),
                 u"GET http://host:81/v/1?t=x -> 303"_s);
        const QUrl proxy(u"http://me:secret@proxy:3128"_s);
        QCOMPARE(messages::requestLine(QUrl(u"http://host/v/1"_s), 200, proxy),
                 u"GET http://host/v/1 -> 200 (through the proxy http://proxy:3128)"_s);
    }

    void verboseLineKeepsEscapes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("throughProxy");
        QTest::newRow("%0D") << u"http://host/v/a%0D"_s << false;
        QTest::newRow("%0D through a proxy") << u"http://host/v/a%0D"_s << true;
        QTest::newRow("escaped markers") << u"http://host/v/%251%252?t=%2F%0A"_s << false;
    }

    void verboseLineKeepsEscapes()
    {
        QFETCH(QString, address);
        QFETCH(bool, throughProxy);
        const QUrl proxy = throughProxy ? QUrl(u"http://proxy:3128"_s) : QUrl();
        QCOMPARE(messages::requestLine(QUrl(address), 503, proxy),
                 u"GET "_s + address + u" -> 503"_s +
                     (throughProxy ? u" (through the proxy http://proxy:3128)"_s : QString()));
    }

    void shortenedAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        const QString hundred = u"http://h/watch?v="_s + QString(83, u'i');
        QTest::newRow("100 characters stay whole") << hundred << hundred;
        QTest::newRow("101 lose their middle")
            << hundred + u'Z' << hundred.left(49) + u"..."_s + hundred.right(47) + u'Z';
        QTest::newRow("empty") << QString() << QString();
    }

    void shortenedAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        QCOMPARE(messages::shortenedAddress(address), shown);
        QVERIFY(messages::shortenedAddress(address).size() <= 100);
    }
};

QTEST_GUILESS_MAIN(TestTerminal)
#include "tst_terminal.moc"
