// What the headless program takes for a video: a bare id, or an address whose query names one, and
// the service such an address names.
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
const QString spaceOrControl =
    u"the video id in this address holds a space or a control character, which no id has"_s;

} // namespace

void TestHeadlessAddress::readsArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("videoId"); // empty: refused
    QTest::addColumn<QString>("service"); // the one a full address names; empty for a bare id
    QTest::addColumn<QString>("refusal"); // empty when accepted

    const QString none;
    const auto bare = [&](const char *name, const QString &argument, const QString &videoId) {
        QTest::newRow(name) << argument << videoId << none << (videoId.isEmpty() ? refused : none);
    };
    const auto full = [&](const char *name, const QString &argument, const QString &videoId,
                          const QString &service = u"http://h"_s) {
        QTest::newRow(name) << argument << videoId << (videoId.isEmpty() ? none : service)
                            << (videoId.isEmpty() ? refused : none);
    };

    // Bare ids: letters, digits, "-" and "_" alone.
    bare("id", u"dQw4w9WgXcQ"_s, u"dQw4w9WgXcQ"_s);
    bare("id with - and _", u"a-b_c"_s, u"a-b_c"_s);
    bare("id starting with -", u"-abc"_s, u"-abc"_s);
    bare("one character", u"x"_s, u"x"_s);
    bare("a word that is a scheme", u"http"_s, u"http"_s);
    bare("id with a dot", u"a.b"_s, none);
    bare("id with a space", u"a b"_s, none);
    bare("id with a letter outside ASCII", u"caf\u00e9"_s, none);
    bare("empty", none, none);
    bare("whitespace alone", u" \t\n"_s, none);
    bare("id with a line break after it", u"abc\r\n"_s, u"abc"_s);

    // Addresses: any http(s) address with a host whose query holds v=ID.
    full("watch address", u"http://h/watch?v=abc"_s, u"abc"_s);
    full("https", u"https://h/watch?v=abc"_s, u"abc"_s, u"https://h"_s);
    full("scheme in capitals", u"HTTPS://h/watch?v=abc"_s, u"abc"_s, u"https://h"_s);
    full("v after another parameter", u"https://h/watch?feature=share&v=abc"_s, u"abc"_s, u"https://h"_s);
    full("parameters after v", u"http://h/watch?v=abc&t=42s"_s, u"abc"_s);
    full("another path", u"http://h/embed?v=abc"_s, u"abc"_s);
    full("with a port and a fragment", u"http://h:8080/watch?v=abc#t=1"_s, u"abc"_s, u"http://h:8080"_s);
    full("loopback address and port", u"http://127.0.0.1:18177/watch?v=abc"_s, u"abc"_s,
         u"http://127.0.0.1:18177"_s);
    full("IPv6", u"http://[::1]:81/watch?v=abc"_s, u"abc"_s, u"http://[::1]:81"_s);
    full("first v with a value", u"http://h/watch?v=&v=abc&v=def"_s, u"abc"_s);
    full("id taken as it stands", u"http://h/watch?v=a%0D%2"_s, u"a%0D%2"_s);
    full("user details are no part of the service", u"http://me:secret@h/watch?v=abc"_s, u"abc"_s);
    full("no v", u"http://h/watch?feature=share"_s, none);
    full("v without a value", u"http://h/watch?v="_s, none);
    full("a parameter ending in v", u"http://h/watch?xv=abc"_s, none);
    full("v in the path only", u"http://h/v=abc"_s, none);
    full("v in the fragment only", u"http://h/watch#?v=abc"_s, none);
    full("ftp", u"ftp://h/watch?v=abc"_s, none);
    full("no host", u"http:///watch?v=abc"_s, none);
    full("no //", u"http:watch?v=abc"_s, none);
    full("no scheme", u"h/watch?v=abc"_s, none);

    // Whitespace at the ends is no part of an address, as pasted with a line break.
    full("leading space", u" http://h/watch?v=abc"_s, u"abc"_s);
    full("trailing space and line break", u"http://h/watch?v=abc \n"_s, u"abc"_s);
    full("tab and no-break space", u"\thttp://h/watch?v=abc\u00a0"_s, u"abc"_s);

    // Within, whitespace and control characters make no id: they would reach file names and the
    // download archive, where a line break adds a line.
    for (const auto &[name, id] :
         {std::pair{"space within", u"a b"_s}, std::pair{"line break", u"a\nb"_s},
          std::pair{"tab", u"a\tb"_s}, std::pair{"carriage return", u"a\rb"_s},
          std::pair{"escape", u"a\x1b[2Jb"_s}, std::pair{"NUL", QString(u"a\0b"_s)},
          std::pair{"DEL", u"a\x7f"_s}, std::pair{"right-to-left override", u"a\u202eb"_s},
          std::pair{"space before the next parameter", u"abc &t=1"_s}})
        QTest::newRow(name) << u"http://h/watch?v="_s + id << none << none << spaceOrControl;
}

void TestHeadlessAddress::readsArgument()
{
    QFETCH(QString, argument);
    QFETCH(QString, videoId);
    QFETCH(QString, service);
    QFETCH(QString, refusal);
    const Resolve::HeadlessAddress address = Resolve::parseHeadlessAddress(argument);
    QCOMPARE(address.videoId, videoId);
    QCOMPARE(address.service, service);
    QCOMPARE(address.refusal, refusal);
    QCOMPARE(address.accepted(), refusal.isEmpty());
}

QTEST_GUILESS_MAIN(TestHeadlessAddress)
#include "tst_headlessaddress.moc"
