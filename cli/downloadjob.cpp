#include "cli/downloadjob.h"

#include "cli/outputfolder.h"
#include "resolve/token.h"
#include "resolve/watchaddress.h"
#include "transfer/downloadfolder.h"
#include "transfer/fetch.h"
#include "transfer/messages.h"
#include "transfer/retryafter.h"
#include "transfer/savepolicy.h"
#include "transfer/spoolfile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The window's videos are FLV files, and so are those saved here.
const QString videoExtension = u"flv"_s;

} // namespace

DownloadJob::DownloadJob(Network &network, const DownloadOptions &options, OutputFolder &folder,
                         const QString &address, QObject *parent)
    : QObject(parent), m_network(network), m_options(options), m_outputFolder(folder), m_given(address),
      m_address(parseHeadlessAddress(address))
{
    m_started.start();
    if (!m_address.accepted())
        m_address.videoId.clear();
}

DownloadJob::~DownloadJob() = default;

void DownloadJob::start()
{
    if (!m_address.accepted()) {
        fail(m_address.refusal);
        return;
    }
    if (!m_options.toStandardOutput) {
        m_path = m_outputFolder.pathOf(
            m_options.outputName.expand(m_address.videoId, QDateTime::currentDateTime(), videoExtension));
        // A name made of the video's id is this video saved before; one from the clock is not.
        const QFileInfo taken(m_path);
        if (!m_options.forceOverwrites && !m_options.outputName.namesTime() &&
            (taken.exists() || taken.isSymLink())) {
            finish({.alreadyAt = m_path});
            return;
        }
    }
    resolveToken();
}

void DownloadJob::skip()
{
    finish({.archived = true});
}

void DownloadJob::interrupt()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_tokenPage.reset();
    if (m_video)
        m_video->cancel(); // onVideo() holds what arrived
    keepPart();
    finish({.bytes = m_received, .interrupted = true});
}

void DownloadJob::resolveToken(bool newTry)
{
    if (newTry) {
        ++m_attempt;
        m_startedOver = false;
    }
    m_received = 0;
    m_tokenPage = std::make_unique<Fetch>(
        m_network, FetchRequest{.url = QUrl(videoPageAddress(m_options.service, m_address.videoId)),
                                .timeout = m_options.timeout,
                                .minimumRate = m_options.minimumRate});
    connect(m_tokenPage.get(), &Fetch::answered, this, &DownloadJob::answered);
    connect(m_tokenPage.get(), &Fetch::finished, this, &DownloadJob::onTokenPage);
    m_tokenPage->start();
}

void DownloadJob::onTokenPage(const FetchResult &page)
{
    m_tokenPage.release()->deleteLater();
    m_httpStatus = page.status;
    const std::optional<QString> token = extractToken(page.finalUrl.toString(QUrl::FullyEncoded));
    if (!token) {
        if (page.succeeded())
            fail(messages::noVideo());
        else
            retryOrFail(messages::noVideo(page.cause), page.passing,
                        retryAfterPause(page.header("Retry-After"), QDateTime::currentDateTimeUtc()));
        return;
    }
    QString error;
    if (!prepare(&error)) {
        fail(error);
        return;
    }
    startVideo(*token);
}

bool DownloadJob::prepare(QString *error)
{
    // The kept part is taken, and locked, once: after a start over it is gone, and the lock still held.
    if (m_prepared || m_options.toStandardOutput)
        return true;
    if (!m_outputFolder.prepare(error))
        return false;
    if (m_path.contains(u'/') && !prepareFolder(QFileInfo(m_path).path(), error))
        return false;
    QString note;
    const bool opened = m_part.open(m_path, m_options.keepPartial, &note, error);
    if (!note.isEmpty())
        Q_EMIT this->note(note);
    m_prepared = opened;
    return opened;
}

void DownloadJob::startVideo(const QString &token)
{
    FetchRequest request{.url = QUrl(videoFileAddress(m_options.service, m_address.videoId, token)),
                         .timeout = m_options.timeout,
                         .minimumRate = m_options.minimumRate,
                         .refuseWebPage = true,
                         .bytesPerSecond = m_options.bytesPerSecond};
    if (m_options.toStandardOutput) {
        request.bodySink = [this](QByteArrayView bytes, QString *error) {
            m_written += bytes.size();
            return m_sink(bytes, error);
        };
    } else {
        // Spooling beside the video's file lets the finished body be renamed into place, not copied.
        request.spoolFolder = QFileInfo(m_path).path();
        request = m_part.continuing(std::move(request));
    }
    Q_EMIT videoStarted(request.partial ? request.partial->size() : 0);
    m_video = std::make_unique<Fetch>(m_network, std::move(request));
    connect(m_video.get(), &Fetch::answered, this, &DownloadJob::answered);
    connect(m_video.get(), &Fetch::progress, this, [this](qint64 received, qint64 total) {
        m_received = received;
        Q_EMIT progress(received, total);
    });
    connect(m_video.get(), &Fetch::finished, this, &DownloadJob::onVideo);
    m_video->start();
}

void DownloadJob::onVideo(const FetchResult &video)
{
    m_video.release()->deleteLater();
    m_httpStatus = video.status;
    Q_EMIT videoEnded();
    if (video.outcome == FetchResult::Outcome::Cancelled) {
        m_part.hold(video);
        return;
    }
    if (video.succeeded()) {
        save(video);
        return;
    }
    if (video.range == RangeAnswer::Refused && !m_startedOver) {
        // The rest cannot be had as asked: the partial body goes, and the whole video is fetched once
        // more, from a fresh token, within the same try. Asked without a range, it cannot be refused
        // again.
        m_startedOver = true;
        m_part.drop();
        resolveToken(false);
        return;
    }
    m_part.hold(video);
    retryOrFail(messages::downloadFailed(video.cause), video.passing,
                retryAfterPause(video.header("Retry-After"), QDateTime::currentDateTimeUtc()));
}

void DownloadJob::save(const FetchResult &video)
{
    // The window keeps an empty answer as an empty file; a download without a window fails on it.
    const qint64 size = video.body ? video.body->size() : m_written;
    if (size == 0) {
        fail(messages::downloadFailed(messages::emptyAnswer()));
        return;
    }
    if (m_options.toStandardOutput) {
        finish({.path = standardOutputPath, .bytes = size});
        return;
    }
    const SavePolicy::WhenTaken whenTaken = m_options.forceOverwrites ? SavePolicy::WhenTaken::Replace
                                            : m_options.outputName.namesTime()
                                                ? SavePolicy::WhenTaken::NextFreeName
                                                : SavePolicy::WhenTaken::Keep;
    QString error;
    QString path = m_path;
    const SavePolicy::Placed placed = SavePolicy::place(*video.body, &path, whenTaken, &error);
    if (placed == SavePolicy::Placed::Failed) {
        fail(error);
        return;
    }
    m_part.saved();
    if (placed == SavePolicy::Placed::NameTaken) // by a file that appeared during the download
        finish({.alreadyAt = path});
    else
        finish({.path = path, .bytes = size});
}

void DownloadJob::retryOrFail(const QString &cause, bool passing,
                              std::optional<std::chrono::milliseconds> requestedPause)
{
    if (!passing || m_attempt >= m_options.tries) {
        keepPart();
        fail(cause);
        return;
    }
    // What went to standard output cannot be taken back, nor sent again after it.
    if (m_written > 0) {
        fail(messages::failedAfterStandardOutput(cause, m_written));
        return;
    }
    const auto pause = requestedPause.value_or(retryPause(m_options.firstRetryPause, m_attempt));
    Q_EMIT retrying(messages::retrying(cause, pause));
    QTimer::singleShot(pause, this, [this] {
        if (!m_stopped)
            resolveToken();
    });
}

void DownloadJob::keepPart()
{
    qint64 kept = 0;
    QString error;
    if (!m_part.keep(&kept, &error))
        Q_EMIT note(error);
    else if (kept > 0)
        Q_EMIT remark(messages::partKept(kept, m_part.path()));
}

void DownloadJob::fail(const QString &message)
{
    finish({.bytes = m_received, .error = message});
}

void DownloadJob::finish(AddressOutcome outcome)
{
    outcome.address = m_given;
    outcome.videoId = m_address.videoId;
    outcome.seconds = double(m_started.elapsed()) / 1000.0;
    outcome.httpStatus = m_httpStatus;
    m_stopped = true;
    Q_EMIT finished(outcome);
}
