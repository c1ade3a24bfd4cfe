#include "app/inet.h"

#include "disk/spoolfile.h"
#include "download/downloadobserver.h"
#include "download/videodownload.h"
#include "net/fetch.h"
#include "net/webaddress.h"
#include "texts/messages.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// What the body's file hands out at most in one read.
constexpr qint64 largestChunk = 1024 * 1024;
// A part left longer than this is started over: the service's file may well have changed meanwhile,
// and a week-old part is more likely forgotten than waited for.
constexpr std::chrono::days longestKeptPartAge{7};

} // namespace

// What the download core tells the transfer control: the progress, passed on, and the end of a Get.
struct Inet::Private final : Download::DownloadObserver
{
    Private(Inet *owner, Net::Network &network, QString service, VideoIdSource videoId)
        : q(owner), network(network), service(std::move(service)), videoId(std::move(videoId))
    {}

    void progress(qint64 received, qint64 total) override { Q_EMIT q->progress(received, total); }
    void ended(const Download::VideoDownloadResult &result) override;

    Inet *q;
    Net::Network &network;
    const QString service;
    const VideoIdSource videoId;
    std::unique_ptr<Download::VideoDownload> download; // the latest, until its end has been told
    bool running = false;
    QString url;
    QString partFolder = QDir::tempPath();
    std::chrono::milliseconds timeout = Download::defaultTransferTimeout;
    int connections = 1;
    Download::VideoDownloadResult result;
    QString error;
    quint64 gets = 0; // Gets started or quit, so that a late completion of an earlier one is not told
};

void Inet::Private::ended(const Download::VideoDownloadResult &result)
{
    running = false;
    if (result.outcome == Download::VideoDownloadResult::Outcome::Interrupted)
        return; // by QUIT, which tells nothing
    short state = icResponseCompleted;
    if (result.succeeded())
        this->result = result;
    else {
        error = result.cause;
        state = icError;
    }
    // Told once the download has let go of its part (its lock and details) and of everything but the
    // body held here: the body's file goes as soon as the last of it is read out, before the handler
    // goes on.
    QMetaObject::invokeMethod(
        q,
        [this, state, get = gets] {
            if (get != gets)
                return;
            download.reset();
            Q_EMIT q->StateChanged(state);
        },
        Qt::QueuedConnection);
}

Inet::Inet(Net::Network &network, QString service, VideoIdSource videoId, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(this, network, std::move(service), std::move(videoId)))
{}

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
        d->download.reset();
        d->result = Download::VideoDownloadResult{};
        d->error.clear();
        ++d->gets;
        const QUrl address(d->url);
        if (!Net::isWebAddress(address)) {
            d->error = messages::downloadFailed(messages::unsupportedAddress(d->url));
            return false;
        }
        d->download = std::make_unique<Download::VideoDownload>(
            d->network, d->service, d->videoId(),
            Download::VideoDownloadOptions{.timeout = d->timeout,
                                           .connections = d->connections,
                                           .continueKept = true,
                                           .keepPart = true,
                                           .acceptEmptyBody = true,
                                           .longestPartAge = longestKeptPartAge});
        d->download->setPartFolder(d->partFolder);
        d->download->addObserver(*d);
        d->running = true;
        d->download->fetchVideo(address);
        return true;
    }
    if (operation.compare(u"QUIT", Qt::CaseInsensitive) == 0) {
        // The download keeps what arrived as the part and closes its connection; a completion not yet
        // told is not told.
        if (d->download)
            d->download->interrupt();
        d->download.reset();
        d->running = false;
        d->result = Download::VideoDownloadResult{};
        ++d->gets;
        return true;
    }
    return false;
}

QString Inet::GetHeader(const QString &name) const
{
    // The whole body's size, not that of a last answer that continued a part.
    if (name.compare(u"Content-Length", Qt::CaseInsensitive) == 0 && d->result.total >= 0)
        return QString::number(d->result.total);
    const QByteArray wanted = name.toLatin1();
    for (const auto &[headerName, value] : d->result.headers) {
        if (QByteArrayView(headerName).compare(wanted, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(value);
    }
    return {};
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
    // A chunk short of its size is the body's end: its file goes now, not at an empty read that a
    // copy stopping at a short chunk never makes, so it is never on disk beside the saved video.
    if (chunk.size() < size) {
        if (!d->result.body->readError().isEmpty())
            d->error = messages::downloadFailed(d->result.body->readError());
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
    return d->running;
}

void Inet::setPartFolder(const QString &folder)
{
    d->partFolder = folder;
}

void Inet::setTimeout(std::chrono::milliseconds timeout)
{
    d->timeout = timeout;
}

void Inet::setConnections(int connections)
{
    d->connections = connections;
}
