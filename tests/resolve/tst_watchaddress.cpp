// The Download action's reading of a watch address, and the "/v/" address the browser is sent to.
#include "resolve/videoservice.h"
#include "resolve/watchaddress.h"
#include "texts/messages.h"

#include <QTest>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

// Data-driven tests of how the Download action reads a watch address and of the "/v/" page address
// built from a service and a video id.
class TestWatchAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesWatchAddress_data();
    void parsesWatchAddress();
    void pageAddressKeepsPlainIds_data();
    void pageAddressKeepsPlainIds();
    void pageAddressHoldsIdAsOneSegment_data();
    void pageAddressHoldsIdAsOneSegment();
};

// The rows fix the checks in order: text that is empty once whitespace at both ends is trimmed,
// no-break and ideographic spaces included, gets enterAddress; text not starting with "http" in
// any case gets notHttp; text with no lower-case "watch?v=", or with the marker as its last eight
// characters, gets noVideo. The id then runs from the first marker to the next '&' or '=' or the
// end, undecoded.
void TestWatchAddress::parsesWatchAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("videoId");

    const QString enter = messages::enterAddress();
    const QString notHttp = messages::notHttp();
    const QString noVideo = messages::noVideo();

    QTest::newRow("empty") << u""_s << enter << u""_s;
    QTest::newRow("no scheme") << u"www.x/watch?v=a"_s << notHttp << u""_s;
    QTest::newRow("three letters") << u"htt"_s << notHttp << u""_s;
    QTest::newRow("one letter") << u"h"_s << notHttp << u""_s;
    // Whitespace at the ends of the box is never part of the address.
    QTest::newRow("whitespace alone") << u" \t\n\u00a0\u3000"_s << enter << u""_s;
    QTest::newRow("leading space") << u" http://x/watch?v=a"_s << u""_s << u"a"_s;
    QTest::newRow("trailing space and line break") << u"http://x/watch?v=a \r\n"_s << u""_s << u"a"_s;
    QTest::newRow("tab, no-break space") << u"\thttp://x/watch?v=a\u00a0"_s << u""_s << u"a"_s;
    QTest::newRow("leading space before no scheme") << u"  www.x/watch?v=a"_s << notHttp << u""_s;
    // Only the four letters "http" are checked, so "http" alone passes that test and fails for
    // want of a marker, and "httpwatch?v=a" is accepted.
    QTest::newRow("scheme only") << u"http"_s << noVideo << u""_s;
    QTest::newRow("no marker") << u"http://x/"_s << noVideo << u""_s;
    QTest::newRow("marker in other case") << u"http://x/WATCH?V=abc"_s << noVideo << u""_s;
    QTest::newRow("marker as last eight") << u"http://x/watch?v="_s << noVideo << u""_s;
    QTest::newRow("marker without scheme text") << u"httpwatch?v="_s << noVideo << u""_s;

    QTest::newRow("mixed-case scheme") << u"HtTp://x/watch?v=abc"_s << u""_s << u"abc"_s;
    QTest::newRow("secure scheme") << u"https://x/watch?v=abc"_s << u""_s << u"abc"_s;
    QTest::newRow("any text after http") << u"httpwatch?v=a"_s << u""_s << u"a"_s;
    QTest::newRow("one character id") << u"http://x/watch?v=a"_s << u""_s << u"a"_s;
    QTest::newRow("ends at &") << u"http://x/watch?v=abc&feature=y"_s << u""_s << u"abc"_s;
    QTest::newRow("ends at =") << u"http://x/watch?v=ab=c"_s << u""_s << u"ab"_s;
    QTest::newRow("first of two markers") << u"http://x/watch?v=one&next=watch?v=two"_s << u""_s << u"one"_s;
    // The first marker decides even when its id is empty; a later marker is never looked at.
    QTest::newRow("first marker wins even if empty") << u"http://x/watch?v=&watch?v=two"_s << u""_s << u""_s;
    QTest::newRow("empty id before &") << u"http://x/watch?v=&x"_s << u""_s << u""_s;
    QTest::newRow("empty id before =") << u"http://x/watch?v=="_s << u""_s << u""_s;
    QTest::newRow("to the end with space and #")
        << u"http://x/watch?v=a b#c?d/e"_s << u""_s << u"a b#c?d/e"_s;
    // The trailing space goes with the trimmed ends of the box, but the inner one stays in the id.
    QTest::newRow("inner space kept") << u"http://x/watch?v=a b "_s << u""_s << u"a b"_s;
    QTest::newRow("escapes stay undecoded") << u"http://x/watch?v=a%20b"_s << u""_s << u"a%20b"_s;
}

// A refused row must also leave the id empty, and accepted() must agree with an empty refusal.
void TestWatchAddress::parsesWatchAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QFETCH(QString, videoId);

    const Resolve::WatchAddress parsed = Resolve::parseWatchAddress(text);
    QCOMPARE(parsed.refusal, refusal);
    QCOMPARE(parsed.accepted(), refusal.isEmpty());
    QCOMPARE(parsed.videoId, videoId);
}

// The page address is the service without its trailing slash, then "/v/" and the id; an id that is
// already valid path text, escapes included, comes through unchanged.
void TestWatchAddress::pageAddressKeepsPlainIds_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("videoId");
    QTest::addColumn<QString>("address");

    QTest::newRow("plain id") << u"http://127.0.0.1:8080"_s << u"dQw4w9WgXcQ"_s
                              << u"http://127.0.0.1:8080/v/dQw4w9WgXcQ"_s;
    QTest::newRow("dash and underscore") << u"https://h"_s << u"a-b_C9"_s << u"https://h/v/a-b_C9"_s;
    QTest::newRow("trailing slash of service") << u"http://h/"_s << u"abc"_s << u"http://h/v/abc"_s;
    QTest::newRow("empty id") << u"http://h"_s << u""_s << u"http://h/v/"_s;
    QTest::newRow("valid escapes kept") << u"http://h"_s << u"a%2Fb%41"_s << u"http://h/v/a%2Fb%41"_s;
    // Three dots are an ordinary name, not a dot-segment, so unlike the "." and ".." rows below
    // they are not escaped.
    QTest::newRow("three dots are a name") << u"http://h"_s << u"..."_s << u"http://h/v/..."_s;
}

void TestWatchAddress::pageAddressKeepsPlainIds()
{
    QFETCH(QString, service);
    QFETCH(QString, videoId);
    QFETCH(QString, address);

    QCOMPARE(Resolve::VideoService::videoPageAddress(service, videoId), address);
}

// Each row gives the segment QUrl sends for an id: '/', '?', '#', '\\', whitespace and brackets
// are escaped, a lone '%' becomes "%25", and valid escapes are normalised, so "%41" reads back as
// "A". A lone dot or two dots, plain or escaped, end as "%252E" per dot and so can never act as a
// dot-segment.
void TestWatchAddress::pageAddressHoldsIdAsOneSegment_data()
{
    QTest::addColumn<QString>("videoId");
    QTest::addColumn<QString>("segment"); // as QUrl sends it

    QTest::newRow("slash") << u"a/b"_s << u"a%2Fb"_s;
    QTest::newRow("leading slashes") << u"//evil.example/x"_s << u"%2F%2Fevil.example%2Fx"_s;
    QTest::newRow("question mark") << u"a?b=c"_s << u"a%3Fb=c"_s;
    QTest::newRow("hash") << u"a#b"_s << u"a%23b"_s;
    QTest::newRow("backslash") << u"a\\..\\b"_s << u"a%5C..%5Cb"_s;
    QTest::newRow("space and tab") << u"a b\tc"_s << u"a%20b%09c"_s;
    QTest::newRow("stray percent") << u"%zz%4"_s << u"%25zz%254"_s;
    QTest::newRow("escaped letter") << u"%41"_s << u"A"_s;
    QTest::newRow("escaped slash") << u"%2f"_s << u"%2F"_s;
    QTest::newRow("non-ASCII") << u"é動"_s << u"%C3%A9%E5%8B%95"_s;
    // '@' may stand in a path, so it stays as is; the test's userInfo check shows it did not move
    // into the authority.
    QTest::newRow("at sign") << u"@evil.example"_s << u"@evil.example"_s;
    QTest::newRow("brackets") << u"[::1]"_s << u"%5B::1%5D"_s;
    QTest::newRow("dot") << u"."_s << u"%252E"_s;
    QTest::newRow("dot dot") << u".."_s << u"%252E%252E"_s;
    QTest::newRow("escaped dot dot") << u"%2e%2E"_s << u"%252E%252E"_s;
    // With its slash escaped, ".." is only part of a longer segment and needs no escaping.
    QTest::newRow("dot dot with slash") << u"../x"_s << u"..%2Fx"_s;
}

// Every part but the path is checked against the service, so nothing in the id can change the
// scheme, host, port or user details or add a query or fragment; the path must then be "/v/" and
// exactly the expected segment.
void TestWatchAddress::pageAddressHoldsIdAsOneSegment()
{
    QFETCH(QString, videoId);
    QFETCH(QString, segment);

    const QUrl url(Resolve::VideoService::videoPageAddress(u"http://127.0.0.1:8080"_s, videoId),
                   QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.scheme(), u"http"_s);
    QCOMPARE(url.host(), u"127.0.0.1"_s);
    QCOMPARE(url.port(), 8080);
    QVERIFY(url.userInfo().isEmpty());
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
    QCOMPARE(url.path(QUrl::FullyEncoded), "/v/"_L1 + segment);
}

QTEST_GUILESS_MAIN(TestWatchAddress)
#include "tst_watchaddress.moc"
