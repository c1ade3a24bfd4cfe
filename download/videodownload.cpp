#include "download/videodownload.h"

#include "disk/downloadfolder.h"
#include "disk/partfile.h"
#include "disk/spoolfile.h"
#include "download/downloadobserver.h"
#include "download/segmentedfetch.h"
#include "download/tokenpage.h"
#include "net/ratebudget.h"
#include "net/retrypolicy.h"
#include "resolve/videoservice.h"
#include "texts/messages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The parts of both programs take the extension of the service's videos.
QString partExtension()
{
    return u'.' + VideoService::videoExtension;
}

} // namespace

struct VideoDownload::Private
{
    enum class Target {
        Body,        // handed over in the result, spooled in the system's temporary folder, no part
        Destination, // placed at `destination`, the part beside it
        PartFolder,  // handed over in the result, the part in `partFolder`
        Sink,        // handed to `sink`, no part
    };

    Private(VideoDownload *owner, Network &network, QString service, QString videoId,
            VideoDownloadOptions options)
        : q(owner), network(network), service(std::move(service)), videoId(std::move(videoId)),
          options(std::move(options)),
          rate(this->options.bytesPerSecond > 0 ? std::make_shared<RateBudget>(this->options.bytesPerSecond)
                                                : nullptr),
          tokenPage(network)
    {
        tokenPage.setTimeout(this->options.timeout);
        tokenPage.setMinimumRate(this->options.minimumRate);
    }

    // Tells every observer, in the order they were added. The last may destroy the download from
    // ended(): nothing of it is touched after that.
    template <typename Report>
    void tellObservers(const Report &report) const
    {
        const QList<DownloadObserver *> all = observers;
        for (DownloadObserver *observer : all)
            report(*observer);
    }

    QString spoolFolder() const;
    // The floor is the body's: connections that share a rate each keep up their share of it.
    qint64 connectionFloor() const
    {
        return rate ? options.minimumRate / std::max(1, options.connections) : options.minimumRate;
    }
    bool keepsPart() const { return target == Target::Destination || target == Target::PartFolder; }
    void resolveToken(bool newTry);
    void onTokenPage(const TokenPageEnd &end);
    bool preparePart(QString *error);
    void startVideo(const QUrl &address);
    void onVideo(const FetchResult &video);
    // Further connections, once the video's first answer allows them.
    void startPieces(const FetchResult &answer);
    void onFirstPieceEnded(const FetchResult &answer);
    void onPiecesEnded(bool whole, const QString &cause, bool passing);
    void endPieces();
    void holdPieces();
    void save(const FetchResult &video);
    void retryOrFail(const QString &cause, bool passing,
                     std::optional<std::chrono::milliseconds> requestedPause);
    // Keeps what arrived as the part, telling so unless the caller tells it in its own words; the
    // bytes kept.
    qint64 keepPart(bool tell);
    void fail(const QString &cause);
    void finish(VideoDownloadResult result);

    VideoDownload *q;
    Network &network;
    const QString service;
    const QString videoId;
    const VideoDownloadOptions options;
    const std::shared_ptr<RateBudget> rate; // shared by every connection of the body; none without a limit
    Target target = Target::Body;
    QString destination;
    FolderPreparation prepareFolders;
    QString partFolder;
    BodySink sink;
    QList<DownloadObserver *> observers;
    TokenPage tokenPage;
    // The requests under way, each dropped once it has finished.
    std::unique_ptr<Fetch> video;
    std::unique_ptr<SegmentedFetch> pieces; // the further connections, while they fetch
    FetchResult firstAnswer;                // the first connection's, while the others go on
    struct PiecesEnd
    {
        bool whole;
        QString cause;
        bool passing;
    };
    std::optional<PiecesEnd> piecesEnd; // the further connections ended before the first
    QUrl videoAddress;                  // of the video's first request
    bool piecesFailed = false;          // a try on several connections failed: the next ones use one
    PartFile part;
    QTimer retryTimer;
    bool partOpened = false;
    bool running = false;
    bool resumeTold = false;
    bool startedOver = false; // the body started over from nothing in this try
    int attempt = 0;
    int httpStatus = 0;  // of the latest answer to the token page or the video
    int videoStatus = 0; // of the latest hop of the video's request
    qint64 received = 0; // of the video's body in the latest try, a continued part included
    qint64 written = 0;  // bytes handed to the sink, which cannot be taken back
    qint64 kept = 0;     // bytes left in the part for a later download
    qint64 total = -1;   // of the whole body, as the server announced it
    QList<VideoDownloadResult::Header> headers; // of the video's last answer
};

QString VideoDownload::Private::spoolFolder() const
{
    // Spooling beside the video's file lets the finished body be renamed into place, not copied.
    switch (target) {
    case Target::Destination:
        return QFileInfo(destination).path();
    case Target::PartFolder:
        return partFolder;
    case Target::Body:
    case Target::Sink:
        break;
    }
    return QDir::tempPath();
}

void VideoDownload::Private::resolveToken(bool newTry)
{
    if (newTry) {
        ++attempt;
        startedOver = false;
    }
    received = 0;
    tokenPage.load(VideoService::videoPageAddress(service, videoId));
}

void VideoDownload::Private::onTokenPage(const TokenPageEnd &end)
{
    const FetchResult &page = end.page;
    httpStatus = page.status;
    const std::optional<QString> &token = end.token;
    if (!token) {
        if (page.succeeded())
            fail(messages::noVideo());
        else
            retryOrFail(messages::noVideo(page.cause), page.passing,
                        retryAfterPause(page.header("Retry-After"), QDateTime::currentDateTimeUtc()));
        return;
    }
    startVideo(QUrl(VideoService::videoFileAddress(service, videoId, *token)));
}

// The folders, and the part kept for this video, at the first video request: after a start over the
// part is gone, and its lock still held.
bool VideoDownload::Private::preparePart(QString *error)
{
    if (partOpened || !keepsPart())
        return true;
    if (prepareFolders && !prepareFolders(error))
        return false;
    const QString folder = target == Target::Destination ? QFileInfo(destination).path() : partFolder;
    const QString path = partPathIn(folder, videoId);
    QString note;
    const PartFile::Options partOptions{.name = idForFileName(videoId) + partExtension() + u".part"_s,
                                        .continueKept = options.continueKept,
                                        .keep = options.keepPart,
                                        .longestAge = options.longestPartAge};
    partOpened = part.open(path, partOptions, &note, error);
    if (!note.isEmpty())
        tellObservers([&](DownloadObserver &o) { o.note(note); });
    return partOpened;
}

void VideoDownload::Private::startVideo(const QUrl &address)
{
    QString error;
    if (!preparePart(&error)) {
        finish({.outcome = VideoDownloadResult::Outcome::Failed,
                .cause = error,
                .foreignPart = part.foundForeignPart()});
        return;
    }
    FetchRequest request{.url = address,
                         .timeout = options.timeout,
                         .minimumRate = connectionFloor(),
                         .spoolFolder = spoolFolder(),
                         .refuseWebPage = true,
                         .rate = rate};
    if (target == Target::Sink) {
        request.spoolFolder.clear();
        request.bodySink = [this](QByteArrayView bytes, QString *error) {
            written += bytes.size();
            return sink(bytes, error);
        };
    } else if (keepsPart()) {
        request = part.continuing(std::move(request));
    }
    tellObservers(
        [&](DownloadObserver &o) { o.videoStarted(request.partial ? request.partial->size() : 0); });
    videoAddress = request.url;
    video = std::make_unique<Fetch>(network, std::move(request));
    connect(video.get(), &Fetch::answered, q, [this](const QUrl &url, int status) {
        videoStatus = status;
        tellObservers([&](DownloadObserver &o) { o.answered(url, status); });
    });
    if (options.connections > 1 && keepsPart() && !piecesFailed)
        connect(video.get(), &Fetch::bodyOpened, q,
                [this](const FetchResult &answer) { startPieces(answer); });
    connect(video.get(), &Fetch::progress, q, [this](qint64 bytes, qint64 whole) {
        if (pieces) {
            pieces->firstReached(bytes); // which tells the progress of all connections
            return;
        }
        received = bytes;
        // Said once, when the first bytes that continue what an earlier download kept have been taken.
        if (videoStatus == 206 && part.keptSize() > 0 && !resumeTold) {
            resumeTold = true;
            tellObservers([&](DownloadObserver &o) {
                o.remark(messages::resuming(videoId, part.keptSize(), part.keptTotal(), part.path()));
            });
        }
        tellObservers([&](DownloadObserver &o) { o.progress(bytes, whole); });
    });
    connect(video.get(), &Fetch::finished, q, [this](const FetchResult &result) { onVideo(result); });
    video->start();
}

void VideoDownload::Private::onVideo(const FetchResult &answer)
{
    video.release()->deleteLater();
    httpStatus = answer.status;
    headers = answer.headers;
    if (answer.expectedSize >= 0)
        total = answer.expectedSize;
    if (pieces) {
        onFirstPieceEnded(answer);
        return;
    }
    tellObservers([](DownloadObserver &o) { o.videoEnded(); });
    if (answer.outcome == FetchResult::Outcome::Cancelled) {
        part.hold(answer);
        return;
    }
    if (answer.succeeded()) {
        save(answer);
        return;
    }
    if (answer.range == RangeAnswer::Refused && !startedOver) {
        // The rest cannot be had as asked: the partial body goes, and the whole video is fetched once
        // more, from a fresh token, within the same try. Asked without a range, it cannot be refused
        // again.
        startedOver = true;
        part.drop();
        resolveToken(false);
        return;
    }
    part.hold(answer);
    // A disk that refuses the body: trying again would only fill it again.
    const QString diskFailure = answer.body ? answer.body->writeFailure() : QString();
    if (!diskFailure.isEmpty()) {
        const qint64 kept = keepPart(false);
        fail(messages::downloadFailed(messages::videoNotWritten(diskFailure, kept, part.path())));
        return;
    }
    retryOrFail(messages::downloadFailed(answer.cause), answer.passing,
                retryAfterPause(answer.header("Retry-After"), QDateTime::currentDateTimeUtc()));
}

void VideoDownload::Private::startPieces(const FetchResult &answer)
{
    if (!SegmentedFetch::allows(answer))
        return;
    // What the part holds beyond where this answer continues, when it continues one.
    const QList<PartInfo::Range> done =
        answer.range == RangeAnswer::Continued ? part.doneRanges() : QList<PartInfo::Range>{};
    PieceRequest base{.url = answer.finalUrl,
                      .origin = videoAddress,
                      .total = answer.expectedSize,
                      .etag = answer.header("ETag"),
                      .lastModified = answer.header("Last-Modified"),
                      .timeout = options.timeout,
                      .minimumRate = connectionFloor(),
                      .rate = rate};
    pieces =
        std::make_unique<SegmentedFetch>(network, std::move(base), answer.body, done, options.connections);
    video->endBodyAt(pieces->firstEnd());
    connect(pieces.get(), &SegmentedFetch::firstEndMoved, q, [this](qint64 end) {
        if (video)
            video->endBodyAt(end);
    });
    connect(pieces.get(), &SegmentedFetch::progress, q, [this](qint64 done, qint64 whole) {
        received = done;
        tellObservers([&](DownloadObserver &o) { o.progress(done, whole); });
    });
    connect(pieces.get(), &SegmentedFetch::note, q,
            [this](const QString &text) { tellObservers([&](DownloadObserver &o) { o.remark(text); }); });
    connect(pieces.get(), &SegmentedFetch::finished, q,
            [this](bool whole, const QString &cause, bool passing) { onPiecesEnded(whole, cause, passing); });
    pieces->start();
}

void VideoDownload::Private::onFirstPieceEnded(const FetchResult &answer)
{
    firstAnswer = answer;
    if (answer.outcome == FetchResult::Outcome::Cancelled) {
        holdPieces();
        return;
    }
    if (piecesEnd)
        endPieces();
    else
        pieces->firstEnded(answer.succeeded(), answer.cause);
}

// The further connections ended; once the first has too, so has the video.
void VideoDownload::Private::onPiecesEnded(bool whole, const QString &cause, bool passing)
{
    piecesEnd = PiecesEnd{whole, cause, passing};
    if (!video)
        endPieces();
}

void VideoDownload::Private::endPieces()
{
    const PiecesEnd end = *std::exchange(piecesEnd, std::nullopt);
    tellObservers([](DownloadObserver &o) { o.videoEnded(); });
    QString error;
    if (end.whole && firstAnswer.body && firstAnswer.body->finishWriting(&error)) {
        pieces.release()->deleteLater(); // its signal may be on the way here
        save(std::exchange(firstAnswer, {}));
        return;
    }
    holdPieces();
    piecesFailed = true;
    retryOrFail(messages::downloadFailed(error.isEmpty() ? end.cause : error), end.passing && error.isEmpty(),
                std::nullopt);
}

// Stops every connection, holding what they brought for the next try.
void VideoDownload::Private::holdPieces()
{
    if (!pieces)
        return;
    pieces->stop();
    part.holdPieces(firstAnswer, firstAnswer.body, pieces->done());
    pieces.release()->deleteLater(); // its signal may be on the way here
    piecesEnd.reset();
    firstAnswer = {};
}

void VideoDownload::Private::save(const FetchResult &answer)
{
    const qint64 size = answer.body ? answer.body->size() : written;
    if (size == 0 && !options.acceptEmptyBody) {
        fail(messages::downloadFailed(messages::emptyAnswer()));
        return;
    }
    VideoDownloadResult result{.outcome = VideoDownloadResult::Outcome::Saved, .size = size};
    if (target == Target::Destination) {
        QString error;
        QString path = destination;
        const SavePolicy::Placed placed = SavePolicy::place(*answer.body, &path, options.whenTaken, &error);
        if (placed == SavePolicy::Placed::Failed) {
            fail(error);
            return;
        }
        result.path = path;
        result.nameTaken = placed == SavePolicy::Placed::NameTaken; // by a file that appeared meanwhile
    } else if (target != Target::Sink) {
        result.body = answer.body;
    }
    part.saved();
    finish(std::move(result));
}

void VideoDownload::Private::retryOrFail(const QString &cause, bool passing,
                                         std::optional<std::chrono::milliseconds> requestedPause)
{
    if (!passing || attempt >= options.tries) {
        keepPart(true);
        fail(cause);
        return;
    }
    // What went to a sink cannot be taken back, nor sent again after it.
    if (written > 0) {
        fail(messages::failedAfterStandardOutput(cause, written));
        return;
    }
    const auto pause = requestedPause.value_or(retryPause(options.firstRetryPause, attempt));
    tellObservers([&](DownloadObserver &o) { o.retrying(messages::retrying(cause, pause)); });
    retryTimer.start(pause);
}

qint64 VideoDownload::Private::keepPart(bool tell)
{
    QString error;
    const bool keptAll = part.keep(&kept, &error);
    if (!tell)
        return kept;
    if (!keptAll)
        tellObservers([&](DownloadObserver &o) { o.note(error); });
    else if (kept > 0)
        tellObservers([&](DownloadObserver &o) { o.remark(messages::partKept(kept, part.path())); });
    return kept;
}

void VideoDownload::Private::fail(const QString &cause)
{
    finish({.outcome = VideoDownloadResult::Outcome::Failed, .cause = cause, .size = received});
}

void VideoDownload::Private::finish(VideoDownloadResult result)
{
    running = false;
    retryTimer.stop();
    result.httpStatus = httpStatus;
    result.total = total;
    result.headers = headers;
    if (kept > 0) {
        result.partPath = part.path();
        result.kept = kept;
    }
    tellObservers([&](DownloadObserver &o) { o.ended(result); });
}

VideoDownload::VideoDownload(Network &network, QString service, QString videoId, VideoDownloadOptions options,
                             QObject *parent)
    : QObject(parent),
      d(std::make_unique<Private>(this, network, std::move(service), std::move(videoId), std::move(options)))
{
    d->retryTimer.setSingleShot(true);
    connect(&d->retryTimer, &QTimer::timeout, this, [this] {
        if (d->running)
            d->resolveToken(true);
    });
    connect(&d->tokenPage, &TokenPage::answered, this, [this](const QUrl &url, int status) {
        d->tellObservers([&](DownloadObserver &o) { o.answered(url, status); });
    });
    connect(&d->tokenPage, &TokenPage::ended, this, [this](const TokenPageEnd &end) { d->onTokenPage(end); });
}

VideoDownload::~VideoDownload()
{
    d->observers.clear();
    interrupt();
}

void VideoDownload::setDestination(const QString &path, FolderPreparation prepare)
{
    d->target = Private::Target::Destination;
    d->destination = path;
    d->prepareFolders = std::move(prepare);
}

void VideoDownload::setPartFolder(const QString &folder)
{
    d->target = Private::Target::PartFolder;
    d->partFolder = folder;
}

void VideoDownload::setBodySink(BodySink sink)
{
    d->target = Private::Target::Sink;
    d->sink = std::move(sink);
}

void VideoDownload::addObserver(DownloadObserver &observer)
{
    d->observers.append(&observer);
}

QString VideoDownload::partPathIn(const QString &folder, const QString &videoId)
{
    return partPathFor(QDir(folder).filePath(idForFileName(videoId) + partExtension()));
}

QString VideoDownload::videoId() const
{
    return d->videoId;
}

void VideoDownload::start()
{
    if (d->running)
        return;
    d->running = true;
    d->resolveToken(true);
}

void VideoDownload::fetchVideo(const QUrl &videoAddress)
{
    if (d->running)
        return;
    d->running = true;
    d->attempt = 1;
    d->startedOver = false;
    d->startVideo(videoAddress);
}

void VideoDownload::interrupt()
{
    if (!d->running)
        return;
    d->retryTimer.stop();
    d->tokenPage.stop();
    if (d->video)
        d->video->cancel(); // onVideo() holds what arrived
    d->holdPieces();        // what the other connections brought
    d->keepPart(true);
    d->finish({.outcome = VideoDownloadResult::Outcome::Interrupted, .size = d->received});
}
