// The command line of both programs, read once: `vantrel` downloads the watch addresses it is given
// without a window, or hands the line on to `vantrel-gui`, which opens the window.
#pragma once

#include "commandline/options.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What both programs do before anything else: "\n" written as it is, a reader gone from a pipe a
// failure to tell rather than a death by signal, the name and version Qt reports set. Returns the
// arguments as the program received them, the program's name first.
QStringList startProgram(int argc, char *argv[]);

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
