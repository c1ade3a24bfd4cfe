#include "net/piecefetch.h"

#include "net/network.h"
#include "net/private/answerhead.h"
#include "net/private/answerheaders.h"
#include "net/private/curlmulti.h"
#include "net/private/easyhandle.h"
#include "net/private/stallwatch.h"
#include "net/private/transferfailure.h"
#include "net/ratebudget.h"
#include "texts/messages.h"

#include <QElapsedTimer>
#include <QTimer>

#include <curl/curl.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// As large as a lone transfer's: a fast connection's reads are then written where they arrive, without
// being gathered first, for half a mebibyte a connection, well within the memory each may take.
constexpr long pieceBufferSize = 512 * 1024;

} // namespace

struct PieceFetch::Private
{
    Private(PieceFetch *owner, Network &network, PieceRequest request, Taker take)
        : q(owner), network(network), request(std::move(request)), take(std::move(take)),
          stalls(this->request.timeout, this->request.minimumRate)
    {
        clock.start();
    }

    static size_t onHeader(char *data, size_t size, size_t count, void *self);
    static size_t onBody(char *data, size_t size, size_t count, void *self);
    bool setUp();
    // Whether the final head shows the range asked for, of the same version; else the end it makes.
    bool headIsThePiece();
    void ended(CURLcode code);
    void stalled();
    void finish(End end, const QString &cause);
    void resumeBody();

    PieceFetch *q;
    Network &network;
    PieceRequest request;
    Taker take;
    EasyHandle easy;
    std::optional<RateBudget::Ticket> rateTicket; // while the piece reads under a rate
    HeaderList headers;
    AnswerHead head;
    StallWatch stalls;
    QTimer stallCheck;
    QElapsedTimer clock;
    bool running = false;
    QUrl proxy;             // the one the piece goes through; empty for none
    qint64 received = 0;    // bytes of the piece's body
    qint64 announced = -1;  // as its Content-Range tells them
    bool bodyEnded = false; // the taker stopped it: the piece is done
    End failure = End::Refused;
    QString cause;
};

size_t PieceFetch::Private::onHeader(char *data, size_t size, size_t count, void *self)
{
    auto *d = static_cast<Private *>(self);
    if (!d->head.read(QByteArrayView(data, qsizetype(size * count))))
        return size * count;
    d->stalls.restart(d->clock.elapsed());
    return d->headIsThePiece() ? size * count : 0;
}

size_t PieceFetch::Private::onBody(char *data, size_t size, size_t count, void *self)
{
    auto *d = static_cast<Private *>(self);
    const qint64 given = qint64(size * count);
    if (d->rateTicket && !d->rateTicket->admit(given))
        return CURL_WRITEFUNC_PAUSE; // handed over again once the budget allows
    d->received += given;
    d->stalls.received(given, d->clock.elapsed());
    const qint64 taken = d->take(data, given);
    if (taken < 0) {
        d->failure = End::WriteFailed;
        return 0;
    }
    if (taken < given) {
        d->bodyEnded = true;
        return 0;
    }
    return size * count;
}

bool PieceFetch::Private::headIsThePiece()
{
    const int status = head.status();
    if (status != 206) {
        failure = End::Refused;
        cause = status == 200 ? messages::rangeAnsweredWhole()
                              : messages::httpStatus(status, QString::fromLatin1(head.reason()));
        return false;
    }
    const std::optional<ContentRange> range = parseContentRange(head.values("Content-Range").value(0));
    const bool sameVersion = head.values("ETag").value(0) == request.etag &&
                             head.values("Last-Modified").value(0) == request.lastModified;
    if (!range || range->first != request.first || range->total != request.total || !sameVersion) {
        failure = End::Mismatch;
        cause = messages::otherPart();
        return false;
    }
    announced = range->last - range->first + 1;
    return true;
}

bool PieceFetch::Private::setUp()
{
    easy.reset(curl_easy_init());
    if (!easy)
        return false;
    proxy = proxyFor(network.proxies(), request.url);
    if (request.rate)
        rateTicket.emplace(request.rate, [this] { resumeBody(); });
    const EasyRequest piece{.url = request.url,
                            .origin = request.origin,
                            .proxy = proxy,
                            .range = "bytes=" + QByteArray::number(request.first) + '-' +
                                     QByteArray::number(request.end - 1),
                            .validator = request.etag.isEmpty() ? request.lastModified : request.etag,
                            .largestRead = pieceBufferSize,
                            .rate = request.rate.get(),
                            .onHeader = &Private::onHeader,
                            .onBody = &Private::onBody,
                            .receiver = this};
    return setUpEasy(easy.get(), headers, network, piece);
}

void PieceFetch::Private::ended(CURLcode code)
{
    stallCheck.stop();
    if (bodyEnded || (code == CURLE_OK && head.status() == 206)) {
        finish(End::Done, {});
        return;
    }
    if (cause.isEmpty() && failure != End::WriteFailed)
        cause = describeTransferFailure(code, observedTransfer(easy.get(), {.url = request.url,
                                                                            .proxy = proxy,
                                                                            .bodyReceived = received,
                                                                            .bodyAnnounced = announced}))
                    .cause;
    finish(failure, cause);
}

void PieceFetch::Private::stalled()
{
    switch (stalls.verdict(clock.elapsed())) {
    case StallWatch::Verdict::Progressing:
        stallCheck.start(
            int(std::clamp<qint64>(stalls.deadline() - clock.elapsed(), 0, std::numeric_limits<int>::max())));
        return;
    case StallWatch::Verdict::Idle:
    case StallWatch::Verdict::TooSlow:
        finish(End::Refused, messages::tooSlow(request.minimumRate, request.timeout));
        return;
    }
}

// Goes on with a body paused by the rate. curl hands the piece it held back over again at once; should
// that be refused, the piece ends as it would have ended within curl.
void PieceFetch::Private::resumeBody()
{
    const CURLcode code = resumePaused(easy.get());
    if (code == CURLE_OK)
        return;
    QTimer::singleShot(0, q, [this, code] {
        if (!running)
            return;
        network.multi().remove(easy.get());
        ended(code);
    });
}

void PieceFetch::Private::finish(End end, const QString &why)
{
    stallCheck.stop();
    rateTicket.reset();
    if (easy)
        network.multi().remove(easy.get());
    running = false;
    Q_EMIT q->finished(end, why);
}

PieceFetch::PieceFetch(Network &network, PieceRequest request, Taker take, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(this, network, std::move(request), std::move(take)))
{
    d->stallCheck.setSingleShot(true);
    connect(&d->stallCheck, &QTimer::timeout, this, [this] { d->stalled(); });
}

PieceFetch::~PieceFetch()
{
    d->stallCheck.stop();
    if (d->easy)
        d->network.multi().remove(d->easy.get());
}

void PieceFetch::start()
{
    if (d->running)
        return;
    d->running = true;
    if (!d->setUp() || !d->network.multi().add(d->easy.get(), [this](CURLcode code) { d->ended(code); })) {
        QTimer::singleShot(0, this, [this] {
            if (d->running)
                d->finish(End::Refused, messages::networkUnavailable());
        });
        return;
    }
    d->stalls.restart(d->clock.elapsed());
    d->stallCheck.start(int(d->request.timeout.count()));
}
