#include "headlessdownload.h"

#include "addressmessage.h"
#include "downloadarchive.h"
#include "filemode.h"
#include "messages.h"
#include "token.h"
#include "videofile.h"
#include "watchaddress.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds longestRetryPause{60'000};

} // namespace

HeadlessDownload::HeadlessDownload(QNetworkAccessManager &network, HeadlessOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_tokenPage(network), m_video(network)
{
    m_progress.setQuiet(m_options.quiet);
    connect(&m_tokenPage, &Fetch::finished, this, &HeadlessDownload::onTokenPage);
    connect(&m_video, &Fetch::finished, this, &HeadlessDownload::onVideo);
    connect(&m_video, &Fetch::progress, this, [this](qint64 received, qint64 total) {
        m_received = received;
        m_progress.update(received, total);
    });
    connect(&m_tokenPage, &Fetch::answered, this, &HeadlessDownload::answered);
    connect(&m_video, &Fetch::answered, this, &HeadlessDownload::answered);
}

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
    m_tokenPage.stop();
    m_video.stop();
    m_progress.end();
    Q_EMIT finished(130);
}

void HeadlessDownload::startNext()
{
    if (m_stopped)
        return;
    if (++m_current >= m_addresses.size()) {
        m_stopped = true;
        Q_EMIT finished(m_anyFailed ? 1 : 0);
        return;
    }
    m_addressStarted.start();
    const WatchAddress address = parseWatchAddress(m_addresses[m_current]);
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

void HeadlessDownload::resolveToken()
{
    ++m_attempt;
    m_received = 0;
    m_tokenPage.start({.url = QUrl(videoPageAddress(m_options.service, m_videoId)), .timeout = m_options.timeout});
}

void HeadlessDownload::onTokenPage()
{
    const FetchResult page = m_tokenPage.takeResult();
    const std::optional<QString> token = extractToken(page.finalUrl.toString(QUrl::FullyEncoded));
    if (!token) {
        if (page.succeeded())
            fail(messages::noVideo());
        else
            retryOrFail(messages::noVideo(page.cause), page.passing);
        return;
    }
    QString error;
    if (!ensureOutputFolder(&error)) {
        fail(error);
        return;
    }
    m_progress.begin();
    // Spooling into the output folder lets the finished body be renamed into place, not copied.
    m_video.start({.url = QUrl(videoFileAddress(m_options.service, m_videoId, *token)),
                   .timeout = m_options.timeout,
                   .spoolFolder = m_options.outputFolder,
                   .refuseWebPage = true,
                   .bytesPerSecond = m_options.bytesPerSecond});
}

void HeadlessDownload::onVideo()
{
    m_progress.end();
    FetchResult video = m_video.takeResult();
    if (!video.succeeded()) {
        retryOrFail(messages::downloadFailed(video.cause), video.passing);
        return;
    }
    save(video);
}

void HeadlessDownload::save(FetchResult &video)
{
    QString error;
    QString path;
    const auto moveTo = [&video](const QString &target, QString *moveError) {
        return video.body->moveTo(target, moveError);
    };
    if (!giveNewFileMode(video.body->fileName(), &error) ||
        !placeFile(moveTo, m_options.outputFolder, timestampFileName(QDateTime::currentDateTime()), &error,
                   &path)) {
        fail(error);
        return;
    }
    finishAddress({.path = path, .bytes = video.body->size()});
}

void HeadlessDownload::retryOrFail(const QString &cause, bool passing)
{
    if (!passing || m_attempt >= m_options.attempts) {
        fail(cause);
        return;
    }
    // Doubling stops at a minute: with many tries, longer pauses would only stall the run.
    const auto doubled = m_options.firstRetryPause * (1 << std::min(m_attempt - 1, 16));
    const auto pause = std::min<std::chrono::milliseconds>(doubled, longestRetryPause);
    if (!m_options.quiet)
        printAddressMessage(m_addresses[m_current],
                            u"%1; trying again in %2 s"_s.arg(cause).arg(double(pause.count()) / 1000.0, 0, 'f', 1));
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
    if (m_options.folderChosenByUser) {
        m_folderReady = prepareFolder(m_options.outputFolder, error);
        return m_folderReady;
    }
    QString notice;
    const QString folder = chooseDownloadFolder(m_options.outputFolder, &notice, error);
    if (folder.isEmpty())
        return false;
    if (!notice.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(notice));
    m_options.outputFolder = folder;
    m_folderReady = true;
    return true;
}
