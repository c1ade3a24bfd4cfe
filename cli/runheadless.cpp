#include "cli/runheadless.h"

#include "cli/downloadarchive.h"
#include "cli/downloadqueue.h"
#include "cli/runreport.h"
#include "commandline/messages_commandline.h"
#include "commandline/platform/interruptwatcher.h"
#include "commandline/terminal.h"
#include "net/network.h"
#include "texts/messages.h"

#include <QCoreApplication>
#include <QTimer>

int runHeadless(const CommandLine &line, Net::Network &network, Terminal &terminal)
{
    auto feed = std::make_unique<AddressFeed>(line.batchFiles, line.addresses);
    QString error;
    if (!feed->open(&error)) {
        terminal.failure(error);
        return 2;
    }
    if (feed->atEnd())
        return 0; // batch files without an address: nothing to do, and no event loop to end
    DownloadArchive archive;
    if (!line.archiveFile.isEmpty() && !archive.open(line.archiveFile, &error)) {
        terminal.failure(error);
        return 2;
    }
    terminal.setJson(line.json);
    terminal.setQuiet(line.download.quiet);
    terminal.setNewline(line.newline);
    terminal.setProgressShown(line.progress);
    RunReport report(terminal, network, line.verbose);
    DownloadQueue queue(network, line.download, line.archiveFile.isEmpty() ? nullptr : &archive);
    queue.setReport(&report);
    if (line.download.toStandardOutput) {
        terminal.setVideoOnStandardOutput();
        queue.setVideoSink(
            [&terminal](QByteArrayView bytes, QString *error) { return terminal.writeVideo(bytes, error); });
    }
    // A script that cannot be told what was saved is told the run failed, and nothing more is done.
    QObject::connect(&queue, &DownloadQueue::addressFinished, &queue,
                     [&terminal, &queue](const AddressOutcome &outcome) {
                         terminal.outcome(outcome);
                         if (terminal.outputFailed())
                             queue.abort();
                     });
    InterruptWatcher interrupts;
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &queue, &DownloadQueue::interrupt);
    QObject::connect(&queue, &DownloadQueue::finished, QCoreApplication::instance(), &QCoreApplication::exit);
    // A batch may turn out to hold nothing: the end it then reports must find the event loop running.
    QTimer::singleShot(0, &queue, [&queue, &feed] { queue.start(std::move(feed)); });
    return QCoreApplication::exec();
}
