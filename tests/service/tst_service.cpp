// The stand-in video service, run as its real binary: its addresses, refusals and fault modes.
#include "serviceprocess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 clipSize = 700'000; // more than one block of the service's reads

// One request on a plain socket, to see exactly what the service puts on the wire.
class RawExchange final
{
public:
    RawExchange(const QString &baseAddress, const QString &target)
    {
        const QUrl base(baseAddress);
        m_socket.connectToHost(base.host(), static_cast<quint16>(base.port()));
        if (m_socket.waitForConnected(5000))
            m_socket.write("GET " + target.toUtf8() + " HTTP/1.1\r\nHost: " + base.authority().toUtf8() +
                           "\r\nConnection: close\r\n\r\n");
    }

    bool closed()
    {
        received();
        return m_socket.state() == QAbstractSocket::UnconnectedState;
    }
    bool headerComplete() { return headerEnd() >= 0; }
    QByteArray statusLine() { return received().left(received().indexOf("\r\n")); }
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
    QByteArray body() { return headerComplete() ? received().mid(headerEnd() + 4) : QByteArray(); }

private:
    const QByteArray &received()
    {
        m_received += m_socket.readAll();
        return m_received;
    }
    qsizetype headerEnd() { return received().indexOf("\r\n\r\n"); }

    QTcpSocket m_socket;
    QByteArray m_received;
};

// The data of a chunked body; lastChunk tells whether its closing zero-size chunk came.
QByteArray dechunked(const QByteArray &wire, bool &lastChunk)
{
    QByteArray data;
    lastChunk = false;
    qsizetype at = 0;
    for (;;) {
        const qsizetype lineEnd = wire.indexOf("\r\n", at);
        if (lineEnd < 0)
            return data;
        bool ok = false;
        const qsizetype size = wire.mid(at, lineEnd - at).toLongLong(&ok, 16);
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

} // namespace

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
    void extraHop();
    void expiredToken();
    void stopsWithStalledBody();

private:
    QString at(const QString &target) const { return m_service->baseAddress() + target; }
    std::unique_ptr<QNetworkReply>
    get(const QString &address,
        QNetworkRequest::RedirectPolicy redirects = QNetworkRequest::ManualRedirectPolicy);
    QString tokenFor(const QString &id, const QString &baseAddress = {});

    QTemporaryDir m_videos;
    QByteArray m_clip;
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

static int statusOf(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void tst_Service::initTestCase()
{
    QVERIFY(m_videos.isValid());
    m_clip = writeVideo(m_videos.path(), u"clip"_s, clipSize);
    writeVideo(m_videos.path(), u"other"_s, 1000);
    m_service = std::make_unique<ServiceProcess>(m_videos.path());
}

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
    QVERIFY(tokenFor(u"clip"_s) != token);

    const auto player = get(at(location));
    QCOMPARE(statusOf(*player), 200);

    const auto video = get(at(u"/get_video?video_id=clip&t="_s + token));
    QCOMPARE(statusOf(*video), 200);
    QCOMPARE(video->header(QNetworkRequest::ContentTypeHeader).toString(), u"video/x-flv"_s);
    QCOMPARE(video->header(QNetworkRequest::ContentLengthHeader).toLongLong(), clipSize);
    QVERIFY(video->readAll() == m_clip);
}

void tst_Service::refusals_data()
{
    QTest::addColumn<QString>("target"); // %1 becomes a token issued for tokenOf
    QTest::addColumn<QString>("tokenOf");
    QTest::addColumn<int>("status");

    const QString none;
    const QString clip = u"clip"_s;
    QTest::newRow("watch page of an unknown id") << u"/watch?v=nothing"_s << none << 404;
    QTest::newRow("/v/ of an unknown id") << u"/v/nothing"_s << none << 404;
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

    if (!tokenOf.isEmpty())
        target = target.arg(tokenFor(tokenOf));
    const auto reply = get(at(target));
    QCOMPARE(statusOf(*reply), status);
}

void tst_Service::redirectFaults_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("location");

    QTest::newRow("no token") << u"x_notoken__clip"_s
                              << u"^/swf/player\\.swf\\?video_id=x_notoken__clip&fmt=flv$"_s;
    QTest::newRow("token first") << u"x_tokenfirst__clip"_s
                                 << u"^/swf/player\\.swf\\?t=\\w+&video_id=x_tokenfirst__clip&fmt=flv$"_s;
    QTest::newRow("redirect loop") << u"x_loop__clip"_s << u"^/v/x_loop__clip$"_s;
    const QString authority = QRegularExpression::escape(QUrl(m_service->baseAddress()).authority());
    QTest::newRow("another scheme") << u"x_vftp__clip"_s
                                    << u"^ftp://"_s + authority +
                                           u"/swf/player\\.swf\\?video_id=x_vftp__clip&t=\\w+&fmt=flv$"_s;
}

void tst_Service::redirectFaults()
{
    QFETCH(QString, id);
    QFETCH(QString, location);

    const auto reply = get(at(u"/v/"_s + id));
    QCOMPARE(statusOf(*reply), 303);
    const QString actual = QString::fromUtf8(reply->rawHeader("Location"));
    QVERIFY2(QRegularExpression(location).match(actual).hasMatch(), qPrintable(actual));
}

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

    RawExchange exchange(m_service->baseAddress(), u"/get_video?video_id="_s + id + u"&t="_s + tokenFor(id));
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

void tst_Service::slowBodies_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<qint64>("least"); // body bytes that arrive at once
    QTest::addColumn<qint64>("most");  // body bytes that may have arrived a moment later

    QTest::newRow("stall before the body") << u"x_stall-20__clip"_s << qint64(0) << qint64(0);
    QTest::newRow("stall in the middle") << u"x_midstall-20__clip"_s << clipSize / 2 << clipSize / 2;
    QTest::newRow("throttled") << u"x_throttle-1000__clip"_s << qint64(1) << clipSize - 1;
}

void tst_Service::slowBodies()
{
    QFETCH(QString, id);
    QFETCH(qint64, least);
    QFETCH(qint64, most);

    RawExchange exchange(m_service->baseAddress(), u"/get_video?video_id="_s + id + u"&t="_s + tokenFor(id));
    QTRY_VERIFY(exchange.headerComplete() && exchange.body().size() >= least);
    QTest::qWait(300);
    QVERIFY(exchange.body().size() <= most);
    QVERIFY(!exchange.closed());
}

void tst_Service::extraHop()
{
    const QString id = u"x_hop__clip"_s;
    const auto video = get(at(u"/get_video?video_id="_s + id + u"&t="_s + tokenFor(id)),
                           QNetworkRequest::NoLessSafeRedirectPolicy);
    QCOMPARE(statusOf(*video), 200);
    QCOMPARE(video->url().path(), u"/videoplayback/"_s + id);
    QVERIFY(video->readAll() == m_clip);
}

void tst_Service::expiredToken()
{
    ServiceProcess shortLived(m_videos.path(), {u"--token-lifetime"_s, u"0"_s});
    const QString token = tokenFor(u"clip"_s, shortLived.baseAddress());
    QVERIFY(!token.isEmpty());
    const auto video = get(shortLived.baseAddress() + u"/get_video?video_id=clip&t="_s + token);
    QCOMPARE(statusOf(*video), 403);
}

void tst_Service::stopsWithStalledBody()
{
    ServiceProcess service(m_videos.path());
    const QString id = u"x_stall-20__clip"_s;
    RawExchange exchange(service.baseAddress(),
                         u"/get_video?video_id="_s + id + u"&t="_s + tokenFor(id, service.baseAddress()));
    QTRY_VERIFY(exchange.headerComplete());
    QVERIFY(service.stop());
}

QTEST_GUILESS_MAIN(tst_Service)
#include "tst_service.moc"
