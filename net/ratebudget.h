// One highest rate for several transfers together, kept over any second rather than on average.
// Each transfer asks before it takes a piece of its body: while bytes are left in the budget it takes
// the piece (the budget may fall below zero by that piece), and once the budget is spent it pauses
// until the budget has refilled, when the paused transfers go on in the order they stopped. The
// budget refills at the rate and holds at most an eighth of a second's worth, so that a transfer
// that was idle cannot burst. libcurl's own limit holds each transfer alone, and only on average
// over three seconds.
#pragma once

#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace Net {

class RateBudget final
{
public:
    // Milliseconds from any fixed start; a steady clock unless a test sets another.
    using Clock = std::function<double()>;

    explicit RateBudget(qint64 bytesPerSecond, Clock clock = {});
    ~RateBudget();
    Q_DISABLE_COPY_MOVE(RateBudget)

    qint64 bytesPerSecond() const { return m_bytesPerSecond; }
    // How much a transfer under this budget reads at a time: small enough that the pieces of many
    // transfers at once overshoot the rate by little.
    long readSize(long largest) const;

    // A transfer under the budget, for as long as the ticket lives. `resume` goes on with a transfer
    // that paused because admit() said no; it is never called after the ticket is gone.
    class Ticket
    {
    public:
        Ticket(std::shared_ptr<RateBudget> budget, std::function<void()> resume);
        ~Ticket();
        Q_DISABLE_COPY_MOVE(Ticket)
        // Whether a piece of `bytes` may be taken now; when not, the transfer must pause.
        bool admit(qint64 bytes);

    private:
        friend class RateBudget;
        std::shared_ptr<RateBudget> m_budget;
        std::function<void()> m_resume;
    };

private:
    void refill();
    void wake();
    void scheduleWake();

    qint64 m_bytesPerSecond;
    double m_most;
    Clock m_clock;
    double m_budget;
    double m_at;
    std::deque<Ticket *> m_paused;
    bool m_waking = false; // a paused transfer is going on: its piece is the one the budget is for
    QTimer m_wake;
};

} // namespace Net
