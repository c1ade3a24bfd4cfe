// Download notifications through org.freedesktop.Notifications, which every Linux desktop's
// notification server answers on the session bus.
#pragma once

#include "app/platform/downloadnotifier.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>

class FreedesktopNotifier final : public QObject, public DownloadNotifier
{
    Q_OBJECT
public:
    FreedesktopNotifier(QDBusConnection bus, std::function<bool(const QString &folder)> openFolder);
    ~FreedesktopNotifier() override;
    Q_DISABLE_COPY_MOVE(FreedesktopNotifier)

    void saved(const QString &path, const QString &folder) override;
    void failed(const QString &message) override;

    static constexpr char service[] = "org.freedesktop.Notifications";
    static constexpr char path[] = "/org/freedesktop/Notifications";
    // The action key of "Open folder"; clicking the notification itself ("default") does the same.
    static constexpr char openFolderKey[] = "open-folder";
    // Notifications with a folder remembered at once; older ones lose their action.
    static constexpr qsizetype mostRemembered = 32;

public Q_SLOTS:
    // QtDBus hands a bus signal only to a slot named by its signature.
    void actionInvoked(uint id, const QString &actionKey);
    void notificationClosed(uint id, uint reason);

private:
    void notify(const QString &summary, const QString &body, const QString &folder);
    void show(const QString &summary, const QString &body, const QString &folder);

    QDBusConnection m_bus;
    std::function<bool(const QString &)> m_openFolder;
    QHash<uint, QString> m_folders; // the folder of each notification on show that offers one
    QList<uint> m_order;            // their ids, oldest first
};
