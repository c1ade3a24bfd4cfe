// Taskbar progress through the com.canonical.Unity.LauncherEntry signal, which the Unity launcher,
// KDE Plasma's task manager and GNOME's Dash to Dock listen for on the session bus.
#pragma once

#include "app/taskbarprogress.h"

#include <QDBusConnection>
#include <QString>

class UnityLauncherEntry final : public TaskbarProgress
{
public:
    // The taskbar matches `appUri`, "application://" and the desktop entry's file name, to the
    // window's button.
    UnityLauncherEntry(QDBusConnection bus, QString appUri);

    void show(double fraction) override;
    void hide() override;

    static QString vantrelUri();

private:
    void update(double fraction, bool visible);

    QDBusConnection m_bus;
    QString m_appUri;
};
