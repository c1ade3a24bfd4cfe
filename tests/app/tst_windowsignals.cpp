// The window asked to end by the system rather than by its user: SIGTERM (a logout), SIGINT or SIGHUP
// in the middle of a download end it as a confirmed close does, without a question, keeping the part
// and its details for the next Download, which asks only for the rest; and then the program dies by
// that signal. A session manager about to end the session has the download stop the same way. The
// signals go to a window program of its own: this test's executable started with --window.
#include "app/form1.h"
#include "app/singlewindow.h"
#include "app/systemend.h"
#include "disk/partfile.h"
#include "download/videodownload.h"
#include "net/network.h"
#include "tests/app/testhooks.h"
#include "tests/app/windowtest.h"
#include "tests/support/hostileserver.h"
#include "tests/support/rangeanswers.h"
#include "tests/support/serviceprocess.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <cstdio>

#include <sys/types.h>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QByteArray videoId = "clip";
const QString savedName = u"3_7_9_5_3.flv"_s; // the test hooks' clock's time
// What the server sends of the video's body before it holds the connection until the window goes.
constexpr qint64 sentBeforeHold = 300 * 1024;
// What the window must have told as received before the test interrupts it.
constexpr qint64 receivedBeforeSignal = 100 * 1024;

QString watchAddress(const QString &service)
{
    return service + u"/watch?v="_s + QString::fromLatin1(videoId);
}

void printLine(const QByteArray &line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// The window program as main.cpp makes it, for the service and program folder given after --window,
// with its Download pressed at once. It tells on stdout each count of bytes received
// ("received N") and each message box ("message PROMPT", which ends it with 1); the folder opened
// after a save ends it with 0, a signal by that signal.
int runWindow(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString service = arguments.value(2);
    TestHooks testHooks;
    testHooks.whileFolderOpens = [] { QCoreApplication::exit(0); };
    Hooks hooks = testHooks.hooks();
    hooks.messageBox = [](const QString &prompt, MessageBoxStyle, const QString &) {
        printLine("message " + prompt.toUtf8());
        QCoreApplication::exit(1);
        return MessageBoxAnswer::Ok;
    };
    hooks.endProgram = [] { QCoreApplication::exit(0); };
    Net::Network network;
    Form1 window(
        {.network = &network, .service = service, .programFolder = arguments.value(3), .hooks = hooks});
    QObject::connect(&window.Inet1, &Inet::progress, &window,
                     [](qint64 received, qint64) { printLine("received " + QByteArray::number(received)); });
    const SystemEnd systemEnd(window);
    window.show();
    window.txtURL->setText(watchAddress(service));
    QTest::mouseClick(window.imgDownload, Qt::LeftButton);
    return systemEnd.exitStatus(QApplication::exec());
}

} // namespace

class TestWindowSignals : public WindowTest
{
    Q_OBJECT

    QTemporaryDir m_program;
    const QByteArray m_video = makeRangedVideo();

    QString downloadFolder() const { return m_program.path() + u"/download"_s; }
    QString partPath() const
    {
        return Download::VideoDownload::partPathIn(downloadFolder(), QString::fromLatin1(videoId));
    }
    QStringList savedFiles() const { return QDir(downloadFolder()).entryList(QDir::Files | QDir::Hidden); }

    // The video, whose first answer sends sentBeforeHold bytes of the body and then holds the
    // connection while `slow`; every other answer is whole.
    void serveVideo(HostileServer &server, const std::atomic<bool> &slow) const
    {
        server.serveToken(videoId, "tok");
        server.answer("/get_video", [video = m_video, &slow](const HostileRequest &request, int) {
            HostileAnswer answer = honestAnswer(request, video);
            if (slow) {
                answer.sendOnly = answer.bytes.indexOf("\r\n\r\n") + 4 + sentBeforeHold;
                answer.end = HostileAnswer::End::KeepAlive;
            }
            return answer;
        });
    }

    static void startWindow(QProcess &window, const QString &service, const QString &programFolder)
    {
        window.start(QCoreApplication::applicationFilePath(), {u"--window"_s, service, programFolder});
    }

    // The details of the part kept beside where the video goes; nothing when there are none.
    std::optional<Disk::PartInfo> keptDetails() const
    {
        QFile file(Disk::partInfoPath(partPath()));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return Disk::PartInfo::fromJson(file.readAll());
    }

private Q_SLOTS:
    void cleanup() { m_form.reset(); }

    // Ended by a signal mid-download: no question, a death by that same signal (the shell's 143, 130
    // or 129), the part and its details kept up to date; a new window's Download of the video asks
    // only for the bytes missing from the part and saves the whole video.
    void signalKeepsPartThatNextWindowFinishes_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void signalKeepsPartThatNextWindowFinishes()
    {
        QFETCH(int, signalNumber);
        QDir(downloadFolder()).removeRecursively();
        std::atomic<bool> slow = true;
        HostileServer server;
        serveVideo(server, slow);

        QProcess interrupted;
        startWindow(interrupted, server.baseAddress(), m_program.path());
        QByteArray out;
        qint64 toldReceived = 0;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         while (interrupted.canReadLine()) {
                             const QByteArray line = interrupted.readLine().trimmed();
                             out += line + '\n';
                             if (line.startsWith("received "))
                                 toldReceived = line.sliced(9).toLongLong();
                         }
                         return toldReceived >= receivedBeforeSignal ||
                                interrupted.state() == QProcess::NotRunning;
                     },
                     20'000),
                 out.constData());
        QVERIFY2(toldReceived >= receivedBeforeSignal,
                 (out + interrupted.readAllStandardError()).constData());
        QCOMPARE(::kill(pid_t(interrupted.processId()), signalNumber), 0);
        QVERIFY(interrupted.waitForFinished(10'000));
        out += interrupted.readAllStandardOutput();
        QVERIFY2(!out.contains("message "), out.constData());
        QCOMPARE(interrupted.exitStatus(), QProcess::CrashExit);
        QCOMPARE(interrupted.exitCode(), signalNumber);

        const QString part = partPath();
        QCOMPARE(savedFiles(),
                 QStringList({QFileInfo(Disk::partInfoPath(part)).fileName(), QFileInfo(part).fileName()}));
        const std::optional<Disk::PartInfo> info = keptDetails();
        QVERIFY(info);
        QCOMPARE(info->done.size(), 1);
        const auto [first, kept] = info->done.first();
        QCOMPARE(first, 0);
        QVERIFY2(kept >= toldReceived && kept <= sentBeforeHold, qPrintable(QString::number(kept)));
        QVERIFY(fileBytes(part).first(kept) == m_video.first(kept));

        slow = false;
        const qsizetype before = server.requestsFor("/get_video").size();
        QProcess next;
        startWindow(next, server.baseAddress(), m_program.path());
        QVERIFY(next.waitForFinished(60'000));
        const QByteArray nextOut = next.readAllStandardOutput();
        QVERIFY2(next.exitStatus() == QProcess::NormalExit && next.exitCode() == 0,
                 (nextOut + next.readAllStandardError()).constData());
        QCOMPARE(savedFiles(), QStringList{savedName});
        QVERIFY(fileBytes(downloadFolder() + u'/' + savedName) == m_video);
        const QList<HostileRequest> again = server.requestsFor("/get_video").mid(before);
        QVERIFY(!again.isEmpty());
        QCOMPARE(again.first().field("Range").value_or("none"), "bytes=" + QByteArray::number(kept) + '-');
        const std::optional<QByteArray> askedAgain = rangeAskedAgain(again, info->done);
        QVERIFY2(!askedAgain, askedAgain.value_or(QByteArray()).constData());
    }

    // The window program itself, as main.cpp makes it: SIGTERM ends it once it has cleaned up (the
    // socket that later starts join it by is gone, as after a close), and then by that signal.
    void windowProgramDiesBySignalAfterCleanUp()
    {
        QTemporaryDir runtime; // the user's own, closed to others, as Qt wants it
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
        QProcess window;
        window.setProcessEnvironment(environment);
        window.start(qEnvironmentVariable("VANTREL_GUI_BINARY"));
        const QString name = runtime.filePath(u"vantrel-gui"_s);
        // Its answer to a later start comes from its event loop, which runs once it hears the signals.
        QVERIFY(QTest::qWaitFor(
            [&] { return handToOpenWindow(name, {}, 1s).outcome == HandOverAnswer::Taken; }, 20'000));
        QCOMPARE(::kill(pid_t(window.processId()), SIGTERM), 0);
        QVERIFY(window.waitForFinished(10'000));
        QCOMPARE(window.exitStatus(), QProcess::CrashExit);
        QCOMPARE(window.exitCode(), SIGTERM);
        QVERIFY(!QFileInfo::exists(name));
    }

    // A session manager about to end the session (Qt's commitDataRequest, which only a real session
    // manager raises): the download stops without a question, its part kept, and the window is free
    // again while the program goes on for the session manager to end.
    void sessionEndStopsDownloadKeepingPart()
    {
        QDir(downloadFolder()).removeRecursively();
        std::atomic<bool> slow = true;
        HostileServer server;
        serveVideo(server, slow);
        showForm(
            {.service = server.baseAddress(), .programFolder = m_program.path(), .hooks = m_hooks.hooks()});
        qint64 received = 0;
        connect(&form().Inet1, &Inet::progress, this,
                [&received](qint64 bytes, qint64) { received = bytes; });
        form().txtURL->setText(watchAddress(server.baseAddress()));
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(received >= receivedBeforeSignal, 20'000);

        form().stopForSessionEnd();
        QCOMPARE(form().Downloading, Form1::False);
        QVERIFY(form().txtURL->isEnabled());
        QCOMPARE(m_hooks.messages.size(), 0);
        QCOMPARE(m_hooks.endProgramCalls, 0);
        const std::optional<Disk::PartInfo> info = keptDetails();
        QVERIFY(info);
        QCOMPARE(info->done.size(), 1);
        QVERIFY2(info->done.first().second >= received,
                 qPrintable(QString::number(info->done.first().second)));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--window") == 0)
        return endAsInterrupted(runWindow(argc, argv));
    QApplication application(argc, argv);
    TestWindowSignals test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsignals.moc"
