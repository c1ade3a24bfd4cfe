// vantrel, the command-line program: downloads the watch addresses it is given without a window, or,
// given none, hands its command line on to the window program.
#include "cli/commandline.h"
#include "cli/platform/standardstreams.h"
#include "cli/runheadless.h"
#include "cli/usagereply.h"
#include "cli/windowprogram.h"
#include "transfer/network.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

int downloadWithoutWindow(int argc, char *argv[], const CommandLine &line)
{
    QCoreApplication application(argc, argv);
    Network network(line.proxy);
    return runHeadless(line, network);
}

int handOverToWindow(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv); // which knows this program's folder
    const QString program = findWindowProgram(QCoreApplication::applicationDirPath());
    if (program.isEmpty()) {
        std::fprintf(stderr,
                     "vantrel: the window program %s is not installed (neither beside vantrel nor on the "
                     "PATH); give a watch address to download without a window (see --help)\n",
                     windowProgramName);
        return 2;
    }
    const QString cause = replaceWithWindowProgram(program, argc, argv);
    std::fprintf(stderr, "vantrel: cannot start the window program %s: %s\n", qPrintable(program),
                 qPrintable(cause));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    writeStandardStreamsAsIs();
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    const CommandLine line = parseCommandLine(commandLineArguments(argc, argv));
    if (const std::optional<int> status = replyWithoutWork(line, "vantrel", usageText()))
        return *status;
    if (line.opensWindow())
        return handOverToWindow(argc, argv);
    return downloadWithoutWindow(argc, argv, line);
}
