#include "net/fetch.h"

#include "net/network.h"
#include "net/private/answerhead.h"
#include "net/private/answerheaders.h"
#include "net/private/curlmulti.h"
#include "net/private/easyhandle.h"
#include "net/private/redirectrules.h"
#include "net/private/stallwatch.h"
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

namespace {

// curl 7.88's largest read buffer: a 1 GiB body arrives in fewer, larger writes.
constexpr long transferBufferSize = 512 * 1024;
// curl hands a body over 16 KiB at a time; written to the spool in pieces this large instead, a
// gigabyte costs 2,000 write calls rather than 65,000. A body that arrives slowly is written at least
// this often, and its last bytes at once, so that the spool on disk keeps up with the progress shown.
constexpr qsizetype spoolWriteSize = 512 * 1024;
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

struct Fetch::Private
{
    Private(Fetch *owner, Network &network, FetchRequest request)
        : q(owner), network(network), request(std::move(request)),
          stalls(this->request.timeout, this->request.minimumRate)
    {
        clock.start();
    }

    static size_t onHeader(char *data, size_t size, size_t count, void *self);
    static size_t onBody(char *data, size_t size, size_t count, void *self);

    bool rangeAsked() const { return request.partial && request.partial->size() > 0; }
    bool sendsValidator() const { return rangeAsked() && isSendableValidator(request.validator); }
    QList<QByteArray> headerValues(QByteArrayView name) const { return head.values(name); }

    void startHop(const QUrl &url);
    bool setUpHop(const QUrl &url);
    bool headersArrived();
    void watchStalls();
    void stalled();
    bool openBody();
    bool takePart();
    bool writeBody(const char *data, qint64 size);
    qint64 bodySize() const { return (result.body ? result.body->size() : sunk) + unwritten.size(); }
    bool writeOut(QString *cause);
    bool sniff(bool complete);
    bool failWithin(const QString &cause, bool passing);
    TransferState transferState() const;
    void hopEnded(CURLcode code);
    void followRedirection();
    void finish(FetchResult::Outcome outcome, const QString &cause = {}, bool passing = false);
    void resumeBody();
    void endHop();

    Fetch *q;
    Network &network;
    FetchRequest request;
    FetchResult result;
    EasyHandle easy;
    std::optional<RateBudget::Ticket> rateTicket; // while the hop reads under a rate
    HeaderList requestHeaders;
    char curlText[CURL_ERROR_SIZE] = {};
    // Whether the current hop still makes progress: looked at when its deadline comes, which each byte
    // pushes on without touching the timer.
    StallWatch stalls;
    QTimer stallCheck;
    QElapsedTimer clock;
    QUrl current;
    QUrl proxy; // of the current hop; empty for none
    int hops = 0;
    bool running = false;
    bool started = false;
    AnswerHead head; // of the current hop's answer, as its lines arrive
    // The head said all that is needed (a redirection, a failure, or a success nobody keeps): the
    // transfer was stopped there, which is no failure.
    bool stoppedAtHead = false;
    // Its body: kept (in `result.body`) for a 2xx answer when a spool folder was given.
    bool keepBody = false;
    qint64 received = 0;   // bytes of the current answer's body
    qint64 announced = -1; // bytes the current answer announced
    QByteArray start;      // the body's first bytes, while it may still turn out to be a web page
    QByteArray unwritten;  // bytes of the kept body not yet in the spool (or the sink)
    qint64 sunk = 0;       // bytes handed to the request's body sink
    QElapsedTimer sinceWritten;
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
    head = {};
    stoppedAtHead = false;
    keepBody = false;
    received = 0;
    announced = -1;
    causeWithin.clear();
    curlText[0] = '\0';
    if (!setUpHop(url) || !network.multi().add(easy.get(), [this](CURLcode code) { hopEnded(code); })) {
        // Reported like any other end: from the event loop, never inside start().
        QTimer::singleShot(0, q, [this] {
            if (running)
                finish(FetchResult::Outcome::Failed, messages::networkUnavailable(), false);
        });
        return;
    }
    stalls.restart(clock.elapsed());
    watchStalls();
}

void Fetch::Private::watchStalls()
{
    stallCheck.start(
        int(std::clamp<qint64>(stalls.deadline() - clock.elapsed(), 0, std::numeric_limits<int>::max())));
}

// The deadline came: unless more arrived since it was set, the hop has stalled.
void Fetch::Private::stalled()
{
    switch (stalls.verdict(clock.elapsed())) {
    case StallWatch::Verdict::Progressing:
        watchStalls();
        return;
    case StallWatch::Verdict::Idle: {
        const TransferFailure failure = describeTimeOut(request.timeout, transferState());
        finish(FetchResult::Outcome::Failed, failure.cause, failure.passing);
        return;
    }
    case StallWatch::Verdict::TooSlow:
        finish(FetchResult::Outcome::Failed, messages::tooSlow(request.minimumRate, request.timeout), true);
        return;
    }
}

bool Fetch::Private::setUpHop(const QUrl &url)
{
    easy.reset(curl_easy_init());
    requestHeaders.reset();
    if (!easy)
        return false;
    proxy = proxyFor(network.proxies(), url);
    if (request.rate)
        rateTicket.emplace(request.rate, [this] { resumeBody(); });
    const EasyRequest hop{.url = url,
                          .origin = request.url,
                          .proxy = proxy,
                          .range = rangeAsked() ? "bytes=" + QByteArray::number(request.partial->size()) + '-'
                                                : QByteArray(),
                          .validator = sendsValidator() ? request.validator : QByteArray(),
                          .largestRead = transferBufferSize,
                          .rate = request.rate.get(),
                          .onHeader = &Private::onHeader,
                          .onBody = &Private::onBody,
                          .receiver = this};
    return setUpEasy(easy.get(), requestHeaders, network, hop) &&
           curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, curlText) == CURLE_OK;
}

size_t Fetch::Private::onHeader(char *data, size_t size, size_t count, void *self)
{
    auto *d = static_cast<Private *>(self);
    // A header line alone, or an interim answer, is no progress: only the end of the final head is.
    if (!d->head.read(QByteArrayView(data, qsizetype(size * count))))
        return size * count;
    d->stalls.restart(d->clock.elapsed());
    return d->headersArrived() && !d->stoppedAtHead ? size * count : 0;
}

size_t Fetch::Private::onBody(char *data, size_t size, size_t count, void *self)
{
    auto *d = static_cast<Private *>(self);
    if (d->rateTicket && !d->rateTicket->admit(qint64(size * count)))
        return CURL_WRITEFUNC_PAUSE; // handed over again once the budget allows
    d->stalls.received(qint64(size * count), d->clock.elapsed());
    return d->writeBody(data, qint64(size * count)) ? size * count : 0;
}

// Decides, once the answer's head is in, whether and where its body is kept, or whether the transfer
// stops here. False once the request has failed.
bool Fetch::Private::headersArrived()
{
    Q_EMIT q->answered(current, head.status());
    if (!isSuccess(head.status())) {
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
    if (request.spoolFolder.isEmpty() && !request.bodySink) {
        stoppedAtHead = true; // the address reached is all there is to know
        return true;
    }
    if (request.refuseWebPage && isWebPageType(headerValues("Content-Type").value(0)))
        return failWithin(messages::webPageInsteadOfVideo(), false);
    if (!openBody())
        return false;
    if (result.body) {
        FetchResult opened;
        opened.finalUrl = current;
        opened.status = head.status();
        opened.headers = head.fields();
        opened.expectedSize = result.expectedSize;
        opened.range = result.range;
        opened.body = result.body;
        Q_EMIT q->bodyOpened(opened);
    }
    return true;
}

bool Fetch::Private::openBody()
{
    if (head.status() == 206)
        return takePart();
    if (request.bodySink) {
        keepBody = true;
        sinceWritten.start();
        return true;
    }
    QString cause;
    if (request.partial) {
        if (rangeAsked())
            result.range = RangeAnswer::Restarted;
        if (!request.partial->clear(&cause))
            return failWithin(cause, false);
        result.body = std::move(request.partial);
    } else {
        result.body = SpoolFile::create(request.spoolFolder, &cause);
        if (!result.body)
            return failWithin(cause, false);
    }
    keepBody = true;
    sinceWritten.start();
    return true;
}

// A 206 continues the partial body only when it is the part asked for, of the same whole and, when a
// validator went out, of the same version of the video.
bool Fetch::Private::takePart()
{
    if (!rangeAsked())
        return failWithin(messages::unaskedPart(), false);
    const std::optional<ContentRange> range = parseContentRange(headerValues("Content-Range").value(0));
    bool same = range && range->first == request.partial->size() && range->total == request.partialTotal &&
                request.partialTotal > 0;
    if (same && sendsValidator()) {
        const bool isTag = request.validator.startsWith('"');
        const QList<QByteArray> answered = headerValues(isTag ? "ETag" : "Last-Modified");
        same = isTag ? answered == QList<QByteArray>{request.validator}
                     : answered.isEmpty() || answered == QList<QByteArray>{request.validator};
    }
    if (!same) {
        result.range = RangeAnswer::Refused;
        return failWithin(messages::otherPart(), true);
    }
    result.range = RangeAnswer::Continued;
    result.expectedSize = range->total;
    result.body = std::move(request.partial);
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
    if (unwritten.capacity() < spoolWriteSize + CURL_MAX_WRITE_SIZE)
        unwritten.reserve(spoolWriteSize + CURL_MAX_WRITE_SIZE);
    unwritten.append(data, size);
    const bool whole = bodySize() == result.expectedSize;
    QString cause;
    // What a sink is handed cannot be taken back: nothing goes before the body is known to be no web page.
    const bool due =
        unwritten.size() >= spoolWriteSize || whole || sinceWritten.elapsed() >= longestUnwritten.count();
    if ((due || reachedEnd) && (sniffed || !request.bodySink) && !writeOut(&cause))
        return failWithin(cause, false);
    Q_EMIT q->progress(bodySize(), result.expectedSize);
    return !reachedEnd;
}

bool Fetch::Private::writeOut(QString *cause)
{
    if (unwritten.isEmpty())
        return true;
    const bool written = result.body ? result.body->append(unwritten.constData(), unwritten.size(), cause)
                                     : request.bodySink(unwritten, cause);
    if (!result.body)
        sunk += unwritten.size();
    unwritten.resize(0); // the capacity stays for the next piece
    sinceWritten.start();
    return written;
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
    TransferState state{.url = current,
                        .proxy = proxy,
                        .curlText = QString::fromLatin1(curlText).trimmed(),
                        .bodyReceived = keepBody ? bodySize() : received,
                        .bodyAnnounced = keepBody ? result.expectedSize : announced};
    return easy ? observedTransfer(easy.get(), std::move(state)) : state;
}

void Fetch::Private::hopEnded(CURLcode code)
{
    stallCheck.stop();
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
    if (isRedirection(head.status())) {
        followRedirection();
        return;
    }
    if (!isSuccess(head.status())) {
        const bool refusedRange = head.status() == 416 && rangeAsked();
        if (refusedRange)
            result.range = RangeAnswer::Refused;
        finish(FetchResult::Outcome::Failed,
               messages::httpStatus(head.status(), QString::fromLatin1(head.reason())),
               isPassingStatus(head.status()) || refusedRange);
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
    if (keepBody && result.expectedSize < 0 && head.endsAtClose() &&
        current.scheme().compare(u"https", Qt::CaseInsensitive) == 0) {
        finish(FetchResult::Outcome::Failed, messages::lengthlessBodyMayBeCut(), false);
        return;
    }
    QString cause;
    if (keepBody && (!writeOut(&cause) || (result.body && !result.body->finishWriting(&cause)))) {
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
               messages::redirectionWithoutTarget(head.status(), QString::fromLatin1(head.reason())), false);
        return;
    }
    const QUrl target = redirectionTarget(current, location);
    if (const QString refusal = redirectionRefusal(current, target, ++hops); !refusal.isEmpty()) {
        finish(FetchResult::Outcome::Failed, refusal, false);
        return;
    }
    endHop();
    startHop(target);
}

// Goes on with a body paused by the rate. curl hands the piece it held back over again at once; should
// that be refused, the hop ends as it would have ended within curl.
void Fetch::Private::resumeBody()
{
    CURL *handle = easy.get();
    const CURLcode code = resumePaused(handle);
    if (code == CURLE_OK)
        return;
    QTimer::singleShot(0, q, [this, handle, code] {
        if (easy.get() != handle)
            return;
        network.multi().remove(handle);
        hopEnded(code);
    });
}

void Fetch::Private::endHop()
{
    stallCheck.stop();
    rateTicket.reset();
    if (easy)
        network.multi().remove(easy.get());
    easy.reset();
    requestHeaders.reset();
}

// Ends the request with its one result. The receiver may drop the request: nothing of it is touched
// after the signal.
void Fetch::Private::finish(FetchResult::Outcome outcome, const QString &cause, bool passing)
{
    endHop();
    // What arrived goes to the spool, to be continued; should the disk refuse it, the body's size
    // still says what it holds. A sink is handed nothing more: the body failed.
    QString unwrittenCause;
    if (keepBody && result.body)
        writeOut(&unwrittenCause);
    FetchResult done = std::move(result);
    done.outcome = outcome;
    done.finalUrl = current;
    done.status = head.status();
    done.headers = head.fields();
    done.cause = cause;
    done.passing = outcome == FetchResult::Outcome::Failed && passing;
    if (!done.body && request.partial)
        done.body = std::move(request.partial);
    request.partial.reset();
    start.clear();
    running = false;
    Q_EMIT q->finished(done);
}

Fetch::Fetch(Network &network, FetchRequest request, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(this, network, std::move(request)))
{
    d->stallCheck.setSingleShot(true);
    d->stallCheck.setTimerType(Qt::PreciseTimer);
    connect(&d->stallCheck, &QTimer::timeout, this, [this] { d->stalled(); });
}

Fetch::~Fetch()
{
    d->endHop();
}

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
