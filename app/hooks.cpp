#include "app/hooks.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace {

int showMessageBox(const QString &prompt, int style, const QString &title)
{
    const bool withCancel = (style & 1) != 0;
    QMessageBox box(QMessageBox::Warning, title, prompt,
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? 1 : 2;
}

} // namespace

bool openFolder(const QString &folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

Hooks desktopHooks()
{
    return Hooks{
        .messageBox = showMessageBox,
        .openFolder = openFolder,
        .now = [] { return QDateTime::currentDateTime(); },
        .endProgram = [] { QCoreApplication::exit(0); },
        .taskbar = desktopTaskbarProgress(),
        .notifier = desktopDownloadNotifier(openFolder),
    };
}
