#include "runheadless.h"

#include "downloadfolder.h"
#include "headlessdownload.h"
#include "interruptwatcher.h"

#include <QCoreApplication>

int runHeadless(const CommandLine &line, QNetworkAccessManager &network)
{
    const bool ownFolder = line.outputFolder.isEmpty();
    HeadlessDownload download(
        network, {.service = line.service,
                  .outputFolder =
                      ownFolder ? downloadFolder(QCoreApplication::applicationDirPath()) : line.outputFolder,
                  .folderChosenByUser = !ownFolder,
                  .quiet = line.quiet,
                  .timeout = line.timeout,
                  .attempts = line.tries,
                  .keepPartial = line.keepPartial});
    InterruptWatcher interrupts;
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &download, &HeadlessDownload::interrupt);
    QObject::connect(&download, &HeadlessDownload::finished, QCoreApplication::instance(),
                     &QCoreApplication::exit);
    download.start(line.addresses);
    return QCoreApplication::exec();
}
