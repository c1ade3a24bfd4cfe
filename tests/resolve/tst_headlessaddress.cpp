// What the headless program takes for a video: a bare id, or an address whose query names one.
#include "resolve/headlessaddress.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestHeadlessAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsArgument_data();
    void readsArgument();
};

namespace {

const QString refused = u"not a watch address (expected http(s)://HOST/watch?v=ID or an id)"_s;

} // namespace

void TestHeadlessAddress::readsArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("videoId"); // empty: refused

    // Bare ids: letters, digits, "-" and "_" alone.
    QTest::newRow("id") << u"dQw4w9WgXcQ"_s << u"dQw4w9WgXcQ"_s;
    QTest::newRow("id with - and _") << u"a-b_c"_s << u"a-b_c"_s;
    QTest::newRow("id starting with -") << u"-abc"_s << u"-abc"_s;
    QTest::newRow("one character") << u"x"_s << u"x"_s;
    QTest::newRow("a word that is a scheme") << u"http"_s << u"http"_s;
    QTest::newRow("id with a dot") << u"a.b"_s << QString();
    QTest::newRow("id with a space") << u"a b"_s << QString();
    QTest::newRow("id with a letter outside ASCII") << u"caf\u00e9"_s << QString();
    QTest::newRow("empty") << QString() << QString();

    // Addresses: any http(s) address with a host whose query holds v=ID.
    QTest::newRow("watch address") << u"http://h/watch?v=abc"_s << u"abc"_s;
    QTest::newRow("https") << u"https://h/watch?v=abc"_s << u"abc"_s;
    QTest::newRow("scheme in capitals") << u"HTTPS://h/watch?v=abc"_s << u"abc"_s;
    QTest::newRow("v after another parameter") << u"https://h/watch?feature=share&v=abc"_s << u"abc"_s;
    QTest::newRow("parameters after v") << u"http://h/watch?v=abc&t=42s"_s << u"abc"_s;
    QTest::newRow("another path") << u"http://h/embed?v=abc"_s << u"abc"_s;
    QTest::newRow("with a port and a fragment") << u"http://h:8080/watch?v=abc#t=1"_s << u"abc"_s;
    QTest::newRow("first v with a value") << u"http://h/watch?v=&v=abc&v=def"_s << u"abc"_s;
    QTest::newRow("id taken as it stands") << u"http://h/watch?v=a%0D%2"_s << u"a%0D%2"_s;
    QTest::newRow("user details") << u"http://me:secret@h/watch?v=abc"_s << u"abc"_s;
    QTest::newRow("no v") << u"http://h/watch?feature=share"_s << QString();
    QTest::newRow("v without a value") << u"http://h/watch?v="_s << QString();
    QTest::newRow("a parameter ending in v") << u"http://h/watch?xv=abc"_s << QString();
    QTest::newRow("v in the path only") << u"http://h/v=abc"_s << QString();
    QTest::newRow("v in the fragment only") << u"http://h/watch#?v=abc"_s << QString();
    QTest::newRow("ftp") << u"ftp://h/watch?v=abc"_s << QString();
    QTest::newRow("no host") << u"http:///watch?v=abc"_s << QString();
    QTest::newRow("no //") << u"http:watch?v=abc"_s << QString();
    QTest::newRow("no scheme") << u"h/watch?v=abc"_s << QString();
    QTest::newRow("leading space") << u" http://h/watch?v=abc"_s << QString();
}

void TestHeadlessAddress::readsArgument()
{
    QFETCH(QString, argument);
    QFETCH(QString, videoId);
    const HeadlessAddress address = parseHeadlessAddress(argument);
    QCOMPARE(address.videoId, videoId);
    QCOMPARE(address.refusal, videoId.isEmpty() ? refused : QString());
    QCOMPARE(address.accepted(), !videoId.isEmpty());
}

QTEST_GUILESS_MAIN(TestHeadlessAddress)
#include "tst_headlessaddress.moc"
