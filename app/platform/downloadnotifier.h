// Tells the user that a download ended while they looked at another window, the way the desktop
// shows such news: a notification on Linux desktops, a message of a tray icon on Windows.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class DownloadNotifier
{
public:
    virtual ~DownloadNotifier() = default;
    // The video was saved as `path`; the notification offers to open `folder`.
    virtual void saved(const QString &path, const QString &folder) = 0;
    // The download failed; `message` says why, as the window's message box does.
    virtual void failed(const QString &message) = 0;
};

// Linux: org.freedesktop.Notifications on the session bus; null without a session bus. Windows: a
// tray icon's message, the icon shown only while the message is; null without a tray. Opening a
// folder from the notification goes through `openFolder`.
std::shared_ptr<DownloadNotifier>
desktopDownloadNotifier(std::function<bool(const QString &folder)> openFolder);
