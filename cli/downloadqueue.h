// The watch addresses of a headless run, downloaded one after another: each by a job of its own, a
// video listed in the download archive skipped and a saved one added to it, ended by the run's exit
// status, by an interrupt or, with --abort-on-error, by the first failure.
#pragma once

#include "cli/addressfeed.h"
#include "cli/downloadjob.h"
#include "cli/outputfolder.h"
#include "commandline/addressoutcome.h"
#include "commandline/options.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace Net {
class Network;
}

class DownloadArchive;
class RunReport;

class DownloadQueue final : public QObject
{
    Q_OBJECT
public:
    // `archive`, when given, outlives the queue.
    DownloadQueue(Net::Network &network, DownloadOptions options, DownloadArchive *archive = nullptr,
                  QObject *parent = nullptr);
    ~DownloadQueue() override;

    // With -o -: where the video's bytes go.
    void setVideoSink(DownloadJob::VideoSink sink) { m_sink = std::move(sink); }
    // Told of each address's download as it goes; none: nothing is told. It outlives the queue.
    void setReport(RunReport *report) { m_report = report; }
    // Starts with the first address as soon as there is one; finished() tells the exit status once all
    // were tried. The feed is opened already.
    void start(std::unique_ptr<AddressFeed> feed);
    void start(const QStringList &addresses);
    // Stops at once, leaving neither spool nor partial file (unless it is to be kept): the address
    // under way and those read but not reached end as interrupted, and no more is read; finished(130).
    void interrupt();
    // The same, for a failure of the run as a whole, such as a standard output that takes no more
    // lines; finished(1).
    void abort();

Q_SIGNALS:
    // Once per address, in order, those read but not reached included.
    void addressFinished(const AddressOutcome &outcome);
    void finished(int exitStatus);

private:
    void startNext();
    // Interrupts the job under way, then stop().
    void stopNow(int exitStatus);
    // Every address read but not reached ends as interrupted, then the run with `exitStatus`.
    void stop(int exitStatus);
    void onJobFinished(AddressOutcome outcome);

    Net::Network &m_network;
    const DownloadOptions m_options;
    // The current job's, which it holds by reference: those of the run, with the service its address
    // is asked at.
    DownloadOptions m_jobOptions;
    DownloadArchive *m_archive;
    OutputFolder m_folder;
    DownloadJob::VideoSink m_sink;
    RunReport *m_report = nullptr;
    std::unique_ptr<AddressFeed> m_feed;
    qsizetype m_number = 0;        // of the address under way, from 1
    bool m_waitingForFeed = false; // for the next address of a batch
    std::unique_ptr<DownloadJob> m_job;
    bool m_anyFailed = false;
    bool m_stopped = false;
};
