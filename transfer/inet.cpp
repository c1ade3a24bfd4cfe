#include "inet.h"

#include "guardedrequest.h"
#include "spoolfile.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Caps what the reply keeps in memory and is the size of each read from it: without the cap Qt
// buffers the whole body when it arrives faster than it is written.
constexpr qint64 transferBufferSize = 1024 * 1024;

// Qt's HTTP layer allocates a fresh block of up to several MiB for every piece of a body. With
// glibc's sliding thresholds most of them are mapped, or trimmed from the heap, on release and
// faulted in anew: some 40,000 page faults per GiB, which made a download 1.5 times slower than
// curl. Fixed thresholds keep that memory in the heap for the next piece; glibc's own upper
// limits (32 MiB for mapping, twice that for trimming) bound what is held back.
void keepTransferBlocksInHeap()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

// QDir::tempPath() is empty when TMPDIR names no folder, which would put the spool in the working
// directory, wherever that is; the folder as given keeps the spool out of it and names it in the failure.
QString temporaryFolder()
{
    const QString configured = qEnvironmentVariable("TMPDIR");
    return configured.isEmpty() ? QDir::tempPath() : QDir::cleanPath(configured);
}

bool isSuccess(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

// The Content-Length the server announced, -1 when it sent none.
qint64 announcedLength(const QNetworkReply &reply)
{
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

// RFC 9112 6.3: a Content-Length that is not a number, or several that differ, leave the end of the
// body unknown, and the response must be dropped. Qt would read such a body up to the end of the
// connection, which proves nothing about whether it is whole. Empty when the framing is sound.
QString invalidLengthCause(const QNetworkReply &reply)
{
    if (!reply.hasRawHeader("Content-Length") || reply.hasRawHeader("Transfer-Encoding"))
        return {};
    const QByteArray value = reply.rawHeader("Content-Length"); // repeated fields joined by ", "
    QByteArray first;
    for (const QByteArray &part : value.split(',')) {
        const QByteArray number = part.trimmed();
        const bool digits = !number.isEmpty() && std::all_of(number.begin(), number.end(),
                                                             [](char c) { return c >= '0' && c <= '9'; });
        if (!digits || (!first.isEmpty() && number != first))
            return QStringLiteral("The server sent an invalid Content-Length: %1")
                .arg(QString::fromLatin1(value));
        first = number;
    }
    return {};
}

} // namespace

struct Inet::Private
{
    struct Failure
    {
        QString cause;
        bool passing = false;
    };

    explicit Private(Inet *owner) : q(owner) {}

    void start(const QUrl &url);
    void stop();
    bool spoolAvailableData();
    void finish();
    Failure failureOf(const QNetworkReply &finished) const;
    void fail(const Failure &failure);

    Inet *q;
    QNetworkAccessManager manager;
    QString url;
    QString spoolDirectory = temporaryFolder();
    std::chrono::milliseconds timeout = defaultTransferTimeout;
    ReplyHandle reply;
    std::unique_ptr<SpoolFile> spool;
    bool bodyComplete = false;
    QList<QNetworkReply::RawHeaderPair> headers;
    QString error;
    bool errorIsPassing = false;
    QByteArray transferBuffer;
};

void Inet::Private::start(const QUrl &address)
{
    reply.reset(manager.get(guardedRequest(address, timeout)));
    reply->setReadBufferSize(transferBufferSize);
    connect(reply.get(), &QNetworkReply::readyRead, q, [this] {
        if (spoolAvailableData())
            Q_EMIT q->progress(spool->size(), announcedLength(*reply));
    });
    connect(reply.get(), &QNetworkReply::finished, q, [this] { finish(); });
}

// Without signals first: an aborted reply reports finished at once, which is no failure to tell.
void Inet::Private::stop()
{
    if (!reply)
        return;
    QObject::disconnect(reply.get(), nullptr, q, nullptr);
    reply->abort();
    reply.reset();
}

// Moves what the reply holds into the spool, one write per read. False once the request has failed.
bool Inet::Private::spoolAvailableData()
{
    if (transferBuffer.isEmpty())
        transferBuffer.resize(transferBufferSize);
    // An error page is never taken for the video: drain it, it ends in icError.
    const bool keep = isSuccess(*reply);
    if (keep && !spool) {
        if (const QString invalid = invalidLengthCause(*reply); !invalid.isEmpty()) {
            fail({invalid});
            return false;
        }
        QString cause;
        spool = SpoolFile::create(spoolDirectory, &cause);
        if (!spool) {
            fail({cause});
            return false;
        }
    }
    qint64 count;
    while ((count = reply->read(transferBuffer.data(), transferBufferSize)) > 0) {
        QString cause;
        if (keep && !spool->append(transferBuffer.constData(), count, &cause)) {
            fail({cause});
            return false;
        }
    }
    return keep;
}

void Inet::Private::finish()
{
    if (reply->bytesAvailable() > 0 && isSuccess(*reply) && !spoolAvailableData())
        return;
    const Failure failure = failureOf(*reply);
    if (!failure.cause.isEmpty()) {
        fail(failure);
        return;
    }
    QString cause;
    if (!spool)
        spool = SpoolFile::create(spoolDirectory, &cause); // an empty body still makes a file
    if (!spool || !spool->finishWriting(&cause)) {
        fail({cause});
        return;
    }
    headers = reply->rawHeaderPairs();
    reply.reset();
    bodyComplete = true;
    Q_EMIT q->StateChanged(icResponseCompleted);
}

Inet::Private::Failure Inet::Private::failureOf(const QNetworkReply &finished) const
{
    if (const QString invalid = invalidLengthCause(finished); isSuccess(finished) && !invalid.isEmpty())
        return {invalid};
    const bool timedOut = endedByTimeout(finished);
    const qint64 expected = announcedLength(finished);
    const qint64 received = spool ? spool->size() : 0;
    // Qt 6.4 reports a body cut short as RemoteHostClosedError; counting the bytes also catches a Qt
    // that reports nothing.
    const bool closedEarly = finished.error() == QNetworkReply::NoError ||
                             finished.error() == QNetworkReply::RemoteHostClosedError;
    if (!timedOut && isSuccess(finished) && closedEarly && received < expected)
        return {
            QStringLiteral("The server closed the connection before the whole video arrived (%1 of %2 bytes)")
                .arg(received)
                .arg(expected),
            true};
    return {describeFailure(finished, timeout, timedOut), isPassingFailure(finished, timedOut)};
}

// Leaves nothing behind but the cause; the last thing a handler does, as the slot may start anew.
void Inet::Private::fail(const Failure &failure)
{
    stop();
    spool.reset();
    error = failure.cause;
    errorIsPassing = failure.passing;
    Q_EMIT q->StateChanged(icError);
}

Inet::Inet(QObject *parent) : QObject(parent), d(std::make_unique<Private>(this))
{
    keepTransferBlocksInHeap();
}

Inet::~Inet()
{
    d->stop();
}

void Inet::setURL(const QString &url)
{
    d->url = url;
}

QString Inet::URL() const
{
    return d->url;
}

bool Inet::Execute(const QString &operation)
{
    if (operation.compare(u"Get", Qt::CaseInsensitive) == 0) {
        if (isBusy())
            return false;
        d->spool.reset();
        d->bodyComplete = false;
        d->headers.clear();
        d->error.clear();
        d->errorIsPassing = false;
        const QUrl address(d->url);
        if (!isWebAddress(address)) {
            d->error = QStringLiteral("Unsupported address: %1").arg(d->url);
            return false;
        }
        d->start(address);
        return true;
    }
    if (operation.compare(u"QUIT", Qt::CaseInsensitive) == 0) {
        d->stop();
        d->spool.reset();
        d->bodyComplete = false;
        d->manager.clearConnectionCache();
        return true;
    }
    return false;
}

QString Inet::GetHeader(const QString &name) const
{
    const QByteArray wanted = name.toLatin1();
    for (const auto &[headerName, value] : d->headers) {
        if (headerName.compare(wanted, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(value);
    }
    return {};
}

QByteArray Inet::GetChunk(qint64 size)
{
    if (!d->bodyComplete || !d->spool || size <= 0)
        return {};
    QByteArray chunk = d->spool->read(size);
    if (chunk.isEmpty()) {
        if (!d->spool->readError().isEmpty())
            d->error = d->spool->readError();
        d->spool.reset();
    }
    return chunk;
}

bool Inet::takeBody(const QString &path, QString *error)
{
    if (!d->bodyComplete || !d->spool) {
        *error = QStringLiteral("No video has arrived to be saved");
        return false;
    }
    if (!d->spool->moveTo(path, error))
        return false;
    d->spool.reset();
    return true;
}

QString Inet::errorDescription() const
{
    return d->error;
}

bool Inet::lastFailureIsPassing() const
{
    return d->errorIsPassing;
}

bool Inet::isBusy() const
{
    return d->reply != nullptr;
}

void Inet::setSpoolDirectory(const QString &directory)
{
    d->spoolDirectory = directory;
}

void Inet::setTimeout(std::chrono::milliseconds timeout)
{
    d->timeout = timeout;
}
