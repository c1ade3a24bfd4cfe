/*
 * Keeps byte ranges sorted and apart: add() clamps a range to the total when known, absorbs every
 * held range it overlaps or touches, then re-sorts, so the queries walk the list in order.
 */
#include "disk/rangeset.h"

#include <algorithm>
#include <limits>

namespace Disk {

RangeSet::RangeSet(const QList<Range> &ranges, qint64 total) : m_total(total)
{
    for (const Range &range : ranges)
        add(range);
}

void RangeSet::add(Range range)
{
    const qint64 limit = m_total >= 0 ? m_total : std::numeric_limits<qint64>::max();
    range.first = std::clamp<qint64>(range.first, 0, limit);
    // An inverted range, e.g. [5,3), clamps to [5,5) and is dropped as empty.
    range.second = std::clamp<qint64>(range.second, range.first, limit);
    if (range.first == range.second)
        return;
    QList<Range> merged;
    for (const Range &held : std::as_const(m_ranges)) {
        // Touching ranges merge: [0,10) plus [10,20) gives [0,20).
        if (held.second < range.first || held.first > range.second) {
            merged.append(held);
            continue;
        }
        range = {std::min(range.first, held.first), std::max(range.second, held.second)};
    }
    merged.append(range);
    std::sort(merged.begin(), merged.end());
    m_ranges = std::move(merged);
}

qint64 RangeSet::bytes() const
{
    qint64 sum = 0;
    for (const auto &[first, end] : m_ranges)
        sum += end - first;
    return sum;
}

qint64 RangeSet::heldFromStart() const
{
    return !m_ranges.isEmpty() && m_ranges[0].first == 0 ? m_ranges[0].second : 0;
}

RangeSet::Range RangeSet::gapFrom(qint64 at, qint64 total) const
{
    for (const auto &[first, end] : m_ranges) {
        if (at < first)
            return {at, first};
        // With [0,10) and [20,30) held, gapFrom(4, 50) skips to 10 and returns [10,20).
        at = std::max(at, end);
    }
    return {at, std::max(at, total)};
}

} // namespace Disk
