/*
 * Implements the token bucket. refill adds the elapsed seconds times the rate to the credit,
 * capped at the capacity, and both available and untilNextStep refill first; callers then spend
 * what they read.
 */
#include "ratebudget.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double largestStep = 64 * 1024;

} // namespace

// At 1,000,000 bytes a second the step is 50,000 and the capacity 100,000; at 10 bytes a second
// the step clamps to 1 and the capacity is 1.
RateBudget::RateBudget(qint64 bytesPerSecond)
    : m_rate(double(bytesPerSecond)), m_step(std::clamp(m_rate / 20, 1.0, largestStep)),
      m_capacity(std::max(m_rate / 10, m_step))
{}

void RateBudget::refill(std::chrono::nanoseconds now)
{
    const double seconds = std::chrono::duration<double>(now - m_refilled).count();
    m_credit = std::min(m_capacity, m_credit + seconds * m_rate);
    m_refilled = now;
}

qint64 RateBudget::available(std::chrono::nanoseconds now)
{
    refill(now);
    return qint64(std::max(0.0, std::floor(m_credit)));
}

void RateBudget::spend(qint64 bytes)
{
    // Spending more than is available leaves the credit negative, and available reports 0 until
    // refills cover the debt.
    m_credit -= double(bytes);
}

std::chrono::milliseconds RateBudget::untilNextStep(std::chrono::nanoseconds now)
{
    refill(now);
    const double missing = m_step - m_credit;
    // At least 1 ms even when the credit already covers a step.
    return std::chrono::milliseconds(std::max<qint64>(1, qint64(std::ceil(missing / m_rate * 1000))));
}
