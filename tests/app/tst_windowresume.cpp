// The window continues what an earlier download of the same video kept: a window closed during a
// download keeps its part, which the next Download there, or the command line, finishes with a range
// request; a body cut short is tried again from where it stopped; a part too old or of another
// version of the video is started over. Against nginx, which answers ranges and If-Range by itself,
// and a misbehaving server that cuts the connection.
#include "app/form1.h"
#include "disk/partfile.h"
#include "download/videodownload.h"
#include "tests/app/testhooks.h"
#include "tests/app/windowtest.h"
#include "tests/support/foreignserver.h"
#include "tests/support/gate.h"
#include "tests/support/hostileserver.h"
#include "tests/support/serviceprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 clipSize = 300 * 1024 + 552;
// nginx sends videos whose names start with "slow" at 100 KiB/s: slow enough to close the window.
const QString videoId = u"slowclip"_s;

} // namespace

class TestWindowResume : public WindowTest
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QTemporaryDir m_program;
    QByteArray m_clip;

    QString downloadFolder() const { return m_program.path() + u"/download"_s; }
    QString partPath() const { return Download::VideoDownload::partPathIn(downloadFolder(), videoId); }
    QStringList savedFiles() const { return QDir(downloadFolder()).entryList(QDir::Files | QDir::Hidden); }

    void makeForm(const QString &service)
    {
        showForm({.service = service,
                  .programFolder = m_program.path(),
                  .hooks = m_hooks.hooks(),
                  .timeout = std::chrono::seconds(5)});
    }

    void pressDownload(const QString &service, const QString &id)
    {
        form().txtURL->setText(service + u"/watch?v="_s + id);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QVERIFY(form().Downloading == Form1::True);
    }

    void download(const QString &service, const QString &id)
    {
        pressDownload(service, id);
        QTRY_VERIFY_WITH_TIMEOUT(form().Downloading == Form1::False, 30'000);
    }

    // A window that downloads the slow video from `service` is closed, with OK, once some of it has
    // arrived: the part stays beside where the video would have gone, and the program ends. The
    // bytes kept.
    qint64 closeDuringDownload(const QString &service)
    {
        makeForm(service);
        qint64 received = 0;
        connect(&form().Inet1, &Inet::progress, this,
                [&received](qint64 bytes, qint64) { received = bytes; });
        pressDownload(service, videoId);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(received > 0, 10'000); }();
        m_hooks.answer = MessageBoxAnswer::Ok;
        QTest::mouseClick(form().imgEnd, Qt::LeftButton);
        [&] { QCOMPARE(m_hooks.endProgramCalls, 1); }();
        m_form.reset();
        const qint64 kept = QFileInfo(partPath()).size();
        [&] {
            QVERIFY2(kept > 0 && kept < clipSize, qPrintable(QString::number(kept)));
            QCOMPARE(savedFiles(), QStringList({u".slowclip.flv.part.info"_s, u"slowclip.flv.part"_s}));
        }();
        m_hooks = TestHooks();
        return kept;
    }

private Q_SLOTS:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        QSKIP("starts nginx by its Unix path, and the misbehaving server is written on POSIX sockets");
#endif
        m_clip = writeVideo(m_videos.path(), videoId, clipSize);
    }

    void init()
    {
        QDir(downloadFolder()).removeRecursively();
    }

    void cleanup()
    {
        m_form.reset();
    }

    // Closed mid-download, then Download again in a new window: one range request for the rest, and
    // the whole video under the usual name, with the progress counted against the whole.
    void closedWindowKeepsPartThatDownloadFinishes()
    {
        ForeignServer nginx(ForeignServer::Kind::Nginx, m_videos.path());
        const qint64 kept = closeDuringDownload(nginx.baseAddress());
        QVERIFY(!QTest::currentTestFailed());

        makeForm(nginx.baseAddress());
        download(nginx.baseAddress(), videoId);
        QVERIFY(m_hooks.messages.isEmpty());
        QCOMPARE(savedFiles(), QStringList{u"3_7_9_5_3.flv"_s});
        QVERIFY(fileBytes(downloadFolder() + u"/3_7_9_5_3.flv"_s) == m_clip);
        QCOMPARE(form().psb.Max, float(clipSize));
        QCOMPARE(form().psb.Value, float(clipSize));
        QCOMPARE(nginx.requests().filter(u"bytes="_s),
                 QStringList({u"GET /get_video 302 bytes=%1-"_s.arg(kept),
                              u"GET /videos/slowclip.flv 206 bytes=%1-"_s.arg(kept)}));
    }

    // The command line continues the part that a closed window kept, in the same folder.
    void commandLineContinuesWindowsPart()
    {
        ForeignServer nginx(ForeignServer::Kind::Nginx, m_videos.path());
        const qint64 kept = closeDuringDownload(nginx.baseAddress());
        QVERIFY(!QTest::currentTestFailed());

        QProcess vantrel;
        vantrel.start(qEnvironmentVariable("VANTREL_BINARY"),
                      {u"--service"_s, nginx.baseAddress(), u"--timeout"_s, u"5"_s, u"--quiet"_s, u"-P"_s,
                       downloadFolder(), videoId});
        QVERIFY(vantrel.waitForFinished(30'000));
        QCOMPARE(vantrel.exitCode(), 0);
        QCOMPARE(savedFiles(), QStringList{u"slowclip.flv"_s});
        QVERIFY(fileBytes(downloadFolder() + u"/slowclip.flv"_s) == m_clip);
        QCOMPARE(nginx.requests().filter(u"bytes="_s),
                 QStringList({u"GET /get_video 302 bytes=%1-"_s.arg(kept),
                              u"GET /videos/slowclip.flv 206 bytes=%1-"_s.arg(kept)}));
    }

    // A part that cannot be trusted is started over: one not written to for more than a week, and
    // one of a video that has changed on the server since (nginx's ETag then differs, and If-Range
    // brings the whole new video).
    void untrustedPartIsStartedOver_data()
    {
        QTest::addColumn<bool>("stale");
        QTest::addColumn<bool>("videoChanged");
        QTest::newRow("older than a week") << true << false;
        QTest::newRow("video changed") << false << true;
    }

    void untrustedPartIsStartedOver()
    {
        QFETCH(bool, stale);
        QFETCH(bool, videoChanged);
        ForeignServer nginx(ForeignServer::Kind::Nginx, m_videos.path());
        const qint64 kept = closeDuringDownload(nginx.baseAddress());
        QVERIFY(!QTest::currentTestFailed());
        if (stale) {
            QFile part(partPath());
            QVERIFY(part.open(QIODevice::ReadWrite));
            QVERIFY(part.setFileTime(QDateTime::currentDateTime().addDays(-8),
                                     QFileDevice::FileModificationTime));
        }
        QByteArray video = m_clip;
        if (videoChanged) {
            video = patternBody(clipSize).replace(0, 16, "a newer version.");
            QFile file(m_videos.filePath(videoId + u".flv"_s));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(video) == clipSize && file.flush());
            // A later time than the part's, whatever the clock's resolution: nginx's ETag changes with it.
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                     QFileDevice::FileModificationTime));
        }

        makeForm(nginx.baseAddress());
        download(nginx.baseAddress(), videoId);
        QVERIFY(m_hooks.messages.isEmpty());
        QCOMPARE(savedFiles(), QStringList{u"3_7_9_5_3.flv"_s});
        QVERIFY(fileBytes(downloadFolder() + u"/3_7_9_5_3.flv"_s) == video);
        const QStringList ranged = nginx.requests().filter(u"bytes="_s);
        if (stale)
            QCOMPARE(ranged, QStringList());
        else
            QCOMPARE(ranged, QStringList({u"GET /get_video 302 bytes=%1-"_s.arg(kept),
                                          u"GET /videos/slowclip.flv 200 bytes=%1-"_s.arg(kept)}));
    }

    // A connection cut in the middle of the body: the window tries again, with a fresh token, asking
    // for the rest only under the validator of what it holds, and saves the whole video without a
    // word of the cut.
    void cutBodyIsContinuedInTheWindow()
    {
        constexpr qint64 cutAt = 100 * 1024;
        HostileServer server;
        server.serveToken("cut", "tok");
        std::mutex guard;
        QList<HostileRequest> videoRequests;
        const QByteArray clip = m_clip;
        server.answer("/get_video", [&](const HostileRequest &request, int earlier) {
            {
                const std::lock_guard lock(guard);
                videoRequests.append(request);
            }
            const QByteArrayList validators{"ETag: \"clip-1\"", "Content-Type: video/x-flv"};
            if (earlier == 0) {
                const QByteArray head =
                    httpMessage("HTTP/1.1 200 OK", validators + QByteArrayList{"Content-Length: " +
                                                                               QByteArray::number(clipSize)});
                return HostileAnswer{.bytes = head + clip, .sendOnly = head.size() + cutAt};
            }
            const QByteArray range = "Content-Range: bytes " + QByteArray::number(cutAt) + '-' +
                                     QByteArray::number(clipSize - 1) + '/' + QByteArray::number(clipSize);
            return HostileAnswer{
                .bytes =
                    httpMessage("HTTP/1.1 206 Partial Content",
                                validators + QByteArrayList{range, "Content-Length: " +
                                                                       QByteArray::number(clipSize - cutAt)},
                                clip.sliced(cutAt))};
        });
        makeForm(server.baseAddress());
        download(server.baseAddress(), u"cut"_s);
        QVERIFY(m_hooks.messages.isEmpty());
        QCOMPARE(savedFiles(), QStringList{u"3_7_9_5_3.flv"_s});
        QVERIFY(fileBytes(downloadFolder() + u"/3_7_9_5_3.flv"_s) == m_clip);
        QCOMPARE(form().psb.Max, float(clipSize));
        const std::lock_guard lock(guard);
        QCOMPARE(videoRequests.size(), 2);
        QVERIFY(!videoRequests[0].field("Range"));
        QCOMPARE(videoRequests[1].field("Range").value_or("none"),
                 "bytes=" + QByteArray::number(cutAt) + '-');
        QCOMPARE(videoRequests[1].field("If-Range").value_or("none"), QByteArray("\"clip-1\""));
    }
};

QTEST_MAIN(TestWindowResume)
#include "tst_windowresume.moc"
