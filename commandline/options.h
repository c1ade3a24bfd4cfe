// What a command line asks for, read once: the download options that a headless run hands to every
// job, inside the options of the program as a whole. Every default is written here, or in
// download/downloaddefaults.h where the window shares it.
#pragma once

#include "commandline/outputtemplate.h"
#include "download/downloaddefaults.h"
#include "net/proxysettings.h"
#include "net/requestheaders.h"
#include "net/trustsettings.h"

#include <QString>
#include <QStringList>

#include <chrono>

struct DownloadOptions
{
    QString service; // the checked service address: --service, else VANTREL_SERVICE, else the default
    // "--service" or "VANTREL_SERVICE" when one chose the service, which then wins over the service a
    // full watch address names; empty for the default, which every full address overrides.
    QString serviceGivenBy{};
    QString outputFolder;                                   // -P: empty for the current folder
    OutputTemplate outputName = OutputTemplate::standard(); // -o: the name under the folder
    bool toStandardOutput = false; // -o -: the video's bytes on stdout, with no file, part or resume
    bool forceOverwrites = false;  // a file of the video's name is replaced (once the new one is whole)
    bool quiet = false;            // no progress, and no word of the tries to come
    // A failed or interrupted download is kept as NAME.part, which the next run continues;
    // --no-continue starts over instead, removing such a part.
    bool keepPartial = true;
    bool abortOnError = false; // no address is tried after the first that failed
    std::chrono::milliseconds timeout = defaultTransferTimeout;    // without progress, before a step fails
    int tries = defaultTries;                                      // of one address, for passing failures
    std::chrono::milliseconds firstRetryPause = ::firstRetryPause; // doubled after every further failure
    qint64 bytesPerSecond = 0;               // the highest rate of a video's body; 0: unlimited
    qint64 minimumRate = defaultMinimumRate; // the lowest a connection may keep up for a whole time-out
    // The connections one video is fetched on (-N, VANTREL_CONNECTIONS). One by default: a service
    // with single-use tokens refuses every other.
    int connections = defaultConnections;
};

struct CommandLine
{
    DownloadOptions download;
    bool verbose = false;
    bool json = false;    // one JSON object a line on stdout instead of bare paths
    bool newline = false; // progress as plain lines even on a terminal
    bool progress = true; // --no-progress hides it, and nothing else
    QString archiveFile;  // ids of saved videos, which are skipped; empty: none
    ProxySettings proxy;
    TrustSettings trust;
    RequestHeaders requestHeaders; // --user-agent, --add-header
    bool help = false;
    bool version = false;
    // vantrel-gui: print the folder the window saves in, chosen and made as a save does, and exit.
    bool showDownloadFolder = false;
    // vantrel-gui: a window of its own, which neither hands its address to an open window nor takes
    // the addresses of later starts.
    bool newWindow = false;
    bool batchFileGiven = false; // then there is no window, even when the files hold no address
    QStringList batchFiles;      // read as the downloads go, before the arguments
    QStringList addresses;       // the arguments
    QString error;               // a usage error, for stderr with exit status 2

    bool opensWindow() const { return addresses.isEmpty() && !batchFileGiven; }
};
