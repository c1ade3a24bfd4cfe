// The network engine against loopback servers: redirections followed by hand, one request per hop
// on a connection of its own, the rules that refuse one, strict framing, ranges, the causes of
// failures and whether they may pass, one result per request, and the spooled body.
#include "net/fetch.h"
#include "net/network.h"
#include "net/private/redirectrules.h"
#include "net/ratebudget.h"
#include "tests/support/gate.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/serviceprocess.h"
#include "tests/support/singleuseservice.h"
#include "tests/support/spoolsink.h"

#include "disk/spoolfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>

#include <functional>
#include <thread>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// A server that answers each request with bytes a test writes out in full, framing errors included,
// and records every request with its headers and its place on its connection.
class ScriptedServer final : public QObject
{
public:
    // One request head as the server parsed it; target is the second word of the request line, so
    // "GET /first HTTP/1.1" gives "/first", and an empty array if the line has fewer than two
    // words.
    struct Request
    {
        QByteArray target;
        QList<QByteArray> headerLines; // "Name: value", as sent
        int onConnection = 0;          // 0 for the first request of its connection
        // Scans the lines in the order sent, compares the part before the first colon
        // case-insensitively and returns the trimmed rest of the first match. It returns an empty
        // array when no line matches, which is how the tests assert that If-Range or X-Injected
        // was never sent.
        QByteArray header(QByteArrayView name) const
        {
            for (const QByteArray &line : headerLines) {
                const qsizetype colon = line.indexOf(':');
                if (QByteArrayView(line).first(colon).compare(name, Qt::CaseInsensitive) == 0)
                    return line.sliced(colon + 1).trimmed();
            }
            return {};
        }
    };
    // How the connection ends after a reply. Close shuts it down in order, KeepOpen leaves it open
    // so a later request can arrive on it, and Reset makes the peer see a reset instead of an
    // orderly close.
    enum class End { Close, KeepOpen, Reset };
    // The bytes are written exactly as given, with no framing added. Since end defaults to Close,
    // Reply{bytes} answers once and then closes.
    struct Reply
    {
        QByteArray bytes;
        End end = End::Close;
    };
    using Script = std::function<Reply(const Request &)>;

    // Listens on a loopback port picked by the system, because listen() is called without a port;
    // address() reads that port back.
    explicit ScriptedServer(Script script) : m_script(std::move(script))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Several connections may be queued before the slot runs, so the loop takes every
            // pending one and not just the first.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }
    QString address(const QString &target) const
    {
        return u"http://127.0.0.1:%1"_s.arg(m_server.serverPort()) + target;
    }
    // Requests from all connections, in the order their heads were parsed, including those the
    // script answered with nothing.
    const QList<Request> &requests() const { return m_requests; }

private:
    // The counter lives in a shared_ptr because the readyRead lambda is copied into the
    // connection. It stays alive as long as the connection does and is shared by every read on
    // this socket, so requests are numbered 0, 1, 2 per connection.
    void serve(QTcpSocket *socket)
    {
        auto served = std::make_shared<int>(0);
        // Each socket is freed through deleteLater once the peer or the server has disconnected.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, served] {
            // Bytes are kept per socket between reads, because a request head can arrive split
            // over several readyRead signals.
            QByteArray &pending = m_pending[socket];
            pending += socket->readAll();
            // Each pass takes one complete head up to the blank line. Two heads arriving in one
            // read are therefore handled in turn, and a partial head waits for more bytes.
            for (qsizetype end; (end = pending.indexOf("\r\n\r\n")) >= 0;) {
                QList<QByteArray> lines = pending.first(end).split('\n');
                // Drops the head and its four-byte terminator so the next pass starts at the next
                // request.
                pending.remove(0, end + 4);
                // The post-increment gives the first request on a connection onConnection 0 and
                // the next one 1, which the keep-alive test relies on.
                Request request{.target = lines.takeFirst().split(' ').value(1),
                                .headerLines = {},
                                .onConnection = (*served)++};
                for (const QByteArray &line : lines)
                    request.headerLines << line.trimmed();
                // The request is recorded before the script runs. A request answered only by
                // closing still counts, so a resent request would show up in requests().
                m_requests << request;
                const Reply reply = m_script(request);
                socket->write(reply.bytes);
                socket->flush();
                // SO_LINGER on with zero seconds makes the close an abortive one, so the client
                // sees a reset. The return stops the loop, because the socket is gone.
                if (reply.end == End::Reset) {
                    const linger abortive{1, 0};
                    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive,
                                 sizeof abortive);
                    socket->abort();
                    return;
                }
                // disconnectFromHost lets the written bytes go out before closing. The return
                // leaves any further heads unanswered, while KeepOpen goes on to the next head.
                if (reply.end == End::Close) {
                    socket->disconnectFromHost();
                    return;
                }
            }
        });
    }

    Script m_script;
    QTcpServer m_server;
    // Unparsed bytes per live socket, keyed by the socket pointer.
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<Request> m_requests;
};

// "HTTP/1.1 200 OK" with the given header lines and body, each line ended for the wire.
QByteArray answer(const QByteArray &statusLine, const QList<QByteArray> &headerLines, const QByteArray &body)
{
    // For example, answer("302 Found", {"Location: /second", "Content-Length: 0"}, {}) gives
    // "HTTP/1.1 302 Found\r\nLocation: /second\r\nContent-Length: 0\r\n\r\n". Nothing is added, so
    // each test supplies its own framing, wrong framing included.
    QByteArray bytes = "HTTP/1.1 " + statusLine + "\r\n";
    for (const QByteArray &line : headerLines)
        bytes += line + "\r\n";
    return bytes + "\r\n" + body;
}

// Binds a port picked by the system and returns its number. The probe closes as it goes out of
// scope, so the port had no listener a moment ago and a connection to it is expected to be
// refused.
int portWithNothingListening()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The engine under test, writing each body into a spool in a folder of its own.
struct Fixture
{
    // Runs one request to its end and returns its one result; `ends` counts every finished().
    Net::FetchResult fetch(Net::FetchRequest request)
    {
        // The job lives on this stack frame, so fetch() must wait for its end before returning,
        // and the result is copied out of the lambda.
        Net::Fetch job(network, std::move(request));
        // Returned unchanged when finished never arrives, so a hang shows up as a failed
        // comparison of this cause and not as a stuck test.
        Net::FetchResult result{.cause = u"no end within 20 s"_s};
        ends = 0;
        // The job is the context object, so the connection dies with the job. The lambda captures
        // result by reference, which is safe only because the job does not outlive this call.
        QObject::connect(&job, &Net::Fetch::finished, &job, [this, &result](const Net::FetchResult &end) {
            ++ends;
            result = end;
        });
        job.start();
        // Processes events for up to 20 000 ms until the first end arrives.
        if (!QTest::qWaitFor([this] { return ends > 0; }, 20'000))
            return result;
        QTest::qWait(20); // room for a second end that must not come
        return result;
    }
    // With drained set the sink is null, so the body is read and thrown away; the first fetch in
    // everyHopIsRequestedOnce expects bodyEnd 0 this way. Only this overload sets refuseWebPage;
    // requests built by the tests themselves leave it at its default.
    Net::FetchResult fetch(const QString &url, std::chrono::milliseconds timeout = 5s, bool drained = false)
    {
        return fetch({.url = QUrl(url),
                      .timeout = timeout,
                      .sink = drained ? nullptr : spoolSink(),
                      .refuseWebPage = true});
    }
    // Spool files are hidden and named ".vantrel-*.part". An empty list after the sink is dropped
    // shows that no partial body was left behind.
    QStringList spoolFiles() const
    {
        return QDir(spoolDirectory.path()).entryList({u".vantrel-*.part"_s}, QDir::Files | QDir::Hidden);
    }
    // A new spool for the next request's body, holding `held` already (as a try that was cut would
    // leave it); body() is that spool.
    Net::BodySink *spoolSink(const QByteArray &held = {})
    {
        // Assigning destroys any earlier SpoolSink, so each request gets a fresh spool. held
        // preloads bytes, for example "0123456789" in the range tests, which then resume at offset
        // 10.
        sink = std::make_unique<SpoolSink>(spoolDirectory.path(), held);
        return sink.get();
    }
    // Dereferences sink, so it must only be called after spoolSink(). It returns the unique_ptr
    // itself, so a test can check whether a spool exists as well as read it.
    std::unique_ptr<Disk::SpoolFile> &body() { return sink->spool(); }

    // A new temporary folder for each fixture, removed when the fixture is destroyed.
    QTemporaryDir spoolDirectory;
    std::unique_ptr<SpoolSink> sink;
    // Declared after sink, so it is destroyed before the sink at the end of each test.
    Net::Network network;
    // Counts finished() for the latest fetch only, since each fetch() resets it to 0.
    int ends = 0;
};

} // namespace

// Each slot runs the engine against loopback servers; every slot ending in _data supplies the rows
// for the slot of the same name without that suffix.
class TestFetch final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyHopIsRequestedOnce();
    void keptAliveConnectionIsNeverReused();
    void redirectionRules_data();
    void redirectionRules();
    void redirectionsEndToEnd_data();
    void redirectionsEndToEnd();
    void failuresGiveCauseAndWhetherItMayPass_data();
    void failuresGiveCauseAndWhetherItMayPass();
    void framingFailures_data();
    void framingFailures();
    void statusesThatMayPass_data();
    void statusesThatMayPass();
    void rangeAnswers_data();
    void rangeAnswers();
    void cancelHandsOverTheBodySoFar();
    void rateLimitHoldsTheBodyBack();
    void webPagesAreRefused_data();
    void webPagesAreRefused();
    void spooledBodyMovesWithoutOverwriting();
};

// A token is valid only until the next "/v/" request: a request sent twice makes the download fail.
void TestFetch::everyHopIsRequestedOnce()
{
    // The first fetch drains the page; only the second fetch, which uses the token from the first
    // one's final address, keeps a 300 000-byte body.
    const QByteArray video = patternBody(300'000);
    SingleUseService service(video);
    Fixture fixture;

    // The final address carries tok1, and the second request below is built from it.
    const Net::FetchResult page = fixture.fetch(service.baseAddress() + u"/v/abc"_s, 5s, true);
    QVERIFY2(page.succeeded(), qPrintable(page.cause));
    QCOMPARE(page.finalUrl.toString(), service.baseAddress() + u"/player?video_id=abc&t=tok1"_s);
    QCOMPARE(page.bodyEnd, 0); // nobody keeps it: it is never read

    // A repeated request for any hop would use up tok1 and make this fetch fail.
    Net::FetchResult file = fixture.fetch(service.baseAddress() + u"/get_video?video_id=abc&t=tok1"_s);
    QVERIFY2(file.succeeded(), qPrintable(file.cause));
    QCOMPARE(file.finalUrl.toString(), service.baseAddress() + u"/stream/abc?t=tok1"_s);
    QCOMPARE(spooled(*fixture.body()), video);

    // Six paths, each requested exactly once over both fetches; a request sent twice would show a
    // count of 2 here.
    const QMap<QString, int> once{{u"/v/abc"_s, 1},  {u"/hop/a"_s, 1},     {u"/hop/b"_s, 1},
                                  {u"/player"_s, 1}, {u"/get_video"_s, 1}, {u"/stream/abc"_s, 1}};
    QCOMPARE(service.requestsByPath(), once);
}

// A server that keeps its connection open after the first answer, then reads the next request on it
// and closes without answering: curl, were it to reuse that connection, would send that request once
// more on a new one by itself. Every hop goes on a connection of its own instead.
void TestFetch::keptAliveConnectionIsNeverReused()
{
    // Any request after the first on a connection is answered with no bytes and a close, so a
    // reused connection could only fail.
    ScriptedServer server([](const ScriptedServer::Request &request) -> ScriptedServer::Reply {
        if (request.onConnection > 0)
            return {{}, ScriptedServer::End::Close};
        // Content-Length 0 lets the client see the 302 as complete while the connection stays
        // open.
        if (request.target == "/first")
            return {answer("302 Found", {"Location: /second", "Content-Length: 0"}, {}),
                    ScriptedServer::End::KeepOpen};
        // Every other target, here only /second, gets a complete 5-byte video, also on a
        // connection left open.
        return {answer("200 OK", {"Content-Type: video/x-flv", "Content-Length: 5"}, "video"),
                ScriptedServer::End::KeepOpen};
    });
    Fixture fixture;

    Net::FetchResult result = fixture.fetch(server.address(u"/first"_s));
    QVERIFY2(result.succeeded(), qPrintable(result.cause));
    QCOMPARE(spooled(*fixture.body()), QByteArray("video"));
    QStringList targets;
    // onConnection 0 on every request proves each hop opened a new connection. Accept-Encoding
    // must be identity on every hop, not only on the first.
    for (const auto &request : server.requests()) {
        targets << QString::fromLatin1(request.target);
        QCOMPARE(request.onConnection, 0);
        QCOMPARE(request.header("Accept-Encoding"), QByteArray("identity"));
    }
    // Exactly two requests: /second was neither resent nor sent on the kept-open connection.
    QCOMPARE(targets, QStringList({u"/first"_s, u"/second"_s}));
    QCOMPARE(fixture.ends, 1);
}

// Tests the pure functions that compute a redirection target and judge it, with no network. hop is
// the number of the redirection being followed; an empty refusal means it may be followed.
void TestFetch::redirectionRules_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("hop");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("refusal");
    const QString none;
    // The relative reference replaces the last path segment and the query: from /a/b, "c?y=2"
    // gives /a/c?y=2.
    QTest::newRow("relative path") << u"http://h/a/b?x=1"_s << u"c?y=2"_s << 1 << u"http://h/a/c?y=2"_s
                                   << none;
    // An absolute path keeps the scheme, the host and the port 81.
    QTest::newRow("absolute path") << u"http://h:81/a/b"_s << u"/v/c"_s << 1 << u"http://h:81/v/c"_s << none;
    // A scheme-relative "//k/b" takes http from the source and changes the host.
    QTest::newRow("other host") << u"http://h/a"_s << u"//k/b"_s << 1 << u"http://k/b"_s << none;
    // Everything from '#' on is dropped, including "&t=2", so the query stays "t=1".
    QTest::newRow("fragment dropped")
        << u"http://h/a"_s << u"/b?t=1#frag&t=2"_s << 1 << u"http://h/b?t=1"_s << none;
    QTest::newRow("up to https") << u"http://h/a"_s << u"https://h/b"_s << 1 << u"https://h/b"_s << none;
    QTest::newRow("https to https") << u"https://h/a"_s << u"https://k/b"_s << 1 << u"https://k/b"_s << none;
    // The target is still computed in full; only the refusal says not to follow it. Going from
    // http up to https is allowed, but going from https down to http is not.
    QTest::newRow("https down to http") << u"https://h/a"_s << u"http://h/b"_s << 1 << u"http://h/b"_s
                                        << u"Refused an unsafe redirection to http://h/b"_s;
    QTest::newRow("ftp") << u"http://h/a"_s << u"ftp://h/b"_s << 1 << u"ftp://h/b"_s
                         << u"Refused a redirection to an unsupported address: ftp://h/b"_s;
    QTest::newRow("local file") << u"http://h/a"_s << u"file:///etc/passwd"_s << 1 << u"file:///etc/passwd"_s
                                << u"Refused a redirection to an unsupported address: file:///etc/passwd"_s;
    // A missing host gets a different wording from the unsupported-scheme rows.
    QTest::newRow("no host") << u"http://h/a"_s << u"http:///b"_s << 1 << u"http:///b"_s
                             << u"Unsupported address: http:///b"_s;
    // The twentieth hop is still allowed and the twenty-first is refused, so at most 20
    // redirections are followed.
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
    // The Location header arrives as bytes, hence toUtf8(). The target is compared even in rows
    // where it is refused.
    const QUrl to = Net::redirectionTarget(QUrl(from), location.toUtf8());
    QCOMPARE(to.toString(), target);
    QCOMPARE(Net::redirectionRefusal(QUrl(from), to, hop), refusal);
}

void TestFetch::redirectionsEndToEnd_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("finalPath");
    QTest::addColumn<QStringList>("requested"); // every request, in order
    // Each of the five redirect statuses is followed, every address once and in order, ending at
    // /end with its body.
    QTest::newRow("303 302 307 308 301 to the end")
        << u"/r303"_s << QString() << u"/end"_s
        << QStringList{u"/r303"_s, u"/r302"_s, u"/r307"_s, u"/r308"_s, u"/r301"_s, u"/end"_s};
    // "../end" from /relative/a resolves to /end.
    QTest::newRow("relative Location")
        << u"/relative/a"_s << QString() << u"/end"_s << QStringList{u"/relative/a"_s, u"/end"_s};
    // The fragment "#part" never reaches the server; only "/end?t=1" is requested.
    QTest::newRow("Location with a fragment")
        << u"/fragment"_s << QString() << u"/end?t=1"_s << QStringList{u"/fragment"_s, u"/end?t=1"_s};
    // finalUrl stays at the address whose answer failed.
    QTest::newRow("3xx without Location") << u"/nowhere"_s << u"HTTP 302 Found without a Location to follow"_s
                                          << u"/nowhere"_s << QStringList{u"/nowhere"_s};
    QTest::newRow("ftp") << u"/ftp"_s
                         << u"Refused a redirection to an unsupported address: ftp://127.0.0.1/x"_s
                         << u"/ftp"_s << QStringList{u"/ftp"_s};
    // 21 requests: the first one plus 20 followed redirections. The twenty-first Location is
    // refused without being requested.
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
    // Registers a GET route whose answer is a redirect with the given status to the given
    // Location.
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
    // Routes are registered before start().
    server.start();
    Fixture fixture;

    Net::FetchResult result = fixture.fetch(server.baseAddress() + path);
    // A success carries an empty cause, which matches QString() in the data rows.
    QCOMPARE(result.cause, cause);
    QCOMPARE(result.finalUrl.toString(), server.baseAddress() + finalPath);
    QCOMPARE(server.requestTargets(), requested);
    // The body is checked only for rows that succeed.
    if (cause.isEmpty())
        QCOMPARE(spooled(*fixture.body()), QByteArray("the end"));
}

void TestFetch::failuresGiveCauseAndWhetherItMayPass_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("passing");
    // %1 is the number of bytes received before the close; 100 is the Content-Length the provider
    // announces.
    const QString cut =
        u"The server closed the connection before the whole video arrived (%1 of 100 bytes)"_s;
    QTest::newRow("404") << u"/missing"_s << u"HTTP 404 Not Found"_s << false;
    QTest::newRow("500") << u"/broken"_s << u"HTTP 500 Internal Server Error"_s << true;
    QTest::newRow("refused connection") << QString() << u"Connection refused (127.0.0.1:%1)"_s << true;
    QTest::newRow("body cut") << u"/cut"_s << cut.arg(10) << true;
    // The provider writes nothing, so this is 0 of 100.
    QTest::newRow("Content-Length larger than the body") << u"/headers-only"_s << cut.arg(0) << true;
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
    // Announces 100 bytes. At offset 0 it writes `sent` bytes; at the next call the offset equals
    // `sent`, so it returns false and the answer stops short. With sent 10 that gives 10 of 100;
    // with sent 0 even the first call returns false.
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
    // The handler calls wait() before setting any response, so no status line is sent until it
    // returns.
    routes.Get("/stall-head", [wait = gate.waiter()](const httplib::Request &, httplib::Response &response) {
        wait();
        response.set_content("late", "video/x-flv");
    });
    // Sends the first 10 of 100 bytes, then blocks in wait() before ending the body.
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

    // Computed for every row but used only by the row with an empty path.
    const int closedPort = portWithNothingListening();
    const QString url =
        path.isEmpty() ? u"http://127.0.0.1:%1/video"_s.arg(closedPort) : server.baseAddress() + path;
    Net::FetchResult result = fixture.fetch(url, 300ms);
    QCOMPARE(result.cause, path.isEmpty() ? cause.arg(closedPort) : cause);
    QCOMPARE(result.passing, passing);
    fixture.sink.reset(); // what arrived is kept for a retry until dropped
    // After the sink is dropped, no spool may remain for any failure row.
    QVERIFY(fixture.spoolFiles().isEmpty());
}

// Every way an answer can lie about its body ends in a failure with its cause, never in a whole
// video, and leaves no spool behind.
void TestFetch::framingFailures_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("reset"); // the connection is reset instead of closed
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("passing");
    const QByteArray flv = "Content-Type: video/x-flv";
    // A value that cannot fit in 64 bits is not accepted, and this failure is not passing.
    QTest::newRow("Content-Length beyond 64 bits")
        << answer("200 OK", {flv, "Content-Length: 99999999999999999999999"}, "short") << false
        << u"The server sent an invalid Content-Length: 99999999999999999999999"_s << false;
    // Two different values are reported together as "5, 6".
    QTest::newRow("two different Content-Lengths")
        << answer("200 OK", {flv, "Content-Length: 5", "Content-Length: 6"}, "short") << false
        << u"The server sent an invalid Content-Length: 5, 6"_s << false;
    QTest::newRow("negative Content-Length")
        << answer("200 OK", {flv, "Content-Length: -5"}, "short") << false
        << u"The server sent an invalid Content-Length"_s << false;
    // 40 of 100 bytes followed by an orderly close; this failure is passing.
    QTest::newRow("fewer bytes than announced")
        << answer("200 OK", {flv, "Content-Length: 100"}, QByteArray(40, 'v')) << false
        << u"The server closed the connection before the whole video arrived (40 of 100 bytes)"_s << true;
    // One 5-byte chunk and no closing zero-size chunk; the cause counts the bytes because no
    // length was announced.
    QTest::newRow("chunked body without its end")
        << answer("200 OK", {flv, "Transfer-Encoding: chunked"}, "5\r\nvideo\r\n") << false
        << u"The server closed the connection before the whole video arrived (5 bytes, the end never came)"_s
        << true;
    // "zz" is not a hex chunk size, and this failure is not passing.
    QTest::newRow("malformed chunk size")
        << answer("200 OK", {flv, "Transfer-Encoding: chunked"}, "5\r\nvideo\r\nzz\r\n") << false
        << u"The server sent a malformed chunked body"_s << false;
    // The same bytes as the "fewer bytes than announced" row, but reset and not closed, which
    // changes the cause.
    QTest::newRow("connection reset in the body")
        << answer("200 OK", {flv, "Content-Length: 100"}, QByteArray(40, 'v')) << true
        << u"The server reset the connection"_s << true;
    // Every request sends Accept-Encoding identity, so a gzip answer is refused.
    QTest::newRow("gzip, not asked for")
        << answer("200 OK", {flv, "Content-Encoding: gzip", "Content-Length: 5"}, "video") << false
        << u"The server sent the video in an encoding that was not asked for: gzip"_s << false;
    // A 206 is accepted only in answer to a Range request.
    QTest::newRow("206 to a request without a range")
        << answer("206 Partial Content", {flv, "Content-Range: bytes 0-4/10", "Content-Length: 5"}, "video")
        << false << u"The server sent a part of the video that was not asked for"_s << false;
    // The server reads the request and closes without sending a byte.
    QTest::newRow("nothing at all") << QByteArray() << false << u"The server closed the connection"_s << true;
}

void TestFetch::framingFailures()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, reset);
    QFETCH(QString, cause);
    QFETCH(bool, passing);
    // Captures the row's values by reference; the script runs only inside the fetch below, while
    // they are still alive.
    ScriptedServer server([&](const ScriptedServer::Request &) {
        return ScriptedServer::Reply{reply, reset ? ScriptedServer::End::Reset : ScriptedServer::End::Close};
    });
    Fixture fixture;

    Net::FetchResult result = fixture.fetch(server.address(u"/video"_s));
    // One end and one request for every row: no framing failure makes the engine send the request
    // again.
    QCOMPARE(result.outcome, Net::FetchResult::Outcome::Failed);
    QCOMPARE(result.cause, cause);
    QCOMPARE(result.passing, passing);
    QCOMPARE(fixture.ends, 1);
    QCOMPARE(server.requests().size(), 1);
    fixture.sink.reset();
    QVERIFY(fixture.spoolFiles().isEmpty());
}

void TestFetch::statusesThatMayPass_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("passing");
    // 408, 429, 500, 502, 503 and 504 may pass; the other listed statuses may not.
    for (const int status : {408, 429, 500, 502, 503, 504})
        QTest::addRow("%d", status) << status << true;
    for (const int status : {400, 401, 403, 404, 410, 451, 501, 505})
        QTest::addRow("%d", status) << status << false;
}

void TestFetch::statusesThatMayPass()
{
    QFETCH(int, status);
    QFETCH(bool, passing);
    // The reason phrase is copied into the cause, so 404 gives "HTTP 404 Reason".
    ScriptedServer server([status](const ScriptedServer::Request &) {
        return ScriptedServer::Reply{
            answer(QByteArray::number(status) + " Reason", {"Content-Length: 0"}, {})};
    });
    Fixture fixture;

    const Net::FetchResult result = fixture.fetch(server.address(u"/video"_s));
    QCOMPARE(result.cause, u"HTTP %1 Reason"_s.arg(status));
    QCOMPARE(result.status, status);
    QCOMPARE(result.passing, passing);
}

// A partial body "0123456789" of a 20-byte whole, continued: a 206 is taken only as asked.
void TestFetch::rangeAnswers_data()
{
    // validator is what resume carries; ifRange is the If-Range header the server must receive.
    QTest::addColumn<QByteArray>("validator");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("ifRange"); // as sent; empty when none was
    QTest::addColumn<int>("range");          // RangeAnswer
    QTest::addColumn<QByteArray>("body");    // what the body holds afterwards
    const QByteArray tag = "\"v1\"";
    const QByteArray date = "Sun, 06 Nov 1994 08:49:37 GMT";
    const QByteArray part = "0123456789";
    const QByteArray rest = "abcdefghij";
    // A 206 with the given Content-Range and the 10 bytes "abcdefghij".
    const auto partial = [&rest](const QByteArray &range, const QList<QByteArray> &more) {
        return answer("206 Partial Content",
                      QList<QByteArray>{"Content-Range: " + range, "Content-Length: 10"} + more, rest);
    };
    const int continued = int(Net::RangeAnswer::Continued);
    const int refused = int(Net::RangeAnswer::Refused);
    // A matching ETag continues the body: the 10 held bytes plus 10 new ones make all 20.
    QTest::newRow("same ETag") << tag << partial("bytes 10-19/20", {"ETag: " + tag}) << tag << continued
                               << part + rest;
    // On refusal the spool keeps only the 10 held bytes.
    QTest::newRow("another ETag") << tag << partial("bytes 10-19/20", {"ETag: \"v2\""}) << tag << refused
                                  << part;
    QTest::newRow("no ETag in the answer") << tag << partial("bytes 10-19/20", {}) << tag << refused << part;
    QTest::newRow("same date") << date << partial("bytes 10-19/20", {"Last-Modified: " + date}) << date
                               << continued << part + rest;
    // The answer must start at byte 10 and describe the same 20-byte whole; a start of 11 or a
    // total of 30 is refused.
    QTest::newRow("another start") << tag << partial("bytes 11-20/21", {"ETag: " + tag}) << tag << refused
                                   << part;
    QTest::newRow("another whole") << tag << partial("bytes 10-19/30", {"ETag: " + tag}) << tag << refused
                                   << part;
    QTest::newRow("no Content-Range")
        << tag << answer("206 Partial Content", {"ETag: " + tag, "Content-Length: 10"}, rest) << tag
        << refused << part;
    // A weak tag is not sent as If-Range. With no validator to match, a 206 carrying no ETag is
    // still continued.
    QTest::newRow("weak ETag is never sent") << QByteArray("W/\"v1\"") << partial("bytes 10-19/20", {})
                                             << QByteArray() << continued << part + rest;
    QTest::newRow("control bytes are never sent")
        << QByteArray("\"v1\"\r\nX-Injected: 1") << partial("bytes 10-19/20", {}) << QByteArray() << continued
        << part + rest;
    // A 200 replaces the held part: the body becomes the 20 new bytes, and the range answer is
    // Restarted.
    QTest::newRow("200 starts over") << tag << answer("200 OK", {"Content-Length: 20"}, rest + rest) << tag
                                     << int(Net::RangeAnswer::Restarted) << rest + rest;
    // 416 is a refusal, and the held part stays.
    QTest::newRow("416") << tag << answer("416 Range Not Satisfiable", {"Content-Length: 0"}, {}) << tag
                         << refused << part;
}

void TestFetch::rangeAnswers()
{
    QFETCH(QByteArray, validator);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, ifRange);
    QFETCH(int, range);
    QFETCH(QByteArray, body);
    ScriptedServer server([&reply](const ScriptedServer::Request &) { return ScriptedServer::Reply{reply}; });
    Fixture fixture;

    // Resumes at byte 10 of a 20-byte whole, with the spool already holding those 10 bytes.
    Net::FetchResult result = fixture.fetch({.url = QUrl(server.address(u"/video"_s)),
                                             .timeout = 5s,
                                             .sink = fixture.spoolSink("0123456789"),
                                             .resume = {.from = 10, .validator = validator, .total = 20}});
    QCOMPARE(int(result.range), range);
    // Success means Continued or Restarted, and only a refusal is passing.
    QCOMPARE(result.succeeded(),
             range == int(Net::RangeAnswer::Continued) || range == int(Net::RangeAnswer::Restarted));
    QCOMPARE(result.passing, range == int(Net::RangeAnswer::Refused));
    // The spool survives a refusal, with its size still the 10 held bytes.
    QVERIFY(fixture.body());
    if (result.succeeded())
        QCOMPARE(spooled(*fixture.body()), body);
    else
        QCOMPARE(fixture.body()->size(), body.size());
    QCOMPARE(server.requests().size(), 1);
    const ScriptedServer::Request &sent = server.requests().constFirst();
    // The Range header comes from resume.from: from 10 gives "bytes=10-".
    QCOMPARE(sent.header("Range"), QByteArray("bytes=10-"));
    QCOMPARE(sent.header("If-Range"), ifRange);
    QCOMPARE(sent.header("X-Injected"), QByteArray());
}

// A cancel is an end like any other: one result, Cancelled, with the body so far.
void TestFetch::cancelHandsOverTheBodySoFar()
{
    LoopbackServer server;
    Gate gate;
    // As the assertions below expect, this route announces 1 GiB and sends 256 KiB before the gate
    // holds it.
    server.serveStalledBody("/endless", gate);
    server.start();
    Fixture fixture;
    Net::Fetch job(
        fixture.network,
        {.url = QUrl(server.baseAddress() + u"/endless"_s), .timeout = 5s, .sink = fixture.spoolSink()});
    QList<Net::FetchResult> ends;
    qint64 received = 0;
    // The test object is the context of both connections, so they outlive the job and can count
    // any late end.
    connect(&job, &Net::Fetch::finished, this, [&ends](const Net::FetchResult &end) { ends << end; });
    connect(&job, &Net::Fetch::progress, this, [&received](qint64 bytes, qint64) { received = bytes; });
    job.start();
    // Waits up to 10 s until progress reports exactly 256 KiB received.
    QTRY_COMPARE_WITH_TIMEOUT(received, 256 * 1024, 10'000);

    // The end is checked right after cancel() with no wait, so finished must be emitted within the
    // call.
    job.cancel();
    QCOMPARE(ends.size(), 1);
    QVERIFY(!job.isRunning());
    job.cancel(); // harmless once ended
    // Gives a second end time to arrive, so its absence is proven.
    QTest::qWait(20);
    QCOMPARE(ends.size(), 1);
    Net::FetchResult result = ends.takeFirst();
    QCOMPARE(result.outcome, Net::FetchResult::Outcome::Cancelled);
    // A cancel reports no cause.
    QVERIFY(result.cause.isEmpty());
    // The size announced by the server is kept in the result.
    QCOMPARE(result.expectedSize, 1024 * 1024 * 1024);
    QCOMPARE(result.bodyEnd, 256 * 1024);
    QCOMPARE(fixture.body()->size(), 256 * 1024);
    // The spool file stays on disk after a cancel until the sink is dropped.
    QVERIFY(QFile::exists(fixture.body()->fileName()));
    fixture.sink.reset();
    QVERIFY(fixture.spoolFiles().isEmpty());
}

// The limit holds a body back: 300 KiB at 100 KiB a second cannot take less than a second, even with
// the eighth of a second's worth a budget starts with, however fast or slow the machine. Only that
// bound is checked.
void TestFetch::rateLimitHoldsTheBodyBack()
{
    const QByteArray video = patternBody(300 * 1024);
    LoopbackServer server;
    server.server().Get("/video", [&video](const httplib::Request &, httplib::Response &response) {
        response.set_content(video.toStdString(), "video/x-flv");
    });
    server.start();
    Fixture fixture;
    QElapsedTimer clock;
    clock.start();

    // The budget allows 100 KiB a second. By the comment's own numbers, 300 KiB minus the 12.5 KiB
    // start is 287.5 KiB, about 2.9 s, so 1000 ms leaves a wide margin.
    Net::FetchResult result = fixture.fetch({.url = QUrl(server.baseAddress() + u"/video"_s),
                                             .timeout = 5s,
                                             .sink = fixture.spoolSink(),
                                             .rate = std::make_shared<Net::RateBudget>(100 * 1024)});
    QVERIFY2(result.succeeded(), qPrintable(result.cause));
    // The elapsed milliseconds are printed if the bound fails.
    QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(spooled(*fixture.body()), video);
}

void TestFetch::webPagesAreRefused_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("refused");
    // The declared type alone refuses this body, even though the body starts like an FLV file.
    QTest::newRow("text/html") << QByteArray("text/html; charset=utf-8") << QByteArray("FLV\x01 not really")
                               << true;
    // The type matches without regard to case.
    QTest::newRow("xhtml") << QByteArray("Application/XHTML+XML") << QByteArray("<?xml?>") << true;
    // The body is looked at too: after a byte-order mark and whitespace, a doctype makes even
    // octet-stream a page.
    QTest::newRow("mark, spaces, doctype")
        << QByteArray("application/octet-stream")
        << QByteArray("\xEF\xBB\xBF \r\n\t <!doctype HTML><html></html>") << true;
    // A leading html element refuses the body even under a video type.
    QTest::newRow("bare html element")
        << QByteArray("video/x-flv") << QByteArray("<HTML><body>consent</body>") << true;
    // Only the start of the body counts; "<html>" later in the data is allowed.
    QTest::newRow("html further in") << QByteArray("application/octet-stream")
                                     << QByteArray("FLV\x01\x05 <html> in the data") << false;
    QTest::newRow("flv") << QByteArray("video/x-flv") << patternBody(100'000) << false;
    // An empty body, and a body that is only the start of a marker, are not pages.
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
    // body and type are captured by reference; both outlive the server, which is declared after
    // them.
    server.server().Get("/video", [&](const httplib::Request &, httplib::Response &response) {
        response.set_content(body.toStdString(), type.toStdString());
    });
    server.start();
    Fixture fixture;

    Net::FetchResult result = fixture.fetch(server.baseAddress() + u"/video"_s);
    // A refused page is not passing and leaves no spool once the sink is dropped.
    if (refused) {
        QCOMPARE(result.cause, u"The service sent a web page instead of the video"_s);
        QVERIFY(!result.passing);
        fixture.sink.reset();
        QVERIFY(fixture.spoolFiles().isEmpty());
    } else {
        QVERIFY2(result.succeeded(), qPrintable(result.cause));
        QCOMPARE(spooled(*fixture.body()), body);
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
    // taken already exists with other content; free does not exist.
    const QString taken = fixture.spoolDirectory.filePath(u"3_7_9_5_3.flv"_s);
    const QString free = fixture.spoolDirectory.filePath(u"3_7_9_5_4.flv"_s);
    {
        QFile existing(taken);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("older video");
    }

    Net::FetchResult result = fixture.fetch(server.baseAddress() + u"/video"_s);
    QVERIFY2(result.succeeded(), qPrintable(result.cause));
    QString error;
    // The move refuses a target that exists and reports it, leaves the older file untouched and
    // keeps the one spool file.
    QVERIFY(!fixture.body()->moveTo(taken, &error));
    QCOMPARE(error, u"Cannot save the video as \"%1\": File exists"_s.arg(taken));
    QCOMPARE(fileBytes(taken), QByteArray("older video"));
    QCOMPARE(fixture.spoolFiles().size(), 1);

    // The same spool can still be moved to a free name; after that no spool file remains.
    QVERIFY2(fixture.body()->moveTo(free, &error), qPrintable(error));
    QCOMPARE(fileBytes(free), body);
    QVERIFY(fixture.spoolFiles().isEmpty());
}

// Runs the tests without a GUI application. The moc output is included here because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestFetch)
#include "tst_fetch.moc"
