/*
 * Offers a small operation-based interface over one Fetch at a time. setURL() and the setters
 * prepare a request, and Execute("Get") starts it. StateChanged then reports either an error,
 * readable through errorDescription(), or a completed answer. After completion, GetHeader() and
 * GetChunk() read the kept result, and Execute("QUIT") drops both the request and the result.
 * isBusy() is true from a successful "Get" until the request's end has been handled.
 */
#include "transfer/inet.h"

#include "transfer/fetch.h"
#include "transfer/messages.h"

#include <QDir>

struct Inet::Private
{
    explicit Private(Network &network) : network(network) {}

    Network &network;
    // Non-null exactly while a request runs; isBusy() and the refusal of a second "Get" rest on
    // this.
    std::unique_ptr<Fetch> request; // the one under way
    QString url;
    QString spoolFolder = QDir::tempPath();
    std::chrono::milliseconds timeout = defaultTransferTimeout;
    FetchResult result;
    QString error;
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
    // Operation names are compared without case, so "get" and "GET" act alike; any unknown name
    // returns false and changes nothing.
    if (operation.compare(u"Get", Qt::CaseInsensitive) == 0) {
        if (isBusy())
            return false;
        // The previous result and error are cleared before validation, so a refused address also
        // leaves no old body or header readable.
        d->result = FetchResult{};
        d->error.clear();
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
            // The request is released rather than reset so that the sender is deleted only after
            // its signal returns; d->request becomes null at once, so isBusy() is already false
            // when StateChanged is emitted.
            d->request.release()->deleteLater();
            if (!result.succeeded()) {
                d->error = result.cause; // nothing of a failed body stays behind
                Q_EMIT StateChanged(icError);
                return;
            }
            d->result = result;
            Q_EMIT StateChanged(icResponseCompleted);
        });
        d->request->start();
        return true;
    }
    if (operation.compare(u"QUIT", Qt::CaseInsensitive) == 0) {
        // Dropping the request closes its connection and removes its spool file.
        d->request.reset();
        d->result = FetchResult{};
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
    // An empty chunk ends the body. The read error, if there is one, becomes the error
    // description, and the body is dropped. After that, bodySize() reports 0 and later calls
    // return nothing.
    QByteArray chunk = d->result.body->read(size);
    if (chunk.isEmpty()) {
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
