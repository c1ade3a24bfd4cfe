// A pasted address through token resolution and transfer to a saved file, and every way that can fail.
#include "app/form1.h"
#include "download/videodownload.h"
#include "net/network.h"
#include "tests/app/idlestate.h"
#include "tests/app/testhooks.h"
#include "tests/app/windowtest.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/serviceprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <csignal>
#ifdef Q_OS_WIN
#include <QStandardPaths>
#else
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records every width the progress fill takes, and the width it has each time it is shown.
class WidthRecorder final : public QObject
{
public:
    explicit WidthRecorder(QWidget *fill) { fill->installEventFilter(this); }
    QList<int> widths;
    QList<int> widthsWhenShown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            widths.append(static_cast<QWidget *>(watched)->width());
        else if (event->type() == QEvent::Show)
            widthsWhenShown.append(static_cast<QWidget *>(watched)->width());
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestDownload : public WindowTest
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QTemporaryDir m_program;
    QTemporaryDir m_spool;
    QTemporaryDir m_home;
    QByteArray m_clip;
    std::unique_ptr<ServiceProcess> m_service;

    QString downloadFolder() const { return m_program.path() + u"/download"_s; }

    void makeForm(const QString &service)
    {
        showForm({.service = service,
                  .programFolder = m_program.path(),
                  .hooks = m_hooks.hooks(),
                  .timeout = std::chrono::seconds(5)});
    }

    void download(const QString &id)
    {
        form().txtURL->setText(m_service->baseAddress() + u"/watch?v="_s + id);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QVERIFY(form().Downloading == Form1::True);
        QTRY_VERIFY_WITH_TIMEOUT(form().Downloading == Form1::False, 20000);
    }

    void verifyIdle()
    {
        const QString fault = idleStateFault(form());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    QStringList savedFiles() const { return QDir(downloadFolder()).entryList(QDir::Files | QDir::Hidden); }
    // A body under way is written into its part from the first byte.
    QStringList partFiles() const { return QDir(downloadFolder()).entryList({u"*.part"_s}, QDir::Files); }
    // The spool lies beside the video; nothing may go to the temporary folder.
    QStringList spoolFiles() const
    {
        return QDir(downloadFolder()).entryList({u".vantrel-*.part"_s}, QDir::Files | QDir::Hidden) +
               QDir(m_spool.path()).entryList(QDir::Files | QDir::Hidden);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The transfer must not spool into the temporary folder: give it one of its own to watch.
        qputenv("TMPDIR", m_spool.path().toLocal8Bit());
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_clip = writeVideo(m_videos.path(), u"clip"_s, 300 * 1024 + 552);
        writeVideo(m_videos.path(), u"small"_s, 64 * 1024);
        writeVideo(m_videos.path(), u"wholechunks"_s, 48 * 1024);
        writeVideo(m_videos.path(), u"onebytemore"_s, 48 * 1024 + 1);
        writeVideo(m_videos.path(), u"empty"_s, 0);
        m_service = std::make_unique<ServiceProcess>(m_videos.path());
    }

    void init()
    {
        m_hooks = TestHooks();
        QDir(downloadFolder()).removeRecursively();
        makeForm(m_service->baseAddress());
    }

    void cleanup()
    {
        m_form.reset();
        QCOMPARE(spoolFiles(), QStringList());
    }

    // While idle, a completed navigation is ignored.
    void notificationWhileIdleChangesNothing()
    {
        Q_EMIT form().wb.DocumentComplete(&form().wb,
                                          m_service->baseAddress() + u"/swf/p.swf?video_id=a&t=tok"_s);
        QTest::qWait(200);
        verifyIdle();
        QVERIFY(form().Label1->isHidden());
        QVERIFY(m_hooks.messages.isEmpty());
        QVERIFY(!form().Inet1.isBusy());
    }

    // No token: the message first, with the window still analysing, then the idle state.
    void noTokenShowsTheMessageThenIdle()
    {
        bool analysingWhileShown = false;
        m_hooks.whileMessageShown = [this, &analysingWhileShown] {
            analysingWhileShown = form().Downloading == Form1::True && !form().txtURL->isEnabled();
        };
        download(u"x_notoken__clip"_s);
        QCOMPARE(m_hooks.messages.size(), 1);
        QCOMPARE(m_hooks.messages[0].prompt, u"Can not get the video file from this URL"_s);
        QCOMPARE(m_hooks.messages[0].style, MessageBoxStyle::Ok);
        QVERIFY(analysingWhileShown);
        verifyIdle();
        QCOMPARE(form().Label1->Caption(), u"Analysing URL..."_s);
        QCOMPARE(form().VideoID, u"x_notoken__clip"_s);
        QVERIFY(savedFiles().isEmpty());
    }

    // The token of the final address goes into a GET of "/get_video", and the window shows the progress.
    void tokenStartsTheTransfer()
    {
        LoopbackServer server;
        server.serveToken("abc", "T0k3n");
        server.server().Get("/get_video", [](const httplib::Request &, httplib::Response &response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            response.set_content("video", "video/x-flv");
        });
        server.start();
        makeForm(server.baseAddress());
        form().txtURL->setText(server.baseAddress() + u"/watch?v=abc"_s);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QTRY_VERIFY(form().Inet1.isBusy());
        QVERIFY(form().Shape1->isVisible());
        QVERIFY(form().imgPB->isVisible());
        QCOMPARE(form().Label1->Caption(), u"Downloading..."_s);
        QVERIFY(form().Label1->isVisible());
        QCOMPARE(form().Downloading, Form1::True);
        QCOMPARE(form().Inet1.URL(), server.baseAddress() + u"/get_video?video_id=abc&t=T0k3n"_s);
        QTRY_VERIFY(form().Downloading == Form1::False);
        QCOMPARE(server.requestTargets(), (QStringList{u"/v/abc"_s, u"/player?video_id=abc&t=T0k3n&fmt=flv"_s,
                                                       u"/get_video?video_id=abc&t=T0k3n"_s}));
    }

    // A pasted address ends as a byte-exact file under the time-stamp name; a second download in the
    // same second takes the next free name and counts its fill from empty.
    void pastedAddressEndsAsSavedVideo()
    {
        download(u"clip"_s);
        QVERIFY(m_hooks.messages.isEmpty());
        QCOMPARE(savedFiles(), QStringList{u"3_7_9_5_3.flv"_s});
        QCOMPARE(fileContents(downloadFolder() + u"/3_7_9_5_3.flv"_s), m_clip);
        QCOMPARE(m_hooks.openedFolders, QStringList{downloadFolder()});
        verifyIdle();
        QCOMPARE(form().imgPB->Width(), 1.0f);
        QCOMPARE(form().psb.Value, form().psb.Max);
        QCOMPARE(form().psb.Max, float(m_clip.size()));
        QCOMPARE(form().Label1->Caption(), u"Downloading..."_s);

        WidthRecorder recorder(form().imgPB);
        download(u"small"_s);
        QCOMPARE(savedFiles(), (QStringList{u"3_7_9_5_3-2.flv"_s, u"3_7_9_5_3.flv"_s}));
        QCOMPARE(fileContents(downloadFolder() + u"/3_7_9_5_3-2.flv"_s).size(), 64 * 1024);
        QCOMPARE(fileContents(downloadFolder() + u"/3_7_9_5_3.flv"_s), m_clip);
        QVERIFY(recorder.widths.size() >= 3);
        QCOMPARE(recorder.widths.first(), 6); // 1024 of 65536 bytes: 86 twips
        QCOMPARE(recorder.widths.value(recorder.widths.size() - 2), 365);
        QCOMPARE(recorder.widths.last(), 0);
    }

    // When the download folder cannot be shown, the message names the file the video went into (here
    // the next free name, as the time-stamp name is taken); when it can, no message comes.
    void savedVideoStaysInSight_data()
    {
        QTest::addColumn<bool>("folderOpens");
        QTest::newRow("folder shown") << true;
        QTest::newRow("folder cannot be shown") << false;
    }

    void savedVideoStaysInSight()
    {
        QFETCH(bool, folderOpens);
        QVERIFY(QDir().mkpath(downloadFolder()));
        QFile taken(downloadFolder() + u"/3_7_9_5_3.flv"_s);
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        m_hooks.folderOpens = folderOpens;
        download(u"small"_s);
        QCOMPARE(m_hooks.openedFolders, QStringList{downloadFolder()});
        verifyIdle();
        if (folderOpens) {
            QVERIFY(m_hooks.messages.isEmpty());
            return;
        }
        QCOMPARE(m_hooks.messages.size(), 1);
        const QString saved = downloadFolder() + u"/3_7_9_5_3-2.flv"_s;
        QCOMPARE(m_hooks.messages[0].prompt,
                 u"The video was saved as \""_s + QDir::toNativeSeparators(saved) + u'"');
        QCOMPARE(m_hooks.messages[0].style, MessageBoxStyle::Ok);
        QCOMPARE(m_hooks.messages[0].title, u"Warning"_s);
        QCOMPARE(fileContents(saved).size(), 64 * 1024);
    }

    // The spool is gone as soon as the video is closed: it never lies beside the saved video while the
    // folder opens or a notice is up, also when the copy ends on a short chunk with no empty read after.
    // An empty body is saved too, as an empty file.
    void spoolGoesWithTheCopy_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("size");
        QTest::newRow("whole chunks") << u"wholechunks"_s << qint64(48 * 1024);
        QTest::newRow("one byte past whole chunks") << u"onebytemore"_s << qint64(48 * 1024 + 1);
        QTest::newRow("empty body") << u"empty"_s << qint64(0);
    }

    void spoolGoesWithTheCopy()
    {
        QFETCH(QString, id);
        QFETCH(qint64, size);
        m_hooks.folderOpens = false; // so that a notice follows the folder step
        QStringList spoolsWhileFolderOpens{u"not looked at"_s};
        QStringList spoolsWhileNoticeShown{u"not looked at"_s};
        m_hooks.whileFolderOpens = [&] { spoolsWhileFolderOpens = spoolFiles(); };
        m_hooks.whileMessageShown = [&] { spoolsWhileNoticeShown = spoolFiles(); };
        download(id);
        QCOMPARE(spoolsWhileFolderOpens, QStringList());
        QCOMPARE(spoolsWhileNoticeShown, QStringList());
        QCOMPARE(spoolFiles(), QStringList());
        QCOMPARE(savedFiles(), QStringList{u"3_7_9_5_3.flv"_s});
        QCOMPARE(QFileInfo(downloadFolder() + u"/3_7_9_5_3.flv"_s).size(), size);
    }

    // Download pressed again on the toolbar during a transfer, and this time the token lookup fails:
    // the warning comes and the inputs are free again, but the running transfer keeps its progress
    // display and still saves its whole video.
    void failedLookupDuringTransferKeepsIt()
    {
        LoopbackServer server;
        std::atomic<int> lookups = 0;
        server.server().Get("/v/abc", [&lookups](const httplib::Request &, httplib::Response &response) {
            response.set_redirect(lookups++ == 0 ? "/player?video_id=abc&t=tok" : "/player?video_id=abc",
                                  303);
        });
        server.server().Get("/player", [](const httplib::Request &, httplib::Response &response) {
            response.set_content("<html></html>", "text/html");
        });
        // Half the body at once, the rest only once the test has looked at the window.
        std::atomic<bool> release = false;
        const std::string clip = m_clip.toStdString();
        server.server().Get(
            "/get_video", [&clip, &release](const httplib::Request &, httplib::Response &response) {
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                response.set_content_provider(
                    clip.size(), "video/x-flv",
                    [&clip, &release, deadline](size_t offset, size_t length, httplib::DataSink &sink) {
                        if (offset >= clip.size() / 2 && !release &&
                            std::chrono::steady_clock::now() < deadline) {
                            std::this_thread::sleep_for(std::chrono::milliseconds(10));
                            return true;
                        }
                        return sink.write(clip.data() + offset, std::min<size_t>(length, 16 * 1024));
                    });
            });
        server.start();
        makeForm(server.baseAddress());
        form().txtURL->setText(server.baseAddress() + u"/watch?v=abc"_s);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!partFiles().isEmpty(), 10000);
        QCOMPARE(form().Label1->Caption(), u"Downloading..."_s);

        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_hooks.messages.size(), 1, 10000);
        QCOMPARE(m_hooks.messages[0].prompt, u"Can not get the video file from this URL"_s);
        QCOMPARE(form().Downloading, Form1::False);
        QVERIFY(form().imgDown1->isEnabled());
        QVERIFY(form().imgDown2->isEnabled());
        QVERIFY(form().txtURL->isEnabled());
        QVERIFY(form().Label1->isHidden());
        QCOMPARE(form().Label1->Caption(), u"Analysing URL..."_s);
        QVERIFY(form().Shape1->isVisible());
        QVERIFY(form().imgPB->isVisible());
        QVERIFY(form().Inet1.isBusy());

        release = true;
        QTRY_COMPARE_WITH_TIMEOUT(m_hooks.openedFolders, QStringList{downloadFolder()}, 20000);
        QCOMPARE(savedFiles(), QStringList{u"3_7_9_5_3.flv"_s});
        QCOMPARE(fileContents(downloadFolder() + u"/3_7_9_5_3.flv"_s), m_clip);
        QCOMPARE(m_hooks.messages.size(), 1);
        verifyIdle();
        QCOMPARE(server.requestTargets().filter(u"/get_video"_s).size(), 1);
    }

    // Without a Content-Length there is nothing to divide by: the fill stays, the file is whole.
    void noContentLengthStillSavesTheWholeBody()
    {
        WidthRecorder recorder(form().imgPB);
        download(u"x_chunked__clip"_s);
        QVERIFY(m_hooks.messages.isEmpty());
        QCOMPARE(form().psb.Max, 0.0f);
        QCOMPARE(fileContents(downloadFolder() + u"/3_7_9_5_3.flv"_s), m_clip);
        // The fill keeps its start width of one pixel until the end sets it to 1 twip.
        QCOMPARE(recorder.widths.last(), 0);
        QVERIFY(std::all_of(recorder.widths.cbegin(), recorder.widths.cend() - 1,
                            [](int width) { return width == 1; }));
    }

    // A failed transfer ends the downloading state with the cause, and leaves no video and no spool.
    // A body cut short is tried again, continuing what arrived, as often as the command line does; when
    // it stays short, what arrived stays as the video's part for the next Download.
    void failedTransferReturnsToIdle_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("kept");
        QTest::newRow("HTTP error") << u"x_get500__clip"_s
                                    << u"Could not download the video file: HTTP 500 Internal Server Error"_s
                                    << qint64(0);
        QTest::newRow("cut body, every try")
            << u"x_cut-5000__clip"_s
            << u"Could not download the video file: The server closed the connection before "
               "the whole video arrived (5000 of 307752 bytes)"_s
            << qint64(5000);
    }

    void failedTransferReturnsToIdle()
    {
        QFETCH(QString, id);
        QFETCH(QString, message);
        QFETCH(qint64, kept);
        download(id);
        QCOMPARE(m_hooks.messages.size(), 1);
        QCOMPARE(m_hooks.messages[0].prompt, message);
        QCOMPARE(m_hooks.messages[0].title, u"Warning"_s);
        verifyIdle();
        QVERIFY(m_hooks.openedFolders.isEmpty());
        if (kept == 0) {
            QVERIFY(savedFiles().isEmpty());
            return;
        }
        const QString part = Download::VideoDownload::partPathIn(downloadFolder(), id);
        QCOMPARE(savedFiles(),
                 QStringList({u"."_s + QFileInfo(part).fileName() + u".info"_s, QFileInfo(part).fileName()}));
        QVERIFY(fileContents(part) == m_clip.first(kept));
    }

    void notFoundIsAnError()
    {
        LoopbackServer server;
        server.serveToken("abc", "tok");
        server.server().Get("/get_video", [](const httplib::Request &, httplib::Response &response) {
            response.status = 404;
            response.set_content("<html>no such video</html>", "text/html");
        });
        server.start();
        makeForm(server.baseAddress());
        form().txtURL->setText(server.baseAddress() + u"/watch?v=abc"_s);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QTRY_VERIFY(form().Downloading == Form1::False);
        QCOMPARE(m_hooks.messages.size(), 1);
        QCOMPARE(m_hooks.messages[0].prompt, u"Could not download the video file: HTTP 404 Not Found"_s);
        verifyIdle();
        QVERIFY(savedFiles().isEmpty());
    }

    // A write that fails in the middle of the copy (here: a file-size limit set as the file is about
    // to be made) leaves no partial file and says why, and the next download's fill starts empty
    // rather than where the failed copy stopped.
    void failedWriteRemovesThePartialFile()
    {
#ifdef Q_OS_WIN
        QSKIP("a file-size limit (setrlimit) is a POSIX resource limit (docs/windows.md)");
#else
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit original{};
        getrlimit(RLIMIT_FSIZE, &original);
        m_hooks.clock = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
        Form1Options options{.network = &m_network,
                             .service = m_service->baseAddress(),
                             .programFolder = m_program.path(),
                             .hooks = m_hooks.hooks(),
                             .timeout = std::chrono::seconds(5)};
        bool limitWrites = true;
        const auto now = options.hooks.now;
        options.hooks.now = [now, &limitWrites] {
            if (limitWrites) {
                rlimit small{100 * 1024, RLIM_INFINITY};
                setrlimit(RLIMIT_FSIZE, &small);
            }
            return now();
        };
        m_form = std::make_unique<Form1>(options);
        m_form->show();
        WidthRecorder failed(form().imgPB);
        download(u"clip"_s);
        setrlimit(RLIMIT_FSIZE, &original);
        limitWrites = false;
        QCOMPARE(m_hooks.messages.size(), 1);
        QVERIFY2(m_hooks.messages[0].prompt.contains(u"File too large"_s),
                 qPrintable(m_hooks.messages[0].prompt));
        QVERIFY(m_hooks.messages[0].prompt.contains(u"12_31_23_59_59.flv"_s));
        verifyIdle();
        QVERIFY(savedFiles().isEmpty());
        // The copy had got about a third of the way.
        QVERIFY(*std::max_element(failed.widths.cbegin(), failed.widths.cend()) > 100);
        QCOMPARE(form().imgPB->Width(), 1.0f);
        QCOMPARE(form().imgPB->width(), 0);

        WidthRecorder next(form().imgPB);
        download(u"small"_s);
        QCOMPARE(m_hooks.messages.size(), 1);
        QCOMPARE(next.widthsWhenShown, QList<int>{0});
        QCOMPARE(next.widths.first(), 6); // the first pass: 1024 of 65536 bytes
        QCOMPARE(savedFiles(), QStringList{u"12_31_23_59_59.flv"_s});
#endif
    }

    void missingFolderIsCreated()
    {
        QVERIFY(!QFileInfo::exists(downloadFolder()));
        download(u"small"_s);
        QCOMPARE(savedFiles(), QStringList{u"3_7_9_5_3.flv"_s});
    }

    // A program folder that cannot take a "download" folder saves in the user's downloads, and
    // says so once; when that fails too, the warning names the folder and the cause.
    void unwritableFolderFallsBackThenWarns()
    {
        QFile blocker(downloadFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
#ifdef Q_OS_WIN
        // The shell's known folder, which no variable moves; the wine prefix is the test run's own.
        const QString fallback = QDir::cleanPath(
            QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + u"/Vantrel"_s);
#else
        const QString fallback = m_home.path() + u"/Downloads/Vantrel"_s;
#endif

        download(u"small"_s);
        QCOMPARE(m_hooks.messages.size(), 1);
        QVERIFY2(m_hooks.messages[0].prompt.contains(QDir::toNativeSeparators(fallback)),
                 qPrintable(m_hooks.messages[0].prompt));
        QCOMPARE(m_hooks.messages[0].style, MessageBoxStyle::Ok);
        QCOMPARE(m_hooks.messages[0].title, u"Warning"_s);
        QCOMPARE(m_hooks.openedFolders, QStringList{fallback});
        QVERIFY(QFileInfo::exists(fallback + u"/3_7_9_5_3.flv"_s));
        download(u"small"_s);
        QCOMPARE(m_hooks.messages.size(), 1);
        QDir(fallback).removeRecursively();
#ifdef Q_OS_WIN
        QVERIFY(QFile::remove(blocker.fileName()));
        return; // no variable moves the user's downloads to make them fail too
#endif

        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QByteArray(blocker.fileName().toLocal8Bit() + "/home"));
        download(u"small"_s);
        qputenv("HOME", home);
        QCOMPARE(m_hooks.messages.size(), 2);
        QVERIFY2(m_hooks.messages[1].prompt.contains(downloadFolder()),
                 qPrintable(m_hooks.messages[1].prompt));
        verifyIdle();
        QVERIFY(QFile::remove(blocker.fileName()));
    }

    // Closing with OK during a slow transfer ends the program, keeping what arrived as the video's
    // part, which the next Download of it continues; nothing else stays behind.
    void closeDuringTransferKeepsPart()
    {
        download(u"x_notoken__clip"_s); // the form is ready; the real case follows
        m_hooks = TestHooks();
        makeForm(m_service->baseAddress());
        const QString id = u"x_throttle-65536__clip"_s;
        form().txtURL->setText(m_service->baseAddress() + u"/watch?v="_s + id);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QTRY_VERIFY(!partFiles().isEmpty());
        m_hooks.answer = MessageBoxAnswer::Cancel;
        QTest::mouseClick(form().imgEnd, Qt::LeftButton);
        QCOMPARE(m_hooks.endProgramCalls, 0);
        QVERIFY(form().Inet1.isBusy());
        m_hooks.answer = MessageBoxAnswer::Ok;
        QTest::mouseClick(form().imgEnd, Qt::LeftButton);
        QCOMPARE(m_hooks.endProgramCalls, 1);
        QVERIFY(spoolFiles().isEmpty());
        const QString part = Download::VideoDownload::partPathIn(downloadFolder(), id);
        const QStringList kept{u"."_s + QFileInfo(part).fileName() + u".info"_s, QFileInfo(part).fileName()};
        QCOMPARE(savedFiles(), kept);
        m_form.reset();
        QVERIFY(spoolFiles().isEmpty());
        QCOMPARE(savedFiles(), kept);
        const QByteArray arrived = fileContents(part);
        QVERIFY(!arrived.isEmpty() && arrived.size() < m_clip.size());
        QVERIFY(arrived == m_clip.first(arrived.size()));
    }
};

QTEST_MAIN(TestDownload)
#include "tst_download.moc"
