// One watch address downloaded without a window, through the same steps and rules as the window:
// address -> token -> video -> saved file, with retries of passing failures, each continuing what
// arrived before, and exactly one outcome.
#pragma once

#include "cli/addressoutcome.h"
#include "cli/options.h"
#include "cli/partfile.h"
#include "resolve/headlessaddress.h"

#include <QElapsedTimer>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Fetch;
class Network;
class OutputFolder;
struct FetchResult;

class DownloadJob final : public QObject
{
    Q_OBJECT
public:
    DownloadJob(Network &network, const DownloadOptions &options, OutputFolder &folder,
                const QString &address, QObject *parent = nullptr);
    ~DownloadJob() override;

    // Where the video's bytes go with -o -: handed over as they arrive; false, with the cause in
    // *error, when they cannot be written.
    using VideoSink = std::function<bool(QByteArrayView bytes, QString *error)>;

    // Empty when the address holds none.
    QString videoId() const { return m_address.videoId; }
    void setVideoSink(VideoSink sink) { m_sink = std::move(sink); }

    void start();
    // Ends at once as skipped: the video was saved before.
    void skip();
    // Stops at once, leaving neither spool nor partial file (unless it is to be kept), and ends as
    // interrupted; also for a job never started, whose address the run did not reach. Nothing once
    // the job has finished.
    void interrupt();

Q_SIGNALS:
    // The headers of one request or redirection hop arrived.
    void answered(const QUrl &url, int status);
    // The video's body: its start (continuing `resumedFrom` bytes kept before), its growth and its
    // end, whatever the end.
    void videoStarted(qint64 resumedFrom);
    void progress(qint64 received, qint64 total);
    void videoEnded();
    // About this address: a kept part that cannot be used or kept.
    void note(const QString &text);
    // What the user may want to know that is no failure, such as a part kept for the next run.
    void remark(const QString &text);
    // About this address: why it is tried again, and when.
    void retrying(const QString &text);
    void finished(const AddressOutcome &outcome);

private:
    // A new try, or the same try once more (a body that starts over).
    void resolveToken(bool newTry = true);
    void onTokenPage(const FetchResult &page);
    // The output folder, the template's sub-folders, and the part kept for this video, at the first
    // token found.
    bool prepare(QString *error);
    void startVideo(const QString &token);
    void onVideo(const FetchResult &video);
    void save(const FetchResult &video);
    // A pause the server asked for (Retry-After) replaces the doubling one.
    void retryOrFail(const QString &cause, bool passing,
                     std::optional<std::chrono::milliseconds> requestedPause = std::nullopt);
    void keepPart();
    void fail(const QString &message);
    void finish(AddressOutcome outcome);

    Network &m_network;
    const DownloadOptions &m_options;
    OutputFolder &m_outputFolder;
    QString m_given; // the address as given
    HeadlessAddress m_address;
    QString m_path; // the video's file, from the template; empty with -o -
    VideoSink m_sink;
    qint64 m_written = 0; // bytes handed to the sink, which cannot be taken back
    // The requests under way, each dropped once it has finished.
    std::unique_ptr<Fetch> m_tokenPage;
    std::unique_ptr<Fetch> m_video;
    PartFile m_part;
    QElapsedTimer m_started;
    qint64 m_received = 0; // of the video's body in the latest try
    int m_httpStatus = 0;  // of the latest answer to the token page or the video
    int m_attempt = 0;
    bool m_startedOver = false; // the body started over from nothing in this try
    bool m_prepared = false;    // the folders, and the part taken
    bool m_stopped = false;     // interrupted or finished
};
