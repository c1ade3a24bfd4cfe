#include "commandline.h"
#include "fonts.h"
#include "form1.h"
#include "headlessdownload.h"
#include "interruptwatcher.h"
#include "serviceaddress.h"
#include "videofile.h"

#include <QApplication>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int downloadWithoutWindow(int argc, char *argv[], const CommandLine &line, const QString &service)
{
    QCoreApplication application(argc, argv);
    const bool ownFolder = line.outputFolder.isEmpty();
    HeadlessDownload download({.service = service,
                               .outputFolder = ownFolder ? downloadFolder(QCoreApplication::applicationDirPath())
                                                         : line.outputFolder,
                               .folderChosenByUser = !ownFolder,
                               .quiet = line.quiet,
                               .timeout = line.timeout,
                               .attempts = line.tries});
    InterruptWatcher interrupts;
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &download, &HeadlessDownload::interrupt);
    QObject::connect(&download, &HeadlessDownload::finished, &application, &QCoreApplication::exit);
    download.start(line.addresses);
    return QCoreApplication::exec();
}

int showWindow(int argc, char *argv[], const QString &service)
{
    QApplication application(argc, argv);
    loadTahoma();
    Form1 window({.service = service, .programFolder = QApplication::applicationDirPath(), .hooks = desktopHooks()});
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    const QStringList arguments = argumentList(argc, argv);
    const CommandLine line = parseCommandLine(arguments);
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
    QStringList serviceArguments{arguments.value(0)};
    if (!line.service.isEmpty())
        serviceArguments << QStringLiteral("--service") << line.service;
    const ServiceSetting service = serviceAddress(serviceArguments, QProcessEnvironment::systemEnvironment());
    if (!service.error.isEmpty()) {
        std::fprintf(stderr, "vantrel: %s\n", qPrintable(service.error));
        return 2;
    }
    if (!line.addresses.isEmpty())
        return downloadWithoutWindow(argc, argv, line, service.address);
    return showWindow(argc, argv, service.address);
}
