#include "download/videodownload.h"

#include "disk/downloadfolder.h"
#include "disk/partfile.h"
#include "disk/spoolfile.h"
#include "download/downloadobserver.h"
#include "download/segmentedfetch.h"
#include "download/tokenpage.h"
#include "net/bodysink.h"
#include "net/ratebudget.h"
#include "net/retrypolicy.h"
#include "resolve/videoservice.h"
#include "texts/messages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace Download {

using namespace Qt::StringLiterals;

namespace {

// The parts of both programs take the extension of the service's videos.
QString partExtension()
{
    return u'.' + Resolve::VideoService::videoExtension;
}

// The part takes the body: every request and connection writes into it.
class PartSink final : public Net::BodySink
{
public:
    explicit PartSink(Disk::PartFile &part) : m_part(part) {}
    bool write(qint64 offset, QByteArrayView bytes, QString *error) override
    {
        return m_part.write(offset, bytes, error);
    }
    bool startOver(QString *error) override { return m_part.startOver(error); }

private:
    Disk::PartFile &m_part;
};

// A hidden spool takes the body, for a download that keeps no part.
class SpoolSink final : public Net::BodySink
{
public:
    explicit SpoolSink(std::unique_ptr<Disk::SpoolFile> &spool) : m_spool(spool) {}
    bool write(qint64 offset, QByteArrayView bytes, QString *error) override
    {
        if (!m_spool->writeAt(offset, bytes.data(), bytes.size(), error))
            return false;
        m_spool->markWritten(offset + bytes.size());
        return true;
    }
    bool startOver(QString *error) override { return m_spool->clear(error); }

private:
    std::unique_ptr<Disk::SpoolFile> &m_spool;
};

} // namespace

struct VideoDownload::Private
{
    enum class Target {
        Body,        // handed over in the result, spooled in the system's temporary folder, no part
        Destination, // placed at `destination`, the part beside it
        PartFolder,  // handed over in the result, the part in `partFolder`
        Sink,        // handed to `sink`, no part
    };

    Private(VideoDownload *owner, Net::Network &network, QString service, QString videoId,
            VideoDownloadOptions options)
        : q(owner), network(network), service(std::move(service)), videoId(std::move(videoId)),
          options(std::move(options)),
          rate(this->options.bytesPerSecond > 0
                   ? std::make_shared<Net::RateBudget>(this->options.bytesPerSecond)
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

    // The floor is the body's: connections that share a rate each keep up their share of it.
    qint64 connectionFloor() const
    {
        return rate ? options.minimumRate / std::max(1, options.connections) : options.minimumRate;
    }
    bool keepsPart() const { return target == Target::Destination || target == Target::PartFolder; }
    void resolveToken(bool newTry);
    void onTokenPage(const TokenPageEnd &end);
    bool preparePart(QString *error);
    // Where the body goes in this try: the part, a fresh spool, or the caller's sink.
    bool prepareSink(QString *error);
    // Whether the answer continues a part whose later ranges are held: the first connection stops at
    // the first of them, and the others are fetched after it, gap by gap.
    bool leavesGaps(const Net::FetchResult &answer) const;
    void bodyOpened(const Net::FetchResult &answer);
    qint64 bodySize() const;
    void startVideo(const QUrl &address);
    void onVideo(const Net::FetchResult &video);
    // Further connections, once the video's first answer allows them: at most `connections`, the
    // first one included.
    void startPieces(const Net::FetchResult &answer, int connections);
    void onFirstPieceEnded(const Net::FetchResult &answer);
    void onPiecesEnded(bool whole, const QString &cause, bool passing);
    void endPieces();
    void holdPieces();
    void save();
    void retryOrFail(const QString &cause, bool passing,
                     std::optional<std::chrono::milliseconds> requestedPause);
    // Keeps what arrived as the part, telling so unless the caller tells it in its own words; the
    // bytes kept.
    qint64 keepPart(bool tell);
    void fail(const QString &cause);
    void finish(VideoDownloadResult result);

    VideoDownload *q;
    Net::Network &network;
    const QString service;
    const QString videoId;
    const VideoDownloadOptions options;
    const std::shared_ptr<Net::RateBudget>
        rate; // shared by every connection of the body; none without a limit
    Target target = Target::Body;
    QString destination;
    FolderPreparation prepareFolders;
    QString partFolder;
    BodySink sink;
    QList<DownloadObserver *> observers;
    TokenPage tokenPage;
    std::unique_ptr<Net::BodySink> bodySink; // what the requests write into
    std::unique_ptr<Disk::SpoolFile> spool;  // the body of a download that keeps no part
    // The requests under way, each dropped once it has finished.
    std::unique_ptr<Net::Fetch> video;
    std::unique_ptr<SegmentedFetch> pieces; // the further connections, while they fetch
    Net::FetchResult firstAnswer;           // the first connection's end, while the others go on
    struct PiecesEnd
    {
        bool whole;
        QString cause;
        bool passing;
    };
    std::optional<PiecesEnd> piecesEnd; // the further connections ended before the first
    QUrl videoAddress;                  // of the video's first request
    bool piecesFailed = false;          // a try on several connections failed: the next ones use one
    Disk::PartFile part;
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

void VideoDownload::Private::resolveToken(bool newTry)
{
    if (newTry) {
        ++attempt;
        startedOver = false;
    }
    received = 0;
    tokenPage.load(Resolve::VideoService::videoPageAddress(service, videoId));
}

void VideoDownload::Private::onTokenPage(const TokenPageEnd &end)
{
    const Net::FetchResult &page = end.page;
    httpStatus = page.status;
    const std::optional<QString> &token = end.token;
    if (!token) {
        if (page.succeeded())
            fail(messages::noVideo());
        else
            retryOrFail(messages::noVideo(page.cause), page.passing,
                        Net::retryAfterPause(page.header("Retry-After"), QDateTime::currentDateTimeUtc()));
        return;
    }
    startVideo(QUrl(Resolve::VideoService::videoFileAddress(service, videoId, *token)));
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
    const Disk::PartFile::Options partOptions{.name =
                                                  Disk::idForFileName(videoId) + partExtension() + u".part"_s,
                                              .continueKept = options.continueKept,
                                              .keep = options.keepPart,
                                              .longestAge = options.longestPartAge};
    partOpened = part.open(path, partOptions, &note, error);
    if (!note.isEmpty())
        tellObservers([&](DownloadObserver &o) { o.note(note); });
    return partOpened;
}

bool VideoDownload::Private::prepareSink(QString *error)
{
    switch (target) {
    case Target::Destination:
    case Target::PartFolder:
        if (!bodySink)
            bodySink = std::make_unique<PartSink>(part);
        return true;
    case Target::Sink:
        if (!bodySink)
            bodySink = std::make_unique<Net::StreamSink>([this](QByteArrayView bytes, QString *cause) {
                written += bytes.size();
                return sink(bytes, cause);
            });
        return true;
    case Target::Body:
        // Each try starts over: nothing of a spool is continued.
        spool = Disk::SpoolFile::create(QDir::tempPath(), error);
        bodySink = std::make_unique<SpoolSink>(spool);
        return spool != nullptr;
    }
    return false;
}

void VideoDownload::Private::startVideo(const QUrl &address)
{
    QString error;
    if (!preparePart(&error) || !prepareSink(&error)) {
        finish({.outcome = VideoDownloadResult::Outcome::Failed,
                .cause = error,
                .foreignPart = part.foundForeignPart()});
        return;
    }
    Net::FetchRequest request{.url = address,
                              .timeout = options.timeout,
                              .minimumRate = connectionFloor(),
                              .sink = bodySink.get(),
                              .refuseWebPage = true,
                              .rate = rate};
    // What the part holds is continued from its first missing byte, up to the next range it holds.
    const Disk::PartFile::Range gap = keepsPart() ? part.firstGap() : Disk::PartFile::Range{0, -1};
    if (gap.first > 0)
        request.resume = {.from = gap.first, .validator = part.validator(), .total = part.total()};
    tellObservers([&](DownloadObserver &o) { o.videoStarted(keepsPart() ? part.heldBytes() : 0); });
    videoAddress = request.url;
    video = std::make_unique<Net::Fetch>(network, std::move(request));
    if (gap.first > 0 && gap.second < part.total())
        video->endBodyAt(gap.second);
    connect(video.get(), &Net::Fetch::answered, q, [this](const QUrl &url, int status) {
        videoStatus = status;
        tellObservers([&](DownloadObserver &o) { o.answered(url, status); });
    });
    connect(video.get(), &Net::Fetch::bodyOpened, q,
            [this](const Net::FetchResult &answer) { bodyOpened(answer); });
    connect(video.get(), &Net::Fetch::progress, q, [this](qint64 bytes, qint64 whole) {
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
    connect(video.get(), &Net::Fetch::finished, q,
            [this](const Net::FetchResult &result) { onVideo(result); });
    video->start();
}

bool VideoDownload::Private::leavesGaps(const Net::FetchResult &answer) const
{
    return answer.range == Net::RangeAnswer::Continued && part.firstGap().second < part.total();
}

void VideoDownload::Private::bodyOpened(const Net::FetchResult &answer)
{
    if (!keepsPart())
        return;
    if (answer.range != Net::RangeAnswer::Continued)
        part.begin(answer.expectedSize, answer.header("ETag"), answer.header("Last-Modified"));
    // The gaps after the first are fetched on one connection at least, even after several failed.
    if (leavesGaps(answer))
        startPieces(answer, piecesFailed ? 1 : options.connections);
    else if (!piecesFailed && options.connections > 1)
        startPieces(answer, options.connections);
}

qint64 VideoDownload::Private::bodySize() const
{
    switch (target) {
    case Target::Destination:
    case Target::PartFolder:
        return part.heldBytes();
    case Target::Body:
        return spool ? spool->size() : 0;
    case Target::Sink:
        break;
    }
    return written;
}

void VideoDownload::Private::onVideo(const Net::FetchResult &answer)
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
    if (answer.outcome == Net::FetchResult::Outcome::Cancelled)
        return; // the part holds what arrived
    if (answer.succeeded()) {
        // The range ended where the part holds the next one, and no further connection was allowed
        // to fetch what follows (an answer without validators): the next gap is asked for at once,
        // with a fresh token, as a token serves one request. Each round holds more, so it ends.
        if (keepsPart() && part.total() > 0 && part.heldBytes() < part.total()) {
            resolveToken(false);
            return;
        }
        save();
        return;
    }
    if (answer.range == Net::RangeAnswer::Refused && !startedOver) {
        // The rest cannot be had as asked: the part is emptied, and the whole video is fetched once
        // more, from a fresh token, within the same try. Asked without a range, it cannot be refused
        // again.
        startedOver = true;
        part.drop();
        resolveToken(false);
        return;
    }
    // A disk that refuses the body: trying again would only fill it again.
    if (answer.sinkFailed && target != Target::Sink) {
        const QString diskFailure = keepsPart() ? part.writeFailure() : spool->writeFailure();
        const qint64 kept = keepPart(false);
        fail(messages::downloadFailed(messages::videoNotWritten(diskFailure, kept, part.path())));
        return;
    }
    retryOrFail(messages::downloadFailed(answer.cause), answer.passing,
                Net::retryAfterPause(answer.header("Retry-After"), QDateTime::currentDateTimeUtc()));
}

void VideoDownload::Private::startPieces(const Net::FetchResult &answer, int connections)
{
    if (!SegmentedFetch::allows(answer))
        return;
    // What the part holds, when this answer continues it.
    const QList<Disk::PartInfo::Range> done =
        answer.range == Net::RangeAnswer::Continued ? part.doneRanges() : QList<Disk::PartInfo::Range>{};
    Net::PieceRequest base{.url = answer.finalUrl,
                           .origin = videoAddress,
                           .total = answer.expectedSize,
                           .etag = answer.header("ETag"),
                           .lastModified = answer.header("Last-Modified"),
                           .timeout = options.timeout,
                           .minimumRate = connectionFloor(),
                           .rate = rate};
    pieces = std::make_unique<SegmentedFetch>(network, std::move(base), *bodySink, done, connections);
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

void VideoDownload::Private::onFirstPieceEnded(const Net::FetchResult &answer)
{
    firstAnswer = answer;
    if (answer.outcome == Net::FetchResult::Outcome::Cancelled) {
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
    if (end.whole) {
        pieces.release()->deleteLater(); // its signal may be on the way here
        firstAnswer = {};
        save();
        return;
    }
    holdPieces();
    piecesFailed = true;
    retryOrFail(messages::downloadFailed(end.cause), end.passing, std::nullopt);
}

// Stops every connection; what they brought is in the part for the next try.
void VideoDownload::Private::holdPieces()
{
    if (!pieces)
        return;
    pieces->stop();
    pieces.release()->deleteLater(); // its signal may be on the way here
    piecesEnd.reset();
    firstAnswer = {};
}

void VideoDownload::Private::save()
{
    const qint64 size = bodySize();
    if (size == 0 && !options.acceptEmptyBody) {
        fail(messages::downloadFailed(messages::emptyAnswer()));
        return;
    }
    VideoDownloadResult result{.outcome = VideoDownloadResult::Outcome::Saved, .size = size};
    QString error;
    std::unique_ptr<Disk::SpoolFile> body = keepsPart() ? part.takeWhole(&error) : std::move(spool);
    if (target != Target::Sink && (!body || (!keepsPart() && !body->finishWriting(&error)))) {
        fail(messages::downloadFailed(error));
        return;
    }
    if (target == Target::Destination) {
        QString path = destination;
        const Disk::SavePolicy::Placed placed =
            Disk::SavePolicy::place(*body, &path, options.whenTaken, &error);
        if (placed == Disk::SavePolicy::Placed::Failed) {
            fail(error);
            return;
        }
        result.path = path;
        result.nameTaken = placed == Disk::SavePolicy::Placed::NameTaken; // by a file that appeared meanwhile
    } else if (target != Target::Sink) {
        result.body = std::move(body);
    }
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
    const auto pause = requestedPause.value_or(Net::retryPause(options.firstRetryPause, attempt));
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

VideoDownload::VideoDownload(Net::Network &network, QString service, QString videoId,
                             VideoDownloadOptions options, QObject *parent)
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
    return Disk::partPathFor(QDir(folder).filePath(Disk::idForFileName(videoId) + partExtension()));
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

} // namespace Download
