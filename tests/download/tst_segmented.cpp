// One video on several connections against a misbehaving server: every way a further connection can
// go wrong ends in the whole video, or in a failure that keeps the part, never in a file spliced from
// two versions; the token is asked for once, the pieces go to the address the first answer came from,
// and an interrupted download continues exactly the ranges it lacks.
#include "disk/partfile.h"
#include "download/videodownload.h"
#include "net/network.h"
#include "tests/support/downloadrecord.h"
#include "tests/support/hostileserver.h"
#include "tests/support/rangeanswers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QString segVideoId = u"clip"_s;

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class TestSegmented final : public QObject
{
    Q_OBJECT

    const QByteArray m_video = makeRangedVideo();
    Net::Network m_network;

    // The token step, "/get_video" redirected to "/file/clip.flv", which `file` answers; the n-th
    // request for it (0 for the first) is `earlier`.
    void serve(HostileServer &server, HostileServer::Responder file)
    {
        server.serveToken(segVideoId.toLatin1(), "tok123");
        server.answer("/get_video", rangedMessage("302 Found", {"Location: /file/clip.flv"}));
        server.answer("/file/clip.flv", std::move(file));
    }

    // Runs `download`, observed by `record`, until its one result, which it gives.
    static Download::VideoDownloadResult run(Download::VideoDownload &download, DownloadRecord &record)
    {
        download.addObserver(record);
        download.start();
        if (!record.waitForResult(60'000) || record.results.size() != 1)
            return {.cause = u"no single result"_s};
        QTest::qWait(50);
        return record.results.size() == 1 ? record.results[0]
                                          : Download::VideoDownloadResult{.cause = u"two results"_s};
    }

private Q_SLOTS:
    void misbehaving_data()
    {
        QTest::addColumn<QString>("kind");
        // The requests for the file, the first included, that must have come: those that misbehave
        // among them; 1 for one connection only.
        QTest::addColumn<int>("leastRequests");
        // Tries, each from the token: a server that never answers a range may leave the first
        // connection at the end of its piece before the last further one is refused, and the rest
        // comes on one connection in the next try.
        QTest::addColumn<int>("mostTries");
        // Bytes a second for all connections together, 0 for no limit: under a rate, connections pause
        // and go on many times, and a piece may end, or fail, while paused.
        QTest::addColumn<qint64>("rate");
        // Words the remark on a lost further connection must hold; empty where none is checked.
        QTest::addColumn<QString>("lostBecause");
        QTest::newRow("ranges honoured") << u"honest"_s << 4 << 1 << qint64(0) << QString();
        QTest::newRow("no validator: one connection")
            << u"no validator"_s << 1 << 1 << qint64(0) << QString();
        QTest::newRow("weak ETag: one connection") << u"weak"_s << 1 << 1 << qint64(0) << QString();
        QTest::newRow("no Accept-Ranges: one connection")
            << u"no ranges"_s << 1 << 1 << qint64(0) << QString();
        QTest::newRow("ranges answered with 200") << u"200"_s << 2 << 2 << qint64(0) << QString();
        QTest::newRow("another ETag on the third piece") << u"etag"_s << 3 << 1 << qint64(0) << QString();
        QTest::newRow("a reset on one connection")
            << u"reset"_s << 2 << 1 << qint64(0) << u"The server reset the connection"_s;
        QTest::newRow("a 403 on the second connection") << u"403"_s << 2 << 1 << qint64(0) << u"HTTP 403"_s;
        QTest::newRow("a total that differs") << u"total"_s << 3 << 1 << qint64(0) << QString();
        QTest::newRow("two connections, 503 to more") << u"503"_s << 4 << 1 << qint64(0) << u"HTTP 503"_s;
        QTest::newRow("a piece that stalls") << u"stall"_s << 2 << 1 << qint64(0) << QString();
        QTest::newRow("ranges honoured, under a rate")
            << u"honest"_s << 4 << 1 << qint64(12 << 20) << QString();
        QTest::newRow("a reset on one connection, under a rate")
            << u"reset"_s << 2 << 1 << qint64(12 << 20) << u"The server reset the connection"_s;
        QTest::newRow("a piece that stalls, under a rate")
            << u"stall"_s << 2 << 1 << qint64(12 << 20) << QString();
    }

    void misbehaving()
    {
        QFETCH(QString, kind);
        QFETCH(int, leastRequests);
        QFETCH(int, mostTries);
        QFETCH(qint64, rate);
        QFETCH(QString, lostBecause);
        HostileServer server;
        const QByteArray video = m_video;
        serve(server, [kind, video](const HostileRequest &request, int earlier) {
            if (kind == u"no validator")
                return rangedMessage("200 OK", {"Accept-Ranges: bytes"}, video);
            if (kind == u"weak")
                return rangedMessage("200 OK", {"ETag: W/\"v1\"", "Accept-Ranges: bytes"}, video);
            if (kind == u"no ranges")
                return rangedMessage("200 OK", {"ETag: " + rangedTag}, video);
            if (earlier == 0)
                return pacedWhole(video);
            if (kind == u"200")
                return rangedMessage("200 OK", {"ETag: " + rangedTag, "Accept-Ranges: bytes"}, video);
            if (kind == u"etag" && earlier == 2)
                return honestAnswer(request, QByteArray(video).fill('x'), R"("v2")");
            if (kind == u"reset" && earlier == 1) {
                HostileAnswer cut = honestAnswer(request, video);
                cut.sendOnly = cut.bytes.indexOf("\r\n\r\n") + 4 + 100'000;
                cut.end = HostileAnswer::End::Reset;
                return cut;
            }
            if (kind == u"403" && earlier == 1)
                return rangedMessage("403 Forbidden", {});
            if (kind == u"total" && earlier == 2)
                return honestAnswer(request, video, rangedTag, rangedVideoSize + 1);
            if (kind == u"503" && (earlier == 2 || earlier == 3))
                return rangedMessage("503 Service Unavailable", {});
            if (kind == u"stall" && earlier == 1) {
                HostileAnswer stalled = honestAnswer(request, video);
                stalled.sendOnly = stalled.bytes.indexOf("\r\n\r\n") + 4 + 50'000;
                stalled.end = HostileAnswer::End::KeepAlive; // holds the connection, sending nothing
                return stalled;
            }
            return honestAnswer(request, video);
        });
        QTemporaryDir folder;
        const QString path = folder.filePath(u"clip.flv"_s);
        DownloadRecord record;
        Download::VideoDownload download(
            m_network, server.baseAddress(), segVideoId,
            {.timeout = 2s, .firstRetryPause = 10ms, .bytesPerSecond = rate, .connections = 4});
        download.setDestination(path);
        const Download::VideoDownloadResult result = run(download, record);
        QVERIFY2(result.succeeded(), qPrintable(result.cause));
        QCOMPARE(readWhole(path), video);
        QVERIFY(!QFile::exists(Download::VideoDownload::partPathIn(folder.path(), segVideoId)));
        if (!lostBecause.isEmpty()) {
            const QString told = record.remarks.join(u'\n');
            QVERIFY2(told.contains(lostBecause), qPrintable(told));
        }
        // The token once, and every piece asked where the first answer came from.
        const qsizetype tries = server.requestsFor("/v/" + segVideoId.toLatin1()).size();
        QVERIFY(tries >= 1 && tries <= mostTries);
        QCOMPARE(server.requestsFor("/get_video").size(), tries);
        const int fileRequests = int(server.requestsFor("/file/clip.flv").size());
        QVERIFY2(leastRequests == 1 ? fileRequests == 1 : fileRequests >= leastRequests,
                 qPrintable(QString::number(fileRequests)));
        for (const HostileRequest &piece : server.requestsFor("/file/clip.flv").mid(1))
            QCOMPARE(piece.field("If-Range").value_or(QByteArray()), rangedTag);
    }

    // The lowest rate is the body's: four connections sharing a rate each bring a quarter of it, and
    // none of them is dropped as too slow for a floor the body as a whole keeps up.
    void sharedRateKeepsTheFloorOfTheBody()
    {
        HostileServer server;
        const QByteArray video = m_video;
        serve(server, [video](const HostileRequest &request, int earlier) {
            return earlier == 0 ? pacedWhole(video) : honestAnswer(request, video);
        });
        QTemporaryDir folder;
        const QString path = folder.filePath(u"clip.flv"_s);
        DownloadRecord record;
        Download::VideoDownload download(
            m_network, server.baseAddress(), segVideoId,
            {.timeout = 1s, .minimumRate = 1 << 20, .tries = 1, .bytesPerSecond = 2 << 20, .connections = 4});
        download.setDestination(path);
        const Download::VideoDownloadResult result = run(download, record);
        QVERIFY2(result.succeeded(), qPrintable(result.cause));
        QCOMPARE(readWhole(path), video);
        QVERIFY2(record.remarks.isEmpty(), qPrintable(record.remarks.value(0)));
        QVERIFY(server.requestsFor("/file/clip.flv").size() >= 4);
    }

    // Interrupted with pieces under way, the part keeps what every connection brought; the next
    // download, on as many connections or on one, asks for exactly what is missing and ends in the
    // whole video.
    void resumesTheMissingRanges_data()
    {
        QTest::addColumn<int>("connections"); // of the download that continues the part
        QTest::newRow("four connections") << 4;
        QTest::newRow("one connection") << 1;
    }

    void resumesTheMissingRanges()
    {
        QFETCH(int, connections);
        HostileServer server;
        const QByteArray video = m_video;
        std::atomic<bool> slow = true;
        serve(server, [video, &slow](const HostileRequest &request, int) {
            HostileAnswer answer = honestAnswer(request, video);
            if (slow) { // 300 KiB of each piece, then nothing until the download is interrupted
                answer.sendOnly = answer.bytes.indexOf("\r\n\r\n") + 4 + 300 * 1024;
                answer.end = HostileAnswer::End::KeepAlive;
            }
            return answer;
        });
        QTemporaryDir folder;
        const QString path = folder.filePath(u"clip.flv"_s);
        const QString partPath = Download::VideoDownload::partPathIn(folder.path(), segVideoId);
        {
            DownloadRecord record;
            Download::VideoDownload download(m_network, server.baseAddress(), segVideoId,
                                             {.timeout = 20s, .connections = 4});
            download.setDestination(path);
            download.addObserver(record);
            download.start();
            // Further connections count their bytes once written, a buffer at a time.
            QTRY_VERIFY_WITH_TIMEOUT(
                !record.progressTold.isEmpty() && record.progressTold.last().first >= 4 * 256 * 1024, 20'000);
            download.interrupt();
            QCOMPARE(record.results.size(), 1);
            const Download::VideoDownloadResult result = record.results[0];
            QCOMPARE(result.outcome, Download::VideoDownloadResult::Outcome::Interrupted);
        }
        QFile infoFile(Disk::partInfoPath(partPath));
        QVERIFY(infoFile.open(QIODevice::ReadOnly));
        const std::optional<Disk::PartInfo> info = Disk::PartInfo::fromJson(infoFile.readAll());
        QVERIFY(info);
        QCOMPARE(info->done.size(), 4);
        QCOMPARE(info->etag, rangedTag);
        const QByteArray part = readWhole(partPath);
        for (const auto &[first, end] : info->done)
            QCOMPARE(part.mid(first, end - first), video.mid(first, end - first));

        slow = false;
        const qsizetype before = server.requestsFor("/file/clip.flv").size();
        DownloadRecord againRecord;
        Download::VideoDownload again(m_network, server.baseAddress(), segVideoId,
                                      {.timeout = 20s, .connections = connections});
        again.setDestination(path);
        const Download::VideoDownloadResult result = run(again, againRecord);
        QVERIFY2(result.succeeded(), qPrintable(result.cause));
        QCOMPARE(readWhole(path), video);
        // Nothing done is asked for again.
        const QList<HostileRequest> continuing = server.requestsFor("/file/clip.flv").mid(before);
        const std::optional<QByteArray> askedAgain = rangeAskedAgain(continuing, info->done);
        QVERIFY2(!askedAgain, askedAgain.value_or(QByteArray()).constData());
        if (connections > 1)
            return; // pieces may be split among the connections
        // One connection asks for each gap once, in order, and for none of the bytes after it.
        QCOMPARE(info->done.constFirst().first, 0); // the first connection's piece
        QList<std::pair<qint64, qint64>> gaps;
        for (qsizetype i = 0; i < info->done.size(); ++i)
            gaps.append({info->done[i].second,
                         i + 1 < info->done.size() ? info->done[i + 1].first - 1 : rangedVideoSize - 1});
        QList<std::pair<qint64, qint64>> asked;
        for (const HostileRequest &request : continuing)
            asked.append(askedRange(request, rangedVideoSize).value_or(std::pair{qint64(-1), qint64(-1)}));
        QCOMPARE(asked, gaps);
    }
};

QTEST_GUILESS_MAIN(TestSegmented)
#include "tst_segmented.moc"
