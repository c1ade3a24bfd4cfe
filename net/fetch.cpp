#include "net/fetch.h"

#include "net/bodysink.h"
#include "net/network.h"
#include "net/private/answerhead.h"
#include "net/private/answerheaders.h"
#include "net/private/easytransfer.h"
#include "net/private/redirectrules.h"
#include "net/private/transferfailure.h"
#include "net/private/webpage.h"
#include "net/ratebudget.h"
#include "net/retrypolicy.h"
#include "texts/messages.h"

#include <QElapsedTimer>
#include <QTimer>

#include <curl/curl.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace Net {

namespace {

// curl 7.88's largest read buffer: a 1 GiB body arrives in fewer, larger writes.
constexpr long transferBufferSize = 512 * 1024;
// curl hands a body over 16 KiB at a time; handed to the sink in pieces this large instead, a
// gigabyte costs 2,000 write calls rather than 65,000. A body that arrives slowly is handed over at
// least this often, and its last bytes at once, so that the file on disk keeps up with the progress.
constexpr qsizetype sinkWriteSize = 512 * 1024;
constexpr std::chrono::milliseconds longestUnwritten{100};

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// What an If-Range may carry: a strong ETag or a date, never anything a server could use to add
// headers of its own.
bool isSendableValidator(const QByteArray &validator)
{
    return isSafeHeaderValue(validator) && !validator.startsWith("W/");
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

struct Fetch::Private final : EasyTransfer::Receiver
{
    Private(Fetch *owner, Network &network, FetchRequest request)
        : q(owner), network(network), request(std::move(request)),
          transfer(network, *this, this->request.timeout, this->request.minimumRate, this->request.rate)
    {
        writeSoon.setSingleShot(true);
        QObject::connect(&writeSoon, &QTimer::timeout, q, [this] {
            QString cause;
            if (running && keepBody && sniffed && !writeOut(&cause) && causeWithin.isEmpty())
                failWithin(cause, false); // ends the transfer at its next byte, or its stall
        });
    }

    bool rangeAsked() const { return request.resume.from > 0; }
    bool sendsValidator() const { return rangeAsked() && isSendableValidator(request.resume.validator); }
    QList<QByteArray> headerValues(QByteArrayView name) const { return transfer.head().values(name); }
    const AnswerHead &head() const { return transfer.head(); }

    bool headArrived(const AnswerHead &head) override;
    bool bodyArrived(const char *data, qint64 size) override { return writeBody(data, size); }
    void ended(CURLcode code) override { hopEnded(code); }
    void stalled(StallWatch::Verdict verdict) override;

    void startHop(const QUrl &url);
    bool headersArrived();
    bool openBody();
    bool takePart();
    bool writeBody(const char *data, qint64 size);
    qint64 bodySize() const { return bodyStart + written + unwritten.size(); }
    bool writeOut(QString *cause);
    bool sniff(bool complete);
    bool failWithin(const QString &cause, bool passing);
    TransferState transferState() const;
    void hopEnded(CURLcode code);
    void followRedirection();
    void finish(FetchResult::Outcome outcome, const QString &cause = {}, bool passing = false);

    Fetch *q;
    Network &network;
    FetchRequest request;
    FetchResult result;
    EasyTransfer transfer;
    QUrl current;
    int hops = 0;
    bool running = false;
    bool started = false;
    // The head said all that is needed (a redirection, a failure, or a success nobody keeps): the
    // transfer was stopped there, which is no failure.
    bool stoppedAtHead = false;
    // Its body goes to the request's sink: a 2xx answer when a sink was given.
    bool keepBody = false;
    qint64 received = 0;   // bytes of the current answer's body
    qint64 announced = -1; // bytes the current answer announced
    qint64 bodyStart = 0;  // where the current answer's body lies in the whole body
    qint64 written = 0;    // bytes the sink took from there on
    QByteArray start;      // the body's first bytes, while it may still turn out to be a web page
    QByteArray unwritten;  // bytes of the kept body not yet handed to the sink
    QElapsedTimer sinceWritten;
    // Hands what is gathered to the sink once it has waited long enough, also when no further byte
    // comes: a connection that stalls still leaves what arrived where the part can name it.
    QTimer writeSoon;
    bool sniffed = false;
    qint64 bodyEnd = -1;     // where the body ends early (endBodyAt()); -1 for its own end
    bool reachedEnd = false; // the body reached it: the transfer was stopped there
    // A failure found from within curl's callbacks, which can only stop the transfer.
    QString causeWithin;
    bool passingWithin = false;
};

void Fetch::Private::startHop(const QUrl &url)
{
    current = url;
    stoppedAtHead = false;
    keepBody = false;
    received = 0;
    announced = -1;
    causeWithin.clear();
    QByteArray range;
    if (rangeAsked()) {
        range = "bytes=" + QByteArray::number(request.resume.from) + '-';
        if (bodyEnd > request.resume.from)
            range += QByteArray::number(bodyEnd - 1);
    }
    const EasyRequest hop{.url = url,
                          .origin = request.url,
                          .proxy = proxyFor(network.proxies(), url),
                          .range = range,
                          .validator = sendsValidator() ? request.resume.validator : QByteArray(),
                          .largestRead = transferBufferSize};
    if (!transfer.start(hop)) {
        // Reported like any other end: from the event loop, never inside start().
        QTimer::singleShot(0, q, [this] {
            if (running)
                finish(FetchResult::Outcome::Failed, messages::networkUnavailable(), false);
        });
    }
}

// The deadline came without progress enough: the hop has stalled.
void Fetch::Private::stalled(StallWatch::Verdict verdict)
{
    if (verdict == StallWatch::Verdict::Idle) {
        const TransferFailure failure = describeTimeOut(request.timeout, transferState());
        finish(FetchResult::Outcome::Failed, failure.cause, failure.passing);
        return;
    }
    finish(FetchResult::Outcome::Failed, messages::tooSlow(request.minimumRate, request.timeout), true);
}

bool Fetch::Private::headArrived(const AnswerHead &)
{
    return headersArrived() && !stoppedAtHead;
}

// Decides, once the answer's head is in, whether its body goes to the sink, or whether the transfer
// stops here. False once the request has failed.
bool Fetch::Private::headersArrived()
{
    Q_EMIT q->answered(current, head().status());
    if (!isSuccess(head().status())) {
        stoppedAtHead = true; // a redirection's Location or a failure's status is all there is to know
        return true;
    }
    const QByteArray encoding = headerValues("Content-Encoding").join(", ").trimmed();
    if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0)
        return failWithin(messages::unaskedEncoding(QString::fromLatin1(encoding)), false);
    if (headerValues("Transfer-Encoding").isEmpty()) {
        const QList<QByteArray> lengths = headerValues("Content-Length");
        const std::optional<qint64> length = announcedLength(lengths);
        if (!length)
            return failWithin(messages::invalidContentLength(QString::fromLatin1(lengths.join(", "))), false);
        announced = *length;
    }
    result.expectedSize = announced;
    if (!request.sink) {
        stoppedAtHead = true; // the address reached is all there is to know
        return true;
    }
    if (request.refuseWebPage && isWebPageType(headerValues("Content-Type").value(0)))
        return failWithin(messages::webPageInsteadOfVideo(), false);
    if (!openBody())
        return false;
    FetchResult opened;
    opened.finalUrl = current;
    opened.status = head().status();
    opened.headers = head().fields();
    opened.expectedSize = result.expectedSize;
    opened.range = result.range;
    opened.bodyEnd = bodyStart;
    Q_EMIT q->bodyOpened(opened);
    return true;
}

bool Fetch::Private::openBody()
{
    if (head().status() == 206)
        return takePart();
    if (rangeAsked()) {
        QString cause;
        if (!request.sink->startOver(&cause)) {
            result.sinkFailed = true;
            return failWithin(cause, false);
        }
        result.range = RangeAnswer::Restarted;
        bodyEnd = -1; // where the continued body was to end means nothing to the whole one
    }
    bodyStart = 0;
    keepBody = true;
    sinceWritten.start();
    return true;
}

// A 206 continues the body only when it is the part asked for, of the same whole and, when a
// validator went out, of the same version of the video.
bool Fetch::Private::takePart()
{
    if (!rangeAsked())
        return failWithin(messages::unaskedPart(), false);
    const BodyContinuation &resume = request.resume;
    const std::optional<ContentRange> range = parseContentRange(headerValues("Content-Range").value(0));
    bool same = range && range->first == resume.from && range->total == resume.total && resume.total > 0;
    if (same && sendsValidator()) {
        const bool isTag = resume.validator.startsWith('"');
        const QList<QByteArray> answered = headerValues(isTag ? "ETag" : "Last-Modified");
        same = isTag ? answered == QList<QByteArray>{resume.validator}
                     : answered.isEmpty() || answered == QList<QByteArray>{resume.validator};
    }
    if (!same) {
        result.range = RangeAnswer::Refused;
        return failWithin(messages::otherPart(), true);
    }
    result.range = RangeAnswer::Continued;
    result.expectedSize = range->total;
    bodyStart = resume.from;
    keepBody = true;
    sinceWritten.start();
    return true;
}

// Takes bytes of the current answer's kept body. False once the request has failed.
bool Fetch::Private::writeBody(const char *data, qint64 size)
{
    received += size;
    if (!keepBody)
        return true;
    if (!causeWithin.isEmpty())
        return false; // a write from the event loop failed
    if (bodyEnd >= 0 && bodySize() + size >= bodyEnd) {
        size = std::max<qint64>(0, bodyEnd - bodySize());
        reachedEnd = true;
    }
    if (!sniffed) {
        start.append(data, std::min(size, webPageSniffLimit - start.size()));
        if (!sniff(false))
            return false;
    }
    // Room for a write's worth and curl's largest piece, set aside once: grown by appending, the buffer
    // would double past 1 MiB on its way to a write's worth.
    if (unwritten.capacity() < sinkWriteSize + CURL_MAX_WRITE_SIZE)
        unwritten.reserve(sinkWriteSize + CURL_MAX_WRITE_SIZE);
    unwritten.append(data, size);
    const bool whole = bodySize() == result.expectedSize;
    QString cause;
    // Nothing goes to the sink before the body is known to be no web page: a part would hold it.
    const bool due =
        unwritten.size() >= sinkWriteSize || whole || sinceWritten.elapsed() >= longestUnwritten.count();
    if ((due || reachedEnd) && sniffed && !writeOut(&cause))
        return failWithin(cause, false);
    if (!unwritten.isEmpty() && !writeSoon.isActive())
        writeSoon.start(longestUnwritten);
    Q_EMIT q->progress(bodySize(), result.expectedSize);
    return !reachedEnd;
}

bool Fetch::Private::writeOut(QString *cause)
{
    writeSoon.stop();
    if (unwritten.isEmpty())
        return true;
    const bool taken = request.sink->write(bodyStart + written, unwritten, cause);
    if (taken)
        written += unwritten.size();
    else
        result.sinkFailed = true;
    unwritten.resize(0); // the capacity stays for the next piece
    sinceWritten.start();
    return taken;
}

// False once the body has turned out to be a web page, which fails the request.
bool Fetch::Private::sniff(bool complete)
{
    if (!request.refuseWebPage) {
        sniffed = true;
        return true;
    }
    const WebPageSniff verdict = sniffWebPage(start, complete);
    if (verdict == WebPageSniff::NeedMore)
        return true;
    sniffed = true;
    start.clear();
    if (verdict == WebPageSniff::WebPage)
        return failWithin(messages::webPageInsteadOfVideo(), false);
    return true;
}

// From within curl's callbacks a failure can only stop the transfer; hopEnded() tells it.
bool Fetch::Private::failWithin(const QString &cause, bool passing)
{
    causeWithin = cause;
    passingWithin = passing;
    return false;
}

// What curl knows of the current hop, for the text of its failure.
TransferState Fetch::Private::transferState() const
{
    return transfer.observed({.url = current,
                              .bodyReceived = keepBody ? bodySize() : received,
                              .bodyAnnounced = keepBody ? result.expectedSize : announced});
}

void Fetch::Private::hopEnded(CURLcode code)
{
    if (!causeWithin.isEmpty()) {
        finish(FetchResult::Outcome::Failed, causeWithin, passingWithin);
        return;
    }
    if (reachedEnd) {
        QString cause;
        if (!writeOut(&cause))
            finish(FetchResult::Outcome::Failed, cause, false);
        else
            finish(FetchResult::Outcome::Saved);
        return;
    }
    if (code != CURLE_OK && !stoppedAtHead) {
        const TransferFailure failure = describeTransferFailure(code, transferState());
        finish(FetchResult::Outcome::Failed, failure.cause, failure.passing);
        return;
    }
    if (isRedirection(head().status())) {
        followRedirection();
        return;
    }
    if (!isSuccess(head().status())) {
        const bool refusedRange = head().status() == 416 && rangeAsked();
        if (refusedRange)
            result.range = RangeAnswer::Refused;
        finish(FetchResult::Outcome::Failed,
               messages::httpStatus(head().status(), QString::fromLatin1(head().reason())),
               isPassingStatus(head().status()) || refusedRange);
        return;
    }
    if (keepBody && !sniffed && !sniff(true)) {
        finish(FetchResult::Outcome::Failed, causeWithin, passingWithin);
        return;
    }
    // A range that ended before the whole body is as short as a cut one.
    if (keepBody && result.expectedSize >= 0 && bodySize() != result.expectedSize) {
        finish(FetchResult::Outcome::Failed, messages::bodyCutShort(bodySize(), result.expectedSize), true);
        return;
    }
    // curl takes a TLS connection that ends without close_notify for a whole body, though over TLS
    // that tells a cut: a body whose end only the close marks is never taken for the whole video.
    if (keepBody && result.expectedSize < 0 && head().endsAtClose() &&
        current.scheme().compare(u"https", Qt::CaseInsensitive) == 0) {
        finish(FetchResult::Outcome::Failed, messages::lengthlessBodyMayBeCut(), false);
        return;
    }
    QString cause;
    if (keepBody && !writeOut(&cause)) {
        finish(FetchResult::Outcome::Failed, cause, false);
        return;
    }
    finish(FetchResult::Outcome::Saved);
}

// Follows a redirection with a new request of its own, unless the rules refuse it, which ends the request.
void Fetch::Private::followRedirection()
{
    const QByteArray location = headerValues("Location").value(0);
    if (location.isEmpty()) {
        finish(FetchResult::Outcome::Failed,
               messages::redirectionWithoutTarget(head().status(), QString::fromLatin1(head().reason())),
               false);
        return;
    }
    const QUrl target = redirectionTarget(current, location);
    if (const QString refusal = redirectionRefusal(current, target, ++hops); !refusal.isEmpty()) {
        finish(FetchResult::Outcome::Failed, refusal, false);
        return;
    }
    transfer.stop();
    startHop(target);
}

// Ends the request with its one result. The receiver may drop the request: nothing of it is touched
// after the signal.
void Fetch::Private::finish(FetchResult::Outcome outcome, const QString &cause, bool passing)
{
    transfer.stop();
    // What arrived goes to the sink, to be continued, unless the sink itself failed or the body may
    // still be a web page.
    QString unwrittenCause;
    if (keepBody && sniffed && !result.sinkFailed)
        writeOut(&unwrittenCause);
    FetchResult done = std::move(result);
    done.outcome = outcome;
    done.finalUrl = current;
    done.status = head().status();
    done.headers = head().fields();
    done.cause = cause;
    done.passing = outcome == FetchResult::Outcome::Failed && passing;
    done.bodyEnd = keepBody ? bodyStart + written : 0;
    start.clear();
    running = false;
    Q_EMIT q->finished(done);
}

Fetch::Fetch(Network &network, FetchRequest request, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(this, network, std::move(request)))
{}

Fetch::~Fetch() = default;

void Fetch::start()
{
    if (d->started)
        return;
    d->started = true;
    d->running = true;
    if (!isWebAddress(d->request.url)) {
        d->current = d->request.url;
        // Reported like any other end: later, from the event loop, never inside start().
        QTimer::singleShot(0, this, [this] {
            if (d->running)
                d->finish(FetchResult::Outcome::Failed,
                          messages::unsupportedAddress(d->request.url.toString()), false);
        });
        return;
    }
    d->startHop(d->request.url);
}

void Fetch::cancel()
{
    if (d->running)
        d->finish(FetchResult::Outcome::Cancelled);
}

bool Fetch::isRunning() const
{
    return d->running;
}

void Fetch::endBodyAt(qint64 end)
{
    if (!d->reachedEnd)
        d->bodyEnd = end;
}

} // namespace Net
