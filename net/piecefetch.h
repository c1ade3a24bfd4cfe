// One piece of a body fetched on a connection of its own: a range request to the address the body's
// first answer came from, taken only when its answer is that range of the same version (the same
// ETag, Last-Modified and total). Anything else ends the piece before a byte of it is written.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace Net {

class Network;
class RateBudget;

struct PieceRequest
{
    QUrl url;    // where the first answer came from, after its redirections
    QUrl origin; // the address the first request began at, whose host gets the user's added headers
    qint64 first = 0;
    qint64 end = 0;   // the range asked for is [first, end)
    qint64 total = 0; // of the whole body, as the first answer announced it
    // As the first answer carried them; an answer without the same ones is of another version.
    QByteArray etag{};
    QByteArray lastModified{};
    std::chrono::milliseconds timeout{};
    qint64 minimumRate = 0;
    std::shared_ptr<RateBudget> rate{}; // shared by all connections of the body; none for no limit
};

class PieceFetch final : public QObject
{
    Q_OBJECT
public:
    enum class End {
        Done,     // the piece arrived up to where the taker stopped it
        Refused,  // no range of this connection: a refusal (403, 410, 429, 503), a whole body, a
                  // reset, a failure of the connection or of the time-out
        Mismatch, // a range of another version or size of the body
        WriteFailed,
    };
    // Takes bytes in order from the piece's first byte on: how many of them belong to the piece
    // (fewer end it there), or -1 when they could not be written.
    using Taker = std::function<qint64(const char *data, qint64 size)>;

    // `network` must outlive the piece.
    PieceFetch(Network &network, PieceRequest request, Taker take, QObject *parent = nullptr);
    ~PieceFetch() override;
    Q_DISABLE_COPY_MOVE(PieceFetch)

    // Sends the request; finished() follows from the event loop.
    void start();

Q_SIGNALS:
    void finished(PieceFetch::End end, const QString &cause);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Net
