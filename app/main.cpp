#include "commandline.h"
#include "fonts.h"
#include "form1.h"
#include "network.h"
#include "runheadless.h"

#include <QApplication>

#include <cstdio>

namespace {

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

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
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    const CommandLine line = parseCommandLine(argumentList(argc, argv));
    if (line.help) {
        std::fputs(qPrintable(usageText()), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("vantrel %s\n", VANTREL_VERSION);
        return 0;
    }
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "vantrel: %s\n", qPrintable(line.error));
        return 2;
    }
    if (line.opensWindow())
        return showWindow(argc, argv, line);
    QCoreApplication application(argc, argv);
    Network network(line.proxy);
    return runHeadless(line, network);
}
