// The token in the address the browser reached, the video file's address and the service setting.
#include "resolve/serviceaddress.h"
#include "resolve/videoservice.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

// Data-driven tests of three Resolve functions: pulling the token out of an address, building the
// video file address from a service, an id and a token, and choosing the service address from an
// option and an environment.
class TestToken : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extractsToken_data();
    void extractsToken();
    void fileAddressKeepsPlainValues();
    void fileAddressHoldsExactlyTwoParameters_data();
    void fileAddressHoldsExactlyTwoParameters();
    void choosesServiceAddress_data();
    void choosesServiceAddress();
};

void TestToken::extractsToken_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("token");

    QTest::newRow("empty") << u""_s << false << u""_s;
    QTest::newRow("no marker") << u"http://h/v/abc"_s << false << u""_s;
    // A marker that ends the text yields no token at all, while a marker followed at once by '&'
    // or '=' yields an empty one, as the rows below show.
    QTest::newRow("marker as last three") << u"http://h/x?a=1&t="_s << false << u""_s;
    QTest::newRow("marker alone") << u"&t="_s << false << u""_s;
    // Only "&t=" counts, so a t that opens the query after '?' is not found.
    QTest::newRow("first query parameter") << u"http://h/x?t=abc"_s << false << u""_s;
    QTest::newRow("upper-case marker") << u"http://h/x?a=1&T=abc"_s << false << u""_s;

    QTest::newRow("shortest") << u"&t=a"_s << true << u"a"_s;
    // Nothing but '&' and '=' ends the token, so the space and the '#' of a fragment stay in it.
    QTest::newRow("to the end") << u"http://h/x?video_id=v&t=tok en#f"_s << true << u"tok en#f"_s;
    QTest::newRow("ends at &") << u"http://h/x?a=1&t=tok&b=2"_s << true << u"tok"_s;
    QTest::newRow("ends at =") << u"http://h/x?a=1&t=tok=2"_s << true << u"tok"_s;
    QTest::newRow("first of two") << u"http://h/x?a=1&t=one&t=two"_s << true << u"one"_s;
    QTest::newRow("empty before &") << u"http://h/x?a=1&t=&b=2"_s << true << u""_s;
    QTest::newRow("empty before =") << u"http://h/x?a=1&t=="_s << true << u""_s;
    QTest::newRow("escapes stay undecoded") << u"http://h/x?a&t=a%2Bb"_s << true << u"a%2Bb"_s;
}

void TestToken::extractsToken()
{
    QFETCH(QString, address);
    QFETCH(bool, found);
    QFETCH(QString, token);

    const std::optional<QString> extracted = Resolve::VideoService::extractToken(address);
    QCOMPARE(extracted.has_value(), found);
    // QCOMPARE returns from the test on a mismatch, so the optional is dereferenced only when it
    // was expected and found to hold a value.
    if (found)
        QCOMPARE(*extracted, token);
}

// The file address is the service with any trailing slash dropped, then "/get_video?video_id=",
// the id, "&t=" and the token. Text already fit for a query, such as '/', '?', "%2F" and "%3D", is
// kept byte for byte, and an empty token still leaves "&t=".
void TestToken::fileAddressKeepsPlainValues()
{
    QCOMPARE(Resolve::VideoService::videoFileAddress(u"http://127.0.0.1:8080"_s, u"dQw4w9WgXcQ"_s,
                                                     u"vjVQa1PpcFO"_s),
             u"http://127.0.0.1:8080/get_video?video_id=dQw4w9WgXcQ&t=vjVQa1PpcFO"_s);
    QCOMPARE(Resolve::VideoService::videoFileAddress(u"http://h/"_s, u"a-b_c"_s, u""_s),
             u"http://h/get_video?video_id=a-b_c&t="_s);
    QCOMPARE(Resolve::VideoService::videoFileAddress(u"http://h"_s, u"a%2Fb"_s, u"x/y?z%3D"_s),
             u"http://h/get_video?video_id=a%2Fb&t=x/y?z%3D"_s);
}

// Values that could end or split the query, such as '#', '&', '=', whitespace, control characters
// and a lone '%', must read back intact. Valid escapes are passed through instead, so "%41%26"
// reads back decoded as "A&".
void TestToken::fileAddressHoldsExactlyTwoParameters_data()
{
    QTest::addColumn<QString>("videoId");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("decodedId");
    QTest::addColumn<QString>("decodedToken");

    QTest::newRow("hash") << u"a#b"_s << u"c#d"_s << u"a#b"_s << u"c#d"_s;
    QTest::newRow("ampersand and equals") << u"a&t=x"_s << u"b=c&d"_s << u"a&t=x"_s << u"b=c&d"_s;
    QTest::newRow("spaces and controls") << u"a b"_s << u"c\td\n"_s << u"a b"_s << u"c\td\n"_s;
    QTest::newRow("stray percent") << u"%zz"_s << u"50%"_s << u"%zz"_s << u"50%"_s;
    QTest::newRow("valid escapes") << u"%41%26"_s << u"%3D%23"_s << u"A&"_s << u"=#"_s;
    QTest::newRow("non-ASCII") << u"é"_s << u"動"_s << u"é"_s << u"動"_s;
    QTest::newRow("empty values") << u""_s << u""_s << u""_s << u""_s;
}

// StrictMode makes QUrl refuse any character a URL may not hold unescaped. Exactly two decoded
// items and no fragment show that no '&' or '#' inside a value started a parameter or ended the
// query.
void TestToken::fileAddressHoldsExactlyTwoParameters()
{
    QFETCH(QString, videoId);
    QFETCH(QString, token);
    QFETCH(QString, decodedId);
    QFETCH(QString, decodedToken);

    const QUrl url(Resolve::VideoService::videoFileAddress(u"http://127.0.0.1:8080"_s, videoId, token),
                   QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.host(), u"127.0.0.1"_s);
    QCOMPARE(url.path(), u"/get_video"_s);
    QVERIFY(!url.hasFragment());

    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).first, u"video_id"_s);
    QCOMPARE(items.at(0).second, decodedId);
    QCOMPARE(items.at(1).first, u"t"_s);
    QCOMPARE(items.at(1).second, decodedToken);
}

void TestToken::choosesServiceAddress_data()
{
    QTest::addColumn<bool>("given");          // whether the command line gave an address
    QTest::addColumn<QString>("option");      // the address it gave
    QTest::addColumn<QString>("environment"); // VANTREL_SERVICE, unset when empty
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("error");

    QTest::newRow("default") << false << u""_s << u""_s << u"http://www.youtube.com"_s << u""_s;
    QTest::newRow("environment") << false << u""_s << u"http://127.0.0.1:9/"_s << u"http://127.0.0.1:9"_s
                                 << u""_s;
    QTest::newRow("option wins over environment")
        << true << u"https://a.example"_s << u"http://b.example"_s << u"https://a.example"_s << u""_s;
    QTest::newRow("trailing slash") << true << u"http://a.example:8080/"_s << u""_s
                                    << u"http://a.example:8080"_s << u""_s;
    QTest::newRow("HOST:PORT is http, as for --proxy")
        << true << u" 127.0.0.1:18177 "_s << u""_s << u"http://127.0.0.1:18177"_s << u""_s;
    QTest::newRow("HOST:PORT from the environment")
        << false << u""_s << u"localhost:8080/"_s << u"http://localhost:8080"_s << u""_s;
    QTest::newRow("a host alone") << true << u"video.example"_s << u""_s << u"http://video.example"_s
                                  << u""_s;
    QTest::newRow("ftp refused")
        << true << u"ftp://x"_s << u""_s << u""_s
        << u"Unsupported service address \"ftp://x\": only http and https are accepted"_s;
    QTest::newRow("ftp from environment refused")
        << false << u""_s << u"ftp://x"_s << u""_s
        << u"Unsupported service address \"ftp://x\": only http and https are accepted"_s;
    // Whether an option was given, not whether it is empty, decides: this empty option is refused
    // although the environment holds a usable address.
    QTest::newRow("empty option refused")
        << true << u""_s << u"http://b.example"_s << u""_s
        << u"Unsupported service address \"\": only http and https are accepted"_s;
    QTest::newRow("no host") << true << u"http://"_s << u""_s << u""_s
                             << u"Unsupported service address \"http://\": it names no valid host"_s;
    QTest::newRow("query refused") << true << u"http://h/?a=1"_s << u""_s << u""_s
                                   << u"Unsupported service address \"http://h/?a=1\": it may hold neither "
                                      "user details, a query nor a fragment"_s;
}

void TestToken::choosesServiceAddress()
{
    QFETCH(bool, given);
    QFETCH(QString, option);
    QFETCH(QString, environment);
    QFETCH(QString, address);
    QFETCH(QString, error);

    // A default-constructed QProcessEnvironment is empty, so the test process's own environment
    // never takes part; an empty column leaves the variable out rather than setting it empty.
    QProcessEnvironment variables;
    if (!environment.isEmpty())
        variables.insert(Resolve::serviceEnvironmentVariable, environment);
    const Resolve::ServiceSetting setting =
        Resolve::serviceAddress(given ? std::optional(option) : std::nullopt, variables);
    QCOMPARE(setting.error, error);
    QCOMPARE(setting.address, address);
    // Which setting chose the service, as -v tells when it wins over an address's own.
    const QString givenBy = !error.isEmpty()         ? QString()
                            : given                  ? u"--service"_s
                            : !environment.isEmpty() ? Resolve::serviceEnvironmentVariable
                                                     : QString();
    QCOMPARE(setting.givenBy, givenBy);
}

QTEST_GUILESS_MAIN(TestToken)
#include "tst_token.moc"
