// One watch address of a headless run: its name from the template, a video saved before skipped, and
// the download itself (VideoDownload, shared with the window) placed at that name or written to
// standard output, ended by exactly one outcome for the queue.
#pragma once

#include "commandline/addressoutcome.h"
#include "commandline/options.h"
#include "download/downloadobserver.h"
#include "resolve/headlessaddress.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <memory>

namespace Net {
class Network;
}
namespace Download {
class VideoDownload;
}
namespace Download {
struct VideoDownloadResult;
}

class OutputFolder;

class DownloadJob final : public QObject, private Download::DownloadObserver
{
    Q_OBJECT
public:
    // `address` as given, and as read (parseHeadlessAddress()).
    DownloadJob(Net::Network &network, const DownloadOptions &options, OutputFolder &folder,
                const QString &address, Resolve::HeadlessAddress parsed, QObject *parent = nullptr);
    ~DownloadJob() override;

    // Where the video's bytes go with -o -: handed over as they arrive; false, with the cause in
    // *error, when they cannot be written.
    using VideoSink = std::function<bool(QByteArrayView bytes, QString *error)>;

    // Empty when the address holds none.
    QString videoId() const { return m_address.videoId; }
    void setVideoSink(VideoSink sink) { m_sink = std::move(sink); }
    // Told of the download as it goes, before the job ends; none: nothing is told. It outlives the job.
    void setReport(Download::DownloadObserver *report) { m_report = report; }

    void start();
    // Ends at once as skipped: the video was saved before.
    void skip();
    // Stops at once, leaving neither spool nor partial file (unless it is to be kept), and ends as
    // interrupted; also for a job never started, whose address the run did not reach. Nothing once
    // the job has finished.
    void interrupt();

Q_SIGNALS:
    void finished(const AddressOutcome &outcome);

private:
    // The download's result, made the address's outcome.
    void ended(const Download::VideoDownloadResult &result) override;
    void finish(AddressOutcome outcome);

    Net::Network &m_network;
    const DownloadOptions &m_options;
    OutputFolder &m_outputFolder;
    QString m_given; // the address as given
    Resolve::HeadlessAddress m_address;
    VideoSink m_sink;
    Download::DownloadObserver *m_report = nullptr;
    std::unique_ptr<Download::VideoDownload> m_download;
    QElapsedTimer m_started;
    bool m_stopped = false; // interrupted or finished
};
