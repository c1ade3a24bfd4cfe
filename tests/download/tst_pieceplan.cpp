// How one body is shared among connections: the missing ranges first, then halves of the largest
// piece under way, never below the smallest piece, every byte fetched once, and what a failed
// connection leaves handed out again.
#include "download/pieceplan.h"

#include <QTest>

#include <map>

using Ranges = QList<Download::PiecePlan::Range>;
constexpr qint64 MiB = 1024 * 1024;

class TestPiecePlan final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The pieces that free connections are given, one after another, before any byte arrives.
    void firstPieces_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<Ranges>("done");
        QTest::addColumn<int>("connections");
        QTest::addColumn<Ranges>("pieces"); // as handed out
        QTest::addColumn<Ranges>("ends");   // each piece's [first, end) after all were handed out

        QTest::newRow("whole body, four connections")
            << 64 * MiB << Ranges{} << 4
            << Ranges{{0, 64 * MiB}, {32 * MiB, 64 * MiB}, {16 * MiB, 32 * MiB}, {48 * MiB, 64 * MiB}}
            << Ranges{{0, 16 * MiB}, {32 * MiB, 48 * MiB}, {16 * MiB, 32 * MiB}, {48 * MiB, 64 * MiB}};
        QTest::newRow("holes are handed out before anything is split")
            << 40 * MiB << Ranges{{0, 10 * MiB}, {20 * MiB, 30 * MiB}} << 3
            << Ranges{{10 * MiB, 20 * MiB}, {30 * MiB, 40 * MiB}, {15 * MiB, 20 * MiB}}
            << Ranges{{10 * MiB, 15 * MiB}, {30 * MiB, 40 * MiB}, {15 * MiB, 20 * MiB}};
        QTest::newRow("overlapping, unordered ranges held")
            << 8 * MiB << Ranges{{3 * MiB, 8 * MiB}, {0, 2 * MiB}, {1 * MiB, 3 * MiB}} << 2 << Ranges{}
            << Ranges{};
        QTest::newRow("too small to split: one connection")
            << 2 * MiB - 1 << Ranges{} << 4 << Ranges{{0, 2 * MiB - 1}} << Ranges{{0, 2 * MiB - 1}};
        QTest::newRow("just large enough for two")
            << 2 * MiB << Ranges{} << 4 << Ranges{{0, 2 * MiB}, {MiB, 2 * MiB}}
            << Ranges{{0, MiB}, {MiB, 2 * MiB}};
        QTest::newRow("empty body") << qint64(0) << Ranges{} << 2 << Ranges{} << Ranges{};
    }

    void firstPieces()
    {
        QFETCH(qint64, total);
        QFETCH(Ranges, done);
        QFETCH(int, connections);
        QFETCH(Ranges, pieces);
        QFETCH(Ranges, ends);
        Download::PiecePlan plan(total, done);
        Ranges handed;
        QList<int> ids;
        for (int connection = 0; connection < connections; ++connection) {
            if (const std::optional<Download::PiecePlan::Piece> piece = plan.take()) {
                handed.append({piece->first, piece->end});
                ids.append(piece->id);
            }
        }
        QCOMPARE(handed, pieces);
        Ranges now;
        for (int index = 0; index < ids.size(); ++index)
            now.append({pieces[index].first, plan.end(ids[index])});
        QCOMPARE(now, ends);
        QCOMPARE(plan.underWay(), int(ids.size()));
        QCOMPARE(plan.complete(), pieces.isEmpty());
    }

    // A piece split while under way ends at the split: bytes past it belong to the other piece, and
    // only what remains of it is split, never what already arrived.
    void splitWhileUnderWay()
    {
        Download::PiecePlan plan(10 * MiB);
        const Download::PiecePlan::Piece first = *plan.take();
        QCOMPARE(plan.accept(first.id, 6 * MiB), 6 * MiB);
        const Download::PiecePlan::Piece second = *plan.take();
        QCOMPARE(second.first, 8 * MiB);
        QCOMPARE(plan.end(first.id), 8 * MiB);
        QCOMPARE(plan.accept(first.id, 3 * MiB), 2 * MiB);
        QVERIFY(plan.finished(first.id));
        QCOMPARE(plan.done(), (Ranges{{0, 8 * MiB}}));
        QCOMPARE(plan.accept(second.id, 1), 1);
        QVERIFY(!plan.take()); // a byte short of two smallest pieces left under way
        QCOMPARE(plan.accept(second.id, 2 * MiB), 2 * MiB - 1);
        QVERIFY(plan.complete());
        QCOMPARE(plan.underWay(), 0);
    }

    // A connection that fails leaves what it fetched done and hands the rest out again, first.
    void givenBackIsHandedOutAgain()
    {
        Download::PiecePlan plan(8 * MiB);
        const Download::PiecePlan::Piece first = *plan.take();
        const Download::PiecePlan::Piece second = *plan.take();
        plan.accept(second.id, MiB);
        plan.giveBack(second.id);
        QVERIFY(plan.finished(second.id));
        QCOMPARE(plan.accept(second.id, MiB), 0); // a late byte of a piece given back counts for nothing
        const Download::PiecePlan::Piece again = *plan.take();
        QCOMPARE(again.first, 5 * MiB);
        QCOMPARE(again.end, 8 * MiB);
        QCOMPARE(plan.done(), (Ranges{{4 * MiB, 5 * MiB}}));
        QCOMPARE(plan.end(first.id), 4 * MiB);
    }

    // Connections at different speeds until the body is whole: every byte taken exactly once, and
    // the fast connections end up taking over from the slow one.
    void runToTheEnd_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<Ranges>("done");
        QTest::addColumn<int>("connections");
        QTest::newRow("one") << 37 * MiB + 5 << Ranges{} << 1;
        QTest::newRow("four") << 37 * MiB + 5 << Ranges{} << 4;
        QTest::newRow("sixteen, resumed with holes")
            << 100 * MiB + 3 << Ranges{{0, 7 * MiB}, {50 * MiB, 51 * MiB + 17}, {90 * MiB, 95 * MiB}} << 16;
    }

    void runToTheEnd()
    {
        QFETCH(qint64, total);
        QFETCH(Ranges, done);
        QFETCH(int, connections);
        Download::PiecePlan plan(total, done);
        qint64 fetched = plan.doneBytes();
        const qint64 heldBefore = fetched;
        std::map<int, qint64> slotPiece; // connection -> piece id, 0 when free
        for (int slot = 0; slot < connections; ++slot)
            slotPiece[slot] = 0;
        int rounds = 0;
        while (!plan.complete()) {
            QVERIFY(++rounds < 100'000);
            for (auto &[slot, id] : slotPiece) {
                if (id == 0 || plan.finished(int(id))) {
                    const std::optional<Download::PiecePlan::Piece> piece = plan.take();
                    id = piece ? piece->id : 0;
                }
                if (id != 0)
                    fetched += plan.accept(int(id), (slot + 1) * 64 * 1024); // slot 0 is the slowest
            }
        }
        QCOMPARE(fetched, total);
        QCOMPARE(plan.done(), (Ranges{{0, total}}));
        QCOMPARE(plan.underWay(), 0);
        // Without splits the slowest connection alone would take its share's whole time.
        if (connections > 1)
            QVERIFY2(rounds < (total - heldBefore) / connections / (64 * 1024),
                     qPrintable(QString::number(rounds)));
    }
};

QTEST_GUILESS_MAIN(TestPiecePlan)
#include "tst_pieceplan.moc"
