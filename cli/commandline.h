// The command line of both programs, read once: `vantrel` downloads the watch addresses it is given
// without a window, or hands the line on to `vantrel-gui`, which opens the window.
#pragma once

#include "transfer/proxysettings.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>

struct CommandLine
{
    QString service;      // the checked service address: --service, else VANTREL_SERVICE, else the default
    QString outputFolder; // empty: the "download" folder beside the program
    bool quiet = false;
    bool keepPartial = false;                  // --continue
    std::chrono::milliseconds timeout{60'000}; // without progress, before a step fails
    int tries = 4;                             // of one address, for passing failures
    bool verbose = false;
    bool json = false;         // one JSON object a line on stdout instead of bare paths
    QString archiveFile;       // ids of saved videos, which are skipped; empty: none
    qint64 bytesPerSecond = 0; // the highest download rate; 0: unlimited
    ProxySettings proxy;
    bool help = false;
    bool version = false;
    bool batchFileGiven = false; // then there is no window, even when the files held no address
    QStringList addresses;       // those of the batch files first, then the arguments
    QString error;               // a usage error, for stderr with exit status 2

    bool opensWindow() const { return addresses.isEmpty() && !batchFileGiven; }
};

// `arguments` as the program received them, the program's name first.
QStringList commandLineArguments(int argc, char *argv[]);

// `vantrel`'s reading. Batch files are read here, and a line that would open the window where there
// is no display is refused.
CommandLine
parseCommandLine(const QStringList &arguments,
                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// `vantrel-gui`'s reading of the same options, so that `vantrel` can hand its line on as given: it
// uses the service and the proxies, and refuses watch addresses and a missing display.
CommandLine
parseWindowCommandLine(const QStringList &arguments,
                       const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

QString usageText();
QString windowUsageText();
