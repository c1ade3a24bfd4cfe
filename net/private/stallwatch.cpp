#include "net/private/stallwatch.h"

#include <algorithm>

namespace Net {

namespace {

// Arrivals closer together than this share one entry: a window holds at most about this many, however
// fast the bytes come. An entry counts until its last bytes leave the window, so a verdict can come
// late by this share of a window, never early.
constexpr qint64 entriesPerWindow = 16;

} // namespace

StallWatch::StallWatch(std::chrono::milliseconds window, qint64 floorBytesPerSecond)
    : m_window(std::max<qint64>(1, window.count())),
      m_quota(std::max<qint64>(1, (std::max<qint64>(0, floorBytesPerSecond) * m_window + 999) / 1000))
{}

void StallWatch::restart(qint64 now)
{
    m_start = now;
    m_arrivals.clear();
}

void StallWatch::received(qint64 bytes, qint64 now)
{
    if (bytes <= 0)
        return;
    while (!m_arrivals.empty() && m_arrivals.front().at <= now - m_window)
        m_arrivals.pop_front();
    if (!m_arrivals.empty() && now - m_arrivals.back().at < m_window / entriesPerWindow) {
        m_arrivals.back().at = now;
        m_arrivals.back().bytes += bytes;
        return;
    }
    m_arrivals.push_back({now, bytes});
}

qint64 StallWatch::deadline() const
{
    // The window must reach back to the latest time from which a quota's worth has arrived.
    qint64 sum = 0;
    qint64 deadline = m_start + m_window;
    for (auto arrival = m_arrivals.rbegin(); arrival != m_arrivals.rend(); ++arrival) {
        sum += arrival->bytes;
        if (sum >= m_quota) {
            deadline = arrival->at + m_window;
            break;
        }
    }
    // A body that stopped is told as idle, not as slow: when its last bytes came long before the
    // deadline, it waits a whole window after them, as a plain time-out would.
    if (!m_arrivals.empty() && deadline - m_arrivals.back().at >= m_window / 2)
        deadline = m_arrivals.back().at + m_window;
    return deadline;
}

StallWatch::Verdict StallWatch::verdict(qint64 now) const
{
    if (now < deadline())
        return Verdict::Progressing;
    const bool anyInWindow = std::any_of(m_arrivals.begin(), m_arrivals.end(),
                                         [&](const Arrival &arrival) { return arrival.at > now - m_window; });
    return anyInWindow ? Verdict::TooSlow : Verdict::Idle;
}

} // namespace Net
