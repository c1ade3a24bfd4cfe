// Downloads watch addresses one after another without a window, through the same steps and rules
// as the window: address -> token -> video -> saved file, with retries of passing failures.
#pragma once

#include "cli/addressoutcome.h"
#include "cli/partfile.h"
#include "cli/partlock.h"
#include "cli/progressreporter.h"
#include "transfer/fetch.h"
#include "transfer/savepolicy.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class DownloadArchive;
class Network;

struct HeadlessOptions
{
    QString service;
    QString outputFolder;
    bool folderChosenByUser = false; // no fallback to the user's downloads then
    bool quiet = false;
    std::chrono::milliseconds timeout{60'000};
    int attempts = 4;                                // tries of one address, for passing failures
    std::chrono::milliseconds firstRetryPause{1000}; // doubled after every further failure, up to a minute
    bool keepPartial = false;  // a failed or interrupted download is kept to be continued by a later run
    qint64 bytesPerSecond = 0; // the highest rate of a video's body; 0: unlimited
    DownloadArchive *archive = nullptr; // ids to skip and to add; none when null
};

class HeadlessDownload final : public QObject
{
    Q_OBJECT
public:
    HeadlessDownload(Network &network, HeadlessOptions options, QObject *parent = nullptr);
    ~HeadlessDownload() override;

    // Starts with the first address; finished() tells the exit status once all were tried.
    void start(const QStringList &addresses);
    // Stops at once, leaving neither spool nor partial file (unless it is to be kept); finished(130).
    void interrupt();

Q_SIGNALS:
    // Once per address, in order.
    void addressFinished(const AddressOutcome &outcome);
    // The headers of one request or redirection hop arrived.
    void answered(const QUrl &url, int status);
    void finished(int exitStatus);

private:
    void startNext();
    // A new try, or the same try once more (a body that starts over).
    void resolveToken(bool newTry = true);
    void onTokenPage(const FetchResult &page);
    // Where the video of this address is kept for a later run (--continue).
    QString partPath() const;
    bool takeKeptPartial(QString *error);
    void startVideo();
    void onVideo(const FetchResult &video);
    void holdPartial(const FetchResult &video);
    void keepPartial();
    void save(const FetchResult &video);
    // A pause the server asked for (Retry-After) replaces the doubling one.
    void retryOrFail(const QString &cause, bool passing,
                     std::optional<std::chrono::milliseconds> requestedPause = std::nullopt);
    void fail(const QString &message);
    void finishAddress(AddressOutcome outcome);
    bool ensureOutputFolder(QString *error);

    HeadlessOptions m_options;
    Network &m_network;
    SavePolicy m_savePolicy;
    // The requests under way, each dropped once it has finished.
    std::unique_ptr<Fetch> m_tokenPage;
    std::unique_ptr<Fetch> m_video;
    ProgressReporter m_progress;
    QStringList m_addresses;
    qsizetype m_current = -1;
    QString m_videoId;
    QString m_videoAddress;
    // What arrived of the video so far, continued by the next try.
    std::shared_ptr<SpoolFile> m_partial;
    PartInfo m_partialInfo;
    std::unique_ptr<PartLock> m_partLock;
    QElapsedTimer m_addressStarted;
    qint64 m_received = 0; // of the video's body in the latest try
    int m_attempt = 0;
    bool m_startedOver = false; // the body started over from nothing in this try
    bool m_anyFailed = false;
    bool m_folderReady = false;
    bool m_stopped = false;
};
