#include "app/platform/downloadnotifier.h"

#include "app/messages_window.h"
#include "assets/programicon.h"

#include <QFileInfo>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

// How long the message stays up; the icon goes a little after it.
constexpr int messageMs = 10000;
constexpr int iconMs = messageMs + 2000;

// A tray icon that is there only while its message is: Windows shows a program's notification
// through the program's icon in the notification area.
class TrayNotifier final : public DownloadNotifier
{
public:
    explicit TrayNotifier(std::function<bool(const QString &)> openFolder)
        : m_openFolder(std::move(openFolder))
    {
        m_icon.setIcon(programIcon());
        m_icon.setToolTip(messages::windowCaption());
        m_hide.setSingleShot(true);
        QObject::connect(&m_hide, &QTimer::timeout, &m_icon, [this] { m_icon.hide(); });
        QObject::connect(&m_icon, &QSystemTrayIcon::messageClicked, &m_icon, [this] {
            m_icon.hide();
            if (!m_folder.isEmpty())
                m_openFolder(m_folder);
        });
    }

    void saved(const QString &path, const QString &folder) override
    {
        show(messages::videoSavedSummary(), QFileInfo(path).fileName(), folder);
    }

    void failed(const QString &message) override { show(messages::downloadFailedSummary(), message, {}); }

private:
    void show(const QString &title, const QString &text, const QString &folder)
    {
        m_folder = folder;
        m_icon.show();
        m_icon.showMessage(title, text, QSystemTrayIcon::Information, messageMs);
        m_hide.start(iconMs);
    }

    std::function<bool(const QString &)> m_openFolder;
    QSystemTrayIcon m_icon;
    QTimer m_hide;
    QString m_folder; // what clicking the message opens; empty after a failure
};

} // namespace

std::shared_ptr<DownloadNotifier> desktopDownloadNotifier(std::function<bool(const QString &)> openFolder)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return nullptr;
    return std::make_shared<TrayNotifier>(std::move(openFolder));
}
