#include "net/ratebudget.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace Net {

namespace {

// What the budget holds at most, as a share of a second's worth.
constexpr double mostHeldSeconds = 1.0 / 8;
// Pieces of a 256th of a second's worth: sixteen transfers that each take one piece past a spent
// budget overshoot a second's rate by a sixteenth.
constexpr qint64 readsPerSecond = 256;
constexpr long smallestRead = 1024;

RateBudget::Clock steadyClock()
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return [clock] { return double(clock->nsecsElapsed()) / 1e6; };
}

} // namespace

RateBudget::RateBudget(qint64 bytesPerSecond, Clock clock)
    : m_bytesPerSecond(std::max<qint64>(1, bytesPerSecond)),
      m_most(std::max(1.0, double(m_bytesPerSecond) * mostHeldSeconds)),
      m_clock(clock ? std::move(clock) : steadyClock()), m_budget(m_most), m_at(m_clock())
{
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_wake, &QTimer::timeout, &m_wake, [this] { wake(); });
}

RateBudget::~RateBudget() = default;

long RateBudget::readSize(long largest) const
{
    return long(std::clamp<qint64>(m_bytesPerSecond / readsPerSecond, smallestRead, std::max(1L, largest)));
}

void RateBudget::refill()
{
    const double now = m_clock();
    m_budget = std::min(m_most, m_budget + double(m_bytesPerSecond) * (now - m_at) / 1000);
    m_at = now;
}

// Paused transfers go on in the order they stopped while the budget lasts; one that finds it spent
// again goes to the back.
void RateBudget::wake()
{
    refill();
    for (std::size_t waiting = m_paused.size(); waiting > 0 && !m_paused.empty() && m_budget >= 0;
         --waiting) {
        Ticket *next = m_paused.front();
        m_paused.pop_front();
        // May pause it again; should it drop the last holder of this budget, the budget waits.
        const std::shared_ptr<RateBudget> keep = next->m_budget;
        m_waking = true;
        next->m_resume();
        m_waking = false;
    }
    scheduleWake();
}

void RateBudget::scheduleWake()
{
    if (m_paused.empty()) {
        m_wake.stop();
        return;
    }
    const double due = std::max(0.0, -m_budget) * 1000 / double(m_bytesPerSecond);
    m_wake.start(std::max(1, int(std::ceil(due))));
}

RateBudget::Ticket::Ticket(std::shared_ptr<RateBudget> budget, std::function<void()> resume)
    : m_budget(std::move(budget)), m_resume(std::move(resume))
{}

RateBudget::Ticket::~Ticket()
{
    std::erase(m_budget->m_paused, this);
}

bool RateBudget::Ticket::admit(qint64 bytes)
{
    RateBudget &budget = *m_budget;
    budget.refill();
    // While others wait, a transfer that has not is no earlier in line: it would take what they wait for.
    const bool othersFirst = !budget.m_paused.empty() && !budget.m_waking;
    if (budget.m_budget < 0 || othersFirst) {
        if (std::find(budget.m_paused.begin(), budget.m_paused.end(), this) == budget.m_paused.end())
            budget.m_paused.push_back(this);
        if (!budget.m_wake.isActive())
            budget.scheduleWake();
        return false;
    }
    budget.m_budget -= double(bytes);
    return true;
}

} // namespace Net
