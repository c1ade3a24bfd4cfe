/*
 * Turns one address, already parsed, into exactly one AddressOutcome sent by finished(). start()
 * ends at once for a refused address or for a name already saved or refused; otherwise it makes a
 * VideoDownload that writes either to the video sink or to the named file, and watches it. ended()
 * turns the download's result into the outcome, while skip() and interrupt() end the job without
 * any result. All these endings go through finish(), which adds the given address, the id and the
 * seconds elapsed, and marks the job stopped.
 */
#include "cli/downloadjob.h"

#include "cli/outputfolder.h"
#include "commandline/messages_commandline.h"
#include "disk/downloadfolder.h"
#include "download/videodownload.h"
#include "resolve/videoservice.h"

#include <QDateTime>
#include <QFileInfo>

DownloadJob::DownloadJob(Net::Network &network, const DownloadOptions &options, OutputFolder &folder,
                         const QString &address, Resolve::HeadlessAddress parsed, QObject *parent)
    : QObject(parent), m_network(network), m_options(options), m_outputFolder(folder), m_given(address),
      m_address(std::move(parsed))
{
    // The time is counted from construction, not from start(), so a job that waits to start counts
    // that wait.
    m_started.start();
    // A refused address keeps no id, so videoId() is empty and the queue never looks it up in the
    // archive.
    if (!m_address.accepted())
        m_address.videoId.clear();
}

DownloadJob::~DownloadJob() = default;

void DownloadJob::start()
{
    if (!m_address.accepted()) {
        finish({.error = m_address.refusal});
        return;
    }
    QString path;
    if (!m_options.toStandardOutput) {
        path = m_outputFolder.pathOf(m_options.outputName.expand(
            m_address.videoId, QDateTime::currentDateTime(), Resolve::VideoService::videoExtension));
        // A name made of the video's id is this video saved before; one from the clock is not.
        if (!m_options.outputName.namesTime()) {
            using Verdict = Disk::SavePolicy::ExistingFile::Verdict;
            // Only a name that holds no time is looked at: AlreadySaved ends the job with
            // alreadyAt and no download, and Refused ends it with the refusal as its error.
            const Disk::SavePolicy::ExistingFile existing =
                Disk::SavePolicy::lookAtName(path, m_options.forceOverwrites);
            if (existing.verdict == Verdict::AlreadySaved) {
                finish({.alreadyAt = path});
                return;
            }
            if (existing.verdict == Verdict::Refused) {
                finish({.error = existing.refusal});
                return;
            }
        }
    }
    m_download = std::make_unique<Download::VideoDownload>(m_network, m_options.service, m_address.videoId,
                                                           m_options.video);
    if (m_options.toStandardOutput) {
        m_download->setBodySink(m_sink);
    } else {
        // The output folder and the template's sub-folders, made once a token was found.
        m_download->setDestination(path, [this, path](QString *error) {
            return m_outputFolder.prepare(error) &&
                   (!path.contains(u'/') || Disk::prepareFolder(QFileInfo(path).path(), error));
        });
    }
    // The report, when there is one, is told of the same download as this job.
    if (m_report)
        m_download->addObserver(*m_report);
    m_download->addObserver(*this);
    m_download->start();
}

void DownloadJob::skip()
{
    finish({.archived = true});
}

void DownloadJob::interrupt()
{
    if (m_stopped)
        return;
    if (m_download)
        m_download->interrupt(); // its outcome, unless it has finished already
    // When the download's interrupt already ended it through ended(), finish() has set m_stopped,
    // so no second outcome is sent; a job that never made a download always ends here.
    if (!m_stopped)
        finish({.interrupted = true});
}

void DownloadJob::ended(const Download::VideoDownloadResult &result)
{
    // Every outcome keeps the size and status. A name taken during the download rebuilds the
    // outcome with no path and no size, so the queue does not add that video to the archive.
    AddressOutcome outcome{.bytes = result.size, .httpStatus = result.httpStatus};
    switch (result.outcome) {
    case Download::VideoDownloadResult::Outcome::Saved:
        if (m_options.toStandardOutput)
            outcome.path = standardOutputPath;
        else if (result.nameTaken) // by a file that appeared during the download
            outcome = {.httpStatus = result.httpStatus, .alreadyAt = result.path};
        else
            outcome.path = result.path;
        break;
    case Download::VideoDownloadResult::Outcome::Failed:
        // A foreign partial body wraps the cause in the message about replacing it without
        // --continue.
        outcome.error = result.foreignPart ? messages::replacedByNoContinue(result.cause) : result.cause;
        break;
    case Download::VideoDownloadResult::Outcome::Interrupted:
        outcome.interrupted = true;
        break;
    }
    finish(outcome);
}

void DownloadJob::finish(AddressOutcome outcome)
{
    outcome.address = m_given;
    outcome.videoId = m_address.videoId;
    outcome.seconds = double(m_started.elapsed()) / 1000.0;
    // The flag is set before the signal, so an interrupt() reached from a slot during the emit
    // does nothing.
    m_stopped = true;
    Q_EMIT finished(outcome);
}
