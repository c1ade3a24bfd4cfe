// One watch address of a headless run: its name from the template, a video saved before skipped, and
// the download itself (VideoDownload, shared with the window) placed at that name or written to
// standard output, ended by exactly one outcome for the queue.
#pragma once

#include "commandline/addressoutcome.h"
#include "commandline/options.h"
#include "resolve/headlessaddress.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <memory>

class Network;
class OutputFolder;
class VideoDownload;
struct VideoDownloadResult;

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
    void onDownloaded(const VideoDownloadResult &result);
    void finish(AddressOutcome outcome);

    Network &m_network;
    const DownloadOptions &m_options;
    OutputFolder &m_outputFolder;
    QString m_given; // the address as given
    HeadlessAddress m_address;
    VideoSink m_sink;
    std::unique_ptr<VideoDownload> m_download;
    QElapsedTimer m_started;
    bool m_stopped = false; // interrupted or finished
};
