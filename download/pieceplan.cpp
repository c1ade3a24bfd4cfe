/*
 * Shares out a body of m_total bytes among connections. take() hands out the first stretch that is
 * neither held in m_done nor being fetched, and once none is left it halves the largest piece
 * under way. accept() records the bytes a piece received into m_done and drops the piece once it
 * reaches its end. extend() lets a piece run on to the next held or claimed byte, and giveBack()
 * drops a piece so that what it had not received becomes unclaimed again. Pieces are known by ids
 * from m_nextId, which only grows.
 */
#include "download/pieceplan.h"

#include <algorithm>

namespace Download {

PiecePlan::PiecePlan(qint64 total, const QList<Range> &done)
    : m_total(std::max<qint64>(total, 0)), m_done(done, m_total)
{}

// The first stretch that is neither held nor fetched by a piece under way.
std::optional<PiecePlan::Range> PiecePlan::firstUnclaimed() const
{
    QList<Range> claimed = m_done.ranges();
    for (const Active &piece : m_active)
        claimed.append({piece.position, piece.end});
    std::sort(claimed.begin(), claimed.end());
    qint64 at = 0;
    for (const Range &range : std::as_const(claimed)) {
        // Because the claims are sorted by start, a gap shows as a start beyond every end seen so
        // far. For example, claims {0,100}, {50,200} and {300,400} of 500 bytes give the stretch
        // {200,300}.
        if (range.first > at)
            return Range{at, range.first};
        at = std::max(at, range.second);
    }
    if (at < m_total)
        return Range{at, m_total};
    return std::nullopt;
}

std::optional<PiecePlan::Piece> PiecePlan::take()
{
    if (const std::optional<Range> gap = firstUnclaimed()) {
        m_active.append({m_nextId, gap->first, gap->second});
        return Piece{m_nextId++, gap->first, gap->second};
    }
    const auto largest =
        std::max_element(m_active.begin(), m_active.end(), [](const Active &a, const Active &b) {
            return a.end - a.position < b.end - b.position;
        });
    if (largest == m_active.end() || largest->end - largest->position < 2 * smallestPiece)
        return std::nullopt;
    // Only a piece with at least 2 * smallestPiece bytes left is split, so each half keeps at
    // least smallestPiece bytes. For example, position 1000 and end 3000 keep [1000,2000) and hand
    // out [2000,3000).
    const qint64 middle = largest->position + (largest->end - largest->position) / 2;
    const qint64 end = largest->end;
    largest->end = middle;
    m_active.append({m_nextId, middle, end});
    return Piece{m_nextId++, middle, end};
}

qint64 PiecePlan::accept(int id, qint64 bytes)
{
    Active *piece = find(id);
    if (!piece || bytes <= 0)
        return 0;
    // Bytes beyond the piece's end are not recorded, and the caller learns from the return how
    // many counted.
    const qint64 taken = std::min(bytes, piece->end - piece->position);
    m_done.add({piece->position, piece->position + taken});
    piece->position += taken;
    if (piece->position >= piece->end)
        m_active.removeIf([id](const Active &active) { return active.id == id; });
    return taken;
}

qint64 PiecePlan::end(int id) const
{
    const Active *piece = find(id);
    return piece ? piece->end : 0;
}

bool PiecePlan::finished(int id) const
{
    return find(id) == nullptr;
}

qint64 PiecePlan::extend(int id)
{
    Active *piece = find(id);
    if (!piece)
        return 0;
    qint64 end = m_total;
    for (const Range &range : m_done.ranges()) {
        if (range.first >= piece->end)
            end = std::min(end, range.first);
    }
    for (const Active &other : std::as_const(m_active)) {
        if (other.id != id && other.position >= piece->end)
            end = std::min(end, other.position);
    }
    // The end is the nearest held range or other piece starting at or after it, else the total,
    // and it never moves back.
    piece->end = std::max(piece->end, end);
    return piece->end;
}

void PiecePlan::giveBack(int id)
{
    m_active.removeIf([id](const Active &active) { return active.id == id; });
}

int PiecePlan::underWay() const
{
    return int(m_active.size());
}

PiecePlan::Active *PiecePlan::find(int id)
{
    const auto found = std::find_if(m_active.begin(), m_active.end(),
                                    [id](const Active &active) { return active.id == id; });
    return found == m_active.end() ? nullptr : &*found;
}

const PiecePlan::Active *PiecePlan::find(int id) const
{
    return const_cast<PiecePlan *>(this)->find(id);
}

} // namespace Download
