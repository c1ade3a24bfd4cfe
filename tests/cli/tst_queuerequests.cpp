// What the download queue asks of the servers, run in this process against loopback servers: passing
// failures tried again, Retry-After obeyed, an empty answer refused, the request headers sent where
// they belong.
#include "cli/downloadqueue.h"
#include "net/network.h"
#include "net/requestheaders.h"
#include "tests/support/loopbackserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <mutex>

using namespace Qt::StringLiterals;

class TestQueueRequests : public QObject
{
    Q_OBJECT

    struct InProcessRun
    {
        int exitStatus = -1; // -1 when the download did not end in time
        QList<AddressOutcome> outcomes;
    };

    // Downloads the video "abc" from `server` in this process, with pauses of 10 ms between tries.
    static InProcessRun downloadInProcess(const LoopbackServer &server, const QString &outputFolder,
                                          const Net::RequestHeaders &headers = {})
    {
        Net::Network network;
        network.setRequestHeaders(headers);
        DownloadQueue download(network, {.service = server.baseAddress(),
                                         .outputFolder = outputFolder,
                                         .quiet = true,
                                         .video = {.firstRetryPause = std::chrono::milliseconds(10)}});
        InProcessRun run;
        connect(&download, &DownloadQueue::addressFinished, &download,
                [&run](const AddressOutcome &outcome) { run.outcomes << outcome; });
        connect(&download, &DownloadQueue::finished, &download,
                [&run](int exitStatus) { run.exitStatus = exitStatus; });
        download.start({server.baseAddress() + u"/watch?v=abc"_s});
        if (!QTest::qWaitFor([&run] { return run.exitStatus != -1; }, 10000))
            qWarning("The download did not end within 10 s");
        return run;
    }

private Q_SLOTS:
    // Passing failures start again from the token; a 4xx answer is not tried again.
    void passingFailuresAreRetried_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("videoRequests");
        QTest::newRow("503 tried four times") << 503 << 4;
        QTest::newRow("404 tried once") << 404 << 1;
    }

    void passingFailuresAreRetried()
    {
        QFETCH(int, status);
        QFETCH(int, videoRequests);
        LoopbackServer server;
        server.serveToken("abc", "tok");
        server.server().Get("/get_video", [status](const httplib::Request &, httplib::Response &response) {
            response.status = status;
        });
        server.start();
        QTemporaryDir output;
        QCOMPARE(downloadInProcess(server, output.path()).exitStatus, 1);
        QCOMPARE(server.requestTargets().filter(u"/get_video"_s).size(), videoRequests);
        QCOMPARE(server.requestTargets().filter(u"/v/abc"_s).size(), videoRequests);
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A 503 with Retry-After: the next try waits as asked, not the (here tiny) doubling pause. A lower
    // bound only, read from the server's own clock.
    void retryAfterIsHonoured_data()
    {
        QTest::addColumn<QString>("failingStep");
        QTest::newRow("token page") << u"/v/abc"_s;
        QTest::newRow("video") << u"/get_video"_s;
    }

    void retryAfterIsHonoured()
    {
        QFETCH(QString, failingStep);
        LoopbackServer server;
        std::mutex mutex;
        QList<qint64> failingRequestsMs;
        QElapsedTimer serverClock;
        serverClock.start();
        const auto answer = [&](httplib::Response &response, const std::function<void()> &normally) {
            std::lock_guard lock(mutex);
            failingRequestsMs << serverClock.elapsed();
            if (failingRequestsMs.size() == 1) {
                response.status = 503;
                response.set_header("Retry-After", "1");
            } else {
                normally();
            }
        };
        const bool tokenFails = failingStep == u"/v/abc"_s;
        server.server().Get("/v/abc", [&](const httplib::Request &, httplib::Response &response) {
            const auto redirect = [&response] { response.set_redirect("/player?video_id=abc&t=tok", 303); };
            if (tokenFails)
                answer(response, redirect);
            else
                redirect();
        });
        server.server().Get("/player", [](const httplib::Request &, httplib::Response &response) {
            response.set_content("<html></html>", "text/html");
        });
        server.server().Get("/get_video", [&](const httplib::Request &, httplib::Response &response) {
            const auto send = [&response] { response.set_content("video", "video/x-flv"); };
            if (tokenFails)
                send();
            else
                answer(response, send);
        });
        server.start();
        QTemporaryDir output;
        QCOMPARE(downloadInProcess(server, output.path()).exitStatus, 0);
        std::lock_guard lock(mutex);
        QCOMPARE(failingRequestsMs.size(), 2);
        QVERIFY2(failingRequestsMs[1] - failingRequestsMs[0] >= 900,
                 qPrintable(u"%1 ms"_s.arg(failingRequestsMs[1] - failingRequestsMs[0])));
    }

    // Without a window an empty answer is no video: a failure, tried once, that leaves nothing behind.
    void emptyAnswerFails_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("200, 0 bytes") << 200;
        QTest::newRow("204") << 204;
    }

    void emptyAnswerFails()
    {
        QFETCH(int, status);
        LoopbackServer server;
        server.serveToken("abc", "tok");
        server.server().Get("/get_video", [status](const httplib::Request &, httplib::Response &response) {
            response.status = status;
            if (status == 200)
                response.set_content("", "video/x-flv");
        });
        server.start();
        QTemporaryDir output;
        const InProcessRun run = downloadInProcess(server, output.path());
        QCOMPARE(run.exitStatus, 1);
        QCOMPARE(run.outcomes.size(), 1);
        QCOMPARE(run.outcomes[0].error,
                 u"Could not download the video file: The service sent an empty answer"_s);
        QCOMPARE(server.requestTargets().filter(u"/get_video"_s).size(), 1);
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Every request says what it is (User-Agent); the user's lines go to the service's host alone,
    // never to the host a redirection leads to, where a key or a cookie would leak.
    void requestHeaders_data()
    {
        QTest::addColumn<QByteArray>("userAgent"); // empty: the default
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("seen"); // by the service, then by the host the video is on
        const QString standard = u"Vantrel/" VANTREL_VERSION ""_s;
        QTest::newRow("by default") << QByteArray() << QStringList()
                                    << QStringList{u"/v/abc "_s + standard, u"/player "_s + standard,
                                                   u"/get_video "_s + standard, u"/abc.flv "_s + standard};
        QTest::newRow("--user-agent, --add-header")
            << QByteArray("Tester/1 (x)") << QStringList{u"X-Key: k1"_s, u"Cookie: c=2"_s}
            << QStringList{u"/v/abc Tester/1 (x) k1 c=2"_s, u"/player Tester/1 (x) k1 c=2"_s,
                           u"/get_video Tester/1 (x) k1 c=2"_s, u"/abc.flv Tester/1 (x)"_s};
    }

    void requestHeaders()
    {
        QFETCH(QByteArray, userAgent);
        QFETCH(QStringList, added);
        QFETCH(QStringList, seen);
        std::mutex mutex;
        QStringList requests;
        const auto record = [&mutex, &requests](const httplib::Request &request, httplib::Response &) {
            QString line = QString::fromStdString(request.path) + u' ' +
                           QString::fromStdString(request.get_header_value("User-Agent"));
            for (const char *name : {"X-Key", "Cookie"}) {
                if (request.has_header(name))
                    line += u' ' + QString::fromStdString(request.get_header_value(name));
            }
            const std::lock_guard lock(mutex);
            requests << line;
            return httplib::Server::HandlerResponse::Unhandled;
        };
        LoopbackServer videoHost;
        videoHost.setPreRoutingHandler(record);
        videoHost.server().Get("/abc.flv", [](const httplib::Request &, httplib::Response &response) {
            response.set_content(std::string(5000, 'v'), "video/x-flv");
        });
        videoHost.start();
        LoopbackServer service;
        service.setPreRoutingHandler(record);
        service.serveToken("abc", "tok");
        const std::string video = (videoHost.baseAddress() + u"/abc.flv"_s).toStdString();
        service.server().Get("/get_video", [video](const httplib::Request &, httplib::Response &response) {
            response.set_redirect(video, 302);
        });
        service.start();
        Net::RequestHeaders headers;
        if (!userAgent.isEmpty())
            headers.userAgent = userAgent;
        for (const QString &line : added) {
            QString error;
            const std::optional<QByteArray> header = Net::readAddedHeader(line, &error);
            QVERIFY2(header, qPrintable(error));
            headers.added << *header;
        }
        QTemporaryDir output;
        QCOMPARE(downloadInProcess(service, output.path(), headers).exitStatus, 0);
        const std::lock_guard lock(mutex);
        QCOMPARE(requests, seen);
    }
};

QTEST_GUILESS_MAIN(TestQueueRequests)
#include "tst_queuerequests.moc"
