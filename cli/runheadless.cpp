#include "cli/runheadless.h"

#include "cli/downloadarchive.h"
#include "cli/headlessdownload.h"
#include "cli/interruptwatcher.h"
#include "cli/outcomereport.h"
#include "cli/verboselog.h"
#include "transfer/downloadfolder.h"
#include "transfer/network.h"

#include <QCoreApplication>

#include <cstdio>

int runHeadless(const CommandLine &line, Network &network)
{
    if (line.addresses.isEmpty())
        return 0; // batch files without an address: nothing to do, and no event loop to end
    DownloadArchive archive;
    QString error;
    if (!line.archiveFile.isEmpty() && !archive.open(line.archiveFile, &error)) {
        std::fprintf(stderr, "vantrel: %s\n", qPrintable(error));
        return 2;
    }
    const bool ownFolder = line.outputFolder.isEmpty();
    HeadlessDownload download(
        network, {.service = line.service,
                  .outputFolder =
                      ownFolder ? downloadFolder(QCoreApplication::applicationDirPath()) : line.outputFolder,
                  .folderChosenByUser = !ownFolder,
                  .quiet = line.quiet,
                  .timeout = line.timeout,
                  .attempts = line.tries,
                  .keepPartial = line.keepPartial,
                  .bytesPerSecond = line.bytesPerSecond,
                  .archive = line.archiveFile.isEmpty() ? nullptr : &archive});
    const OutcomeReport report(line.json);
    QObject::connect(&download, &HeadlessDownload::addressFinished, &download,
                     [&report](const AddressOutcome &outcome) { report.add(outcome); });
    if (line.verbose) {
        QObject::connect(&download, &HeadlessDownload::answered, &download,
                         [&network](const QUrl &url, int status) {
                             printRequestLogLine(url, status, proxyFor(network.proxies(), url));
                         });
    }
    InterruptWatcher interrupts;
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &download, &HeadlessDownload::interrupt);
    QObject::connect(&download, &HeadlessDownload::finished, QCoreApplication::instance(),
                     &QCoreApplication::exit);
    download.start(line.addresses);
    return QCoreApplication::exec();
}
