/*
 * Builds the desktop notifier from the session bus, or returns null when no session bus is
 * connected.
 */
#include "app/platform/downloadnotifier.h"

#include "app/freedesktopnotifier.h"

std::shared_ptr<DownloadNotifier> desktopDownloadNotifier(std::function<bool(const QString &)> openFolder)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return nullptr;
    return std::make_shared<FreedesktopNotifier>(bus, std::move(openFolder));
}
