// One rate shared by several transfers: a transfer takes pieces while the budget lasts, pauses once it
// is spent, and the paused ones go on in turn as it refills; an idle budget holds no more than an
// eighth of a second's worth. The budget's clock is the test's: its time moves only when the test
// says so, and the budget's own timer only looks at it.
#include "net/ratebudget.h"

#include <QTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct FakeClock
{
    std::shared_ptr<double> now = std::make_shared<double>(0);
    Net::RateBudget::Clock clock() const
    {
        return [now = now] { return *now; };
    }
    void advance(double milliseconds) const { *now += milliseconds; }
};

// A transfer under the budget: each resume hands over again the piece it paused on, as curl does.
struct Transfer
{
    Transfer(const std::shared_ptr<Net::RateBudget> &budget, QString name, std::vector<QString> *resumed,
             qint64 piece)
        : name(std::move(name)), piece(piece),
          ticket(std::make_unique<Net::RateBudget::Ticket>(budget, [this, resumed] {
              resumed->push_back(this->name);
              paused = !ticket->admit(this->piece);
          }))
    {}
    bool take()
    {
        paused = !ticket->admit(piece);
        return !paused;
    }

    QString name;
    qint64 piece;
    bool paused = false;
    std::unique_ptr<Net::RateBudget::Ticket> ticket;
};

} // namespace

class TestRateBudget final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Transfers pause on a spent budget; as it refills, they go on in the order they stopped, each
    // only once the one before it has left budget over.
    void pausedTransfersGoOnInTurn()
    {
        FakeClock time;
        auto budget = std::make_shared<Net::RateBudget>(8000, time.clock()); // holds 1000 bytes at most
        std::vector<QString> resumed;
        Transfer a(budget, u"a"_s, &resumed, 1000), b(budget, u"b"_s, &resumed, 1000),
            c(budget, u"c"_s, &resumed, 1000);

        QVERIFY(a.take()); // the budget's 1000 bytes
        QVERIFY(a.take()); // and 1000 more, which it owes
        QVERIFY(!b.take());
        QVERIFY(!c.take());
        QVERIFY(!a.take());
        Transfer late(budget, u"late"_s, &resumed, 1000);

        // 1000 bytes of debt take 125 ms to repay: nothing goes on before.
        time.advance(124);
        QTest::qWait(20);
        QVERIFY(resumed.empty());
        // One that comes while others wait goes after them, though the budget has just refilled.
        time.advance(1);
        QVERIFY(!late.take());
        for (const auto &[due, who] :
             {std::pair{0.0, u"b"_s}, {125.0, u"c"_s}, {125.0, u"a"_s}, {125.0, u"late"_s}}) {
            time.advance(due);
            QTRY_COMPARE_WITH_TIMEOUT(resumed.size(), std::size_t(1), 5000);
            QCOMPARE(resumed.front(), who);
            resumed.clear();
            QTest::qWait(20); // the next one waits for the clock
            QVERIFY(resumed.empty());
        }
        QVERIFY(!a.paused && !b.paused && !c.paused && !late.paused);
    }

    // However long a budget was idle, it lets through no more than an eighth of a second's worth
    // and the piece that spends it.
    void idleBudgetDoesNotBurst_data()
    {
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<qint64>("piece");
        QTest::newRow("4 MiB/s, 16 KiB pieces") << qint64(4 << 20) << qint64(16 << 10);
        QTest::newRow("1 KiB/s, 1 KiB pieces") << qint64(1024) << qint64(1024);
        QTest::newRow("1 byte/s") << qint64(1) << qint64(100);
    }
    void idleBudgetDoesNotBurst()
    {
        QFETCH(qint64, rate);
        QFETCH(qint64, piece);
        FakeClock time;
        auto budget = std::make_shared<Net::RateBudget>(rate, time.clock());
        std::vector<QString> resumed;
        Transfer transfer(budget, u"t"_s, &resumed, piece);
        time.advance(3'600'000);

        qint64 taken = 0;
        while (transfer.take())
            taken += piece;
        QVERIFY2(taken <= std::max<qint64>(1, rate / 8) + piece, qPrintable(QString::number(taken)));
        QVERIFY(taken >= std::min<qint64>(piece, rate / 8));
    }

    // A transfer that ends while paused is never called again; the others still go on.
    void endedTransferIsNotResumed()
    {
        FakeClock time;
        auto budget = std::make_shared<Net::RateBudget>(8000, time.clock());
        std::vector<QString> resumed;
        Transfer a(budget, u"a"_s, &resumed, 2000);
        auto gone = std::make_unique<Transfer>(budget, u"gone"_s, &resumed, 1000);
        QVERIFY(a.take());
        QVERIFY(!gone->take());
        QVERIFY(!a.take());
        gone.reset();

        time.advance(1000);
        QTRY_COMPARE_WITH_TIMEOUT(resumed, std::vector<QString>{u"a"_s}, 5000);
    }

    // The budget stays with its transfers: dropped by whoever made it while one is paused, it still
    // wakes that one.
    void budgetOutlivesItsMaker()
    {
        FakeClock time;
        auto budget = std::make_shared<Net::RateBudget>(8000, time.clock());
        std::vector<QString> resumed;
        Transfer a(budget, u"a"_s, &resumed, 2000);
        QVERIFY(a.take());
        QVERIFY(!a.take());
        budget.reset();
        time.advance(1000);
        QTRY_COMPARE_WITH_TIMEOUT(resumed, std::vector<QString>{u"a"_s}, 5000);
    }
};

QTEST_GUILESS_MAIN(TestRateBudget)
#include "tst_ratebudget.moc"
