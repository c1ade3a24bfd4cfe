// vantrel-gui, the window program; `vantrel` without a watch address starts it too.
#include "commandline.h"
#include "fonts.h"
#include "form1.h"
#include "heapthresholds.h"
#include "proxysettings.h"
#include "usagereply.h"

#include <QApplication>
#include <QNetworkAccessManager>

namespace {

int showWindow(int argc, char *argv[], const CommandLine &line)
{
    QApplication application(argc, argv);
    QNetworkAccessManager network;
    network.setProxyFactory(new ProxyFactory(line.proxy)); // the manager owns it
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
    keepTransferBlocksInHeap();
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    const CommandLine line = parseWindowCommandLine(commandLineArguments(argc, argv));
    if (const std::optional<int> status = replyWithoutWork(line, "vantrel-gui", windowUsageText()))
        return *status;
    return showWindow(argc, argv, line);
}
