// vantrel-gui, the window program; `vantrel` without a watch address starts it too.
#include "app/fonts.h"
#include "app/form1.h"
#include "cli/commandline.h"
#include "cli/terminal.h"
#include "transfer/messages.h"
#include "transfer/network.h"

#include <QApplication>

namespace {

int showWindow(int argc, char *argv[], const CommandLine &line)
{
    QApplication application(argc, argv);
    Network network(line.proxy);
    loadTahoma();
    Form1 window({.network = &network,
                  .service = line.download.service,
                  .programFolder = QApplication::applicationDirPath(),
                  .hooks = desktopHooks()});
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    const CommandLine line = parseWindowCommandLine(commandLineArguments(argc, argv));
    Terminal terminal("vantrel-gui");
    if (const std::optional<int> status = terminal.replyWithoutWork(line, messages::windowUsage()))
        return *status;
    return showWindow(argc, argv, line);
}
