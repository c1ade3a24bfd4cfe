#include "fonts.h"
#include "form1.h"
#include "serviceaddress.h"

#include <QApplication>
#include <QProcessEnvironment>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));

    const ServiceSetting service = serviceAddress(QApplication::arguments(), QProcessEnvironment::systemEnvironment());
    if (!service.error.isEmpty()) {
        std::fprintf(stderr, "vantrel: %s\n", qPrintable(service.error));
        return 2;
    }

    loadTahoma();
    Form1 window({.service = service.address,
                  .programFolder = QApplication::applicationDirPath(),
                  .hooks = desktopHooks()});
    window.show();
    return QApplication::exec();
}
