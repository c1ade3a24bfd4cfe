// The download's progress on the taskbar button: one rising fraction made of the two phases, sent
// only in visible steps, and taken away however the download ends; seen on a private session bus as
// a taskbar listening for com.canonical.Unity.LauncherEntry sees it.
#include "app/downloadprogress.h"
#include "app/form1.h"
#include "app/platform/unitylauncherentry.h"
#include "net/network.h"
#include "tests/app/testhooks.h"
#include "tests/support/privatesessionbus.h"
#include "tests/support/serviceprocess.h"

#include <QDBusConnection>
#include <QDBusError>

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Update
{
    double progress = 0;
    bool visible = false;
};

// What a taskbar is told: show() and hide() as updates.
class RecordedTaskbar final : public TaskbarProgress
{
public:
    QList<Update> updates;
    void show(double fraction) override { updates.append({fraction, true}); }
    void hide() override { updates.append({0, false}); }
};

// Empty when the updates show a bar that appears empty, only ever grows, and then goes away.
QString sequenceFault(const QList<Update> &updates)
{
    if (updates.size() < 2)
        return u"%1 updates"_s.arg(updates.size());
    if (!updates.first().visible || updates.first().progress != 0)
        return u"the bar does not start empty"_s;
    if (updates.last().visible)
        return u"the bar is not taken away at the end"_s;
    for (qsizetype i = 1; i + 1 < updates.size(); ++i) {
        if (!updates[i].visible)
            return u"the bar goes away before the end"_s;
        if (updates[i].progress <= updates[i - 1].progress || updates[i].progress > 1)
            return u"update %1 goes from %2 to %3"_s.arg(i)
                .arg(updates[i - 1].progress)
                .arg(updates[i].progress);
    }
    return {};
}

bool anyBetween(const QList<Update> &updates, double low, double high)
{
    return std::any_of(updates.cbegin(), updates.cend(), [=](const Update &update) {
        return update.visible && update.progress > low && update.progress < high;
    });
}

} // namespace

class TestTaskbarProgress : public QObject
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QTemporaryDir m_program;
    PrivateSessionBus m_bus;
    QList<Update> m_signalled;
    QStringList m_appUris;

public Q_SLOTS:
    // QtDBus hands a bus signal only to a slot named by its signature.
    void recordUpdate(const QString &appUri, const QVariantMap &properties)
    {
        m_appUris.append(appUri);
        m_signalled.append(
            {properties.value(u"progress"_s).toDouble(), properties.value(u"progress-visible"_s).toBool()});
    }

private Q_SLOTS:
    void initTestCase()
    {
        writeVideo(m_videos.path(), u"clip"_s, 200'000);
        qputenv("TMPDIR", m_program.path().toLocal8Bit());
    }

    // The two phases make one fraction; steps below a percent are not sent, a full bar always is.
    void phasesMakeOneRisingFraction()
    {
        auto taskbar = std::make_shared<RecordedTaskbar>();
        {
            DownloadProgress progress(taskbar);
            progress.received(10, 100); // nothing shown before the transfer starts
            progress.start();
            progress.start();               // a second Download during the transfer does not empty the bar
            progress.received(50, 100'000); // below a percent
            progress.received(50'000, -1);  // length unknown
            progress.received(50'000, 100'000);
            progress.received(50'100, 100'000);
            progress.received(100'000, 100'000);
            progress.copied(ProgressCounter{.Max = 0, .Value = 0});
            progress.copied(ProgressCounter{.Max = 100'000, .Value = 50'000});
            progress.copied(ProgressCounter{.Max = 100'000, .Value = 99'950});
            progress.copied(ProgressCounter{.Max = 100'000, .Value = 100'000});
            progress.end();
            progress.end();
            progress.start(); // the next download; the bar goes with the window
        }
        const QList<double> shown{0, 0.45, 0.9, 0.95, 0.99995, 1};
        QCOMPARE(taskbar->updates.size(), shown.size() + 3);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QVERIFY(taskbar->updates[i].visible);
            QCOMPARE(taskbar->updates[i].progress, shown[i]);
        }
        QVERIFY(!taskbar->updates[shown.size()].visible);
        QVERIFY(taskbar->updates[shown.size() + 1].visible);
        QVERIFY(!taskbar->updates[shown.size() + 2].visible);
    }

    void signalledOnTheSessionBus_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("end");
        // 200 000 bytes at 200 000 bytes a second, in pieces of a tenth of that.
        QTest::newRow("saved") << u"x_throttle-200000__clip"_s << u"saved"_s;
        QTest::newRow("cut off") << u"x_throttle-200000_cut-100000__clip"_s << u"failed"_s;
        QTest::newRow("closed") << u"x_throttle-100000__clip"_s << u"closed"_s;
    }

    void signalledOnTheSessionBus()
    {
        QFETCH(QString, id);
        QFETCH(QString, end);
        if (!PrivateSessionBus::available())
            QSKIP(PrivateSessionBus::unavailableReason());
        if (!m_bus.isRunning()) {
            QVERIFY2(m_bus.start(), qPrintable(m_bus.errorString()));
            QDBusConnection listener = QDBusConnection::connectToBus(m_bus.address(), u"taskbar"_s);
            QVERIFY2(listener.isConnected(), qPrintable(listener.lastError().message()));
            QVERIFY(listener.connect({}, {}, u"com.canonical.Unity.LauncherEntry"_s, u"Update"_s, this,
                                     SLOT(recordUpdate(QString, QVariantMap))));
        }
        QDBusConnection sender = QDBusConnection::connectToBus(m_bus.address(), u"window"_s);
        QVERIFY2(sender.isConnected(), qPrintable(sender.lastError().message()));
        m_signalled.clear();
        m_appUris.clear();

        ServiceProcess service(m_videos.path());
        TestHooks hooks;
        hooks.taskbar = std::make_shared<UnityLauncherEntry>(sender, UnityLauncherEntry::vantrelUri());
        Net::Network network;
        auto form = std::make_unique<Form1>(Form1Options{.network = &network,
                                                         .service = service.baseAddress(),
                                                         .programFolder = m_program.path(),
                                                         .hooks = hooks.hooks(),
                                                         .timeout = std::chrono::seconds(5)});
        form->show();
        form->txtURL->setText(service.baseAddress() + u"/watch?v="_s + id);
        QTest::mouseClick(form->imgDownload, Qt::LeftButton);
        if (end == u"closed") {
            QTRY_VERIFY_WITH_TIMEOUT(anyBetween(m_signalled, 0, 0.9), 10000);
            QVERIFY(form->close());
            QCOMPARE(hooks.endProgramCalls, 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(form->Downloading == Form1::False, 20000);
            QCOMPARE(hooks.messages.size(), end == u"failed" ? 1 : 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_signalled.isEmpty() && !m_signalled.last().visible, 5000);
        form.reset(); // takes nothing more away
        QTest::qWait(100);

        const QString fault = sequenceFault(m_signalled);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(anyBetween(m_signalled, 0, 0.9), "nothing shown while the body arrived");
        if (end == u"saved") {
            QVERIFY2(anyBetween(m_signalled, 0.9, 1), "nothing shown during the copy");
            QCOMPARE(m_signalled[m_signalled.size() - 2].progress, 1.0);
        }
        // Steps of at least a percent: a hundred or so signals at most, however long the video.
        QVERIFY2(m_signalled.size() <= 103, qPrintable(QString::number(m_signalled.size())));
        QCOMPARE(m_appUris.first(), u"application://vantrel.desktop"_s);
        QVERIFY(std::all_of(m_appUris.cbegin(), m_appUris.cend(),
                            [&](const QString &uri) { return uri == m_appUris.first(); }));
    }
};

QTEST_MAIN(TestTaskbarProgress)
#include "tst_taskbarprogress.moc"
