/*
 * Downloads the addresses of a feed one after another, each by a DownloadJob whose options are the
 * run's own with the service chosen for that address. After each outcome the next address starts
 * from the event loop; when the feed has nothing yet but has not ended, the queue waits for its
 * changed signal. The run ends in stop(), reached at the feed's end, at the first failure with
 * abort-on-error, or through interrupt() and abort(). stop() ends every address still held as
 * interrupted before it sends finished().
 */
#include "cli/downloadqueue.h"

#include "cli/addressservice.h"
#include "cli/downloadarchive.h"
#include "cli/downloadjob.h"
#include "cli/runreport.h"
#include "commandline/messages_commandline.h"
#include "commandline/platform/interruptwatcher.h"
#include "net/network.h"

#include <QTimer>

#include <utility>

DownloadQueue::DownloadQueue(Net::Network &network, DownloadOptions options, DownloadArchive *archive,
                             QObject *parent)
    : QObject(parent), m_network(network), m_options(std::move(options)), m_archive(archive),
      m_folder(m_options.outputFolder)
{}

DownloadQueue::~DownloadQueue() = default;

void DownloadQueue::start(std::unique_ptr<AddressFeed> feed)
{
    m_feed = std::move(feed);
    connect(m_feed.get(), &AddressFeed::changed, this, [this] {
        // The exchange clears the flag, so a second changed signal cannot start a second job while
        // one runs.
        if (std::exchange(m_waitingForFeed, false))
            startNext();
    });
    startNext();
}

void DownloadQueue::start(const QStringList &addresses)
{
    start(std::make_unique<AddressFeed>(QStringList(), addresses));
}

void DownloadQueue::interrupt()
{
    stopNow(interruptedExitStatus);
}

void DownloadQueue::abort()
{
    stopNow(1);
}

void DownloadQueue::stopNow(int exitStatus)
{
    if (m_stopped)
        return;
    m_stopped = true;
    // The job's outcome reaches onJobFinished at once, so the address under way is reported before
    // those not reached and before finished().
    if (m_job)
        m_job->interrupt(); // its outcome, unless it has finished already
    stop(exitStatus);
}

void DownloadQueue::stop(int exitStatus)
{
    m_stopped = true;
    const QStringList notReached = m_feed ? m_feed->held() : QStringList();
    if (m_feed)
        m_feed->stop();
    for (const QString &address : notReached) {
        // Each address not reached gets a job on the stack that is interrupted at once. Its
        // outcome goes straight to addressFinished, leaving the archive and m_anyFailed untouched
        // and scheduling no next start.
        DownloadJob notReached(m_network, m_options, m_folder, address,
                               Resolve::parseHeadlessAddress(address));
        connect(&notReached, &DownloadJob::finished, this, &DownloadQueue::addressFinished);
        notReached.interrupt();
    }
    Q_EMIT finished(exitStatus);
}

void DownloadQueue::startNext()
{
    if (m_stopped)
        return;
    m_job.reset();
    // Checked before taking the next address, so after a failure the addresses still held end as
    // interrupted.
    if (m_anyFailed && m_options.abortOnError) {
        stop(1);
        return;
    }
    const std::optional<FeedEntry> next = m_feed->take();
    if (!next) {
        if (m_feed->atEnd())
            stop(m_anyFailed ? 1 : 0);
        else
            m_waitingForFeed = true;
        return;
    }
    // Refused entries count too, so each label keeps the entry's place in the run.
    ++m_number;
    if (!next->refusal.isEmpty()) {
        // A refused entry makes no job, but it ends through onJobFinished like any job, which
        // schedules the next start.
        onJobFinished({.address = next->address, .error = next->refusal});
        return;
    }
    const QString address = next->address;
    const Resolve::HeadlessAddress parsed = Resolve::parseHeadlessAddress(address);
    const AddressService service = serviceFor(parsed, m_options);
    // Rewritten only after m_job.reset() destroyed the previous job, which held these options by
    // reference.
    m_jobOptions = m_options;
    m_jobOptions.service = service.address;
    m_job = std::make_unique<DownloadJob>(m_network, m_jobOptions, m_folder, address, parsed);
    DownloadJob *job = m_job.get();
    job->setVideoSink(m_sink);
    if (m_report) {
        // The label names the address in the progress line when there are several, e.g. "[2/5] ID",
        // or "[2] ID" while their count is not known.
        const qsizetype count = m_feed->total();
        // A single address gets an empty label; a count that is not yet known is not 1, so it is
        // labelled as well.
        m_report->beginAddress(
            address, count != 1 ? messages::progressLabel(m_number, count, job->videoId()) : QString(),
            service.address);
        if (!service.passedOver.isEmpty())
            m_report->serviceChosen(
                messages::serviceGivenWins(service.address, m_options.serviceGivenBy, service.passedOver));
        job->setReport(m_report);
    }
    connect(job, &DownloadJob::finished, this, &DownloadQueue::onJobFinished);
    if (m_archive && !job->videoId().isEmpty() && m_archive->contains(job->videoId()))
        job->skip();
    else
        job->start();
}

void DownloadQueue::onJobFinished(AddressOutcome outcome)
{
    // Only a saved file is archived, and a failed add puts its message into the outcome's error
    // before the outcome is reported.
    if (!outcome.path.isEmpty() && m_archive)
        m_archive->add(outcome.videoId, &outcome.error);
    // Once set, it stays set for the rest of the run.
    m_anyFailed = m_anyFailed || !outcome.succeeded();
    Q_EMIT addressFinished(outcome);
    // The job that finished is still on the stack: the next starts from the event loop.
    QTimer::singleShot(0, this, &DownloadQueue::startNext);
}
