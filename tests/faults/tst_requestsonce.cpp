// Every request is sent exactly once, whoever answers it. Against servers none of us wrote (nginx,
// Python's http.server sending with sendfile) and against a stand-in whose tokens are single-use, so
// that a request sent twice fails the download, both the headless mode and the window must save
// every video whole with one request per hop.
#include "app/form1.h"
#include "net/network.h"
#include "tests/app/idlestate.h"
#include "tests/app/testhooks.h"
#include "tests/support/foreignserver.h"
#include "tests/support/gate.h"
#include "tests/support/rununtil.h"
#include "tests/support/serviceprocess.h"
#include "tests/support/singleuseservice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fifty downloads against the single-use service: each of its six paths must then count exactly
// this many requests, so one request sent twice shows up as a count above fifty.
constexpr int downloadsInARow = 50;

} // namespace

// Both modes download into their own folders and end with their files in m_output, where each one
// is compared byte for byte with m_clip, the clip that m_videos serves.
class TestRequestsOnce final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_videos;
    // Emptied by cleanup after every row, so verifySavedWhole counts only the current row's files.
    QTemporaryDir m_output;
    QByteArray m_clip;

    // The headless mode, one process for all addresses; false with the reason when it failed. Names
    // from the clock, as the window's, so that the same video is saved once for every address.
    bool downloadHeadless(const QString &service, int count)
    {
        // One try only, so a failed request is never sent again to hide the failure.
        QStringList arguments{u"--service"_s,
                              service,
                              u"--output-dir"_s,
                              m_output.path(),
                              u"--quiet"_s,
                              u"--tries"_s,
                              u"1"_s,
                              u"--timeout"_s,
                              u"10"_s,
                              u"-o"_s,
                              u"%(timestamp)s.%(ext)s"_s};
        // The same address once per download, all in one process, so one run makes `count`
        // downloads.
        for (int i = 0; i < count; ++i)
            arguments << service + u"/watch?v=clip"_s;
        QProcess vantrel;
        // An unset VANTREL_BINARY gives an empty program, which does not start, so waitForFinished
        // returns false and the call fails.
        vantrel.start(qEnvironmentVariable("VANTREL_BINARY"), arguments);
        // Two minutes for all downloads; a process still running then counts as failed.
        const bool ended = vantrel.waitForFinished(120'000);
        const QByteArray errors = vantrel.readAllStandardError();
        if (!ended || vantrel.exitCode() != 0)
            qWarning("vantrel ended with %d: %s", vantrel.exitCode(), errors.constData());
        // exitStatus rejects a crash even when the exit code reads 0.
        return ended && vantrel.exitStatus() == QProcess::NormalExit && vantrel.exitCode() == 0;
    }

    // The window, one download after the other through the Download button.
    bool downloadInWindow(const QString &service, int count)
    {
        // A fresh program folder, so its download folder holds only this call's files.
        QTemporaryDir program;
        TestHooks hooks;
        Net::Network network;
        Form1 form({.network = &network,
                    .service = service,
                    .programFolder = program.path(),
                    .hooks = hooks.hooks(),
                    .timeout = std::chrono::seconds(10)});
        form.show();
        for (int i = 0; i < count; ++i) {
            form.txtURL->setText(service + u"/watch?v=clip"_s);
            QTest::mouseClick(form.imgDownload, Qt::LeftButton);
            // A download still busy after 30 s fails the whole call without trying the next one.
            if (!runUntil([&form] { return form.Downloading == Form1::False; }, std::chrono::seconds(30)))
                return false;
            // A clean download shows no message at all, so any message, whatever its kind, is a
            // failure.
            if (!hooks.messages.isEmpty()) {
                qWarning("message: %s", qPrintable(hooks.messages.constFirst().prompt));
                return false;
            }
        }
        // After the last download the window must be idle, with no state left over.
        if (!idleStateFault(form).isEmpty())
            return false;
        const QString folder = program.path() + u"/download"_s;
        for (const QString &name : filesInFolder(folder)) {
            // The "window-" prefix keeps these files apart from any headless ones;
            // verifySavedWhole then checks both kinds the same way.
            if (!QFile::rename(folder + u'/' + name, m_output.filePath(u"window-"_s + name)))
                return false;
        }
        return true;
    }

    void verifySavedWhole(int count)
    {
        // Exactly `count` files, each byte-equal to the clip.
        const QStringList saved = filesInFolder(m_output.path());
        QCOMPARE(saved.size(), count);
        for (const QString &name : saved)
            QVERIFY2(fileBytes(m_output.filePath(name)) == m_clip, qPrintable(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QFile video(m_videos.filePath(u"clip.flv"_s));
        // 3 × 1024 × 1024 + 552 = 3,146,280 bytes.
        m_clip = patternBody(3 * 1024 * 1024 + 552);
        QVERIFY(video.open(QIODevice::WriteOnly));
        QCOMPARE(video.write(m_clip), m_clip.size());
    }

    void cleanup()
    {
        for (const QString &name : filesInFolder(m_output.path()))
            QFile::remove(m_output.filePath(name));
    }

    void foreignServers_data()
    {
        QTest::addColumn<ForeignServer::Kind>("kind");
        QTest::addColumn<bool>("window");
        QTest::addColumn<QStringList>("hops");
        // nginx answers /get_video with a 302 to the static file, so each download makes four
        // requests.
        const QStringList nginx{u"GET /v/clip 303"_s, u"GET /player 200"_s, u"GET /get_video 302"_s,
                                u"GET /videos/clip.flv 200"_s};
        // Python's server sends the video straight from /get_video, so each download makes three.
        const QStringList python{u"GET /v/clip 303"_s, u"GET /player 200"_s, u"GET /get_video 200"_s};
        QTest::newRow("nginx, headless") << ForeignServer::Kind::Nginx << false << nginx;
        QTest::newRow("nginx, window") << ForeignServer::Kind::Nginx << true << nginx;
        QTest::newRow("Python, headless") << ForeignServer::Kind::Python << false << python;
        QTest::newRow("Python, window") << ForeignServer::Kind::Python << true << python;
    }

    void foreignServers()
    {
        QFETCH(ForeignServer::Kind, kind);
        QFETCH(bool, window);
        QFETCH(QStringList, hops);
        ForeignServer server(kind, m_videos.path());
        constexpr int count = 3;
        QVERIFY(window ? downloadInWindow(server.baseAddress(), count)
                       : downloadHeadless(server.baseAddress(), count));
        verifySavedWhole(count);
        // The hops repeated once per download, in order, so a repeated or reordered request breaks
        // the comparison.
        QStringList expected;
        for (int i = 0; i < count; ++i)
            expected += hops;
        // Retried until it matches, since the server may log the last request after the client has
        // finished.
        QTRY_COMPARE(server.requests(), expected);
    }

    void singleUseTokens_data()
    {
        QTest::addColumn<bool>("window");
        QTest::newRow("headless") << false;
        QTest::newRow("window") << true;
    }

    void singleUseTokens()
    {
        QFETCH(bool, window);
        SingleUseService service(m_clip);
        QVERIFY(window ? downloadInWindow(service.baseAddress(), downloadsInARow)
                       : downloadHeadless(service.baseAddress(), downloadsInARow));
        verifySavedWhole(downloadsInARow);
        // A forbidden answer would mean a token was used a second time.
        QCOMPARE(service.forbiddenAnswers(), 0);
        const QMap<QString, int> requests = service.requestsByPath();
        // Once per download for each hop: the redirects, the player page, the token step and the
        // stream.
        for (const QString &path :
             {u"/v/clip"_s, u"/hop/a"_s, u"/hop/b"_s, u"/player"_s, u"/get_video"_s, u"/stream/clip"_s})
            QCOMPARE(requests.value(path), downloadsInARow);
    }
};

QTEST_MAIN(TestRequestsOnce)
#include "tst_requestsonce.moc"
