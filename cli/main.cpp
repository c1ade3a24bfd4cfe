// vantrel, the command-line program: downloads the watch addresses it is given without a window, or,
// given none, hands its command line on to the window program.
#include "cli/runheadless.h"
#include "cli/windowprogram.h"
#include "commandline/commandline.h"
#include "commandline/messages_commandline.h"
#include "commandline/optiontable.h"
#include "commandline/platform/interruptwatcher.h"
#include "commandline/terminal.h"
#include "net/network.h"
#include "texts/messages.h"

#include <QCoreApplication>

namespace {

int downloadWithoutWindow(int argc, char *argv[], const CommandLine &line, Terminal &terminal)
{
    QCoreApplication application(argc, argv);
    Net::Network network(line.proxy, line.trust);
    network.setRequestHeaders(line.requestHeaders);
    return runHeadless(line, network, terminal);
}

int handOverToWindow(int argc, char *argv[], Terminal &terminal)
{
    const QCoreApplication application(argc, argv); // which knows this program's folder
    const QString program = findWindowProgram(QCoreApplication::applicationDirPath());
    if (program.isEmpty()) {
        terminal.failure(messages::windowProgramMissing(windowProgramName));
        return 2;
    }
    const QString cause = replaceWithWindowProgram(program, argc, argv);
    terminal.failure(messages::windowProgramNotStarted(program, cause));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine line = parseCommandLine(startProgram(argc, argv));
    Terminal terminal("vantrel");
    if (const std::optional<int> status =
            terminal.replyWithoutWork(line, messages::usage(optionList(ListedBy::vantrel))))
        return *status;
    if (line.opensWindow())
        return handOverToWindow(argc, argv, terminal);
    // Everything of the run is cleaned up by now: its files, its connections, the application.
    return endAsInterrupted(downloadWithoutWindow(argc, argv, line, terminal));
}
