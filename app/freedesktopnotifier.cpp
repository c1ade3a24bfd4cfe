/*
 * Sends the download window's end-of-download notices to the desktop notification server over
 * D-Bus. Each notice takes two asynchronous calls: notify first asks the server's capabilities to
 * learn whether the body must be escaped as markup, and show then sends Notify, with an "Open
 * folder" action only when a folder is given. The id the server answers with is kept with its
 * folder in m_folders and m_order, so that a later ActionInvoked signal opens that folder and
 * NotificationClosed forgets it.
 */
#include "app/freedesktopnotifier.h"

#include "app/messages_window.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// The server answers at once; a bus that keeps it waiting costs a notification, not the window.
constexpr int callTimeoutMs = 5000;

// The service name is also the interface name of the notifications protocol.
QString interfaceName()
{
    return QString::fromLatin1(FreedesktopNotifier::service);
}

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, std::function<bool(const QString &)> openFolder)
    : m_bus(std::move(bus)), m_openFolder(std::move(openFolder))
{
    const QString path = QString::fromLatin1(FreedesktopNotifier::path);
    // These signals come for notices of every program on the bus; the slots act only on ids
    // remembered here.
    m_bus.connect(interfaceName(), path, interfaceName(), u"ActionInvoked"_s, this,
                  SLOT(actionInvoked(uint, QString)));
    m_bus.connect(interfaceName(), path, interfaceName(), u"NotificationClosed"_s, this,
                  SLOT(notificationClosed(uint, uint)));
}

FreedesktopNotifier::~FreedesktopNotifier() = default;

void FreedesktopNotifier::saved(const QString &path, const QString &folder)
{
    notify(messages::videoSavedSummary(), QFileInfo(path).fileName(), folder);
}

void FreedesktopNotifier::failed(const QString &message)
{
    // An empty folder means the failure notice offers no action and its id is never remembered.
    notify(messages::downloadFailedSummary(), message, QString());
}

// A server that reads the body as markup would take the "&" of an address for an entity, and one that
// does not would show escapes: what it reads is asked first.
void FreedesktopNotifier::notify(const QString &summary, const QString &body, const QString &folder)
{
    const QDBusMessage ask = QDBusMessage::createMethodCall(interfaceName(), QString::fromLatin1(path),
                                                            interfaceName(), u"GetCapabilities"_s);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, summary, body, folder](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<QStringList> capabilities = *finished;
                finished->deleteLater();
                // A query that failed or timed out counts as no markup, so the body is sent as
                // plain text.
                const bool markup = capabilities.isValid() && capabilities.value().contains(u"body-markup"_s);
                show(summary, markup ? body.toHtmlEscaped() : body, folder);
            });
}

void FreedesktopNotifier::show(const QString &summary, const QString &body, const QString &folder)
{
    QStringList actions;
    // Actions are key and label pairs; "default" is what clicking the notice itself invokes.
    if (!folder.isEmpty())
        actions = {u"default"_s, messages::openFolderAction(), QString::fromLatin1(openFolderKey),
                   messages::openFolderAction()};
    QDBusMessage call = QDBusMessage::createMethodCall(interfaceName(), QString::fromLatin1(path),
                                                       interfaceName(), u"Notify"_s);
    // Notify's arguments are the program name, replaces-id 0 for a new notice, icon, summary,
    // body, actions, hints and expiry -1 for the server's default.
    call << u"Vantrel"_s << 0u << u"vantrel"_s << summary << body << actions
         << QVariantMap{{u"desktop-entry"_s, u"vantrel"_s}} << -1;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, folder](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<uint> reply = *finished;
                finished->deleteLater();
                // Without a folder or a valid id there is nothing to open later.
                if (folder.isEmpty() || !reply.isValid())
                    return;
                const uint id = reply.value();
                // An id already remembered only has its folder updated, without a second entry in
                // m_order; beyond mostRemembered the oldest go, e.g. the 33rd id drops the first.
                if (!m_folders.contains(id))
                    m_order.append(id);
                m_folders.insert(id, folder);
                while (m_order.size() > mostRemembered)
                    m_folders.remove(m_order.takeFirst());
            });
}

void FreedesktopNotifier::actionInvoked(uint id, const QString &actionKey)
{
    // Any other key, or an id not remembered, does nothing.
    if (actionKey != u"default" && actionKey != QLatin1StringView(openFolderKey))
        return;
    const QString folder = m_folders.value(id);
    if (!folder.isEmpty())
        m_openFolder(folder);
}

void FreedesktopNotifier::notificationClosed(uint id, uint)
{
    // Only remembered ids are in m_order, so it is searched only then.
    if (m_folders.remove(id))
        m_order.removeOne(id);
}
