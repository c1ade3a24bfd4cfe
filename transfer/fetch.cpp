#include "fetch.h"

#include "bodyframing.h"
#include "messages.h"
#include "ratebudget.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Caps what a reply keeps in memory and is the size of each read from it: without the cap Qt
// buffers the whole body when it arrives faster than it is written.
constexpr qint64 transferBufferSize = 1024 * 1024;
// Under a rate limit the reply holds a quarter of a second ahead, at least this much: a full buffer
// stops Qt reading the socket, so TCP slows the server down instead of memory filling up.
constexpr qint64 smallestLimitedBuffer = 16 * 1024;
// Enough of a body's start to tell a web page from a video.
constexpr qsizetype sniffBytes = 1024;

int statusOf(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString reasonOf(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// The Content-Length the server announced, -1 when it sent none.
qint64 announcedLength(const QNetworkReply &reply)
{
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

// Qt 6.4 ends a reply that ran out of its transfer time-out as if it had been aborted
// (OperationCanceledError), later versions with TimeoutError. Our own aborts disconnect first, so a
// cancelled reply that still reports is the time-out's doing.
bool endedByTimeout(const QNetworkReply &reply)
{
    return reply.error() == QNetworkReply::OperationCanceledError ||
           reply.error() == QNetworkReply::TimeoutError;
}

bool isPassingNetworkError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

QString describeNetworkError(const QNetworkReply &reply)
{
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return messages::connectionRefused();
    case QNetworkReply::RemoteHostClosedError:
        return messages::serverClosedConnection();
    case QNetworkReply::HostNotFoundError:
        return messages::hostNotFound(reply.url().host());
    case QNetworkReply::NoError:
        return messages::noHttpResponse(reply.url().toDisplayString());
    default:
        return reply.errorString();
    }
}

} // namespace

QByteArray FetchResult::header(QByteArrayView name) const
{
    for (const auto &[headerName, value] : headers) {
        if (QByteArrayView(headerName).compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

struct Fetch::Private
{
    // Owns a reply; deletes it later, as a reply may be dropped from within one of its own signals.
    struct DeleteReplyLater
    {
        void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
    };
    using ReplyHandle = std::unique_ptr<QNetworkReply, DeleteReplyLater>;

    Private(Fetch *owner, QNetworkAccessManager &network) : q(owner), network(network) {}

    void startHop(const QUrl &url);
    void readBody();
    qint64 readAllowance();
    void resumeReading();
    bool openBody(const QNetworkReply &answer);
    bool sniff(bool complete);
    void hopFinished();
    void followRedirection(const QNetworkReply &answer);
    void finish(const QNetworkReply *answer, const QString &cause, bool passing);
    void disconnectReply();

    Fetch *q;
    QNetworkAccessManager &network;
    FetchRequest request;
    FetchResult result;
    ReplyHandle reply;
    QUrl current;
    int hops = 0;
    bool announced = false; // answered() raised for the current hop
    // The body of the final answer: opened at its first bytes, then written to `result.body`.
    bool bodyOpen = false;
    bool keepBody = false;
    qint64 received = 0;  // bytes of the current answer
    qint64 expected = -1; // bytes the current answer announced
    QByteArray head;      // the body's first bytes, while it may still turn out to be a web page
    bool sniffed = false;
    QByteArray buffer;
    // Under a rate limit: what may be read, counted from the body's start, and the wake-up for the rest.
    std::optional<RateBudget> budget;
    QElapsedTimer budgetClock;
    QTimer resumeTimer;
    quint64 generation = 0; // counts starts and ends, so that a queued end can tell it is stale
    bool running = false;
};

void Fetch::Private::startHop(const QUrl &url)
{
    current = url;
    announced = false;
    QNetworkRequest hop(url);
    // Each redirection is a new request of ours: Qt 6.4's own following may send a request twice.
    hop.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    hop.setTransferTimeout(int(request.timeout.count())); // Qt 6.4 has no std::chrono overload
    // A transparently decompressed body would not match the Content-Length the server sent.
    hop.setRawHeader("Accept-Encoding", "identity");
    if (request.partial && request.partial->size() > 0) {
        hop.setRawHeader("Range", "bytes=" + QByteArray::number(request.partial->size()) + '-');
        if (!request.validator.isEmpty())
            hop.setRawHeader("If-Range", request.validator);
    }
    reply.reset(network.get(hop));
    reply->setReadBufferSize(
        request.bytesPerSecond > 0
            ? std::clamp(request.bytesPerSecond / 4, smallestLimitedBuffer, transferBufferSize)
            : transferBufferSize);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, q, [this] {
        if (!announced) {
            announced = true;
            Q_EMIT q->answered(current, statusOf(*reply));
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, q, [this] { readBody(); });
    QObject::connect(reply.get(), &QNetworkReply::finished, q, [this] { hopFinished(); });
}

// Moves what the reply holds to where the body goes, one write per read. Error pages and the bodies
// of redirections are dropped.
void Fetch::Private::readBody()
{
    if (!bodyOpen && !openBody(*reply))
        return;
    if (buffer.isEmpty())
        buffer.resize(transferBufferSize);
    qint64 count;
    while ((count = reply->read(buffer.data(), readAllowance())) > 0) {
        received += count;
        if (!keepBody)
            continue;
        if (budget)
            budget->spend(count);
        if (!sniffed) {
            head.append(buffer.constData(), std::min(count, sniffBytes - head.size()));
            if (!sniff(false))
                return;
        }
        QString cause;
        if (!result.body->append(buffer.constData(), count, &cause)) {
            finish(reply.get(), cause, false);
            return;
        }
    }
    if (!keepBody)
        return;
    // What the budget held back waits in the reply; the timer comes back for it.
    if (budget && reply->bytesAvailable() > 0 && !resumeTimer.isActive())
        resumeTimer.start(budget->untilNextStep(std::chrono::nanoseconds(budgetClock.nsecsElapsed())));
    Q_EMIT q->progress(result.body->size(), result.expectedSize);
}

qint64 Fetch::Private::readAllowance()
{
    if (!budget || !keepBody)
        return transferBufferSize;
    return std::min(transferBufferSize,
                    budget->available(std::chrono::nanoseconds(budgetClock.nsecsElapsed())));
}

// Reads what the budget now allows; a hop whose reply has ended is finished once nothing is left.
void Fetch::Private::resumeReading()
{
    readBody();
    if (reply && reply->isFinished() && reply->bytesAvailable() == 0)
        hopFinished();
}

// Decides, at the first bytes of an answer, whether and where its body is kept. False once the
// request has failed.
bool Fetch::Private::openBody(const QNetworkReply &answer)
{
    bodyOpen = true;
    received = 0;
    const int status = statusOf(answer);
    keepBody = isSuccess(status) && !request.spoolFolder.isEmpty();
    if (!keepBody)
        return true;
    if (request.bytesPerSecond > 0) {
        budget.emplace(request.bytesPerSecond);
        budgetClock.start();
    }
    if (answer.hasRawHeader("Content-Length") && !answer.hasRawHeader("Transfer-Encoding") &&
        !isValidContentLength(answer.rawHeader("Content-Length"))) {
        finish(&answer,
               messages::invalidContentLength(QString::fromLatin1(answer.rawHeader("Content-Length"))),
               false);
        return false;
    }
    if (request.refuseWebPage && isWebPageType(answer.rawHeader("Content-Type"))) {
        finish(&answer, messages::webPageInsteadOfVideo(), false);
        return false;
    }
    expected = announcedLength(answer);
    result.expectedSize = expected;
    const bool rangeAsked = request.partial && request.partial->size() > 0;
    if (status == 206) {
        const auto range = parseContentRange(answer.rawHeader("Content-Range"));
        if (!rangeAsked || !range || range->first != request.partial->size() ||
            range->total != request.partialTotal) {
            result.range = RangeAnswer::Refused;
            finish(&answer, messages::httpStatus(status, reasonOf(answer)), true);
            return false;
        }
        result.range = RangeAnswer::Continued;
        result.expectedSize = range->total;
        result.body = std::move(request.partial);
        return true;
    }
    QString cause;
    if (request.partial) {
        if (rangeAsked)
            result.range = RangeAnswer::Restarted;
        if (!request.partial->clear(&cause)) {
            finish(&answer, cause, false);
            return false;
        }
        result.body = std::move(request.partial);
        return true;
    }
    result.body = SpoolFile::create(request.spoolFolder, &cause);
    if (!result.body) {
        finish(&answer, cause, false);
        return false;
    }
    return true;
}

// False once the body has turned out to be a web page, which fails the request.
bool Fetch::Private::sniff(bool complete)
{
    if (!request.refuseWebPage) {
        sniffed = true;
        return true;
    }
    const WebPageSniff verdict = sniffWebPage(head, complete);
    if (verdict == WebPageSniff::NeedMore)
        return true;
    sniffed = true;
    head.clear();
    if (verdict == WebPageSniff::WebPage) {
        finish(reply.get(), messages::webPageInsteadOfVideo(), false);
        return false;
    }
    return true;
}

void Fetch::Private::hopFinished()
{
    const int status = statusOf(*reply);
    const bool timedOut = endedByTimeout(*reply);
    if (!timedOut && isRedirection(status)) {
        followRedirection(*reply);
        return;
    }
    // Even an empty body is opened: a successful one still makes a file.
    if (reply->bytesAvailable() > 0 || !bodyOpen) {
        readBody();
        if (!reply)
            return; // the body failed the request
        if (reply->bytesAvailable() > 0)
            return; // held back by the rate limit: resumeReading() finishes the hop
    }
    if (timedOut) {
        finish(reply.get(), messages::timedOut(request.timeout), true);
        return;
    }
    if (!isSuccess(status)) {
        const bool refusedRange = status == 416 && request.partial && request.partial->size() > 0;
        if (refusedRange)
            result.range = RangeAnswer::Refused;
        if (status != 0)
            finish(reply.get(), messages::httpStatus(status, reasonOf(*reply)),
                   (status >= 500 && status <= 599) || refusedRange);
        else
            finish(reply.get(), describeNetworkError(*reply), isPassingNetworkError(reply->error()));
        return;
    }
    // Qt 6.4 reports a body cut short as RemoteHostClosedError; counting the bytes also catches a Qt
    // that reports nothing.
    const bool cut = expected >= 0 && received < expected;
    if (cut || reply->error() != QNetworkReply::NoError) {
        finish(reply.get(),
               cut ? messages::bodyCutShort(result.body ? result.body->size() : received, result.expectedSize)
                   : describeNetworkError(*reply),
               true);
        return;
    }
    if (keepBody && !sniffed && !sniff(true))
        return;
    // A range that ended before the whole body is as short as a cut one.
    if (keepBody && result.expectedSize >= 0 && result.body->size() != result.expectedSize) {
        finish(reply.get(), messages::bodyCutShort(result.body->size(), result.expectedSize), true);
        return;
    }
    QString cause;
    if (keepBody && !result.body->finishWriting(&cause)) {
        finish(reply.get(), cause, false);
        return;
    }
    finish(reply.get(), {}, false);
}

// Follows a redirection with a new request of its own, unless the rules refuse it, which ends the request.
void Fetch::Private::followRedirection(const QNetworkReply &answer)
{
    const int status = statusOf(answer);
    const QByteArray location = answer.rawHeader("Location");
    if (location.isEmpty()) {
        finish(&answer, messages::redirectionWithoutTarget(status, reasonOf(answer)), false);
        return;
    }
    const QUrl target = redirectionTarget(current, location);
    if (const QString refusal = redirectionRefusal(current, target, ++hops); !refusal.isEmpty()) {
        finish(&answer, refusal, false);
        return;
    }
    disconnectReply();
    reply.reset();
    bodyOpen = false;
    startHop(target);
}

// Ends the request with its one result; the last thing a handler does, as a receiver may start anew.
void Fetch::Private::finish(const QNetworkReply *answer, const QString &cause, bool passing)
{
    result.finalUrl = current;
    if (answer) {
        result.status = statusOf(*answer);
        result.headers = answer->rawHeaderPairs();
    }
    result.cause = cause;
    result.passing = !cause.isEmpty() && passing;
    if (!result.body && request.partial)
        result.body = std::move(request.partial);
    disconnectReply();
    reply.reset();
    head.clear();
    ++generation;
    running = false;
    Q_EMIT q->finished();
}

// Without signals first: an aborted reply reports finished at once, which is no end to tell.
void Fetch::Private::disconnectReply()
{
    resumeTimer.stop();
    if (!reply)
        return;
    QObject::disconnect(reply.get(), nullptr, q, nullptr);
    if (reply->isRunning())
        reply->abort();
}

Fetch::Fetch(QNetworkAccessManager &network, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(this, network))
{
    d->resumeTimer.setSingleShot(true);
    connect(&d->resumeTimer, &QTimer::timeout, this, [this] { d->resumeReading(); });
}

Fetch::~Fetch()
{
    d->disconnectReply();
}

void Fetch::start(FetchRequest request)
{
    stop();
    d->request = std::move(request);
    d->running = true;
    if (!isWebAddress(d->request.url)) {
        d->current = d->request.url;
        // Reported like any other end: later, from the event loop, never inside start().
        QTimer::singleShot(0, this, [this, generation = d->generation] {
            if (generation == d->generation)
                d->finish(nullptr, messages::unsupportedAddress(d->request.url.toString()), false);
        });
        return;
    }
    d->startHop(d->request.url);
}

void Fetch::stop()
{
    d->disconnectReply();
    d->reply.reset();
    ++d->generation;
    d->running = false;
    d->request = FetchRequest{};
    d->result = FetchResult{};
    d->hops = 0;
    d->bodyOpen = false;
    d->sniffed = false;
    d->head.clear();
    d->received = 0;
    d->expected = -1;
    d->budget.reset();
}

FetchResult Fetch::interrupt()
{
    if (d->reply) {
        d->result.status = statusOf(*d->reply);
        d->result.headers = d->reply->rawHeaderPairs();
    }
    if (!d->result.body && d->request.partial)
        d->result.body = std::move(d->request.partial);
    FetchResult result = std::move(d->result);
    stop();
    return result;
}

bool Fetch::isRunning() const
{
    return d->running;
}

FetchResult Fetch::takeResult()
{
    return std::move(d->result);
}
