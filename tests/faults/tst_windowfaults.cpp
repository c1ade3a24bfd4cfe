// The window against everything that can go wrong on the way to a saved video: the service out of
// reach, every fault of the stand-in service at "/v/" and "/get_video", the disk, and the user pressing
// Download or closing at the wrong moment. Each row checks what the user is left with: the exact
// warning or a byte-exact file in an opened folder, an idle window, and no stray file anywhere.
//
// Rows covered elsewhere and not repeated here: no token, HTTP 500 and a cut body at "/get_video",
// chunked body, HTTP 404 from a hand-made service, missing download folder, name taken by an
// earlier save, write failure under a file-size limit, close with OK during a transfer
// (tests/app/tst_download.cpp); close while idle and the question's text (tests/app/tst_behaviour.cpp).
#include "app/form1.h"
#include "tests/app/idlestate.h"
#include "tests/app/testhooks.h"
#include "tests/app/windowtest.h"
#include "tests/support/faultrows.h"
#ifndef Q_OS_WIN
#include "tests/support/hostileserver.h"
#endif
#include "tests/support/loopbackserver.h"
#include "tests/support/serviceprocess.h"
#include "transfer/messages.h"
#include "transfer/network.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <mutex>

#ifdef Q_OS_WIN
#include <QStandardPaths>
#else
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Short, so that the stall rows end quickly; long enough for any answer on loopback.
constexpr std::chrono::seconds timeout{2};
const QString timedOut = u"Timed out after 2 s"_s;

// 100000 bytes: not a whole number of 1024-byte chunks, so the last chunk is a short one.
constexpr qint64 clipSize = 100'000;

// The file name that the fixed clock of TestHooks gives.
const QString savedName = u"3_7_9_5_3.flv"_s;

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A message matched as a whole, word for word.
QRegularExpression exactly(const QString &message)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(message)));
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A loopback port that nothing listens on.
int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    return probe.serverPort();
}

// Holds "/v/" answers back until released, so that a test can act while the window is analysing.
class AnalysisHold
{
public:
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_reached = true;
        m_changed.notify_all();
        m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_open; });
    }
    bool reached()
    {
        std::lock_guard lock(m_mutex);
        return m_reached;
    }
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_reached = false;
    bool m_open = false;
};

} // namespace

class TestWindowFaults : public WindowTest
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QTemporaryDir m_program;
    QTemporaryDir m_spool;
    QTemporaryDir m_home;
    QByteArray m_clip;
    QByteArray m_markup;
    std::unique_ptr<ServiceProcess> m_service;
    // Listens but never accepts: connections are made and then nothing ever answers.
    QTcpServer m_silentService;

    QString downloadFolder() const { return m_program.path() + u"/download"_s; }
#ifdef Q_OS_WIN
    // The shell's known folder, which no variable moves; the wine prefix is the test run's own.
    static QString fallbackFolder()
    {
        return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) +
                               u"/Vantrel"_s);
    }
#else
    QString fallbackFolder() const
    {
        return m_home.path() + u"/Downloads/Vantrel"_s;
    }
#endif

    void makeForm(const QString &service)
    {
        showForm({.service = service,
                  .programFolder = m_program.path(),
                  .hooks = m_hooks.hooks(),
                  .timeout = timeout});
    }

    void startDownload(const QString &id)
    {
        form().txtURL->setText(m_service->baseAddress() + u"/watch?v="_s + id);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QVERIFY(form().Downloading == Form1::True);
    }

    void download(const QString &id)
    {
        startDownload(id);
        QTRY_VERIFY_WITH_TIMEOUT(form().Downloading == Form1::False, 20000);
    }

    void verifyIdle()
    {
        const QString fault = idleStateFault(form());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(filesIn(m_spool.path()), QStringList());
    }

    // One warning with the cause, the window idle, and no file in any download folder.
    void verifyFailed(const QRegularExpression &message)
    {
        QCOMPARE(m_hooks.messages.size(), 1);
        QVERIFY2(message.match(m_hooks.messages[0].prompt).hasMatch(),
                 qPrintable(m_hooks.messages[0].prompt + u" does not match "_s + message.pattern()));
        QCOMPARE(m_hooks.messages[0].style, MessageBoxStyle::Ok);
        QCOMPARE(m_hooks.messages[0].title, u"Warning"_s);
        verifyIdle();
        QCOMPARE(filesIn(downloadFolder()), QStringList());
        QCOMPARE(filesIn(fallbackFolder()), QStringList());
        QCOMPARE(m_hooks.openedFolders, QStringList());
    }

    // Exactly `contents` under the time-stamp name in `folder`, which was opened, and nothing else.
    void verifySaved(const QString &folder, const QByteArray &contents)
    {
        QCOMPARE(filesIn(folder), QStringList{savedName});
        QCOMPARE(fileContents(folder + u'/' + savedName), contents);
        QCOMPARE(m_hooks.openedFolders, QStringList{folder});
        verifyIdle();
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TMPDIR", m_spool.path().toLocal8Bit());
        qputenv("HOME", m_home.path().toLocal8Bit());
        // The user's download folder must follow HOME, not a configured location.
        qunsetenv("XDG_CONFIG_HOME");
        m_clip = writeVideo(m_videos.path(), u"clip"_s, clipSize);
        m_markup = writeVideoWithMarkupInside(m_videos.path());
        m_service = std::make_unique<ServiceProcess>(m_videos.path());
        QVERIFY(m_silentService.listen(QHostAddress::LocalHost));
        m_silentService.pauseAccepting();
    }

    void init()
    {
        m_hooks = TestHooks();
        makeForm(m_service->baseAddress());
    }

    void cleanup()
    {
        m_form.reset();
        QCOMPARE(filesIn(m_spool.path()), QStringList());
        QDir(downloadFolder()).removeRecursively();
        QFile::remove(downloadFolder());
        QDir(m_home.path() + u"/Downloads"_s).removeRecursively();
#ifdef Q_OS_WIN
        QDir(fallbackFolder()).removeRecursively();
#endif
    }

    // The service cannot be reached: the cause is named, nothing is started.
    void unreachableService_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QRegularExpression>("message");
        const int closedPort = freePort();
        QTest::newRow("connection refused")
            << u"http://127.0.0.1:%1"_s.arg(closedPort)
            << exactly(messages::noVideo(u"Connection refused (127.0.0.1:%1)"_s.arg(closedPort)));
        // The resolver may say "not found" at once or not answer in time.
        const QRegularExpression notFound =
            exactly(messages::noVideo(u"Host not found (vantrel-test.invalid:80)"_s));
        const QRegularExpression noAnswer = exactly(messages::noVideo(timedOut));
        const QRegularExpression unresolved =
            exactly(messages::noVideo(u"Cannot connect (vantrel-test.invalid:80): "_s + timedOut));
        QTest::newRow("unknown host") << u"http://vantrel-test.invalid"_s
                                      << QRegularExpression(notFound.pattern() + u'|' + unresolved.pattern());
        QTest::newRow("connected, never answers")
            << u"http://127.0.0.1:%1"_s.arg(m_silentService.serverPort()) << noAnswer;
    }

    void unreachableService()
    {
        QFETCH(QString, service);
        QFETCH(QRegularExpression, message);
        makeForm(service);
        download(u"clip"_s);
        verifyFailed(message);
    }

    // Every fault of the service that must end the download: the warning names it.
    void serviceFaultFails_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QRegularExpression>("message");
        const auto failed = [](const QString &cause) { return exactly(messages::downloadFailed(cause)); };
        const auto noVideo = [](const QString &cause) { return exactly(messages::noVideo(cause)); };
        QTest::newRow("stall before the body") << u"x_stall-4__clip"_s << failed(timedOut);
        QTest::newRow("/v/ unknown id") << u"missing"_s << noVideo(u"HTTP 404 Not Found"_s);
        QTest::newRow("/v/ 500") << u"x_v500__clip"_s << noVideo(u"HTTP 500 Internal Server Error"_s);
        QTest::newRow("/v/ redirect loop")
            << u"x_loop__clip"_s << noVideo(u"Too many redirections (more than 20)"_s);
        // The refused address carries a valid token, which must not be taken.
        const QString ftp = m_service->baseAddress().replace(u"http:"_s, u"ftp:"_s);
        const QString refused =
            messages::noVideo(u"Refused a redirection to an unsupported address: "_s + ftp +
                              u"/swf/player.swf?video_id=x_vftp__clip&t=TOKEN&fmt=flv"_s);
        QTest::newRow("/v/ redirect to ftp")
            << u"x_vftp__clip"_s
            << QRegularExpression(QRegularExpression::anchoredPattern(
                   QRegularExpression::escape(refused).replace(u"TOKEN"_s, u"[A-Za-z0-9]{24}"_s)));
        QTest::newRow("/v/ token after ?") << u"x_tokenfirst__clip"_s << exactly(messages::noVideo());
        QTest::newRow("/get_video 403") << u"x_get403__clip"_s << failed(u"HTTP 403 Forbidden"_s);
        QTest::newRow("/get_video 404") << u"x_get404__clip"_s << failed(u"HTTP 404 Not Found"_s);
        QTest::newRow("Content-Length too large")
            << u"x_lenplus-1000__clip"_s
            << failed(
                   u"The server closed the connection before the whole video arrived (100000 of 101000 bytes)"_s);
        QTest::newRow("Content-Length not a number")
            << u"x_lenbad__clip"_s << failed(u"The server sent an invalid Content-Length"_s);
        // A chunked body cut short is left out: Qt 6.4 ends such a reply as complete, without an error,
        // whenever it reads the close together with the last bytes, so the outcome is a matter of timing.
        QTest::newRow("stall in the middle") << u"x_midstall-4__clip"_s << failed(timedOut);
        // A consent or error page answered with 200 is no video.
        QTest::newRow("web page, by its type")
            << u"x_html__clip"_s << failed(messages::webPageInsteadOfVideo());
        QTest::newRow("web page, by its first bytes")
            << u"x_htmlsniff__clip"_s << failed(messages::webPageInsteadOfVideo());
    }

    void serviceFaultFails()
    {
        QFETCH(QString, id);
        QFETCH(QRegularExpression, message);
        download(id);
        verifyFailed(message);
    }

    // Faults a download must get through: the whole announced body is saved.
    void serviceFaultSucceeds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("video");
        addSurvivableFaultRows(m_clip, m_markup);
        // Four seconds in all at 25000 bytes/s, a piece every 0.1 s: slow, but never without progress.
        QTest::newRow("slower in total than the time-out") << u"x_throttle-25000__clip"_s << m_clip;
    }

    void serviceFaultSucceeds()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, video);
        download(id);
        QCOMPARE(m_hooks.messages.size(), 0);
        verifySaved(downloadFolder(), video);
    }

    // Answers without end, at the token step or for the video: the window never stays busy, it saves
    // the video or names the cause.
    void endlessAnswers_data()
    {
#ifndef Q_OS_WIN
        addEndlessAnswerRows("clip", "tok");
#endif
    }

    void endlessAnswers()
    {
#ifdef Q_OS_WIN
        QSKIP("the misbehaving server is written on POSIX sockets (README, Windows)");
#else
        QFETCH(QByteArray, path);
        QFETCH(HostileAnswer, answer);
        QFETCH(QString, cause);
        HostileServer server;
        server.serveToken("clip", "tok");
        server.answer("/get_video",
                      {.bytes = httpMessage("HTTP/1.1 200 OK",
                                            {"Content-Type: video/x-flv",
                                             "Content-Length: " + QByteArray::number(m_clip.size())},
                                            m_clip)});
        server.answer(path, answer);
        makeForm(server.baseAddress());
        form().txtURL->setText(server.baseAddress() + u"/watch?v=clip"_s);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(form().Downloading == Form1::False, 20000);
        if (cause.isEmpty()) {
            QCOMPARE(m_hooks.messages.size(), 0);
            verifySaved(downloadFolder(), m_clip);
        } else {
            verifyFailed(QRegularExpression(QRegularExpression::anchoredPattern(
                QRegularExpression::escape(messages::downloadFailed({})) + cause)));
        }
        m_form.reset();
#endif
    }

    // The time-stamp name is taken by something other than an earlier save: whatever it is stays
    // as it was, and the video takes the next free name.
    void nameTakenByOther_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symbolic link to a file") << u"link"_s;
        QTest::newRow("dangling symbolic link") << u"dangling"_s;
        QTest::newRow("folder") << u"folder"_s;
    }

    void nameTakenByOther()
    {
        QFETCH(QString, kind);
#ifdef Q_OS_WIN
        if (kind != u"folder")
            QSKIP("QFile::link makes a shortcut on Windows, no symbolic link (README, Windows)");
#endif
        QVERIFY(QDir().mkpath(downloadFolder()));
        const QString taken = downloadFolder() + u'/' + savedName;
        const QString target = m_home.path() + u"/precious"_s;
        if (kind == u"folder") {
            QVERIFY(QDir().mkdir(taken));
        } else {
            QVERIFY(QFile::link(target, taken));
            if (kind == u"link") {
                QFile precious(target);
                QVERIFY(precious.open(QIODevice::WriteOnly));
                precious.write("keep me");
            }
        }
        download(u"clip"_s);
        QCOMPARE(m_hooks.messages.size(), 0);
        QCOMPARE(fileContents(downloadFolder() + u"/3_7_9_5_3-2.flv"_s), m_clip);
        QCOMPARE(m_hooks.openedFolders, QStringList{downloadFolder()});
        if (kind == u"link")
            QCOMPARE(fileContents(target), QByteArray("keep me"));
        if (kind == u"dangling")
            QVERIFY(!QFileInfo::exists(target));
        QFile::remove(target);
        verifyIdle();
    }

    // The "download" folder beside the program cannot be written: the video goes to the user's
    // downloads with an information notice, or, when that fails too, the warning names both causes.
    void unwritableDownloadFolder_data()
    {
        QTest::addColumn<bool>("fileInTheWay");
        QTest::addColumn<bool>("fallbackWorks");
        QTest::newRow("file in the way, fallback works") << true << true;
        QTest::newRow("file in the way, fallback fails") << true << false;
        QTest::newRow("no permission, fallback works") << false << true;
        QTest::newRow("no permission, fallback fails") << false << false;
    }

    void unwritableDownloadFolder()
    {
        QFETCH(bool, fileInTheWay);
        QFETCH(bool, fallbackWorks);
#ifdef Q_OS_WIN
        if (!fileInTheWay || !fallbackWorks)
            QSKIP("neither a folder's mode nor HOME stop a download there on Windows (README, Windows)");
#endif
        QString preferredCause;
        if (fileInTheWay) {
            QFile blocker(downloadFolder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            preferredCause = u"Cannot create the folder \"%1\": Not a directory"_s.arg(
                QDir::toNativeSeparators(downloadFolder()));
        } else {
#ifndef Q_OS_WIN
            if (geteuid() == 0)
                QSKIP("Permissions do not stop root from writing");
#endif
            QVERIFY(QDir().mkpath(downloadFolder()));
            QVERIFY(QFile::setPermissions(downloadFolder(), QFile::ReadOwner | QFile::ExeOwner));
            preferredCause = u"Cannot write in the folder \"%1\": Permission denied"_s.arg(
                QDir::toNativeSeparators(downloadFolder()));
        }
        // A home below a regular file cannot hold a download folder.
        const QString blockedHome = m_home.path() + u"/plain-file"_s;
        if (!fallbackWorks) {
            QFile plain(blockedHome);
            QVERIFY(plain.open(QIODevice::WriteOnly));
            qputenv("HOME", QByteArray(blockedHome.toLocal8Bit() + "/home"));
        }

        download(u"clip"_s);
        qputenv("HOME", m_home.path().toLocal8Bit());
        QFile::remove(blockedHome);
        QFile::setPermissions(downloadFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        if (fallbackWorks) {
            QCOMPARE(m_hooks.messages.size(), 1);
            QCOMPARE(m_hooks.messages[0].prompt,
                     preferredCause +
                         u"; saving to \"%1\" instead"_s.arg(QDir::toNativeSeparators(fallbackFolder())));
            QCOMPARE(m_hooks.messages[0].style, MessageBoxStyle::Ok);
            QCOMPARE(m_hooks.messages[0].title, u"Warning"_s);
            verifySaved(fallbackFolder(), m_clip);
            QCOMPARE(filesIn(downloadFolder()), QStringList());
        } else {
            const QString fallbackCause =
                u"Cannot create the folder \"%1/home/Downloads/Vantrel\": Not a directory"_s.arg(blockedHome);
            verifyFailed(exactly(messages::downloadFailed(preferredCause + u"; "_s + fallbackCause)));
        }
    }

    // The spool lies beside the video, so a temporary folder that cannot hold it does not matter.
    void unusableTemporaryFolderDoesNotMatter()
    {
        const QString blocker = m_home.path() + u"/not-a-folder"_s;
        QFile plain(blocker);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        qputenv("TMPDIR", QByteArray(blocker.toLocal8Bit() + "/tmp"));
        makeForm(m_service->baseAddress());
        download(u"clip"_s);
        qputenv("TMPDIR", m_spool.path().toLocal8Bit());
        QFile::remove(blocker);
        QCOMPARE(m_hooks.messages.size(), 0);
        verifySaved(downloadFolder(), m_clip);
    }

    // The spool loses its end after the body arrived: the copy must not keep a short video.
    void spoolThatCannotBeReadBack()
    {
        connect(&form().Inet1, &Inet::progress, this, [this](qint64 received, qint64 total) {
            const QStringList spools = filesIn(downloadFolder()).filter(u".vantrel-"_s);
            if (received == total && spools.size() == 1)
                QFile::resize(downloadFolder() + u'/' + spools[0], total / 2);
        });
        download(u"clip"_s);
        // The message names the spool the system's way: with backslashes on Windows.
        const QString cause =
            u"Cannot read back the video from \"%1\\.vantrel-[^/\\\\]+\\.part\": it ended after %2 of %3 bytes"_s
                .arg(QRegularExpression::escape(QDir::toNativeSeparators(downloadFolder() + u'/')))
                .arg(clipSize / 2)
                .arg(clipSize);
        verifyFailed(QRegularExpression(u"\\A"_s + QRegularExpression::escape(messages::downloadFailed({})) +
                                        cause + u"\\z"_s));
    }

    // Download pressed again during a transfer: the second request is refused and the first one
    // saves the whole video, once.
    void secondDownloadDuringTransfer()
    {
        startDownload(u"x_throttle-100000__clip"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!filesIn(downloadFolder()).isEmpty(), 10000);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QCOMPARE(form().Label1->Caption(), u"Analysing URL..."_s);
        QTRY_COMPARE_WITH_TIMEOUT(form().Label1->Caption(), u"Downloading..."_s, 10000);
        QVERIFY(form().Inet1.isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(form().Downloading == Form1::False, 20000);
        QCOMPARE(m_hooks.messages.size(), 0);
        verifySaved(downloadFolder(), m_clip);
    }

    // Close while the token is resolved: OK stops everything, Cancel lets the download finish.
    void closeWhileAnalysing_data()
    {
        QTest::addColumn<MessageBoxAnswer>("answer");
        QTest::newRow("OK") << MessageBoxAnswer::Ok;
        QTest::newRow("Cancel") << MessageBoxAnswer::Cancel;
    }

    void closeWhileAnalysing()
    {
        QFETCH(MessageBoxAnswer, answer);
        AnalysisHold hold;
        LoopbackServer server;
        server.server().Get("/v/abc", [&hold](const httplib::Request &, httplib::Response &response) {
            hold.wait();
            response.set_redirect("/player?video_id=abc&t=tok&fmt=flv", 303);
        });
        server.server().Get("/player", [](const httplib::Request &, httplib::Response &response) {
            response.set_content("<html></html>", "text/html");
        });
        const std::string clip = m_clip.toStdString();
        server.server().Get("/get_video", [&clip](const httplib::Request &, httplib::Response &response) {
            response.set_content(clip, "video/x-flv");
        });
        server.start();
        makeForm(server.baseAddress());
        form().txtURL->setText(server.baseAddress() + u"/watch?v=abc"_s);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(hold.reached(), 10000);
        QCOMPARE(form().Label1->Caption(), u"Analysing URL..."_s);

        m_hooks.answer = answer;
        QTest::mouseClick(form().imgEnd, Qt::LeftButton);
        QCOMPARE(m_hooks.messages.size(), 1);
        QCOMPARE(m_hooks.messages[0].style, MessageBoxStyle::OkCancel);
        hold.open();

        if (answer == MessageBoxAnswer::Ok) {
            QCOMPARE(m_hooks.endProgramCalls, 1);
            // Nothing to wait for but time: a navigation that went on would fetch the video now.
            QTest::qWait(1000);
            QCOMPARE(server.requestTargets().filter(u"/get_video"_s), QStringList());
            QVERIFY(!form().Inet1.isBusy());
            QCOMPARE(m_hooks.messages.size(), 1);
            QCOMPARE(filesIn(downloadFolder()), QStringList());
            QCOMPARE(m_hooks.openedFolders, QStringList());
        } else {
            QCOMPARE(m_hooks.endProgramCalls, 0);
            QTRY_VERIFY_WITH_TIMEOUT(form().Downloading == Form1::False, 20000);
            QCOMPARE(m_hooks.messages.size(), 1);
            verifySaved(downloadFolder(), m_clip);
        }
        // The window's kept-alive connections would hold the server's stop back for seconds.
        m_form.reset();
    }

    // Cancel during a transfer: it goes on and saves the whole video.
    void closeCancelledDuringTransfer()
    {
        startDownload(u"x_throttle-100000__clip"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!filesIn(downloadFolder()).isEmpty(), 10000);
        m_hooks.answer = MessageBoxAnswer::Cancel;
        QTest::mouseClick(form().imgEnd, Qt::LeftButton);
        QCOMPARE(m_hooks.messages.size(), 1);
        QCOMPARE(m_hooks.endProgramCalls, 0);
        QTRY_VERIFY_WITH_TIMEOUT(form().Downloading == Form1::False, 20000);
        QCOMPARE(m_hooks.messages.size(), 1);
        verifySaved(downloadFolder(), m_clip);
    }
};

QTEST_MAIN(TestWindowFaults)
#include "tst_windowfaults.moc"
