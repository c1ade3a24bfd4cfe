// Byte ranges of one body held on disk, as ordered ranges that do not touch: what a part holds, and
// what is missing of it.
#pragma once

#include <QList>
#include <QtGlobal>

#include <utility>

namespace Disk {

class RangeSet final
{
public:
    using Range = std::pair<qint64, qint64>; // bytes [first, end)

    RangeSet() = default;
    // `ranges` in any order, overlapping or not; none past `total` (none clamped when it is -1).
    explicit RangeSet(const QList<Range> &ranges, qint64 total = -1);

    // Adds [first, end), merged with what it overlaps or touches; clamped to the total when known.
    void add(Range range);
    void clear() { m_ranges.clear(); }

    const QList<Range> &ranges() const { return m_ranges; }
    bool isEmpty() const { return m_ranges.isEmpty(); }
    qint64 bytes() const;
    // Where the range held from byte 0 ends; 0 when byte 0 is missing.
    qint64 heldFromStart() const;
    // The first missing byte at or after `at`, and where the missing stretch from there ends (the next
    // range held, or `total`).
    Range gapFrom(qint64 at, qint64 total) const;

private:
    QList<Range> m_ranges;
    qint64 m_total = -1;
};

} // namespace Disk
