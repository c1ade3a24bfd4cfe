// When a transfer counts as stalled: a whole window without a byte is idle, a window that brings
// bytes but fewer than the floor asks is too slow, and a body that stops after some bytes is idle
// rather than slow. Times are given, so no clock runs.
#include "net/private/stallwatch.h"

#include <QTest>

#include <utility>

using namespace std::chrono_literals;

using Arrivals = QList<std::pair<qint64, qint64>>; // (time in ms, bytes), after a restart at 0
Q_DECLARE_METATYPE(Net::StallWatch::Verdict)

class TestStallWatch final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void verdict_data()
    {
        QTest::addColumn<qint64>("floor"); // bytes a second, over a window of 1 s
        QTest::addColumn<Arrivals>("arrivals");
        QTest::addColumn<qint64>("now"); // when the verdict is asked for, after the last arrival
        QTest::addColumn<qint64>("deadline");
        QTest::addColumn<Net::StallWatch::Verdict>("verdict");
        using Verdict = Net::StallWatch::Verdict;
        const auto every100ms = [](qint64 from, qint64 to, qint64 bytes) {
            Arrivals arrivals;
            for (qint64 at = from; at <= to; at += 100)
                arrivals.append({at, bytes});
            return arrivals;
        };
        const Arrivals fast = every100ms(100, 3000, 200); // 2000 bytes a second

        QTest::newRow("nothing at all")
            << qint64(1024) << Arrivals() << qint64(1000) << qint64(1000) << Verdict::Idle;
        QTest::newRow("a trickle") << qint64(1024) << every100ms(100, 1000, 1) << qint64(1000) << qint64(1000)
                                   << Verdict::TooSlow;
        // The last 1024 bytes reach back to 2500.
        QTest::newRow("fast") << qint64(1024) << fast << qint64(3000) << qint64(4000) << Verdict::Progressing;
        QTest::newRow("fast, then nothing")
            << qint64(1024) << fast << qint64(4000) << qint64(4000) << Verdict::Idle;
        // The last second brought 1005 bytes.
        QTest::newRow("fast, then a trickle")
            << qint64(1024) << every100ms(100, 1000, 200) + every100ms(1100, 1500, 1) << qint64(1500)
            << qint64(1000) << Verdict::TooSlow;
        QTest::newRow("a burst, then nothing")
            << qint64(1024) << Arrivals{{10, 100'000}} << qint64(1010) << qint64(1010) << Verdict::Idle;
        QTest::newRow("a few bytes, then nothing")
            << qint64(1024) << Arrivals{{5, 10}} << qint64(1005) << qint64(1005) << Verdict::Idle;
        QTest::newRow("no floor: a byte is progress") << qint64(0) << Arrivals{{900, 1}, {1800, 1}}
                                                      << qint64(2799) << qint64(2800) << Verdict::Progressing;
        QTest::newRow("no floor: a window without a byte")
            << qint64(0) << Arrivals{{900, 1}, {1800, 1}} << qint64(2800) << qint64(2800) << Verdict::Idle;
    }

    void verdict()
    {
        QFETCH(qint64, floor);
        QFETCH(Arrivals, arrivals);
        QFETCH(qint64, now);
        QFETCH(qint64, deadline);
        QFETCH(Net::StallWatch::Verdict, verdict);
        Net::StallWatch watch(1s, floor);
        watch.restart(0);
        for (const auto &[at, bytes] : arrivals)
            watch.received(bytes, at);
        QCOMPARE(watch.deadline(), deadline);
        QCOMPARE(watch.verdict(now), verdict);
    }

    // The head of the final answer counts afresh: what came before it is forgotten.
    void restartForgetsTheStart()
    {
        Net::StallWatch watch(1s, 1024);
        watch.restart(0);
        watch.received(1, 500);
        watch.restart(900);
        QCOMPARE(watch.deadline(), 1900);
        QCOMPARE(watch.verdict(1900), Net::StallWatch::Verdict::Idle);
    }
};

QTEST_MAIN(TestStallWatch)
#include "tst_stallwatch.moc"
