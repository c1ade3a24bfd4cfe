/*
 * Reports download progress on the taskbar button by sending a signal on the session bus. Both
 * show and hide go through update, which sends one Update signal carrying the desktop entry's URI
 * and a map of the progress fraction and its visibility.
 */
#include "app/platform/unitylauncherentry.h"

#include <QDBusMessage>
#include <QVariantMap>

UnityLauncherEntry::UnityLauncherEntry(QDBusConnection bus, QString appUri)
    : m_bus(std::move(bus)), m_appUri(std::move(appUri))
{}

QString UnityLauncherEntry::vantrelUri()
{
    // The desktop entry installed from packaging/vantrel.desktop.
    return QStringLiteral("application://vantrel.desktop");
}

void UnityLauncherEntry::show(double fraction)
{
    update(fraction, true);
}

void UnityLauncherEntry::hide()
{
    // Hiding sends a fraction of 0 together with visible false, so the bar goes and no old value
    // is left behind.
    update(0, false);
}

void UnityLauncherEntry::update(double fraction, bool visible)
{
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/com/canonical/unity/launcherentry/vantrel"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    signal << m_appUri
           << QVariantMap{{QStringLiteral("progress"), fraction},
                          {QStringLiteral("progress-visible"), visible}};
    m_bus.send(signal);
}

std::shared_ptr<TaskbarProgress> desktopTaskbarProgress()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus there is nothing to send on, so the caller gets null and shows no
    // taskbar progress.
    if (!bus.isConnected())
        return nullptr;
    return std::make_shared<UnityLauncherEntry>(bus, UnityLauncherEntry::vantrelUri());
}
