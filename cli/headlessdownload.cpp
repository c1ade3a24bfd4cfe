#include "cli/headlessdownload.h"

#include "cli/addressmessage.h"
#include "cli/downloadarchive.h"
#include "resolve/headlessaddress.h"
#include "resolve/token.h"
#include "resolve/watchaddress.h"
#include "transfer/answerheaders.h"
#include "transfer/messages.h"
#include "transfer/retryafter.h"
#include "transfer/savepolicy.h"

#include <QDateTime>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds longestRetryPause{60'000};

// What tells, when the rest of a body is asked for, that it belongs to the same video: the ETag, or
// the Last-Modified date when the answer had no ETag; empty when neither came, or when the value
// holds a control byte, which never goes back into a request. Nothing when the body cannot be
// continued at all: a weak ETag says that the bytes may differ.
std::optional<QByteArray> validatorOf(const FetchResult &answer)
{
    const QByteArray tag = answer.header("ETag");
    if (tag.startsWith("W/"))
        return std::nullopt;
    const QByteArray validator = tag.isEmpty() ? answer.header("Last-Modified") : tag;
    return isSafeHeaderValue(validator) ? validator : QByteArray();
}

} // namespace

HeadlessDownload::HeadlessDownload(Network &network, HeadlessOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_network(network),
      m_savePolicy(m_options.outputFolder, m_options.folderChosenByUser)
{
    m_progress.setQuiet(m_options.quiet);
}

HeadlessDownload::~HeadlessDownload() = default;

void HeadlessDownload::start(const QStringList &addresses)
{
    m_addresses = addresses;
    m_current = -1;
    startNext();
}

void HeadlessDownload::interrupt()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_tokenPage.reset();
    if (m_video)
        m_video->cancel(); // onVideo() holds what arrived
    keepPartial();
    m_progress.end();
    Q_EMIT finished(130);
}

void HeadlessDownload::startNext()
{
    if (m_stopped)
        return;
    m_partial.reset();
    m_partialInfo = {};
    m_partLock.reset();
    if (++m_current >= m_addresses.size()) {
        m_stopped = true;
        Q_EMIT finished(m_anyFailed ? 1 : 0);
        return;
    }
    m_addressStarted.start();
    const HeadlessAddress address = parseHeadlessAddress(m_addresses[m_current]);
    m_videoId = address.accepted() ? address.videoId : QString();
    if (!address.accepted()) {
        fail(address.refusal);
        return;
    }
    if (m_options.archive && m_options.archive->contains(m_videoId)) {
        finishAddress({.archived = true});
        return;
    }
    if (m_addresses.size() > 1)
        m_progress.setLabel(u"[%1/%2] %3"_s.arg(m_current + 1).arg(m_addresses.size()).arg(m_videoId));
    m_attempt = 0;
    resolveToken();
}

void HeadlessDownload::resolveToken(bool newTry)
{
    if (newTry) {
        ++m_attempt;
        m_startedOver = false;
    }
    m_received = 0;
    m_tokenPage = std::make_unique<Fetch>(
        m_network, FetchRequest{.url = QUrl(videoPageAddress(m_options.service, m_videoId)),
                                .timeout = m_options.timeout});
    connect(m_tokenPage.get(), &Fetch::answered, this, &HeadlessDownload::answered);
    connect(m_tokenPage.get(), &Fetch::finished, this, &HeadlessDownload::onTokenPage);
    m_tokenPage->start();
}

void HeadlessDownload::onTokenPage(const FetchResult &page)
{
    m_tokenPage.release()->deleteLater();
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
    // The kept part is taken, and locked, once: after a start over it is gone, and the lock still held.
    const bool firstToken = m_attempt == 1 && !m_startedOver;
    if (!ensureOutputFolder(&error) || (firstToken && !takeKeptPartial(&error))) {
        fail(error);
        return;
    }
    m_videoAddress = videoFileAddress(m_options.service, m_videoId, *token);
    startVideo();
}

// With --continue, the body that an earlier run kept for this id becomes the partial body, and a lock
// keeps other processes from writing it at the same time.
QString HeadlessDownload::partPath() const
{
    return QDir(m_options.outputFolder).filePath(partFileName(m_videoId));
}

bool HeadlessDownload::takeKeptPartial(QString *error)
{
    if (!m_options.keepPartial)
        return true;
    const QString part = partPath();
    m_partLock = PartLock::take(part, error);
    if (!m_partLock)
        return false;
    QString note;
    std::optional<KeptPart> kept = takeKeptPart(part, &note);
    if (!note.isEmpty())
        printAddressMessage(m_addresses[m_current], note);
    if (kept) {
        m_partial = std::move(kept->body);
        m_partialInfo = kept->info;
    }
    return true;
}

void HeadlessDownload::startVideo()
{
    m_progress.begin();
    // Spooling into the output folder lets the finished body be renamed into place, not copied.
    m_video = std::make_unique<Fetch>(m_network, FetchRequest{.url = QUrl(m_videoAddress),
                                                              .timeout = m_options.timeout,
                                                              .spoolFolder = m_options.outputFolder,
                                                              .refuseWebPage = true,
                                                              .partial = std::move(m_partial),
                                                              .validator = m_partialInfo.validator,
                                                              .partialTotal = m_partialInfo.total,
                                                              .bytesPerSecond = m_options.bytesPerSecond});
    connect(m_video.get(), &Fetch::answered, this, &HeadlessDownload::answered);
    connect(m_video.get(), &Fetch::progress, this, [this](qint64 received, qint64 total) {
        m_received = received;
        m_progress.update(received, total);
    });
    connect(m_video.get(), &Fetch::finished, this, &HeadlessDownload::onVideo);
    m_video->start();
}

void HeadlessDownload::onVideo(const FetchResult &video)
{
    m_video.release()->deleteLater();
    m_progress.end();
    if (video.outcome == FetchResult::Outcome::Cancelled) {
        holdPartial(video);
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
        m_partial.reset();
        m_partialInfo = {};
        resolveToken(false);
        return;
    }
    holdPartial(video);
    retryOrFail(messages::downloadFailed(video.cause), video.passing,
                retryAfterPause(video.header("Retry-After"), QDateTime::currentDateTimeUtc()));
}

// Keeps what arrived for the next try, with what continuing it needs: the whole size, and the
// validator of the answer that the body began with.
void HeadlessDownload::holdPartial(const FetchResult &video)
{
    const bool began = video.range == RangeAnswer::NotAsked || video.range == RangeAnswer::Restarted;
    const bool answered = video.status >= 200 && video.status <= 299;
    if (answered && began) {
        const std::optional<QByteArray> validator = validatorOf(video);
        m_partialInfo.validator = validator.value_or(QByteArray());
        m_partialInfo.total = validator ? video.expectedSize : -1;
    }
    if (!video.body || video.body->size() == 0 || m_partialInfo.total <= 0 ||
        video.body->size() >= m_partialInfo.total) {
        m_partial.reset();
        return;
    }
    m_partial = video.body;
}

// With --continue, a download that ends unfinished leaves its body and details for a later run.
void HeadlessDownload::keepPartial()
{
    if (!m_options.keepPartial || !m_partial)
        return;
    const QString part = partPath();
    QString error;
    if (!m_partial->keepAs(part, &error) || !writePartInfo(part, m_partialInfo, &error))
        printAddressMessage(m_addresses[m_current], error);
    m_partial.reset();
}

void HeadlessDownload::save(const FetchResult &video)
{
    // The window keeps an empty answer as an empty file; a download without a window fails on it.
    if (video.body->size() == 0) {
        fail(messages::downloadFailed(messages::emptyAnswer()));
        return;
    }
    QString error;
    QString path;
    if (!SavePolicy::place(*video.body, m_options.outputFolder, QDateTime::currentDateTime(), &path,
                           &error)) {
        fail(error);
        return;
    }
    if (m_options.keepPartial)
        removePartInfo(partPath());
    finishAddress({.path = path, .bytes = video.body->size()});
}

void HeadlessDownload::retryOrFail(const QString &cause, bool passing,
                                   std::optional<std::chrono::milliseconds> requestedPause)
{
    if (!passing || m_attempt >= m_options.attempts) {
        keepPartial();
        fail(cause);
        return;
    }
    // Doubling stops at a minute: with many tries, longer pauses would only stall the run.
    const auto doubled = m_options.firstRetryPause * (1 << std::min(m_attempt - 1, 16));
    const auto pause =
        requestedPause.value_or(std::min<std::chrono::milliseconds>(doubled, longestRetryPause));
    if (!m_options.quiet)
        printAddressMessage(m_addresses[m_current], cause + u"; trying again in %1 s"_s.arg(
                                                                double(pause.count()) / 1000.0, 0, 'f', 1));
    QTimer::singleShot(pause, this, [this] {
        if (!m_stopped)
            resolveToken();
    });
}

void HeadlessDownload::fail(const QString &message)
{
    finishAddress({.bytes = m_received, .error = message});
}

void HeadlessDownload::finishAddress(AddressOutcome outcome)
{
    outcome.address = m_addresses[m_current];
    outcome.videoId = m_videoId;
    outcome.seconds = double(m_addressStarted.elapsed()) / 1000.0;
    if (!outcome.path.isEmpty() && m_options.archive)
        m_options.archive->add(m_videoId, &outcome.error);
    m_anyFailed = m_anyFailed || !outcome.succeeded();
    Q_EMIT addressFinished(outcome);
    QTimer::singleShot(0, this, &HeadlessDownload::startNext);
}

// The folder is prepared once, at the first token found; the program's own folder gives way to
// the user's downloads when it cannot be written (an installed program), which is said once.
bool HeadlessDownload::ensureOutputFolder(QString *error)
{
    if (m_folderReady)
        return true;
    QString notice;
    const QString folder = m_savePolicy.chooseFolder(&notice, error);
    if (folder.isEmpty())
        return false;
    if (!notice.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(notice));
    m_options.outputFolder = folder;
    m_folderReady = true;
    return true;
}
