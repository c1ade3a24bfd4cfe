// The stand-in video service, run as its real binary: its addresses, refusals and fault modes.
#include "tests/support/serviceprocess.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// At 700000 bytes, a range from byte 699999 gives the last byte alone and one from 700000 starts
// past the end, as the range rows rely on.
constexpr qint64 clipSize = 700'000; // more than one block of the service's reads

// One request on a plain socket, to see exactly what the service puts on the wire.
class RawExchange final
{
public:
    // headers: more header lines, each ending in CRLF.
    RawExchange(const QString &baseAddress, const QString &target, const QByteArray &headers = {})
    {
        // The request target is written as given, not re-encoded, so raw targets such as "cl%69p"
        // reach the service byte for byte.
        const QUrl base(baseAddress);
        m_socket.connectToHost(base.host(), static_cast<quint16>(base.port()));
        // When no connection comes within five seconds nothing is sent, and every later check
        // compares against an empty answer.
        if (!m_socket.waitForConnected(5000))
            return;
        // Connection: close makes the service end the connection after one answer, which is what
        // closed() waits for; extra headers go between Host and the blank line that ends the
        // header.
        m_socket.write("GET " + target.toUtf8() + " HTTP/1.1\r\nHost: " + base.authority().toUtf8() +
                       "\r\nConnection: close\r\n" + headers + "\r\n");
        // Sent now, not on the next turn of the event loop: the service drops a connection that
        // stays silent for a second, which several exchanges set up in a row could otherwise be.
        m_socket.flush();
    }

    // Reading first keeps whatever arrived before the close, so the answer stays available after
    // the socket is unconnected; QTRY_VERIFY polls this while the event loop runs.
    bool closed()
    {
        received();
        return m_socket.state() == QAbstractSocket::UnconnectedState;
    }
    // True once the blank line that ends the header has arrived.
    bool headerComplete() { return headerEnd() >= 0; }
    // For "HTTP/1.1 200 OK" this is that whole line, without its CRLF.
    QByteArray statusLine() { return received().left(received().indexOf("\r\n")); }
    // The second space-separated field, 200 for the line above; a line without one gives 0.
    int status() { return statusLine().split(' ').value(1).toInt(); }
    // Searches only the header block for the first line whose name matches in any case; trimming
    // drops the spaces and the '\r' left by splitting on '\n'. An absent header gives a null
    // array, which the tests compare with a null column.
    QByteArray header(QByteArrayView name)
    {
        const QList<QByteArray> lines = received().left(headerEnd()).split('\n');
        for (const QByteArray &line : lines) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
    // The four bytes of the blank line are skipped; everything after them, to the close, counts as
    // body whatever the headers claimed.
    QByteArray body() { return headerComplete() ? received().mid(headerEnd() + 4) : QByteArray(); }

private:
    // Every accessor goes through here, so bytes read in one call are never lost to the next.
    const QByteArray &received()
    {
        m_received += m_socket.readAll();
        return m_received;
    }
    qsizetype headerEnd() { return received().indexOf("\r\n\r\n"); }

    QTcpSocket m_socket;
    // Every byte read so far, header and body together.
    QByteArray m_received;
};

// The data of a chunked body; lastChunk tells whether its closing zero-size chunk came.
QByteArray dechunked(const QByteArray &wire, bool &lastChunk)
{
    QByteArray data;
    lastChunk = false;
    qsizetype at = 0;
    // Each chunk is a hex size line, CRLF, that many bytes and CRLF: "5\r\nhello\r\n0\r\n\r\n"
    // gives "hello" with lastChunk set.
    for (;;) {
        const qsizetype lineEnd = wire.indexOf("\r\n", at);
        if (lineEnd < 0)
            return data;
        bool ok = false;
        const qsizetype size = wire.mid(at, lineEnd - at).toLongLong(&ok, 16);
        // A chunk counts only with its closing CRLF, so a body cut inside a chunk keeps the data
        // of the whole chunks before it, and the zero-size chunk also needs its trailing CRLF to
        // be seen.
        if (!ok || lineEnd + 2 + size + 2 > wire.size())
            return data;
        if (size == 0) {
            lastChunk = true;
            return data;
        }
        data += wire.mid(lineEnd + 2, size);
        at = lineEnd + 2 + size + 2;
    }
}

// How a service dates a file: an HTTP-date, to the second.
QByteArray httpDate(const QDateTime &time)
{
    // The C locale keeps day and month names in English whatever the system locale; the format
    // drops milliseconds.
    return QLocale::c().toString(time.toUTC(), u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s).toLatin1();
}

QDateTime fromHttpDate(const QByteArray &date)
{
    QDateTime time = QLocale::c().toDateTime(QString::fromLatin1(date), u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s);
    // The parsed text has no zone of its own, so the time is marked UTC rather than local; text
    // that does not parse gives an invalid time.
    time.setTimeSpec(Qt::UTC);
    return time;
}

QList<QByteArray> linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    // Only the empty piece after the final newline is dropped, so a log of N complete lines gives
    // N items and a partly written last line would show as an item.
    QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.value(lines.size() - 1).isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Runs the service binary and talks to it over HTTP: QNetworkAccessManager for ordinary requests,
// RawExchange where the exact bytes on the wire matter. One service started in initTestCase serves
// most tests; those needing fresh per-id counts, a log or a token lifetime start their own.
class tst_Service : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void watchRedirectAndVideo();
    void refusals_data();
    void refusals();
    void redirectFaults_data();
    void redirectFaults();
    void brokenBodies_data();
    void brokenBodies();
    void slowBodies_data();
    void slowBodies();
    void ranges_data();
    void ranges();
    void validators_data();
    void validators();
    void validatorsFollowTheFile();
    void cutOnce();
    void htmlInPlaceOfVideo_data();
    void htmlInPlaceOfVideo();
    void requestLog();
    void extraHop();
    void expiredToken();
    void stopsWithStalledBody();
    void refusesPortInUse_data();
    void refusesPortInUse();

private:
    QString at(const QString &target) const { return m_service->baseAddress() + target; }
    // Waits up to six seconds for the reply, longer than its five-second transfer timeout, so a
    // stalled answer is aborted before the wait gives up. Redirects are not followed by default,
    // so a 303 and its Location can be inspected.
    std::unique_ptr<QNetworkReply>
    get(const QString &address,
        QNetworkRequest::RedirectPolicy redirects = QNetworkRequest::ManualRedirectPolicy);
    // Each call asks "/v/ID" again and takes t from the Location query, so it returns a fresh
    // token; it is empty when the answer has no Location or no t.
    QString tokenFor(const QString &id, const QString &baseAddress = {});
    // "/get_video?video_id=ID&t=TOKEN" with a fresh token.
    QString videoTarget(const QString &id, const QString &baseAddress = {})
    {
        return u"/get_video?video_id="_s + id + u"&t="_s + tokenFor(id, baseAddress);
    }

    QTemporaryDir m_videos;
    QByteArray m_clip;
    // Declared after m_videos, so it is destroyed first and the service stops before its folder is
    // removed.
    std::unique_ptr<ServiceProcess> m_service;
    QNetworkAccessManager m_network;
};

std::unique_ptr<QNetworkReply> tst_Service::get(const QString &address,
                                                QNetworkRequest::RedirectPolicy redirects)
{
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects);
    request.setTransferTimeout(5000);
    std::unique_ptr<QNetworkReply> reply(m_network.get(request));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    finished.wait(6000);
    return reply;
}

QString tst_Service::tokenFor(const QString &id, const QString &baseAddress)
{
    const auto reply = get((baseAddress.isEmpty() ? m_service->baseAddress() : baseAddress) + u"/v/"_s + id);
    return QUrlQuery(QUrl(QString::fromUtf8(reply->rawHeader("Location")))).queryItemValue(u"t"_s);
}

// A reply with no HTTP status, such as one whose connection failed, gives 0.
static int statusOf(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void tst_Service::initTestCase()
{
    QVERIFY(m_videos.isValid());
    // writeVideo returns the bytes it wrote, kept to compare whole bodies against.
    m_clip = writeVideo(m_videos.path(), u"clip"_s, clipSize);
    writeVideo(m_videos.path(), u"other"_s, 1000);
    m_service = std::make_unique<ServiceProcess>(m_videos.path());
}

// Walks the path a browser takes: the watch page, the 303 from "/v/" to the player carrying a
// token, the player page, then the video file fetched with that token.
void tst_Service::watchRedirectAndVideo()
{
    const auto watch = get(at(u"/watch?v=clip"_s));
    QCOMPARE(statusOf(*watch), 200);
    QVERIFY(watch->header(QNetworkRequest::ContentTypeHeader).toString().startsWith(u"text/html"_s));

    const auto redirect = get(at(u"/v/clip"_s));
    QCOMPARE(statusOf(*redirect), 303);
    const QString location = QString::fromUtf8(redirect->rawHeader("Location"));
    const auto match =
        QRegularExpression(u"^/swf/player\\.swf\\?video_id=clip&t=(\\w+)&fmt=flv$"_s).match(location);
    QVERIFY2(match.hasMatch(), qPrintable(location));
    const QString token = match.captured(1);
    // A second request gets a different token, and the first one is still accepted afterwards by
    // the fetch below.
    QVERIFY(tokenFor(u"clip"_s) != token);

    const auto player = get(at(location));
    QCOMPARE(statusOf(*player), 200);

    const auto video = get(at(u"/get_video?video_id=clip&t="_s + token));
    QCOMPARE(statusOf(*video), 200);
    QCOMPARE(video->header(QNetworkRequest::ContentTypeHeader).toString(), u"video/x-flv"_s);
    QCOMPARE(video->header(QNetworkRequest::ContentLengthHeader).toLongLong(), clipSize);
    QVERIFY(video->readAll() == m_clip);
}

// Ids starting "x_" carry fault flags, each "name" or "name-number", joined by '_' and ended by
// "__" before the real id. A token belongs to the whole id, flags included, so the token of "clip"
// is refused for "x_cut-10__clip".
void tst_Service::refusals_data()
{
    QTest::addColumn<QString>("target"); // %1 becomes a token issued for tokenOf
    QTest::addColumn<QString>("tokenOf");
    QTest::addColumn<int>("status");

    const QString none;
    const QString clip = u"clip"_s;
    QTest::newRow("watch page of an unknown id") << u"/watch?v=nothing"_s << none << 404;
    QTest::newRow("/v/ of an unknown id") << u"/v/nothing"_s << none << 404;
    // This row gets 404 although the token was issued for "clip", so an unknown id is reported
    // before its token is checked.
    QTest::newRow("video of an unknown id") << u"/get_video?video_id=nothing&t=%1"_s << clip << 404;
    QTest::newRow("wrong token") << u"/get_video?video_id=clip&t=wrong"_s << none << 403;
    QTest::newRow("no token") << u"/get_video?video_id=clip"_s << none << 403;
    QTest::newRow("token of another id") << u"/get_video?video_id=other&t=%1"_s << clip << 403;
    QTest::newRow("token of the id without its faults")
        << u"/get_video?video_id=x_cut-10__clip&t=%1"_s << clip << 403;
    QTest::newRow("500 at /v/") << u"/v/x_v500__clip"_s << none << 500;
    QTest::newRow("500 at /get_video")
        << u"/get_video?video_id=x_get500__clip&t=%1"_s << u"x_get500__clip"_s << 500;
    QTest::newRow("403 at /get_video with a valid token")
        << u"/get_video?video_id=x_get403__clip&t=%1"_s << u"x_get403__clip"_s << 403;
    QTest::newRow("404 at /get_video with a valid token")
        << u"/get_video?video_id=x_get404__clip&t=%1"_s << u"x_get404__clip"_s << 404;
    QTest::newRow("unknown fault flag") << u"/v/x_bogus__clip"_s << none << 400;
    QTest::newRow("fault flags not ended") << u"/v/x_cut-10_clip"_s << none << 400;
    QTest::newRow("fault value not a number") << u"/v/x_cut-ten__clip"_s << none << 400;
}

void tst_Service::refusals()
{
    QFETCH(QString, target);
    QFETCH(QString, tokenOf);
    QFETCH(int, status);

    // Rows with a tokenOf get a real token in place of %1, so the status tested comes from the id
    // or fault rather than from a bad token.
    if (!tokenOf.isEmpty())
        target = target.arg(tokenFor(tokenOf));
    const auto reply = get(at(target));
    QCOMPARE(statusOf(*reply), status);
}

// Faults that change only the Location of the 303: no token, the token before video_id, a redirect
// back to the same "/v/" address, or an ftp scheme on the service's own authority.
void tst_Service::redirectFaults_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("location");

    QTest::newRow("no token") << u"x_notoken__clip"_s
                              << u"^/swf/player\\.swf\\?video_id=x_notoken__clip&fmt=flv$"_s;
    QTest::newRow("token first") << u"x_tokenfirst__clip"_s
                                 << u"^/swf/player\\.swf\\?t=\\w+&video_id=x_tokenfirst__clip&fmt=flv$"_s;
    QTest::newRow("redirect loop") << u"x_loop__clip"_s << u"^/v/x_loop__clip$"_s;
    // The authority holds '.' and ':' and is escaped so it matches only as literal text.
    const QString authority = QRegularExpression::escape(QUrl(m_service->baseAddress()).authority());
    QTest::newRow("another scheme") << u"x_vftp__clip"_s
                                    << u"^ftp://"_s + authority +
                                           u"/swf/player\\.swf\\?video_id=x_vftp__clip&t=\\w+&fmt=flv$"_s;
}

void tst_Service::redirectFaults()
{
    QFETCH(QString, id);
    QFETCH(QString, location);

    // Redirects are not followed, so even the loop gives a single 303 to inspect.
    const auto reply = get(at(u"/v/"_s + id));
    QCOMPARE(statusOf(*reply), 303);
    const QString actual = QString::fromUtf8(reply->rawHeader("Location"));
    QVERIFY2(QRegularExpression(location).match(actual).hasMatch(), qPrintable(actual));
}

// Each fault against what goes on the wire: "cut-1000" claims the full length and sends 1000
// bytes; "lenplus-100" and "lenminus-100" claim 100 more or fewer and send the whole file;
// "chunked" sends the clip in chunks, "chunked_cut-5000" stops after 5000 bytes without the last
// chunk; "nolen" and "lenbad" send no length or "abc".
void tst_Service::brokenBodies_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("contentLength"); // as sent; null when there is none
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<QByteArray>("body"); // as sent; for a chunked body, its data
    QTest::addColumn<bool>("lastChunk");

    const QByteArray clipLength = QByteArray::number(clipSize);
    QTest::newRow("cut") << u"x_cut-1000__clip"_s << clipLength << false << m_clip.left(1000) << false;
    QTest::newRow("Content-Length too large")
        << u"x_lenplus-100__clip"_s << QByteArray::number(clipSize + 100) << false << m_clip << false;
    QTest::newRow("Content-Length too small")
        << u"x_lenminus-100__clip"_s << QByteArray::number(clipSize - 100) << false << m_clip << false;
    QTest::newRow("chunked") << u"x_chunked__clip"_s << QByteArray() << true << m_clip << true;
    QTest::newRow("chunked and cut") << u"x_chunked_cut-5000__clip"_s << QByteArray() << true
                                     << m_clip.left(5000) << false;
    QTest::newRow("no length") << u"x_nolen__clip"_s << QByteArray() << false << m_clip << false;
    QTest::newRow("length not a number")
        << u"x_lenbad__clip"_s << QByteArray("abc") << false << m_clip << false;
}

void tst_Service::brokenBodies()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, contentLength);
    QFETCH(bool, chunked);
    QFETCH(QByteArray, body);
    QFETCH(bool, lastChunk);

    // Read on a raw socket to the close, so the body holds exactly the bytes sent, whatever the
    // headers claim.
    RawExchange exchange(m_service->baseAddress(), videoTarget(id));
    QTRY_VERIFY(exchange.closed());
    QCOMPARE(exchange.statusLine(), QByteArray("HTTP/1.1 200 OK"));
    QCOMPARE(exchange.header("Content-Length"), contentLength);
    if (!chunked) {
        QVERIFY(exchange.header("Transfer-Encoding").isNull());
        QVERIFY(exchange.body() == body);
    } else {
        QCOMPARE(exchange.header("Transfer-Encoding"), QByteArray("chunked"));
        bool sawLastChunk = false;
        QVERIFY(dechunked(exchange.body(), sawLastChunk) == body);
        QCOMPARE(sawLastChunk, lastChunk);
    }
}

// least and most bound the body right after the header and 300 ms later: "stall" sends none,
// "midstall" half of the answer's body and then waits, which for a range from 100000 is half of
// the 600000-byte piece, and "throttle" has sent at least one byte but not yet all.
void tst_Service::slowBodies_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("range"); // null: no Range header
    QTest::addColumn<qint64>("least");     // body bytes that arrive at once
    QTest::addColumn<qint64>("most");      // body bytes that may have arrived a moment later

    const QByteArray whole;
    QTest::newRow("stall before the body") << u"x_stall-20__clip"_s << whole << qint64(0) << qint64(0);
    QTest::newRow("stall in the middle") << u"x_midstall-20__clip"_s << whole << clipSize / 2 << clipSize / 2;
    QTest::newRow("stall in the middle of a piece") << u"x_midstall-20__clip"_s << QByteArray("bytes=100000-")
                                                    << (clipSize - 100000) / 2 << (clipSize - 100000) / 2;
    QTest::newRow("throttled") << u"x_throttle-1000__clip"_s << whole << qint64(1) << clipSize - 1;
}

void tst_Service::slowBodies()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, range);
    QFETCH(qint64, least);
    QFETCH(qint64, most);

    RawExchange exchange(m_service->baseAddress(), videoTarget(id),
                         range.isNull() ? QByteArray() : "Range: " + range + "\r\n");
    // The wait ends once the header and at least least body bytes are in.
    QTRY_VERIFY(exchange.headerComplete() && exchange.body().size() >= least);
    QTest::qWait(300);
    QVERIFY(exchange.body().size() <= most);
    // Still connected: the slow answer holds the connection open rather than ending it.
    QVERIFY(!exchange.closed());
}

void tst_Service::ranges_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("range");   // null: no Range header
    QTest::addColumn<QByteArray>("ifRange"); // null: none; ETAG and DATE stand for those of an earlier answer
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentRange"); // null: none
    QTest::addColumn<qint64>("contentLength");    // not looked at for a 416
    QTest::addColumn<QByteArray>("body");         // as sent, up to where the connection closed

    const QString clip = u"clip"_s;
    const QByteArray none;
    // piece(1000, 1999) gives "bytes 1000-1999/700000"; total can be changed for the rangetotal
    // fault.
    const auto piece = [](qint64 first, qint64 last, qint64 total = clipSize) {
        return "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/' +
               QByteArray::number(total);
    };
    const QByteArray unsatisfiable = "bytes */" + QByteArray::number(clipSize);
    const QByteArray fromByte1000 = "bytes=1000-";
    const QByteArray otherTag = "\"0-0\"";

    QTest::newRow("from a byte to the end")
        << clip << fromByte1000 << none << 206 << piece(1000, clipSize - 1) << clipSize - 1000
        << m_clip.mid(1000);
    QTest::newRow("from a byte to a byte") << clip << QByteArray("bytes=1000-1999") << none << 206
                                           << piece(1000, 1999) << qint64(1000) << m_clip.mid(1000, 1000);
    QTest::newRow("the last byte") << clip << QByteArray("bytes=699999-") << none << 206
                                   << piece(clipSize - 1, clipSize - 1) << qint64(1) << m_clip.right(1);
    // A last byte past the end is cut to 699999, so 699000-900000 sends 1000 bytes.
    QTest::newRow("last byte past the end")
        << clip << QByteArray("bytes=699000-900000") << none << 206 << piece(699000, clipSize - 1)
        << qint64(1000) << m_clip.mid(699000);
    QTest::newRow("unit in capitals") << clip << QByteArray("BYTES=10-19") << none << 206 << piece(10, 19)
                                      << qint64(10) << m_clip.mid(10, 10);
    QTest::newRow("start at the end")
        << clip << QByteArray("bytes=700000-") << none << 416 << unsatisfiable << qint64(0) << none;
    QTest::newRow("start past the end")
        << clip << QByteArray("bytes=800000-800010") << none << 416 << unsatisfiable << qint64(0) << none;
    QTest::newRow("start beyond 64 bits") << clip << QByteArray("bytes=99999999999999999999-") << none << 416
                                          << unsatisfiable << qint64(0) << none;
    QTest::newRow("malformed") << clip << QByteArray("bytes=abc") << none << 200 << none << clipSize
                               << m_clip;
    QTest::newRow("last before first")
        << clip << QByteArray("bytes=20-10") << none << 200 << none << clipSize << m_clip;
    QTest::newRow("several ranges") << clip << QByteArray("bytes=0-9,20-29") << none << 200 << none
                                    << clipSize << m_clip;
    QTest::newRow("suffix range") << clip << QByteArray("bytes=-100") << none << 200 << none << clipSize
                                  << m_clip;
    QTest::newRow("another unit") << clip << QByteArray("items=0-9") << none << 200 << none << clipSize
                                  << m_clip;

    // If-Range honours the range only when it holds the current strong ETag or exact Last-Modified
    // date; any other value, or the weak form of the tag, gets the whole file with 200, even for a
    // range that would otherwise give 416.
    QTest::newRow("If-Range: the current ETag")
        << clip << fromByte1000 << QByteArray("ETAG") << 206 << piece(1000, clipSize - 1) << clipSize - 1000
        << m_clip.mid(1000);
    QTest::newRow("If-Range: the current date")
        << clip << fromByte1000 << QByteArray("DATE") << 206 << piece(1000, clipSize - 1) << clipSize - 1000
        << m_clip.mid(1000);
    QTest::newRow("If-Range: another ETag")
        << clip << fromByte1000 << otherTag << 200 << none << clipSize << m_clip;
    QTest::newRow("If-Range: the ETag made weak")
        << clip << fromByte1000 << QByteArray("W/ETAG") << 200 << none << clipSize << m_clip;
    QTest::newRow("If-Range: another date")
        << clip << fromByte1000 << QByteArray("Thu, 01 Jan 1970 00:00:00 GMT") << 200 << none << clipSize
        << m_clip;
    QTest::newRow("If-Range: another ETag, range past the end")
        << clip << QByteArray("bytes=800000-") << otherTag << 200 << none << clipSize << m_clip;

    // "norange" ignores every range, "range416" answers 416 to any Range but serves a request
    // without one, and "newetag" makes validators from an earlier answer never match.
    QTest::newRow("norange") << u"x_norange__clip"_s << fromByte1000 << none << 200 << none << clipSize
                             << m_clip;
    QTest::newRow("range416") << u"x_range416__clip"_s << QByteArray("bytes=0-") << none << 416
                              << unsatisfiable << qint64(0) << none;
    QTest::newRow("range416 without Range")
        << u"x_range416__clip"_s << none << none << 200 << none << clipSize << m_clip;
    QTest::newRow("newetag: If-Range with an earlier ETag")
        << u"x_newetag__clip"_s << fromByte1000 << QByteArray("ETAG") << 200 << none << clipSize << m_clip;
    QTest::newRow("newetag: If-Range with an earlier date")
        << u"x_newetag__clip"_s << fromByte1000 << QByteArray("DATE") << 200 << none << clipSize << m_clip;
    // "rangeshift-100" starts the piece 100 bytes later than asked, but never past the last byte
    // asked for: 1000-1009 gives only byte 1009.
    QTest::newRow("rangeshift") << u"x_rangeshift-100__clip"_s << fromByte1000 << none << 206
                                << piece(1100, clipSize - 1) << clipSize - 1100 << m_clip.mid(1100);
    QTest::newRow("rangeshift past the last byte asked for")
        << u"x_rangeshift-100__clip"_s << QByteArray("bytes=1000-1009") << none << 206 << piece(1009, 1009)
        << qint64(1) << m_clip.mid(1009, 1);
    // "rangetotal-100" reports a total 100 bytes short in Content-Range while sending the asked
    // piece.
    QTest::newRow("rangetotal") << u"x_rangetotal-100__clip"_s << fromByte1000 << none << 206
                                << piece(1000, clipSize - 1, clipSize - 100) << clipSize - 1000
                                << m_clip.mid(1000);
    // "rangecut-500" stops after 500 bytes of a piece and leaves whole answers alone, while "cut"
    // counts from the file's start: cut at 5000 leaves 4000 bytes of a piece from 1000, and none
    // of a piece from 2000.
    QTest::newRow("rangecut") << u"x_rangecut-500__clip"_s << fromByte1000 << none << 206
                              << piece(1000, clipSize - 1) << clipSize - 1000 << m_clip.mid(1000, 500);
    QTest::newRow("rangecut on a whole answer")
        << u"x_rangecut-500__clip"_s << none << none << 200 << none << clipSize << m_clip;
    QTest::newRow("cut inside the piece")
        << u"x_cut-5000__clip"_s << fromByte1000 << none << 206 << piece(1000, clipSize - 1)
        << clipSize - 1000 << m_clip.mid(1000, 4000);
    QTest::newRow("cut before the piece") << u"x_cut-1000__clip"_s << QByteArray("bytes=2000-") << none << 206
                                          << piece(2000, clipSize - 1) << clipSize - 2000 << QByteArray("");
    QTest::newRow("Content-Length of a piece too small")
        << u"x_lenminus-100__clip"_s << fromByte1000 << none << 206 << piece(1000, clipSize - 1)
        << clipSize - 1100 << m_clip.mid(1000);
}

void tst_Service::ranges()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, range);
    QFETCH(QByteArray, ifRange);
    QFETCH(int, status);
    QFETCH(QByteArray, contentRange);
    QFETCH(qint64, contentLength);
    QFETCH(QByteArray, body);

    const QString base = m_service->baseAddress();
    // The words ETAG and DATE are replaced with the validators of an earlier whole answer for the
    // same id; "W/ETAG" thus becomes the weak form of the current tag.
    if (ifRange.contains("ETAG") || ifRange.contains("DATE")) {
        RawExchange earlier(base, videoTarget(id));
        QTRY_VERIFY(earlier.closed());
        ifRange.replace("ETAG", earlier.header("ETag")).replace("DATE", earlier.header("Last-Modified"));
    }
    QByteArray headers;
    if (!range.isNull())
        headers += "Range: " + range + "\r\n";
    if (!ifRange.isNull())
        headers += "If-Range: " + ifRange + "\r\n";
    RawExchange exchange(base, videoTarget(id), headers);
    QTRY_VERIFY(exchange.closed());
    QCOMPARE(exchange.status(), status);
    QCOMPARE(exchange.header("Content-Range"), contentRange);
    // Accept-Ranges is checked on every answer, a 416 included, before a 416 ends the checks with
    // no type, length or body to compare.
    QCOMPARE(exchange.header("Accept-Ranges"), QByteArray("bytes"));
    if (status == 416)
        return;
    QCOMPARE(exchange.header("Content-Type"), QByteArray("video/x-flv"));
    QCOMPARE(exchange.header("Content-Length"), QByteArray::number(contentLength));
    QVERIFY(exchange.body() == body);
}

void tst_Service::validators_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("secondsLater"); // how much newer the second answer says the video is

    QTest::newRow("a video") << u"clip"_s << 0;
    QTest::newRow("a video replaced on every answer") << u"x_newetag__clip"_s << 1;
}

// A whole answer and a piece of the same id are compared. For a plain video both carry the same
// strong, quoted ETag and a Last-Modified equal to the file's modification time to the second;
// under "newetag" the piece's tag differs and its date is one second newer.
void tst_Service::validators()
{
    QFETCH(QString, id);
    QFETCH(int, secondsLater);

    const QString base = m_service->baseAddress();
    RawExchange whole(base, videoTarget(id));
    QTRY_VERIFY(whole.closed());
    RawExchange piece(base, videoTarget(id), "Range: bytes=10-\r\n");
    QTRY_VERIFY(piece.closed());
    QCOMPARE(whole.status(), 200);
    QCOMPARE(piece.status(), 206);

    const QByteArray etag = whole.header("ETag");
    QVERIFY2(etag.size() > 2 && etag.startsWith('"') && etag.endsWith('"'), etag.constData()); // strong
    QCOMPARE(piece.header("ETag") == etag, secondsLater == 0);
    const QDateTime wholeDate = fromHttpDate(whole.header("Last-Modified"));
    QVERIFY(wholeDate.isValid());
    QCOMPARE(wholeDate.secsTo(fromHttpDate(piece.header("Last-Modified"))), secondsLater);
    if (secondsLater == 0)
        QCOMPARE(whole.header("Last-Modified"),
                 httpDate(QFileInfo(m_videos.filePath(u"clip.flv"_s)).lastModified()));
}

// The validators follow the file's modification time, not only its size and contents.
void tst_Service::validatorsFollowTheFile()
{
    const QString id = u"renewed"_s;
    writeVideo(m_videos.path(), id, 1000);
    QFile file(m_videos.filePath(id + u".flv"_s));
    // A fixed UTC time, so the expected Last-Modified texts below are fixed too.
    const QDateTime made = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    // setFileTime needs an open file, hence the open before it.
    QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(made, QFileDevice::FileModificationTime));
    RawExchange before(m_service->baseAddress(), videoTarget(id));
    QTRY_VERIFY(before.closed());

    // The same size and contents, an hour newer: the validators must still change.
    QVERIFY(file.setFileTime(made.addSecs(3600), QFileDevice::FileModificationTime));
    RawExchange after(m_service->baseAddress(), videoTarget(id));
    QTRY_VERIFY(after.closed());
    // The two expected texts are exactly the hour of addSecs(3600) apart.
    QCOMPARE(before.header("Last-Modified"), QByteArray("Tue, 14 Nov 2023 22:13:20 GMT"));
    QCOMPARE(after.header("Last-Modified"), QByteArray("Tue, 14 Nov 2023 23:13:20 GMT"));
    QVERIFY(!before.header("ETag").isEmpty());
    QVERIFY(after.header("ETag") != before.header("ETag"));
}

// "cutonce-1000" cuts only its first answer after 1000 bytes while claiming the full length;
// resuming with the first ETag gets the rest with 206, and any later answer is whole.
void tst_Service::cutOnce()
{
    // A service of its own, whose answers to the id start counting here.
    ServiceProcess service(m_videos.path());
    const QString base = service.baseAddress();
    const QString id = u"x_cutonce-1000__clip"_s;
    const QByteArray clipLength = QByteArray::number(clipSize);

    RawExchange first(base, videoTarget(id, base));
    QTRY_VERIFY(first.closed());
    QCOMPARE(first.status(), 200);
    QCOMPARE(first.header("Content-Length"), clipLength);
    QVERIFY(first.body() == m_clip.left(1000));

    // If-Range carries the cut answer's ETag, so this resume only succeeds when the validators
    // stayed the same between the two answers.
    RawExchange resumed(base, videoTarget(id, base),
                        "Range: bytes=1000-\r\nIf-Range: " + first.header("ETag") + "\r\n");
    QTRY_VERIFY(resumed.closed());
    QCOMPARE(resumed.status(), 206);
    QVERIFY(resumed.body() == m_clip.mid(1000));

    RawExchange again(base, videoTarget(id, base));
    QTRY_VERIFY(again.closed());
    QVERIFY(again.body() == m_clip);

    // Another fault id for the same video has a first answer of its own.
    const QString sameFaults = u"x_lenplus-0_cutonce-1000__clip"_s;
    // "lenplus-0" claims no extra length, so only the cut shows in the body.
    RawExchange otherId(base, videoTarget(sameFaults, base));
    QTRY_VERIFY(otherId.closed());
    QVERIFY(otherId.body() == m_clip.left(1000));
}

// "html" answers with a page labelled HTML; "htmlsniff" labels it as bytes and opens it with the
// byte order mark and a lower-case doctype, so only its contents show it is a page.
void tst_Service::htmlInPlaceOfVideo_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::addColumn<QByteArray>("start"); // of the page after the mark and blank space

    QTest::newRow("declared as HTML") << u"x_html__clip"_s << QByteArray("text/html; charset=utf-8") << false
                                      << QByteArray("<!DOCTYPE html><html>");
    QTest::newRow("declared as bytes") << u"x_htmlsniff__clip"_s << QByteArray("application/octet-stream")
                                       << true << QByteArray("<!doctype HTML><html>");
}

// A Range is sent, yet the answer is 200: the page takes the place of the whole answer, with a
// Content-Length equal to its own size.
void tst_Service::htmlInPlaceOfVideo()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, contentType);
    QFETCH(bool, byteOrderMark);
    QFETCH(QByteArray, start);

    RawExchange exchange(m_service->baseAddress(), videoTarget(id), "Range: bytes=10-\r\n");
    QTRY_VERIFY(exchange.closed());
    QCOMPARE(exchange.status(), 200);
    QCOMPARE(exchange.header("Content-Type"), contentType);
    const QByteArray body = exchange.body();
    QCOMPARE(exchange.header("Content-Length"), QByteArray::number(body.size()));
    QCOMPARE(body.startsWith("\xEF\xBB\xBF"), byteOrderMark);
    // The three bytes of the mark go before trimming, so blank space after the mark is dropped as
    // well.
    const QByteArray page = (byteOrderMark ? body.mid(3) : body).trimmed();
    QVERIFY2(page.startsWith(start) && page.endsWith("</html>") && page.contains("consent"),
             page.constData());
}

// The service started with "--log" appends one tab-separated line per request: method, target as
// received, Range or '-', If-Range or '-', then the status.
void tst_Service::requestLog()
{
    QTemporaryDir logFolder;
    const QString logPath = logFolder.filePath(u"requests.log"_s);
    ServiceProcess service(m_videos.path(), {u"--log"_s, logPath});
    const QString base = service.baseAddress();
    const QString token = tokenFor(u"clip"_s, base);
    const QByteArray video = "/get_video?video_id=clip&t=" + token.toLatin1();

    struct Request
    {
        QByteArray target;
        QByteArray headers;
        QByteArray line;
    };
    const Request requests[] = {
        {video, "Range: bytes=10-\r\nIf-Range: \"x\"\r\n", "GET\t" + video + "\tbytes=10-\t\"x\"\t200"},
        {video, "Range: bytes=10-19\r\n", "GET\t" + video + "\tbytes=10-19\t-\t206"},
        {video, "Range: bytes=abc\r\n", "GET\t" + video + "\tbytes=abc\t-\t200"},
        {video, "Range: bytes=900000-\r\n", "GET\t" + video + "\tbytes=900000-\t-\t416"},
        {"/watch?v=cl%69p", {}, "GET\t/watch?v=cl%69p\t-\t-\t200"},
        {"/get_video?video_id=clip&t=wrong", "Range: bytes=0-\r\n",
         "GET\t/get_video?video_id=clip&t=wrong\tbytes=0-\t-\t403"},
        {"/nothing", {}, "GET\t/nothing\t-\t-\t404"},
    };
    // The "/v/clip" line comes from tokenFor above.
    QList<QByteArray> expected{"GET\t/v/clip\t-\t-\t303"};
    QCOMPARE(linesOf(logPath), expected);
    for (const Request &request : requests) {
        // Targets are logged as received, so "cl%69p" stays undecoded in the line although it is
        // answered with 200.
        RawExchange exchange(base, QString::fromLatin1(request.target), request.headers);
        // The line is written before the answer goes out.
        QTRY_VERIFY(exchange.headerComplete());
        expected += request.line;
        QCOMPARE(linesOf(logPath), expected);
    }

    // Many at once, each on its own connection and worker thread: whole lines, none lost.
    constexpr int together = 24;
    // All 24 exchanges are opened before any is waited for, so their requests overlap.
    std::vector<std::unique_ptr<RawExchange>> exchanges;
    for (int i = 0; i < together; ++i)
        exchanges.push_back(
            std::make_unique<RawExchange>(base, QString::fromLatin1(video), "Range: bytes=5-\r\n"));
    for (const auto &exchange : exchanges)
        QTRY_VERIFY(exchange->closed());
    const QList<QByteArray> lines = linesOf(logPath);
    // Exactly 24 more lines, each the whole expected line.
    QCOMPARE(lines.size(), expected.size() + together);
    for (qsizetype i = expected.size(); i < lines.size(); ++i)
        QCOMPARE(lines[i], "GET\t" + video + "\tbytes=5-\t-\t206");

    // A log path in a folder that does not exist makes the ServiceProcess constructor throw.
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error,
        ServiceProcess(m_videos.path(), {u"--log"_s, logFolder.filePath(u"no/such/folder"_s)}));
}

// "hop" adds a redirect from "/get_video" to "/videoplayback/ID"; NoLessSafeRedirectPolicy follows
// it, and url() then shows where the file came from.
void tst_Service::extraHop()
{
    const QString id = u"x_hop__clip"_s;
    const auto video = get(at(videoTarget(id)), QNetworkRequest::NoLessSafeRedirectPolicy);
    QCOMPARE(statusOf(*video), 200);
    QCOMPARE(video->url().path(), u"/videoplayback/"_s + id);
    QVERIFY(video->readAll() == m_clip);
}

void tst_Service::expiredToken()
{
    // A lifetime of 0 lets a token be issued but expire before any use, which the 403 below shows.
    ServiceProcess shortLived(m_videos.path(), {u"--token-lifetime"_s, u"0"_s});
    const QString token = tokenFor(u"clip"_s, shortLived.baseAddress());
    QVERIFY(!token.isEmpty());
    const auto video = get(shortLived.baseAddress() + u"/get_video?video_id=clip&t="_s + token);
    QCOMPARE(statusOf(*video), 403);
}

// stop() must succeed while a connection still waits inside a stalled body.
void tst_Service::stopsWithStalledBody()
{
    ServiceProcess service(m_videos.path());
    const QString id = u"x_stall-20__clip"_s;
    RawExchange exchange(service.baseAddress(), videoTarget(id, service.baseAddress()));
    QTRY_VERIFY(exchange.headerComplete());
    QVERIFY(service.stop());
}

// A port that anything listens on is refused, with the cause and exit status 1: a second service
// sharing it would take some of the first one's connections and refuse its tokens.
void tst_Service::refusesPortInUse_data()
{
    QTest::addColumn<bool>("byAnotherService"); // else by a plain listening socket
    QTest::newRow("another vantrel-service") << true;
    QTest::newRow("another program") << false;
}

// For the service case the listener only picks a free port and is closed so the first service can
// take it; that service prints its address as its first line. The second must then exit by itself
// with status 1, print nothing, and name the port in its error.
void tst_Service::refusesPortInUse()
{
    QFETCH(bool, byAnotherService);
    // A port given, as run.sh's commands give theirs, not one the system picks.
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    const int port = listener.serverPort();
    // The binary's path comes from an environment variable.
    const QString program = qEnvironmentVariable("VANTREL_SERVICE_BINARY");
    const QStringList arguments{u"--videos"_s, m_videos.path(), u"--port"_s, QString::number(port)};
    QProcess first;
    if (byAnotherService) {
        listener.close();
        first.start(program, arguments);
        QVERIFY(first.waitForStarted(10000));
        // Waiting for a line or an exit catches a first service that died, through the comparison,
        // rather than hanging.
        QTRY_VERIFY_WITH_TIMEOUT(first.canReadLine() || first.state() != QProcess::Running, 10000);
        QCOMPARE(first.readLine().trimmed(), u"http://127.0.0.1:%1"_s.arg(port).toUtf8());
    }
    QProcess second;
    second.start(program, arguments);
    // A second service still running after ten seconds is killed and reaped before the test fails,
    // so it does not outlive the test.
    if (!second.waitForFinished(10000)) {
        second.kill();
        second.waitForFinished();
        QFAIL("a second service listens on a port in use");
    }
    const QString errors = QString::fromUtf8(second.readAllStandardError());
    QCOMPARE(second.exitCode(), 1);
    QCOMPARE(second.readAllStandardOutput(), QByteArray());
    QVERIFY2(
        errors.startsWith(
            u"vantrel-service: cannot listen on 127.0.0.1 port %1: Address already in use ("_s.arg(port)),
        qPrintable(errors));
    if (!byAnotherService)
        return;
    // Still the only one there, and whole.
    QCOMPARE(statusOf(*get(u"http://127.0.0.1:%1/v/clip"_s.arg(port))), 303);
    first.terminate();
    QVERIFY(first.waitForFinished(5000));
    // Terminated, the first service exits with status 0.
    QCOMPARE(first.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_Service)
#include "tst_service.moc"
