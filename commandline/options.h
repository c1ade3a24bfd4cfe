// What a command line asks for, read once: the download options that a headless run hands to every
// job, inside the options of the program as a whole. Every default is written here, or in
// download/downloaddefaults.h where the window shares it.
#pragma once

#include "commandline/outputtemplate.h"
#include "download/videodownload.h"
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
    bool abortOnError = false;     // no address is tried after the first that failed
    // What every video's download is handed whole: --timeout, --retries, --limit-rate, --min-rate,
    // -N (VANTREL_CONNECTIONS; one by default, as a service with single-use tokens refuses every
    // other), --no-continue (continueKept and keepPart: a failed or interrupted download is kept as
    // NAME.part, which the next run continues, unless it starts over, removing such a part), and
    // whenTaken, which follows --force-overwrites and the name's time fields (see readOptions()).
    Download::VideoDownloadOptions video{};
};

struct CommandLine
{
    DownloadOptions download;
    bool verbose = false;
    bool json = false;    // one JSON object a line on stdout instead of bare paths
    bool newline = false; // progress as plain lines even on a terminal
    bool progress = true; // --no-progress hides it, and nothing else
    QString archiveFile;  // ids of saved videos, which are skipped; empty: none
    Net::ProxySettings proxy;
    Net::TrustSettings trust;
    Net::RequestHeaders requestHeaders; // --user-agent, --add-header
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
