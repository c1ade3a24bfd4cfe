#include "cli/runheadless.h"

#include "cli/downloadarchive.h"
#include "cli/downloadqueue.h"
#include "commandline/messages_commandline.h"
#include "commandline/platform/interruptwatcher.h"
#include "commandline/terminal.h"
#include "net/network.h"
#include "texts/messages.h"

#include <QCoreApplication>
#include <QTimer>

int runHeadless(const CommandLine &line, Network &network, Terminal &terminal)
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
    DownloadQueue queue(network, line.download, line.archiveFile.isEmpty() ? nullptr : &archive);
    QObject::connect(&queue, &DownloadQueue::videoStarted, &queue,
                     [&terminal](const QString &label, qint64 resumedFrom) {
                         terminal.beginProgress(label, resumedFrom);
                     });
    QObject::connect(&queue, &DownloadQueue::progress, &queue,
                     [&terminal](qint64 received, qint64 total) { terminal.progress(received, total); });
    QObject::connect(&queue, &DownloadQueue::videoEnded, &queue, [&terminal] { terminal.endProgress(); });
    QObject::connect(&queue, &DownloadQueue::note, &queue,
                     [&terminal](const QString &address, const QString &text) {
                         terminal.note(messages::aboutAddress(address, text));
                     });
    QObject::connect(
        &queue, &DownloadQueue::retrying, &queue,
        [&terminal](const QString &address, const QString &text) { terminal.retrying(address, text); });
    QObject::connect(&queue, &DownloadQueue::remark, &queue,
                     [&terminal](const QString &text) { terminal.note(text); });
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
    if (line.verbose) {
        QObject::connect(&queue, &DownloadQueue::answered, &queue,
                         [&terminal, &network](const QUrl &url, int status) {
                             terminal.request(url, status, proxyFor(network.proxies(), url));
                         });
        QObject::connect(&queue, &DownloadQueue::sentHeaders, &queue,
                         [&terminal](const QList<QByteArray> &lines) { terminal.sentHeaders(lines); });
        QObject::connect(&queue, &DownloadQueue::serviceChosen, &queue,
                         [&terminal](const QString &address, const QString &text) {
                             terminal.aboutAddress(address, text);
                         });
    }
    InterruptWatcher interrupts;
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &queue, &DownloadQueue::interrupt);
    QObject::connect(&queue, &DownloadQueue::finished, QCoreApplication::instance(), &QCoreApplication::exit);
    // A batch may turn out to hold nothing: the end it then reports must find the event loop running.
    QTimer::singleShot(0, &queue, [&queue, &feed] { queue.start(std::move(feed)); });
    return QCoreApplication::exec();
}
