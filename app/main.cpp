#include "commandline.h"
#include "fonts.h"
#include "form1.h"
#include "proxysettings.h"
#include "runheadless.h"

#include <QApplication>
#include <QNetworkAccessManager>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Qt's HTTP layer allocates a fresh block of up to several MiB for every piece of a body. With
// glibc's sliding thresholds most of them are mapped, or trimmed from the heap, on release and
// faulted in anew: some 40,000 page faults per GiB, which made a download 1.5 times slower than
// curl. Fixed thresholds keep that memory in the heap for the next piece; glibc's own upper
// limits (32 MiB for mapping, twice that for trimming) bound what is held back.
void keepTransferBlocksInHeap()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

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
    QNetworkAccessManager network;
    network.setProxyFactory(new ProxyFactory(line.proxy)); // the manager owns it
    return runHeadless(line, network);
}
