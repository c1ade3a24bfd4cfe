#include "app/inet.h"

#include "transfer/fetch.h"
#include "transfer/messages.h"

#include <QDir>

#include <algorithm>

// What the spool hands out at most in one read.
static constexpr qint64 largestChunk = 1024 * 1024;

struct Inet::Private
{
    explicit Private(Network &network) : network(network) {}

    Network &network;
    std::unique_ptr<Fetch> request; // the one under way
    QString url;
    QString spoolFolder = QDir::tempPath();
    std::chrono::milliseconds timeout = defaultTransferTimeout;
    FetchResult result;
    QString error;
    quint64 gets = 0; // Gets started or quit, so that a late completion of an earlier one is not told
};

Inet::Inet(Network &network, QObject *parent) : QObject(parent), d(std::make_unique<Private>(network)) {}

Inet::~Inet() = default;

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
        d->result = FetchResult{};
        d->error.clear();
        ++d->gets;
        const QUrl address(d->url);
        if (!isWebAddress(address)) {
            d->error = messages::unsupportedAddress(d->url);
            return false;
        }
        d->request = std::make_unique<Fetch>(d->network, FetchRequest{.url = address,
                                                                      .timeout = d->timeout,
                                                                      .spoolFolder = d->spoolFolder,
                                                                      .refuseWebPage = true});
        connect(d->request.get(), &Fetch::progress, this, &Inet::progress);
        connect(d->request.get(), &Fetch::finished, this, [this](const FetchResult &result) {
            d->request.release()->deleteLater();
            short state = icResponseCompleted;
            if (result.succeeded())
                d->result = result;
            else {
                d->error = result.cause; // nothing of a failed body stays behind
                state = icError;
            }
            // Told once the request has let go of its result: the spool goes as soon as the last of
            // the body is read out, before the handler goes on, only while nothing else holds it.
            QMetaObject::invokeMethod(
                this,
                [this, state, get = d->gets] {
                    if (get == d->gets)
                        Q_EMIT StateChanged(state);
                },
                Qt::QueuedConnection);
        });
        d->request->start();
        return true;
    }
    if (operation.compare(u"QUIT", Qt::CaseInsensitive) == 0) {
        // Dropping the request closes its connection and removes its spool file; a completion not yet
        // told is not told.
        d->request.reset();
        d->result = FetchResult{};
        ++d->gets;
        return true;
    }
    return false;
}

QString Inet::GetHeader(const QString &name) const
{
    return QString::fromLatin1(d->result.header(name.toLatin1()));
}

qint64 Inet::bodySize() const
{
    return d->result.body ? d->result.body->size() : 0;
}

QByteArray Inet::GetChunk(qint64 size)
{
    if (!d->result.body || size <= 0)
        return {};
    size = std::min(size, largestChunk);
    QByteArray chunk = d->result.body->read(size);
    // A chunk short of its size is the body's end: the spool goes now, not at an empty read that a
    // copy stopping at a short chunk never makes, so it is never on disk beside the saved video.
    if (chunk.size() < size) {
        if (!d->result.body->readError().isEmpty())
            d->error = d->result.body->readError();
        d->result.body.reset();
    }
    return chunk;
}

QString Inet::errorDescription() const
{
    return d->error;
}

bool Inet::isBusy() const
{
    return d->request != nullptr;
}

void Inet::setSpoolFolder(const QString &folder)
{
    d->spoolFolder = folder;
}

void Inet::setTimeout(std::chrono::milliseconds timeout)
{
    d->timeout = timeout;
}
