// The hidden browser against a loopback service: what it requests, where it ends, how it fails.
#include "app/webbrowser.h"
#include "net/network.h"
#include "resolve/videoservice.h"
#include "tests/support/loopbackserver.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A service with a video page, a redirect chain, a redirect loop and a page that never answers.
class FakeService final
{
public:
    // Registers each route on the loopback server and calls start() last, so every route exists
    // before any request can arrive.
    FakeService()
    {
        auto &server = m_server.server();
        server.Get(R"(/v/.*)", [](const httplib::Request &, httplib::Response &response) {
            // Far more than the browser's read buffer: it completes only if the body is drained.
            response.set_content(std::string(256 * 1024, 'x'), "text/html");
        });
        // Start of a two-hop chain: /chain answers 303 to /hop, which answers 302 to /final with a
        // query, so the server records three targets in that order.
        server.Get("/chain", [](const httplib::Request &, httplib::Response &response) {
            response.set_redirect("/hop", 303);
        });
        server.Get("/hop", [](const httplib::Request &, httplib::Response &response) {
            response.set_redirect("/final?video_id=abc&t=TOKEN", 302);
        });
        server.Get("/final", [](const httplib::Request &, httplib::Response &response) {
            response.set_content("done", "text/html");
        });
        // Each /loop/N redirects to /loop/N+1 (so /loop/0 goes to /loop/1, then /loop/2, and so
        // on), so the chain never ends and the browser must stop it itself.
        server.Get(R"(/loop/(\d+))", [](const httplib::Request &request, httplib::Response &response) {
            response.set_redirect("/loop/" + std::to_string(std::stoi(request.matches[1]) + 1), 302);
        });
        // Polls m_released every 10 ms, at most 1000 times (about 10 s), before answering, which
        // is far longer than the 300 ms and 100 ms timeouts the tests set.
        server.Get("/stall", [this](const httplib::Request &, httplib::Response &response) {
            for (int waited = 0; !m_released && waited < 1000; ++waited)
                std::this_thread::sleep_for(10ms);
            response.set_content("late", "text/html");
        });
        m_server.start();
    }

    // Lets a stalled handler return, so that the server can stop.
    ~FakeService() { m_released = true; }
    // The /stall handler captures this, so the object must stay at one address while the server
    // runs.
    Q_DISABLE_COPY_MOVE(FakeService)

    QString address(const QString &path) const { return m_server.baseAddress() + path; }
    QString base() const { return m_server.baseAddress(); }
    QStringList requestTargets() const { return m_server.requestTargets(); }

private:
    // Written by the destructor and read on the server's handler thread, hence atomic; declared
    // before m_server so it is still alive while m_server is torn down.
    std::atomic_bool m_released{false};
    LoopbackServer m_server;
};

// Listens on a free local port only to learn its number; the probe closes on return, so nothing
// listens there and a connection is refused. Returns an empty string if listening fails.
QString closedPortAddress()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return {};
    return u"http://127.0.0.1:%1/v/abc"_s.arg(probe.serverPort());
}

} // namespace

class TestWebBrowser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void requestsVideoPage_data();
    void requestsVideoPage();
    void followsRedirections();
    void completesFailedNavigation_data();
    void completesFailedNavigation();
    void completesRefusedConnection();
    void completesUnusableAddressLater_data();
    void completesUnusableAddressLater();
    void newNavigationCancelsTheOneUnderWay_data();
    void newNavigationCancelsTheOneUnderWay();

private:
    // Recreated in init() for each test function, so each test sees only its own request targets.
    std::unique_ptr<FakeService> m_service;
    Net::Network m_network;
    std::unique_ptr<WebBrowser> m_browser;
    // Records each DocumentComplete; argument 0 is the browser and argument 1 the address where
    // navigation ended.
    std::unique_ptr<QSignalSpy> m_completions;
};

void TestWebBrowser::init()
{
    m_service = std::make_unique<FakeService>();
    m_browser = std::make_unique<WebBrowser>(m_network);
    m_completions = std::make_unique<QSignalSpy>(m_browser.get(), &WebBrowser::DocumentComplete);
}

// Tears down in reverse order of init(): the spy before the browser it watches, the browser before
// the service, whose destructor releases any stalled handler.
void TestWebBrowser::cleanup()
{
    m_completions.reset();
    m_browser.reset();
    m_service.reset();
}

// Each row pairs an id with the target the server must receive. For example, "a/b?c#d" must arrive
// as %2F, %3F and %23 within one path segment, and ".." as %2E with its percent sign escaped again
// as %25.
void TestWebBrowser::requestsVideoPage_data()
{
    QTest::addColumn<QString>("videoId");
    QTest::addColumn<QString>("target");

    QTest::newRow("plain id") << u"dQw4w9WgXcQ"_s << u"/v/dQw4w9WgXcQ"_s;
    QTest::newRow("delimiters") << u"a/b?c#d"_s << u"/v/a%2Fb%3Fc%23d"_s;
    QTest::newRow("dot dot") << u".."_s << u"/v/%252E%252E"_s;
    QTest::newRow("non-ASCII") << u"é"_s << u"/v/%C3%A9"_s;
}

void TestWebBrowser::requestsVideoPage()
{
    QFETCH(QString, videoId);
    QFETCH(QString, target);

    const QString address = Resolve::VideoService::videoPageAddress(m_service->base(), videoId);
    m_browser->Navigate(address);
    QTRY_COMPARE(m_completions->count(), 1);
    QCOMPARE(m_completions->at(0).at(0).value<QObject *>(), m_browser.get());
    QCOMPARE(m_completions->at(0).at(1).toString(), address);
    QCOMPARE(m_browser->lastFailure(), QString());
    // Exactly one request proves that no redirect or retry happened.
    QCOMPARE(m_service->requestTargets(), QStringList{target});
}

void TestWebBrowser::followsRedirections()
{
    m_browser->Navigate(m_service->address(u"/chain"_s));
    QTRY_COMPARE(m_completions->count(), 1);
    // The reported address is the end of the chain, not the address passed to Navigate.
    QCOMPARE(m_completions->at(0).at(1).toString(), m_service->address(u"/final?video_id=abc&t=TOKEN"_s));
    QCOMPARE(m_browser->lastFailure(), QString());
    const QStringList hops{u"/chain"_s, u"/hop"_s, u"/final?video_id=abc&t=TOKEN"_s};
    QCOMPARE(m_service->requestTargets(), hops);
}

void TestWebBrowser::completesFailedNavigation_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("failure");

    QTest::newRow("not found") << u"/missing"_s << u"HTTP 404 Not Found"_s;
    QTest::newRow("redirect loop") << u"/loop/0"_s << u"Too many redirections (more than 20)"_s;
    QTest::newRow("stalled server") << u"/stall"_s << u"Timed out after 300 ms"_s;
}

void TestWebBrowser::completesFailedNavigation()
{
    QFETCH(QString, path);
    QFETCH(QString, failure);

    m_browser->setTimeout(300ms);
    m_browser->Navigate(m_service->address(path));
    QTRY_COMPARE(m_completions->count(), 1);
    QCOMPARE(m_browser->lastFailure(), failure);
    // The last address reached: for the loop, the hop at which the browser gave up.
    const QStringList targets = m_service->requestTargets();
    // Falls back to the path asked for when the server recorded no request.
    const QString reached = targets.isEmpty() ? path : targets.last();
    QCOMPARE(m_completions->at(0).at(1).toString(), m_service->address(reached));
}

void TestWebBrowser::completesRefusedConnection()
{
    const QString address = closedPortAddress();
    QVERIFY(!address.isEmpty());
    m_browser->Navigate(address);
    QTRY_COMPARE(m_completions->count(), 1);
    QCOMPARE(m_completions->at(0).at(1).toString(), address);
    // The message names the port taken from the address itself.
    QCOMPARE(m_browser->lastFailure(), u"Connection refused (127.0.0.1:%1)"_s.arg(QUrl(address).port()));
}

void TestWebBrowser::completesUnusableAddressLater_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("empty") << u""_s;
    QTest::newRow("no scheme") << u"www.example/v/abc"_s;
    QTest::newRow("other scheme") << u"ftp://127.0.0.1/v/abc"_s;
    QTest::newRow("local file") << u"file:///etc/hostname"_s;
}

void TestWebBrowser::completesUnusableAddressLater()
{
    QFETCH(QString, address);

    m_browser->Navigate(address);
    // Completion must not be emitted inside Navigate; it comes only once the event loop runs,
    // which QTRY_COMPARE provides.
    QCOMPARE(m_completions->count(), 0);
    QTRY_COMPARE(m_completions->count(), 1);
    QCOMPARE(m_completions->at(0).at(1).toString(), address);
    QCOMPARE(m_browser->lastFailure(), u"Unsupported address: "_s + address);
}

void TestWebBrowser::newNavigationCancelsTheOneUnderWay_data()
{
    QTest::addColumn<QString>("firstPath"); // empty: an unusable address

    QTest::newRow("stalled page") << u"/stall"_s;
    QTest::newRow("quick page") << u"/v/first"_s;
    QTest::newRow("unusable address") << u""_s;
}

void TestWebBrowser::newNavigationCancelsTheOneUnderWay()
{
    QFETCH(QString, firstPath);

    // Short enough that an uncancelled stalled navigation would report within the wait below.
    m_browser->setTimeout(100ms);
    // An empty firstPath stands for a string that is not an address, so the unusable-address path
    // is cancelled as well.
    m_browser->Navigate(firstPath.isEmpty() ? u"not an address"_s : m_service->address(firstPath));
    const QString second = m_service->address(u"/v/second"_s);
    m_browser->Navigate(second);
    QTRY_COMPARE(m_completions->count(), 1);
    QCOMPARE(m_completions->at(0).at(1).toString(), second);
    QCOMPARE(m_browser->lastFailure(), QString());
    // Waits three times the 100 ms timeout, so a first navigation left running would have reported
    // by now and raised the count above one.
    QTest::qWait(300);
    QCOMPARE(m_completions->count(), 1);
}

// Runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(TestWebBrowser)
#include "tst_webbrowser.moc"
