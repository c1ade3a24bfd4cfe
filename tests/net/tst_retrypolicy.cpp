// The pauses between tries: the one a Retry-After header asks for (seconds or a date, capped, and
// nothing for anything else), and otherwise the first pause doubled after every failure, capped too.
#include "net/retrypolicy.h"

#include <QTest>

using namespace Qt::StringLiterals;
using std::chrono::milliseconds;

// Each data row feeds one call to a Net function; no clock or network runs, since every time is
// handed in.
class TestRetryPolicy final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a Retry-After value with the moment it is read, and gives the expected pause
    // in milliseconds.
    void pause_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("pauseMs"); // -1: no pause asked for
        const QDateTime now(QDate(1994, 11, 6), QTime(8, 49, 30), Qt::UTC);
        // 250 ms after now, so a date 7 s ahead of now is only 6750 ms ahead of this: the pause
        // counts from the exact moment, not the whole second.
        const QDateTime nowWithMs(QDate(1994, 11, 6), QTime(8, 49, 30, 250), Qt::UTC);
        const qint64 none = -1;

        QTest::newRow("seconds") << QByteArray("3") << now << qint64(3000);
        QTest::newRow("zero seconds") << QByteArray("0") << now << qint64(0);
        QTest::newRow("white space around") << QByteArray(" \t7 ") << now << qint64(7000);
        QTest::newRow("leading zeros") << QByteArray("0005") << now << qint64(5000);
        QTest::newRow("a minute") << QByteArray("60") << now << qint64(60'000);
        QTest::newRow("beyond a minute: capped") << QByteArray("3600") << now << qint64(60'000);
        // Too long for qint64, yet still read as a very long pause and capped, not refused.
        QTest::newRow("beyond any number: capped")
            << QByteArray("99999999999999999999999") << now << qint64(60'000);
        // The qint64 maximum, which overflows if turned into milliseconds by multiplying by 1000;
        // the row expects the cap all the same.
        QTest::newRow("largest number: capped") << QByteArray("9223372036854775807") << now << qint64(60'000);

        QTest::newRow("date 7 s ahead") << QByteArray("Sun, 06 Nov 1994 08:49:37 GMT") << now << qint64(7000);
        QTest::newRow("date counted from the millisecond")
            << QByteArray("Sun, 06 Nov 1994 08:49:37 GMT") << nowWithMs << qint64(6750);
        QTest::newRow("date now") << QByteArray("Sun, 06 Nov 1994 08:49:30 GMT") << now << qint64(0);
        // A date already gone asks for no wait, so the pause is 0 rather than no pause.
        QTest::newRow("date past") << QByteArray("Sat, 05 Nov 1994 08:49:37 GMT") << now << qint64(0);
        QTest::newRow("date far ahead: capped")
            << QByteArray("Mon, 07 Nov 1994 08:49:37 GMT") << now << qint64(60'000);
        // From 23:59:59 to 00:00:05 the next day is 6 s, so the date is counted across the change
        // of day and year.
        QTest::newRow("date across a year")
            << QByteArray("Sat, 01 Jan 2000 00:00:05 GMT")
            << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC) << qint64(6000);
        // The same instant as now, shown at UTC+1; the pause still comes out at 7 s, so instants
        // are compared, not wall-clock fields.
        QTest::newRow("now in another time zone")
            << QByteArray("Sun, 06 Nov 1994 08:49:37 GMT") << now.toOffsetFromUtc(3600) << qint64(7000);
        // Second 60 is expected as 29 s from 08:49:30, which is second 59, not the next minute.
        QTest::newRow("leap second") << QByteArray("Sun, 06 Nov 1994 08:49:60 GMT") << now << qint64(29'000);
        QTest::newRow("RFC 850 date") << QByteArray("Sunday, 06-Nov-94 08:49:37 GMT") << now << qint64(7000);
        // The two-digit year 26, read on 1 January 2026, gives 2026 and a 10 s pause.
        QTest::newRow("RFC 850 two-digit year of this century")
            << QByteArray("Thursday, 01-Jan-26 00:00:10 GMT")
            << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0), Qt::UTC) << qint64(10'000);
        // Read as 2099 the year would lie over 50 years ahead, so the row expects 1999, a past
        // date, and a pause of 0.
        QTest::newRow("RFC 850 year over 50 ahead is past")
            << QByteArray("Friday, 01-Jan-99 00:00:10 GMT")
            << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0), Qt::UTC) << qint64(0);
        QTest::newRow("asctime date") << QByteArray("Sun Nov  6 08:49:37 1994") << now << qint64(7000);
        // Read at 08:49:00 the same day, 08:49:30 is 30 s ahead.
        QTest::newRow("asctime two-digit day")
            << QByteArray("Thu Nov 10 08:49:30 1994")
            << QDateTime(QDate(1994, 11, 10), QTime(8, 49, 0), Qt::UTC) << qint64(30'000);

        // Each row from here on expects no pause at all.
        QTest::newRow("absent") << QByteArray() << now << none;
        QTest::newRow("blank") << QByteArray("  ") << now << none;
        QTest::newRow("negative") << QByteArray("-5") << now << none;
        QTest::newRow("fraction") << QByteArray("1.5") << now << none;
        QTest::newRow("with a unit") << QByteArray("10s") << now << none;
        QTest::newRow("hex") << QByteArray("0x10") << now << none;
        QTest::newRow("two values") << QByteArray("5, 6") << now << none;
        QTest::newRow("not GMT") << QByteArray("Sun, 06 Nov 1994 08:49:37 +0000") << now << none;
        QTest::newRow("lower-case month") << QByteArray("Sun, 06 nov 1994 08:49:37 GMT") << now << none;
        QTest::newRow("unknown weekday") << QByteArray("Sno, 06 Nov 1994 08:49:37 GMT") << now << none;
        QTest::newRow("no such day") << QByteArray("Tue, 31 Feb 1995 08:49:37 GMT") << now << none;
        QTest::newRow("no such hour") << QByteArray("Sun, 06 Nov 1994 24:00:00 GMT") << now << none;
        QTest::newRow("one-digit day in the preferred form")
            << QByteArray("Sun, 6 Nov 1994 08:49:37 GMT") << now << none;
        QTest::newRow("trailing text") << QByteArray("Sun, 06 Nov 1994 08:49:37 GMT x") << now << none;
        QTest::newRow("RFC 850 with a short weekday")
            << QByteArray("Sun, 06-Nov-94 08:49:37 GMT") << now << none;
        QTest::newRow("non-ASCII digits") << QByteArray("\xd9\xa3") << now << none;
    }

    void pause()
    {
        QFETCH(QByteArray, value);
        QFETCH(QDateTime, now);
        QFETCH(qint64, pauseMs);
        const std::optional<milliseconds> pause = Net::retryAfterPause(value, now);
        // Compared apart from the value, so a pause of 0 and no pause are never taken for each
        // other.
        QCOMPARE(pause.has_value(), pauseMs >= 0);
        if (pause)
            QCOMPARE(pause->count(), pauseMs);
    }

    // The expected pause is the first pause times 2 to the power of failures minus one, capped at
    // 60 s: 1000 ms after 6 failures is 1000·2⁵ = 32000; after 7 it would be 64000, so it is cut
    // to 60000; 10 ms after 4 failures is 10·2³ = 80.
    void doubledPause_data()
    {
        QTest::addColumn<qint64>("firstMs");
        QTest::addColumn<int>("failedAttempts");
        QTest::addColumn<qint64>("pauseMs");
        QTest::newRow("after the first failure") << qint64(1000) << 1 << qint64(1000);
        QTest::newRow("after the second") << qint64(1000) << 2 << qint64(2000);
        QTest::newRow("after the third") << qint64(1000) << 3 << qint64(4000);
        QTest::newRow("last below a minute") << qint64(1000) << 6 << qint64(32'000);
        QTest::newRow("capped at a minute") << qint64(1000) << 7 << qint64(60'000);
        // 2 to the power 999 fits no integer type, yet the expected answer is still the cap.
        QTest::newRow("many failures stay capped") << qint64(1000) << 1000 << qint64(60'000);
        QTest::newRow("a shorter first pause") << qint64(10) << 4 << qint64(80);
    }

    void doubledPause()
    {
        QFETCH(qint64, firstMs);
        QFETCH(int, failedAttempts);
        QFETCH(qint64, pauseMs);
        QCOMPARE(Net::retryPause(milliseconds(firstMs), failedAttempts).count(), pauseMs);
    }
};

QTEST_GUILESS_MAIN(TestRetryPolicy)
#include "tst_retrypolicy.moc"
