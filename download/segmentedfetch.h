// The rest of one body fetched on several connections at once, beside the connection that brought
// its first answer: the plan shares out the missing ranges, each further connection (PieceFetch)
// writes its piece at its place in the one sink, and a connection that is refused or that answers
// with another version ends, leaving the download to fewer connections, never to a spliced file.
#pragma once

#include "download/pieceplan.h"
#include "net/fetch.h"
#include "net/piecefetch.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace Net {
class BodySink;
}
namespace Net {
class Network;
}

namespace Download {

class SegmentedFetch final : public QObject
{
    Q_OBJECT
public:
    // Whether a first answer allows further connections: a 200 or 206 telling the whole size, with
    // a strong ETag or a Last-Modified, and ranges honoured (Accept-Ranges: bytes, or the 206 itself).
    static bool allows(const Net::FetchResult &answer);

    // `base` names the address, the whole size and the validators of the first answer (its range is
    // set per piece), and the rate all connections share; `done` is what the sink holds already. The
    // first connection is under way and holds the first piece (firstEnd()). `network` and `sink` must
    // outlive this.
    SegmentedFetch(Net::Network &network, Net::PieceRequest base, Net::BodySink &sink,
                   const QList<PiecePlan::Range> &done, int connections, QObject *parent = nullptr);
    ~SegmentedFetch() override;
    Q_DISABLE_COPY_MOVE(SegmentedFetch)

    // Opens the further connections.
    void start();
    // The first connection's body now ends at byte `at` of the whole body.
    void firstReached(qint64 at);
    // Where the first connection must stop: other connections fetch what follows.
    qint64 firstEnd() const;
    // The first connection ended: at its piece's end when `whole`, else lost (its rest is handed out
    // again, unless this was the last connection).
    void firstEnded(bool whole, const QString &cause);
    // Stops every further connection; what arrived stays done.
    void stop();

    QList<PiecePlan::Range> done() const { return m_plan.done(); }
    qint64 doneBytes() const { return m_plan.doneBytes(); }

Q_SIGNALS:
    // The first connection's piece now ends closer, at `end`.
    void firstEndMoved(qint64 end);
    void progress(qint64 done, qint64 total);
    // A connection ended without its piece; the download goes on with fewer.
    void note(const QString &text);
    // Every byte is in the sink (whole), or no connection is left to fetch the rest (`cause`, and
    // whether a later try may fetch it). Once.
    void finished(bool whole, const QString &cause, bool passing);

private:
    // A piece's bytes gathered for one positional write: a seek and a write for every buffer that
    // curl hands over would cost more than the connections gain.
    struct HeldBytes
    {
        qint64 position = 0; // where `bytes` go in the body; what lies before is written
        QByteArray bytes{};
        QString failure{}; // why they could not be written
    };
    struct Connection
    {
        int piece = 0;
        std::unique_ptr<Net::PieceFetch> fetch;
        std::shared_ptr<HeldBytes> held;
    };
    void fill();
    void fillSoon();
    void openConnection(const PiecePlan::Piece &piece);
    void pieceEnded(int piece, Net::PieceFetch::End end, const QString &cause);
    // Writes what piece `id` holds and counts it as done; false, with the cause, when it cannot.
    bool writeHeld(int id, HeldBytes &held, QString *cause);
    // Writes `size` bytes that follow what piece `id` holds, and counts them as done.
    bool write(int id, HeldBytes &held, const char *data, qint64 size, QString *cause);
    void lostConnection(const QString &cause);
    void checkEnd();

    Net::Network &m_network;
    Net::PieceRequest m_base;
    Net::BodySink &m_sink;
    PiecePlan m_plan;
    int m_allowed;        // connections allowed, the first one included
    int m_firstPiece = 0; // 0 once the first connection ended
    qint64 m_firstAt = 0; // where the first connection's body stands
    std::vector<Connection> m_connections;
    QTimer m_writeHeldSoon; // writes what the connections gathered once it has waited long enough
    QString m_lastCause;
    bool m_exhausted = false; // the last connection allowed was lost: nothing more is fetched
    bool m_finished = false;
    bool m_fillDue = false;
};

} // namespace Download
