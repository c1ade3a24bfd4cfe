// The window against everything that can go wrong on the way to a saved video: the service out of
// reach, every fault of the stand-in service at "/v/" and "/get_video", the disk, and the user pressing
// Download or closing at the wrong moment. Each row checks what the user is left with: the exact
// warning or a byte-exact file in an opened folder, an idle window, and no stray file anywhere: what
// arrived of a body cut short stays only as the video's part, which the next Download continues.
//
// The faults of the service are the rows of the table the command line faces too
// (tests/support/faultrows.h). Covered elsewhere and not repeated here: HTTP 404 from a hand-made
// service, missing download folder, name taken by an earlier save, write failure under a file-size
// limit, close with OK during a transfer (tests/app/tst_download.cpp); close while idle and the
// question's text (tests/app/tst_behaviour.cpp).
#include "app/form1.h"
#include "tests/app/idlestate.h"
#include "tests/app/testhooks.h"
#include "tests/app/windowtest.h"
#include "tests/support/faultrows.h"
#ifndef Q_OS_WIN
#include "tests/support/hostileserver.h"
#endif
#include "download/videodownload.h"
#include "net/network.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/serviceprocess.h"
#include "texts/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

    // The part of the video `id` and its details, as the download folder lists them.
    QStringList partFiles(const QString &id) const
    {
        const QString part = QFileInfo(Download::VideoDownload::partPathIn(downloadFolder(), id)).fileName();
        return {u'.' + part + u".info"_s, part};
    }

    // One warning with the cause, the window idle, and no file in any download folder but, when
    // `keptPartOf` names a video, its part with its details.
    void verifyFailed(const QRegularExpression &message, const QString &keptPartOf = {})
    {
        QCOMPARE(m_hooks.messages.size(), 1);
        QVERIFY2(message.match(m_hooks.messages[0].prompt).hasMatch(),
                 qPrintable(m_hooks.messages[0].prompt + u" does not match "_s + message.pattern()));
        QCOMPARE(m_hooks.messages[0].style, MessageBoxStyle::Ok);
        QCOMPARE(m_hooks.messages[0].title, u"Warning"_s);
        verifyIdle();
        QCOMPARE(filesIn(downloadFolder()), keptPartOf.isEmpty() ? QStringList() : partFiles(keptPartOf));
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

    // Every fault of the table both modes share: the warning with its cause and nothing saved, or the
    // whole announced body saved without a word.
    void serviceFaults_data()
    {
        addFaultRows({.service = m_service->baseAddress(),
                      .silentPort = m_silentService.serverPort(),
                      .clip = m_clip,
                      .markup = m_markup,
                      .timedOut = timedOut,
                      // Four seconds in all at 25000 bytes/s, a piece every 0.1 s: slow, but never
                      // without progress.
                      .slowId = u"x_throttle-25000__clip"_s,
                      .slowVideo = m_clip});
    }

    void serviceFaults()
    {
        // The rows whose body breaks off after some of it arrived.
        static const QStringList bodyCutShort{u"x_cut-1000__clip"_s, u"x_lenplus-1000__clip"_s,
                                              u"x_midstall-4__clip"_s};
        QFETCH(QString, service);
        QFETCH(QString, id);
        QFETCH(QByteArray, video);
        QFETCH(QString, windowMessage);
        if (!service.isEmpty())
            makeForm(service);
        download(id);
        if (video.isEmpty()) {
            // What arrived of a body cut short stays as the video's part, for the next Download.
            const bool partKept = bodyCutShort.contains(id);
            verifyFailed(QRegularExpression(QRegularExpression::anchoredPattern(windowMessage)),
                         partKept ? id : QString());
            if (partKept) {
                const QByteArray arrived =
                    fileContents(Download::VideoDownload::partPathIn(downloadFolder(), id));
                QVERIFY(!arrived.isEmpty() && arrived == m_clip.first(arrived.size()));
            }
            return;
        }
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
        QSKIP("the misbehaving server is written on POSIX sockets (docs/windows.md)");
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
            // Bytes of a video of known length that arrived before the server gave out stay as its part.
            const bool partKept = !filesIn(downloadFolder()).isEmpty();
            verifyFailed(QRegularExpression(QRegularExpression::anchoredPattern(
                             QRegularExpression::escape(messages::downloadFailed({})) + cause)),
                         partKept ? u"clip"_s : QString());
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
            QSKIP("QFile::link makes a shortcut on Windows, no symbolic link (docs/windows.md)");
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
            QSKIP("neither a folder's mode nor HOME stop a download there on Windows (docs/windows.md)");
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

    // The part, which the body is written into, loses its end after the body arrived: the copy must
    // not keep a short video.
    void spoolThatCannotBeReadBack()
    {
        connect(&form().Inet1, &Inet::progress, this, [this](qint64 received, qint64 total) {
            const QString part = Download::VideoDownload::partPathIn(downloadFolder(), u"clip"_s);
            if (received == total && QFileInfo::exists(part))
                QFile::resize(part, total / 2);
        });
        download(u"clip"_s);
        // The message names the part the system's way: with backslashes on Windows.
        const QString cause = u"Cannot read back the video from \"%1\": it ended after %2 of %3 bytes"_s
                                  .arg(QRegularExpression::escape(QDir::toNativeSeparators(
                                      Download::VideoDownload::partPathIn(downloadFolder(), u"clip"_s))))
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
