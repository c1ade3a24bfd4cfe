/*
 * Builds the desktop's answers to what the window asks: warning message boxes, folder opening, the
 * clock, program exit, taskbar progress and notifications.
 */
#include "app/hooks.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace {

MessageBoxAnswer showMessageBox(const QString &prompt, MessageBoxStyle style, const QString &title)
{
    const bool withCancel = style == MessageBoxStyle::OkCancel;
    QMessageBox box(QMessageBox::Warning, title, prompt,
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    // Escape means Cancel when that button is offered, otherwise Ok; any result but Ok, such as
    // closing the box, answers Cancel.
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::Cancel;
}

} // namespace

bool openFolder(const QString &folder)
{
    // False when no handler could open the folder's local file address.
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
