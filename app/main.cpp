// vantrel-gui, the window program; `vantrel` without a watch address starts it too.
#include "app/fonts.h"
#include "app/form1.h"
#include "cli/commandline.h"
#include "cli/platform/standardstreams.h"
#include "cli/usagereply.h"
#include "transfer/network.h"

#include <QApplication>

namespace {

int showWindow(int argc, char *argv[], const CommandLine &line)
{
    QApplication application(argc, argv);
    Network network(line.proxy);
    loadTahoma();
    Form1 window({.network = &network,
                  .service = line.service,
                  .programFolder = QApplication::applicationDirPath(),
                  .hooks = desktopHooks()});
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    writeStandardStreamsAsIs();
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    const CommandLine line = parseWindowCommandLine(commandLineArguments(argc, argv));
    if (const std::optional<int> status = replyWithoutWork(line, "vantrel-gui", windowUsageText()))
        return *status;
    return showWindow(argc, argv, line);
}
