// A window stopped from outside in the middle of a download (killed outright: no close, no word to
// the user) leaves a part whose details hold, and a new window's Download of the same video asks for
// the bytes they lack and no other. The first window runs in a process of its own, this test's
// program started again, which the test kills.
#include "app/form1.h"
#include "download/videodownload.h"
#include "net/network.h"
#include "tests/app/testhooks.h"
#include "tests/app/windowtest.h"
#include "tests/support/hostileserver.h"
#include "tests/support/keptpart.h"
#include "tests/support/rangeanswers.h"
#include "tests/support/serviceprocess.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <csignal>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const char windowOption[] = "--download-window"; // SERVICE PROGRAM_FOLDER ID CONNECTIONS
const QString videoId = u"clip"_s;
const QString savedName = u"3_7_9_5_3.flv"_s; // the test clock's time
// Of each answer, before the server holds it: less than a piece, more than a write buffer.
constexpr qint64 heldBytes = 300 * 1024;
// Long enough that a held answer does not end the download before the test stops it.
constexpr auto heldTimeout = 60s;

// The window of the process the test stops: Download pressed for the video at once.
int downloadInWindow(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString service = QString::fromLocal8Bit(argv[2]);
    TestHooks hooks;
    Net::Network network;
    Form1 form({.network = &network,
                .service = service,
                .programFolder = QString::fromLocal8Bit(argv[3]),
                .hooks = hooks.hooks(),
                .timeout = heldTimeout,
                .connections = QByteArray(argv[5]).toInt()});
    form.show();
    form.txtURL->setText(service + u"/watch?v="_s + QString::fromLocal8Bit(argv[4]));
    QTest::mouseClick(form.imgDownload, Qt::LeftButton);
    // Should the test not stop it, it ends by itself.
    QTimer::singleShot(2 * heldTimeout, &application, &QCoreApplication::quit);
    return QApplication::exec();
}

} // namespace

class TestWindowKilled : public WindowTest
{
    Q_OBJECT

    QTemporaryDir m_program;
    const QByteArray m_video = makeRangedVideo();

    QString downloadFolder() const { return m_program.path() + u"/download"_s; }

private Q_SLOTS:
    void cleanup()
    {
        m_form.reset();
        QDir(downloadFolder()).removeRecursively();
    }

    // The server sends part of each answer, then holds it; once the details name what every
    // connection brought, the window's process is stopped. The next window, the server now answering
    // in full, asks for the missing ranges alone, each from its first byte, and saves the whole video.
    void stoppedWindowsPartIsContinued_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("connections");
        QTest::newRow("SIGKILL, one connection") << int(SIGKILL) << 1;
        QTest::newRow("SIGKILL, four connections") << int(SIGKILL) << 4;
    }

    void stoppedWindowsPartIsContinued()
    {
        QFETCH(int, signal);
        QFETCH(int, connections);
        std::atomic<bool> holding = true; // declared before the server, whose connections read it
        HostileServer server;
        server.serveToken(videoId.toLatin1(), "tok");
        server.answer("/get_video", [&holding, video = m_video](const HostileRequest &request, int) {
            return holding ? heldAnswer(request, video, heldBytes) : honestAnswer(request, video);
        });
        QProcess window;
        window.setProcessChannelMode(QProcess::ForwardedChannels);
        window.start(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(windowOption), server.baseAddress(), m_program.path(), videoId,
                      QString::number(connections)});
        QVERIFY2(window.waitForStarted(), qPrintable(window.errorString()));
        QString error;
        const std::optional<Disk::PartInfo> details =
            interruptOnceKept(window, signal, Download::VideoDownload::partPathIn(downloadFolder(), videoId),
                              connections, m_video, 20s, &error);
        QVERIFY2(details, qPrintable(error));

        holding = false;
        const qsizetype before = server.requestsFor("/get_video").size();
        showForm({.service = server.baseAddress(),
                  .programFolder = m_program.path(),
                  .hooks = m_hooks.hooks(),
                  .timeout = heldTimeout,
                  .connections = connections});
        form().txtURL->setText(server.baseAddress() + u"/watch?v="_s + videoId);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(form().Downloading == Form1::False, 60'000);
        QCOMPARE(m_hooks.messages.size(), 0);
        QCOMPARE(QDir(downloadFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{savedName});
        QVERIFY(fileBytes(downloadFolder() + u'/' + savedName) == m_video);
        QCOMPARE(form().psb.Value, float(m_video.size()));
        const QString fault = continuationFault(rangeFields(server.requestsFor("/get_video").mid(before)),
                                                details->done, rangedVideoSize);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 6 && qstrcmp(argv[1], windowOption) == 0)
        return downloadInWindow(argc, argv);
    QApplication application(argc, argv);
    TestWindowKilled test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowkilled.moc"
