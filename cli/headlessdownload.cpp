#include "headlessdownload.h"

#include "messages.h"
#include "token.h"
#include "videofile.h"
#include "watchaddress.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::chrono::milliseconds longestRetryPause{60'000};

void printWarning(const QString &message)
{
    std::fprintf(stderr, "Warning: %s\n", qPrintable(message));
    std::fflush(stderr);
}

} // namespace

HeadlessDownload::HeadlessDownload(QNetworkAccessManager &network, HeadlessOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_tokenPage(network), m_video(network)
{
    m_progress.setQuiet(m_options.quiet);
    connect(&m_tokenPage, &Fetch::finished, this, &HeadlessDownload::onTokenPage);
    connect(&m_video, &Fetch::finished, this, &HeadlessDownload::onVideo);
    connect(&m_video, &Fetch::progress, this,
            [this](qint64 received, qint64 total) { m_progress.update(received, total); });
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
    const WatchAddress address = parseWatchAddress(m_addresses[m_current]);
    if (!address.accepted()) {
        fail(address.refusal);
        return;
    }
    m_videoId = address.videoId;
    m_attempt = 0;
    resolveToken();
}

void HeadlessDownload::resolveToken()
{
    ++m_attempt;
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
                   .refuseWebPage = true});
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
    if (!placeFile(moveTo, m_options.outputFolder, timestampFileName(QDateTime::currentDateTime()), &error, &path)) {
        fail(error);
        return;
    }
    std::printf("%s\n", qPrintable(path));
    std::fflush(stdout);
    QTimer::singleShot(0, this, &HeadlessDownload::startNext);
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
    if (!m_options.quiet) {
        std::fprintf(stderr, "%s; trying again in %.1f s\n", qPrintable(cause), double(pause.count()) / 1000.0);
        std::fflush(stderr);
    }
    QTimer::singleShot(pause, this, [this] {
        if (!m_stopped)
            resolveToken();
    });
}

void HeadlessDownload::fail(const QString &message)
{
    printWarning(message);
    m_anyFailed = true;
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
