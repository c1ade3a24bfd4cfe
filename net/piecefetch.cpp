/*
 * Fetches one byte range on a transfer of its own, which calls back into Private as the head, the
 * body and the end arrive. headArrived lets only a matching 206 through. bodyArrived hands bytes
 * to the taker until it takes fewer. ended() or stalled() then settles the outcome through
 * finish(). start() builds the range from [first, end), and when the transfer cannot start it
 * reports that from the event loop.
 */
#include "net/piecefetch.h"

#include "net/network.h"
#include "net/private/answerhead.h"
#include "net/private/answerheaders.h"
#include "net/private/easytransfer.h"
#include "texts/messages.h"

#include <QTimer>

#include <curl/curl.h>

#include <optional>

namespace Net {

namespace {

// As large as a lone transfer's: a fast connection's reads are then written where they arrive, without
// being gathered first, for half a mebibyte a connection, well within the memory each may take.
constexpr long pieceBufferSize = 512 * 1024;

} // namespace

struct PieceFetch::Private final : EasyTransfer::Receiver
{
    // The transfer is given this->request, not the moved-from parameter; this works because
    // request is declared before transfer.
    Private(PieceFetch *owner, Network &network, PieceRequest request, Taker take)
        : q(owner), network(network), request(std::move(request)), take(std::move(take)),
          transfer(network, *this, this->request.timeout, this->request.minimumRate, this->request.rate)
    {}

    bool headArrived(const AnswerHead &head) override;
    bool bodyArrived(const char *data, qint64 size) override;
    void ended(CURLcode code) override;
    void stalled(StallWatch::Verdict verdict) override;
    void finish(End end, const QString &cause);

    PieceFetch *q;
    Network &network;
    PieceRequest request;
    Taker take;
    EasyTransfer transfer;
    bool running = false;
    qint64 received = 0;    // bytes of the piece's body
    qint64 announced = -1;  // as its Content-Range tells them
    bool bodyEnded = false; // the taker stopped it: the piece is done
    End failure = End::Refused;
    QString cause;
};

bool PieceFetch::Private::bodyArrived(const char *data, qint64 size)
{
    received += size;
    const qint64 taken = take(data, size);
    if (taken < 0) {
        failure = End::WriteFailed;
        return false;
    }
    // Taking fewer bytes, e.g. 100 of 4096, means the piece is complete: returning false stops the
    // transfer, and ended() reports Done.
    if (taken < size) {
        bodyEnded = true;
        return false;
    }
    return true;
}

// Whether the final head shows the range asked for, of the same version; else the end it makes.
bool PieceFetch::Private::headArrived(const AnswerHead &head)
{
    const int status = head.status();
    // A 200 means the range was ignored and the whole body would follow, so it is refused with its
    // own message.
    if (status != 206) {
        failure = End::Refused;
        cause = status == 200 ? messages::rangeAnsweredWhole()
                              : messages::httpStatus(status, QString::fromLatin1(head.reason()));
        return false;
    }
    const std::optional<ContentRange> range = parseContentRange(head.values("Content-Range").value(0));
    // A missing field reads as empty, so a request without an ETag matches only an answer without
    // one.
    const bool sameVersion = head.values("ETag").value(0) == request.etag &&
                             head.values("Last-Modified").value(0) == request.lastModified;
    // The answer's last byte is not compared with end - 1: the taker alone decides where the piece
    // stops.
    if (!range || range->first != request.first || range->total != request.total || !sameVersion) {
        failure = End::Mismatch;
        cause = messages::otherPart();
        return false;
    }
    announced = range->last - range->first + 1;
    return true;
}

void PieceFetch::Private::ended(CURLcode code)
{
    // When bodyEnded is set, the piece counts as Done whatever code the stopped transfer reports.
    if (bodyEnded || (code == CURLE_OK && transfer.head().status() == 206)) {
        finish(End::Done, {});
        return;
    }
    // A cause set by headArrived is kept; otherwise, except after a write failure, the code and
    // the bytes seen so far describe why it ended.
    if (cause.isEmpty() && failure != End::WriteFailed)
        cause =
            describeTransferFailure(
                code,
                transfer.observed({.url = request.url, .bodyReceived = received, .bodyAnnounced = announced}))
                .cause;
    finish(failure, cause);
}

void PieceFetch::Private::stalled(StallWatch::Verdict)
{
    finish(End::Refused, messages::tooSlow(request.minimumRate, request.timeout));
}

void PieceFetch::Private::finish(End end, const QString &why)
{
    transfer.stop();
    running = false;
    Q_EMIT q->finished(end, why);
}

PieceFetch::PieceFetch(Network &network, PieceRequest request, Taker take, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(this, network, std::move(request), std::move(take)))
{}

PieceFetch::~PieceFetch() = default;

void PieceFetch::start()
{
    if (d->running)
        return;
    d->running = true;
    // end is exclusive, so [1000, 2000) goes out as bytes=1000-1999; Last-Modified serves as the
    // validator only when no ETag is known.
    const EasyRequest piece{.url = d->request.url,
                            .origin = d->request.origin,
                            .proxy = proxyFor(d->network.proxies(), d->request.url),
                            .range = "bytes=" + QByteArray::number(d->request.first) + '-' +
                                     QByteArray::number(d->request.end - 1),
                            .validator =
                                d->request.etag.isEmpty() ? d->request.lastModified : d->request.etag,
                            .largestRead = pieceBufferSize};
    if (!d->transfer.start(piece)) {
        // Even this failure is reported from the event loop, after start() returns; the check
        // skips it if finish() already ran.
        QTimer::singleShot(0, this, [this] {
            if (d->running)
                d->finish(End::Refused, messages::networkUnavailable());
        });
    }
}

} // namespace Net
