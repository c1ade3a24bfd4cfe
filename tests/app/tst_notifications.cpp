// The end of a download told on the desktop while the user looks at another window: as a stand-in
// notification server on a private session bus sees it, with its "Open folder" action, and only
// when the window was not the active one before the folder took the focus.
#include "app/form1.h"
#include "app/freedesktopnotifier.h"
#include "tests/app/windowtest.h"
#include "tests/support/privatesessionbus.h"
#include "tests/support/serviceprocess.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Notification
{
    QString appName;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
};

// What a download's end told, however the desktop would show it.
class RecordedNotifier final : public DownloadNotifier
{
public:
    QStringList told;
    void saved(const QString &path, const QString &folder) override
    {
        told.append(u"saved "_s + path + u" in "_s + folder);
    }
    void failed(const QString &message) override { told.append(u"failed: "_s + message); }
};

} // namespace

// The desktop's notification server, as much of it as a notifying program talks to.
class StandInNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QList<Notification> received;
    QStringList capabilities{u"actions"_s, u"body"_s};

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }

    uint Notify(const QString &appName, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int)
    {
        received.append({appName, summary, body, actions, hints});
        return uint(received.size()) + 40;
    }
};

class TestNotifications : public WindowTest
{
    Q_OBJECT

    PrivateSessionBus m_bus;
    QTemporaryDir m_videos;
    QTemporaryDir m_program;

    // A signal of the notification server, sent from `connectionName`'s connection.
    bool sendSignal(const QString &connectionName, const QString &name, const QVariantList &arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(u"/org/freedesktop/Notifications"_s,
                                                         u"org.freedesktop.Notifications"_s, name);
        signal.setArguments(arguments);
        return QDBusConnection(connectionName).send(signal);
    }

private Q_SLOTS:
    void initTestCase()
    {
        writeVideo(m_videos.path(), u"clip"_s, 100'000);
        qputenv("TMPDIR", m_program.path().toLocal8Bit());
    }

    void cleanup() { m_form.reset(); }

    // Where no session bus answers, nobody is told, and nothing fails.
    void nothingWithoutASessionBus()
    {
        const QTemporaryDir nowhere;
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + nowhere.filePath(u"bus"_s).toLocal8Bit());
        QVERIFY(!desktopDownloadNotifier([](const QString &) { return true; }));
    }

    // Saved: "Open folder" (and a click on the notification) opens the folder, only for a
    // notification of ours still on show; failed: the cause, and nothing to open.
    void toldOnTheSessionBus_data()
    {
        QTest::addColumn<bool>("markup");
        QTest::newRow("plain body") << false;
        QTest::newRow("body read as markup") << true;
    }

    void toldOnTheSessionBus()
    {
        QFETCH(bool, markup);
        if (!PrivateSessionBus::available())
            QSKIP(PrivateSessionBus::unavailableReason());
        if (!m_bus.isRunning())
            QVERIFY2(m_bus.start(), qPrintable(m_bus.errorString()));
        const QString serverName = u"server"_s + QString::number(markup);
        QDBusConnection serverBus = QDBusConnection::connectToBus(m_bus.address(), serverName);
        QVERIFY2(serverBus.isConnected(), qPrintable(serverBus.lastError().message()));
        StandInNotificationServer server;
        if (markup)
            server.capabilities.append(u"body-markup"_s);
        QVERIFY(serverBus.registerObject(u"/org/freedesktop/Notifications"_s, &server,
                                         QDBusConnection::ExportAllSlots));
        QVERIFY2(serverBus.registerService(u"org.freedesktop.Notifications"_s),
                 qPrintable(serverBus.lastError().message()));
        const QString strangerName = u"stranger"_s + QString::number(markup);
        QVERIFY(QDBusConnection::connectToBus(m_bus.address(), strangerName).isConnected());

        QStringList opened;
        QDBusConnection windowBus =
            QDBusConnection::connectToBus(m_bus.address(), u"window"_s + QString::number(markup));
        auto notifier = std::make_unique<FreedesktopNotifier>(windowBus, [&opened](const QString &folder) {
            opened.append(folder);
            return true;
        });
        notifier->saved(u"/videos/3_7_9_5_3.flv"_s, u"/videos"_s);
        const QString cause = u"Cannot load http://v.example/get_video?video_id=a&t=<b>"_s;
        notifier->failed(cause);
        QTRY_COMPARE_WITH_TIMEOUT(server.received.size(), 2, 5000);

        const Notification saved = server.received.at(0);
        QCOMPARE(saved.appName, u"Vantrel"_s);
        QCOMPARE(saved.summary, u"Video saved"_s);
        QCOMPARE(saved.body, u"3_7_9_5_3.flv"_s);
        QVERIFY2(saved.actions.contains(u"open-folder"_s) && saved.actions.contains(u"Open folder"_s),
                 qPrintable(saved.actions.join(u", "_s)));
        QCOMPARE(saved.hints.value(u"desktop-entry"_s).toString(), u"vantrel"_s);
        const Notification failed = server.received.at(1);
        QCOMPARE(failed.summary, u"Download failed"_s);
        QCOMPARE(failed.body, markup ? cause.toHtmlEscaped() : cause);
        QVERIFY(failed.actions.isEmpty());

        // Only the server's own signals count, and only for a notification with a folder.
        QVERIFY(sendSignal(strangerName, u"ActionInvoked"_s, {41u, u"open-folder"_s}));
        QVERIFY(sendSignal(serverName, u"ActionInvoked"_s, {42u, u"default"_s}));
        QVERIFY(sendSignal(serverName, u"ActionInvoked"_s, {41u, u"something-else"_s}));
        QVERIFY(sendSignal(serverName, u"ActionInvoked"_s, {41u, u"open-folder"_s}));
        QTRY_COMPARE_WITH_TIMEOUT(opened, QStringList{u"/videos"_s}, 5000);
        QVERIFY(sendSignal(serverName, u"NotificationClosed"_s, {41u, 2u}));
        QVERIFY(sendSignal(serverName, u"ActionInvoked"_s, {41u, u"default"_s}));
        QTest::qWait(200);
        QCOMPARE(opened, QStringList{u"/videos"_s});

        notifier.reset();
        serverBus.unregisterService(u"org.freedesktop.Notifications"_s);
        serverBus.unregisterObject(u"/org/freedesktop/Notifications"_s);
    }

    // Told only when another window was the active one at the end; the folder opening, which takes
    // the focus, does not count.
    void toldOnlyWhenLookingElsewhere_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("focus"); // "window", "elsewhere", or "taken by the folder"
        QTest::addColumn<QString>("told");  // how the notification starts; empty for none
        QTest::newRow("saved, window active") << u"clip"_s << u"window"_s << QString();
        QTest::newRow("saved, elsewhere") << u"clip"_s << u"elsewhere"_s << u"saved "_s;
        QTest::newRow("saved, folder takes the focus") << u"clip"_s << u"taken by the folder"_s << QString();
        QTest::newRow("failed, window active") << u"x_cut-5000__clip"_s << u"window"_s << QString();
        QTest::newRow("failed, elsewhere") << u"x_cut-5000__clip"_s << u"elsewhere"_s << u"failed: "_s;
        QTest::newRow("no video, elsewhere") << u"x_notoken__clip"_s << u"elsewhere"_s << u"failed: "_s;
    }

    void toldOnlyWhenLookingElsewhere()
    {
        QFETCH(QString, id);
        QFETCH(QString, focus);
        QFETCH(QString, told);
        ServiceProcess service(m_videos.path());
        auto notifier = std::make_shared<RecordedNotifier>();
        m_hooks = TestHooks();
        m_hooks.notifier = notifier;
        QWidget other;
        other.setWindowTitle(u"another program"_s);
        if (focus == u"taken by the folder")
            m_hooks.whileFolderOpens = [&other] {
                other.show();
                other.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&other));
            };
        showForm({.service = service.baseAddress(),
                  .programFolder = m_program.path(),
                  .hooks = m_hooks.hooks(),
                  .timeout = std::chrono::seconds(5)});
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        if (focus == u"elsewhere") {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        form().txtURL->setText(service.baseAddress() + u"/watch?v="_s + id);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(form().Downloading == Form1::False, 20000);
        if (told.isEmpty()) {
            QCOMPARE(notifier->told, QStringList());
            return;
        }
        QCOMPARE(notifier->told.size(), 1);
        QVERIFY2(notifier->told.constFirst().startsWith(told), qPrintable(notifier->told.constFirst()));
        // The window still does what it does at every end.
        if (told == u"saved ") {
            QCOMPARE(m_hooks.openedFolders.size(), 1);
            QVERIFY(notifier->told.constFirst().endsWith(u" in "_s + m_hooks.openedFolders.constFirst()));
        } else {
            QCOMPARE(m_hooks.messages.size(), 1);
            QVERIFY(notifier->told.constFirst().endsWith(m_hooks.messages.constFirst().prompt));
        }
    }
};

QTEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
