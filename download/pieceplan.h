// Which bytes of one body each connection fetches: the missing ranges handed out as pieces, each
// piece's progress, and, when a connection is free and nothing is left to hand out, the largest
// piece under way split in two, so that every connection stays busy to the end. No I/O: the
// connections report what they took, and the plan says where each must stop.
#pragma once

#include "disk/rangeset.h"

#include <QList>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace Download {

class PiecePlan final
{
public:
    using Range = Disk::RangeSet::Range; // bytes [first, end)
    struct Piece
    {
        int id = 0;
        qint64 first = 0; // the first byte to fetch
        qint64 end = 0;   // where the piece ends as handed out; a later split may bring it closer
    };
    // No piece is made smaller than this, nor split below twice it: a request costs a round trip.
    static constexpr qint64 smallestPiece = 1024 * 1024;

    // The body of `total` bytes, of which `done` (in any order, overlapping or not) is held already.
    PiecePlan(qint64 total, const QList<Range> &done = {});

    // A piece for a free connection: the first missing range that nobody fetches, else the back
    // half of the largest piece under way, provided both halves keep at least the smallest piece.
    // None when nothing is left to hand out.
    std::optional<Piece> take();
    // `bytes` arrived for piece `id`, in order from where it stands: how many of them belong to it
    // (none past its end). The bytes taken count as done.
    qint64 accept(int id, qint64 bytes);
    // Where piece `id` now ends, and whether all of it arrived; a piece unknown or given back has
    // ended.
    qint64 end(int id) const;
    bool finished(int id) const;
    // Piece `id` goes on to the end of the stretch nobody fetches after it (the body's end when no
    // other piece is under way): for the last connection left, which reads on. Its new end.
    qint64 extend(int id);
    // Piece `id` is given up (its connection failed or stopped): what it did not fetch is missing
    // again, for take() to hand out.
    void giveBack(int id);

    qint64 total() const { return m_total; }
    // The bytes held, as ordered ranges that do not touch, and their sum.
    QList<Range> done() const { return m_done.ranges(); }
    qint64 doneBytes() const { return m_done.bytes(); }
    bool complete() const { return doneBytes() == m_total; }
    // The pieces handed out and not yet finished or given back.
    int underWay() const;

private:
    struct Active
    {
        int id;
        qint64 position; // the next byte expected
        qint64 end;
    };
    std::optional<Range> firstUnclaimed() const;
    Active *find(int id);
    const Active *find(int id) const;

    qint64 m_total;
    Disk::RangeSet m_done;
    QList<Active> m_active;
    int m_nextId = 1;
};

} // namespace Download
