// The network engine against loopback servers: redirections followed by hand, one request per hop,
// the rules that refuse one, the causes of failures and whether they may pass, and the spooled body.
#include "fetch.h"
#include "gate.h"
#include "loopbackserver.h"
#include "serviceprocess.h"
#include "singleuseservice.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The engine under test with its spool in a folder of its own.
struct Fixture
{
    // Runs one request to its end; spooled unless `drained`.
    FetchResult fetch(const QString &url, std::chrono::milliseconds timeout = 5s, bool drained = false)
    {
        // Each call builds a fresh engine on the fixture's network manager, and the spy records
        // every finished signal it emits.
        Fetch engine(network);
        QSignalSpy finished(&engine, &Fetch::finished);
        engine.start({.url = QUrl(url),
                      .timeout = timeout,
                      .spoolFolder = drained ? QString() : spoolDirectory.path(),
                      .refuseWebPage = true});
        // The ten-second wait outlasts the default five-second timeout, so an engine that never
        // finishes fails the test with a cause instead of stalling it.
        if (!finished.wait(10'000))
            return {.cause = u"no end within 10 s"_s};
        // A second end is caught too, e.g. two emissions give the cause "2 ends".
        if (finished.size() != 1)
            return {.cause = u"%1 ends"_s.arg(finished.size())};
        return engine.takeResult();
    }
    QStringList spoolFiles() const
    {
        // Spool names start with a dot, so hidden files must be listed; saved .flv videos do not
        // match the pattern.
        return QDir(spoolDirectory.path()).entryList({u".vantrel-*.part"_s}, QDir::Files | QDir::Hidden);
    }

    QTemporaryDir spoolDirectory;
    QNetworkAccessManager network;
};

// Reads 64 KiB at a time until an empty chunk comes back, without finishing the writing first and
// without checking for a read error.
QByteArray spooled(SpoolFile &body)
{
    QByteArray all;
    for (QByteArray chunk = body.read(64 * 1024); !chunk.isEmpty(); chunk = body.read(64 * 1024))
        all += chunk;
    return all;
}

int portWithNothingListening()
{
    // The probe takes a free loopback port and releases it when it is destroyed on return, leaving
    // a port with nothing listening.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

class TestFetch final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyHopIsRequestedOnce();
    void redirectionRules_data();
    void redirectionRules();
    void redirectionsEndToEnd_data();
    void redirectionsEndToEnd();
    void failuresGiveCauseAndWhetherItMayPass_data();
    void failuresGiveCauseAndWhetherItMayPass();
    void webPagesAreRefused_data();
    void webPagesAreRefused();
    void spooledBodyMovesWithoutOverwriting();
};

// A token is valid only until the next "/v/" request: a request sent twice makes the download fail.
void TestFetch::everyHopIsRequestedOnce()
{
    const QByteArray video = patternBody(300'000);
    SingleUseService service(video);
    Fixture fixture;

    // Drained: the three hops from /v/abc end at the player page, whose body is not kept.
    const FetchResult page = fixture.fetch(service.baseAddress() + u"/v/abc"_s, 5s, true);
    QVERIFY2(page.succeeded(), qPrintable(page.cause));
    // tok1 in the final address shows the first minted token carried through every hop.
    QCOMPARE(page.finalUrl.toString(), service.baseAddress() + u"/player?video_id=abc&t=tok1"_s);
    QVERIFY(!page.body);

    // Uses tok1 directly; had /v/abc been requested a second time, the newest token would be tok2
    // and both /get_video and /stream would answer 403.
    FetchResult file = fixture.fetch(service.baseAddress() + u"/get_video?video_id=abc&t=tok1"_s);
    QVERIFY2(file.succeeded(), qPrintable(file.cause));
    QCOMPARE(file.finalUrl.toString(), service.baseAddress() + u"/stream/abc?t=tok1"_s);
    QCOMPARE(spooled(*file.body), video);

    // Each of the six paths is counted exactly once, so a repeated hop shows as a 2 even when the
    // download itself succeeded.
    const QMap<QString, int> once{{u"/v/abc"_s, 1},  {u"/hop/a"_s, 1},     {u"/hop/b"_s, 1},
                                  {u"/player"_s, 1}, {u"/get_video"_s, 1}, {u"/stream/abc"_s, 1}};
    QCOMPARE(service.requestsByPath(), once);
}

void TestFetch::redirectionRules_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("hop");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("refusal");
    const QString none;
    // A relative reference resolves against the directory of /a/b and replaces the query: c?y=2
    // becomes /a/c?y=2.
    QTest::newRow("relative path") << u"http://h/a/b?x=1"_s << u"c?y=2"_s << 1 << u"http://h/a/c?y=2"_s
                                   << none;
    // An absolute path keeps the source's scheme, host and port 81.
    QTest::newRow("absolute path") << u"http://h:81/a/b"_s << u"/v/c"_s << 1 << u"http://h:81/v/c"_s << none;
    // A reference starting with "//" changes the host and keeps the scheme.
    QTest::newRow("other host") << u"http://h/a"_s << u"//k/b"_s << 1 << u"http://k/b"_s << none;
    // Everything after '#' is dropped, so the t=2 inside the fragment never reaches the query.
    QTest::newRow("fragment dropped")
        << u"http://h/a"_s << u"/b?t=1#frag&t=2"_s << 1 << u"http://h/b?t=1"_s << none;
    QTest::newRow("up to https") << u"http://h/a"_s << u"https://h/b"_s << 1 << u"https://h/b"_s << none;
    QTest::newRow("https to https") << u"https://h/a"_s << u"https://k/b"_s << 1 << u"https://k/b"_s << none;
    // Only a step down from https to http is refused as unsafe; moving up to https or staying on
    // it passes.
    QTest::newRow("https down to http") << u"https://h/a"_s << u"http://h/b"_s << 1 << u"http://h/b"_s
                                        << u"Refused an unsafe redirection to http://h/b"_s;
    QTest::newRow("ftp") << u"http://h/a"_s << u"ftp://h/b"_s << 1 << u"ftp://h/b"_s
                         << u"Refused a redirection to an unsupported address: ftp://h/b"_s;
    QTest::newRow("local file") << u"http://h/a"_s << u"file:///etc/passwd"_s << 1 << u"file:///etc/passwd"_s
                                << u"Refused a redirection to an unsupported address: file:///etc/passwd"_s;
    // A Location with no host gets a different message from the unsupported schemes.
    QTest::newRow("no host") << u"http://h/a"_s << u"http:///b"_s << 1 << u"http:///b"_s
                             << u"Unsupported address: http:///b"_s;
    // The limit lies between hop 20, allowed, and hop 21, refused.
    QTest::newRow("twentieth hop") << u"http://h/a"_s << u"/b"_s << 20 << u"http://h/b"_s << none;
    QTest::newRow("twenty-first hop")
        << u"http://h/a"_s << u"/b"_s << 21 << u"http://h/b"_s << u"Too many redirections (more than 20)"_s;
}

void TestFetch::redirectionRules()
{
    QFETCH(QString, from);
    QFETCH(QString, location);
    QFETCH(int, hop);
    QFETCH(QString, target);
    QFETCH(QString, refusal);
    // The target is computed and compared even for refused rows, since the refusal message quotes
    // it.
    const QUrl to = redirectionTarget(QUrl(from), location.toUtf8());
    QCOMPARE(to.toString(), target);
    // An empty refusal means the hop is allowed.
    QCOMPARE(redirectionRefusal(QUrl(from), to, hop), refusal);
}

void TestFetch::redirectionsEndToEnd_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("finalPath");
    QTest::addColumn<QStringList>("requested"); // every request, in order
    // Every redirect status the engine follows, chained, with each hop requested once.
    QTest::newRow("303 302 307 308 301 to the end")
        << u"/r303"_s << QString() << u"/end"_s
        << QStringList{u"/r303"_s, u"/r302"_s, u"/r307"_s, u"/r308"_s, u"/r301"_s, u"/end"_s};
    // "../end" from /relative/a resolves to /end.
    QTest::newRow("relative Location")
        << u"/relative/a"_s << QString() << u"/end"_s << QStringList{u"/relative/a"_s, u"/end"_s};
    // The fragment is not sent to the server, and the final address leaves it out too.
    QTest::newRow("Location with a fragment")
        << u"/fragment"_s << QString() << u"/end?t=1"_s << QStringList{u"/fragment"_s, u"/end?t=1"_s};
    // On failure the final path is the last one requested.
    QTest::newRow("3xx without Location") << u"/nowhere"_s << u"HTTP 302 Found without a Location to follow"_s
                                          << u"/nowhere"_s << QStringList{u"/nowhere"_s};
    QTest::newRow("ftp") << u"/ftp"_s
                         << u"Refused a redirection to an unsupported address: ftp://127.0.0.1/x"_s
                         << u"/ftp"_s << QStringList{u"/ftp"_s};
    // Twenty-one requests: the first, then twenty redirections followed; the redirection answering
    // the last one is refused without a further request.
    QStringList loop;
    for (int i = 0; i <= 20; ++i)
        loop << u"/loop"_s;
    QTest::newRow("loop") << u"/loop"_s << u"Too many redirections (more than 20)"_s << u"/loop"_s << loop;
}

void TestFetch::redirectionsEndToEnd()
{
    QFETCH(QString, path);
    QFETCH(QString, cause);
    QFETCH(QString, finalPath);
    QFETCH(QStringList, requested);
    LoopbackServer server;
    auto &routes = server.server();
    // Registers a handler that answers `from` with a redirection to `to`; the captured pointers
    // are string literals, so they outlive the server.
    const auto redirect = [&routes](const char *from, const char *to, int status) {
        routes.Get(from, [to, status](const httplib::Request &, httplib::Response &response) {
            response.set_redirect(to, status);
        });
    };
    redirect("/r303", "/r302", 303);
    redirect("/r302", "/r307", 302);
    redirect("/r307", "/r308", 307);
    redirect("/r308", "/r301", 308);
    redirect("/r301", "/end", 301);
    redirect("/relative/a", "../end", 302);
    redirect("/fragment", "/end?t=1#part", 302);
    redirect("/ftp", "ftp://127.0.0.1/x", 302);
    redirect("/loop", "/loop", 302);
    // A 302 with no Location header at all.
    routes.Get("/nowhere",
               [](const httplib::Request &, httplib::Response &response) { response.status = 302; });
    routes.Get("/end", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("the end", "video/x-flv");
    });
    server.start();
    Fixture fixture;

    FetchResult result = fixture.fetch(server.baseAddress() + path);
    QCOMPARE(result.cause, cause);
    QCOMPARE(result.finalUrl.toString(), server.baseAddress() + finalPath);
    // Compares every request in order, so an extra request, a repeat, or one made after a refusal
    // fails the row.
    QCOMPARE(server.requestTargets(), requested);
    // Only a successful row has a body to compare.
    if (cause.isEmpty())
        QCOMPARE(spooled(*result.body), QByteArray("the end"));
}

void TestFetch::failuresGiveCauseAndWhetherItMayPass_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("passing");
    // %1 is the number of bytes that arrived before the close, out of the 100 the announced length
    // promised.
    const QString cut =
        u"The server closed the connection before the whole video arrived (%1 of 100 bytes)"_s;
    // A missing video and an endless loop do not pass; server errors, refused connections, cut
    // bodies and timeouts do.
    QTest::newRow("404") << u"/missing"_s << u"HTTP 404 Not Found"_s << false;
    QTest::newRow("500") << u"/broken"_s << u"HTTP 500 Internal Server Error"_s << true;
    // The empty path selects a port with nothing listening instead of the server.
    QTest::newRow("refused connection") << QString() << u"Connection refused"_s << true;
    QTest::newRow("body cut") << u"/cut"_s << cut.arg(10) << true;
    QTest::newRow("Content-Length larger than the body") << u"/headers-only"_s << cut.arg(0) << true;
    // Both stalls hit the 300 ms timeout this test passes to fetch.
    QTest::newRow("stall before the response") << u"/stall-head"_s << u"Timed out after 300 ms"_s << true;
    QTest::newRow("stall within the body") << u"/stall-body"_s << u"Timed out after 300 ms"_s << true;
    QTest::newRow("endless redirections") << u"/loop"_s << u"Too many redirections (more than 20)"_s << false;
}

void TestFetch::failuresGiveCauseAndWhetherItMayPass()
{
    QFETCH(QString, path);
    QFETCH(QString, cause);
    QFETCH(bool, passing);
    LoopbackServer server;
    Gate gate;
    auto &routes = server.server();
    routes.Get("/missing", [](const httplib::Request &, httplib::Response &response) {
        response.status = 404;
        response.set_content("<html>no such video</html>", "text/html");
    });
    routes.Get("/broken", [](const httplib::Request &, httplib::Response &response) {
        response.status = 500;
        response.set_content("<html>oops</html>", "text/html");
    });
    // Announces 100 bytes, sends `sent` of them on the first call and returns false on the next,
    // which ends the response short; with 0 the first call already returns false, so only the
    // headers go out.
    const auto sendThenClose = [](size_t sent) {
        return [sent](const httplib::Request &, httplib::Response &response) {
            response.set_content_provider(
                100, "video/x-flv", [sent](size_t offset, size_t, httplib::DataSink &sink) {
                    return offset < sent && sink.write(std::string(sent, 'c').data(), sent);
                });
        };
    };
    routes.Get("/cut", sendThenClose(10));
    routes.Get("/headers-only", sendThenClose(0));
    // Blocks on the gate before answering, so not even the status line arrives within the timeout.
    routes.Get("/stall-head", [wait = gate.waiter()](const httplib::Request &, httplib::Response &response) {
        wait();
        response.set_content("late", "video/x-flv");
    });
    // Ten of the announced 100 bytes go out, then the next call blocks on the gate, so the timeout
    // strikes inside the body.
    routes.Get("/stall-body", [wait = gate.waiter()](const httplib::Request &, httplib::Response &response) {
        response.set_content_provider(100, "video/x-flv",
                                      [wait](size_t offset, size_t, httplib::DataSink &sink) {
                                          if (offset == 0)
                                              return sink.write("0123456789", 10);
                                          wait();
                                          return false;
                                      });
    });
    routes.Get("/loop",
               [](const httplib::Request &, httplib::Response &response) { response.set_redirect("/loop"); });
    server.start();
    Fixture fixture;

    // A port with nothing listening gives the "Connection refused" row.
    const QString url = path.isEmpty() ? u"http://127.0.0.1:%1/video"_s.arg(portWithNothingListening())
                                       : server.baseAddress() + path;
    FetchResult result = fixture.fetch(url, 300ms);
    QCOMPARE(result.cause, cause);
    QCOMPARE(result.passing, passing);
    result.body.reset(); // what arrived is kept for a retry until dropped
    // With the body dropped, no spool file may remain in the folder, whatever the failure was.
    QVERIFY(fixture.spoolFiles().isEmpty());
}

void TestFetch::webPagesAreRefused_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("refused");
    // A web page type is refused even when the body starts like a video.
    QTest::newRow("text/html") << QByteArray("text/html; charset=utf-8") << QByteArray("FLV\x01 not really")
                               << true;
    // The type is matched regardless of letter case.
    QTest::newRow("xhtml") << QByteArray("Application/XHTML+XML") << QByteArray("<?xml?>") << true;
    // A leading mark, spaces, line breaks and a doctype before the markup still count as its
    // start.
    QTest::newRow("mark, spaces, doctype")
        << QByteArray("application/octet-stream")
        << QByteArray("\xEF\xBB\xBF \r\n\t <!doctype HTML><html></html>") << true;
    // Markup at the very start is refused even under a video type.
    QTest::newRow("bare html element")
        << QByteArray("video/x-flv") << QByteArray("<HTML><body>consent</body>") << true;
    // Markup further into the data is kept as video.
    QTest::newRow("html further in") << QByteArray("application/octet-stream")
                                     << QByteArray("FLV\x01\x05 <html> in the data") << false;
    QTest::newRow("flv") << QByteArray("video/x-flv") << patternBody(100'000) << false;
    // An empty body and a marker cut short are both accepted.
    QTest::newRow("empty") << QByteArray("video/x-flv") << QByteArray() << false;
    QTest::newRow("only the start of a marker") << QByteArray("video/x-flv") << QByteArray("  <htm") << false;
}

// A consent or error page answered with 200 is no video, whatever its type says.
void TestFetch::webPagesAreRefused()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, body);
    QFETCH(bool, refused);
    LoopbackServer server;
    // Captures the row's type and body by reference; both live until this test function returns.
    server.server().Get("/video", [&](const httplib::Request &, httplib::Response &response) {
        response.set_content(body.toStdString(), type.toStdString());
    });
    server.start();
    Fixture fixture;

    FetchResult result = fixture.fetch(server.baseAddress() + u"/video"_s);
    if (refused) {
        // A refused page may not pass, and it leaves no spool file once its body is dropped.
        QCOMPARE(result.cause, u"the service sent a web page instead of the video"_s);
        QVERIFY(!result.passing);
        result.body.reset();
        QVERIFY(fixture.spoolFiles().isEmpty());
    } else {
        QVERIFY2(result.succeeded(), qPrintable(result.cause));
        QCOMPARE(spooled(*result.body), body);
    }
}

void TestFetch::spooledBodyMovesWithoutOverwriting()
{
    const QByteArray body = patternBody(5000);
    LoopbackServer server;
    server.server().Get("/video", [&body](const httplib::Request &, httplib::Response &response) {
        response.set_content(body.toStdString(), "video/x-flv");
    });
    server.start();
    Fixture fixture;
    // `taken` already holds a file; `free` does not.
    const QString taken = fixture.spoolDirectory.filePath(u"3_7_9_5_3.flv"_s);
    const QString free = fixture.spoolDirectory.filePath(u"3_7_9_5_4.flv"_s);
    {
        QFile existing(taken);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("older video");
    }

    FetchResult result = fixture.fetch(server.baseAddress() + u"/video"_s);
    QVERIFY2(result.succeeded(), qPrintable(result.cause));
    QString error;
    // Moving onto an existing file fails without touching that file, and the spool stays where it
    // was.
    QVERIFY(!result.body->moveTo(taken, &error));
    QCOMPARE(error, u"Cannot save the video as %1: File exists"_s.arg(taken));
    QCOMPARE(fileBytes(taken), QByteArray("older video"));
    // The pattern matches spool files only, so the .flv file written above does not count.
    QCOMPARE(fixture.spoolFiles().size(), 1);

    // The same body can still be moved to a free name, after which the spool is gone from the
    // folder.
    QVERIFY2(result.body->moveTo(free, &error), qPrintable(error));
    QCOMPARE(fileBytes(free), body);
    QVERIFY(fixture.spoolFiles().isEmpty());
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestFetch)
#include "tst_fetch.moc"
