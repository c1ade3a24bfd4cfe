#include "download/segmentedfetch.h"

#include "net/bodysink.h"
#include "texts/messages.h"

#include <QTimer>

#include <algorithm>

namespace Download {

namespace {

// Per further connection, with curl's own buffer well within a mebibyte: small handfuls of bytes are
// gathered up to this much before a positional write, a large one is written where it arrived.
constexpr qsizetype heldBytesPerPiece = 256 * 1024;
// How long gathered bytes may wait for more before they are written: a connection that stalls still
// leaves what arrived where the part can name it.
constexpr std::chrono::milliseconds longestHeld{100};

} // namespace

bool SegmentedFetch::allows(const Net::FetchResult &answer)
{
    if ((answer.status != 200 && answer.status != 206) || answer.expectedSize <= 0)
        return false;
    const QByteArray tag = answer.header("ETag");
    const bool strongTag = tag.startsWith('"');
    if (!strongTag && (!tag.isEmpty() || answer.header("Last-Modified").isEmpty()))
        return false; // a weak tag says the bytes may differ between answers
    return answer.status == 206 ||
           answer.header("Accept-Ranges").trimmed().compare("bytes", Qt::CaseInsensitive) == 0;
}

SegmentedFetch::SegmentedFetch(Net::Network &network, Net::PieceRequest base, Net::BodySink &sink,
                               const QList<PiecePlan::Range> &done, int connections, QObject *parent)
    : QObject(parent), m_network(network), m_base(std::move(base)), m_sink(sink), m_plan(m_base.total, done),
      m_allowed(std::max(1, connections))
{
    const std::optional<PiecePlan::Piece> first = m_plan.take();
    m_firstPiece = first ? first->id : 0;
    m_firstAt = first ? first->first : 0;
    m_writeHeldSoon.setSingleShot(true);
    connect(&m_writeHeldSoon, &QTimer::timeout, this, [this] {
        for (const Connection &connection : m_connections) {
            if (connection.held->failure.isEmpty())
                writeHeld(connection.piece, *connection.held, &connection.held->failure);
        }
    });
}

SegmentedFetch::~SegmentedFetch() = default;

void SegmentedFetch::start()
{
    fillSoon();
}

// curl starts no transfer from within its own callbacks, where the first connection's bytes and
// ends are told: connections are opened, and the end told, from the event loop.
void SegmentedFetch::fillSoon()
{
    if (m_fillDue)
        return;
    m_fillDue = true;
    QTimer::singleShot(0, this, [this] {
        m_fillDue = false;
        fill();
        checkEnd();
    });
}

qint64 SegmentedFetch::firstEnd() const
{
    return m_plan.end(m_firstPiece);
}

void SegmentedFetch::firstReached(qint64 at)
{
    if (m_firstPiece == 0 || at <= m_firstAt)
        return;
    m_plan.accept(m_firstPiece, at - m_firstAt);
    m_firstAt = at;
    Q_EMIT progress(m_plan.doneBytes(), m_plan.total());
    if (m_plan.finished(m_firstPiece)) {
        m_firstPiece = 0;
        fillSoon();
    }
}

void SegmentedFetch::firstEnded(bool whole, const QString &cause)
{
    if (m_firstPiece != 0) {
        m_plan.giveBack(m_firstPiece);
        m_firstPiece = 0;
        if (!whole)
            lostConnection(cause);
    }
    fillSoon();
}

void SegmentedFetch::stop()
{
    m_finished = true;
    // What arrived is kept for the next try; bytes that cannot be written are simply not claimed.
    for (const Connection &connection : m_connections) {
        QString cause;
        writeHeld(connection.piece, *connection.held, &cause);
    }
    m_connections.clear();
}

void SegmentedFetch::fill()
{
    if (m_finished)
        return;
    // Alone, the first connection reads on past its piece, as it would without the others.
    if (m_allowed == 1 && m_firstPiece != 0 && m_connections.empty()) {
        Q_EMIT firstEndMoved(m_plan.extend(m_firstPiece));
        return;
    }
    if (m_exhausted)
        return;
    // Every piece is taken before any is asked for: a later take() may split one taken before it,
    // whose request would then ask for the bytes of another connection too, which the server sends
    // twice and this one drops, cut off at its new end.
    std::vector<PiecePlan::Piece> taken;
    while (int(m_connections.size() + taken.size()) + (m_firstPiece != 0 ? 1 : 0) < m_allowed) {
        const std::optional<PiecePlan::Piece> piece = m_plan.take();
        if (!piece)
            break;
        taken.push_back(*piece);
    }
    if (!taken.empty() && m_firstPiece != 0)
        Q_EMIT firstEndMoved(m_plan.end(m_firstPiece));
    for (PiecePlan::Piece piece : taken) {
        piece.end = m_plan.end(piece.id);
        openConnection(piece);
    }
}

void SegmentedFetch::openConnection(const PiecePlan::Piece &piece)
{
    Net::PieceRequest request = m_base;
    request.first = piece.first;
    request.end = piece.end;
    const int id = piece.id;
    auto held = std::make_shared<HeldBytes>();
    held->position = piece.first;
    // Bytes count as done only once written: a part kept after a failed write claims none of them.
    auto take = [this, id, held](const char *data, qint64 size) -> qint64 {
        if (!held->failure.isEmpty())
            return -1; // a write from the event loop failed
        const qint64 room = m_plan.finished(id) ? 0 : m_plan.end(id) - held->position - held->bytes.size();
        const qint64 belonging = std::clamp<qint64>(room, 0, size);
        if (held->bytes.size() + belonging > heldBytesPerPiece && !writeHeld(id, *held, &held->failure))
            return -1;
        if (held->bytes.isEmpty() && belonging >= heldBytesPerPiece / 2)
            return write(id, *held, data, belonging, &held->failure) ? belonging : -1;
        if (held->bytes.capacity() < heldBytesPerPiece)
            held->bytes.reserve(heldBytesPerPiece); // once, and only for a piece that arrives in handfuls
        held->bytes.append(data, belonging);
        if ((held->bytes.size() >= heldBytesPerPiece || belonging < size) &&
            !writeHeld(id, *held, &held->failure))
            return -1;
        if (!held->bytes.isEmpty() && !m_writeHeldSoon.isActive())
            m_writeHeldSoon.start(longestHeld);
        return belonging;
    };
    auto fetch = std::make_unique<Net::PieceFetch>(m_network, request, std::move(take));
    connect(fetch.get(), &Net::PieceFetch::finished, this,
            [this, id](Net::PieceFetch::End end, const QString &cause) { pieceEnded(id, end, cause); });
    Net::PieceFetch *started = fetch.get();
    m_connections.push_back({id, std::move(fetch), std::move(held)});
    started->start();
}

void SegmentedFetch::pieceEnded(int piece, Net::PieceFetch::End end, const QString &cause)
{
    const auto found =
        std::find_if(m_connections.begin(), m_connections.end(),
                     [piece](const Connection &connection) { return connection.piece == piece; });
    if (found == m_connections.end())
        return;
    // The signal comes from within the fetch: it goes once its handler has returned.
    found->fetch.release()->deleteLater();
    const std::shared_ptr<HeldBytes> held = std::move(found->held);
    m_connections.erase(found);
    // What arrived before a reset or a stall is of the right version (its head was checked): kept.
    QString writeCause = end == Net::PieceFetch::End::WriteFailed ? held->failure : cause;
    const bool written = end != Net::PieceFetch::End::WriteFailed && writeHeld(piece, *held, &writeCause);
    const bool whole = written && end == Net::PieceFetch::End::Done && m_plan.finished(piece);
    m_plan.giveBack(piece);
    if (!written) {
        m_lastCause = writeCause;
        stop();
        Q_EMIT finished(false, writeCause, false);
        return;
    }
    if (!whole)
        lostConnection(cause.isEmpty() ? messages::otherPart() : cause);
    fillSoon();
}

bool SegmentedFetch::writeHeld(int id, HeldBytes &held, QString *cause)
{
    if (!write(id, held, held.bytes.constData(), held.bytes.size(), cause))
        return false;
    held.bytes.resize(0); // keeps its room for the next bytes
    return true;
}

bool SegmentedFetch::write(int id, HeldBytes &held, const char *data, qint64 size, QString *cause)
{
    // A split never moves a piece's end below what it holds; should it, the rest is another's.
    const qint64 kept = std::min<qint64>(size, std::max<qint64>(0, m_plan.end(id) - held.position));
    if (kept > 0 && !m_sink.write(held.position, QByteArrayView(data, kept), cause))
        return false;
    const qint64 taken = m_plan.accept(id, kept);
    held.position += taken;
    if (taken > 0)
        Q_EMIT progress(m_plan.doneBytes(), m_plan.total());
    return true;
}

// A connection ended without its piece (nothing of a piece of another version was written): the
// download goes on with one fewer. Once the last one is lost, this try has no connection left, and
// the next one starts again from the token.
void SegmentedFetch::lostConnection(const QString &cause)
{
    m_lastCause = cause;
    if (m_allowed == 1) {
        m_exhausted = true;
        return;
    }
    --m_allowed;
    Q_EMIT note(messages::fewerConnections(cause, m_allowed));
}

void SegmentedFetch::checkEnd()
{
    if (m_finished || m_firstPiece != 0 || !m_connections.empty())
        return;
    m_finished = true;
    if (m_plan.complete()) {
        Q_EMIT finished(true, {}, false);
        return;
    }
    Q_EMIT finished(false, m_lastCause.isEmpty() ? messages::otherPart() : m_lastCause, true);
}

} // namespace Download
