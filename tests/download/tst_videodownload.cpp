// The download core against a scripted server: when a download continues a kept part, when it starts
// over, when it tries again and when it gives up; the empty-body rule; an interrupt that keeps what
// arrived; and the window's two steps, the token page then the video, whose body is handed over whole,
// its size known after a 206, and whose tries after the first resolve a fresh token.
#include "disk/partfile.h"
#include "disk/spoolfile.h"
#include "download/tokenpage.h"
#include "download/videodownload.h"
#include "net/network.h"
#include "resolve/videoservice.h"
#include "resolve/watchaddress.h"
#include "tests/support/downloadrecord.h"
#include "tests/support/hostileserver.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 videoSize = 100'007;
constexpr qint64 cutAt = 40'000;
const QString videoId = u"clip"_s;
const QByteArray etag = R"("v1")";

QByteArray makeVideo()
{
    QByteArray video(videoSize, Qt::Uninitialized);
    for (qint64 i = 0; i < videoSize; ++i)
        video[i] = char((i * 7919) >> 3);
    return video;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

HostileAnswer answer(QByteArrayView status, const QByteArrayList &fields, QByteArrayView body = {})
{
    return {.bytes = httpMessage("HTTP/1.1 " + status.toByteArray(),
                                 QByteArrayList{"Content-Type: video/x-flv", "Connection: close",
                                                "Content-Length: " + QByteArray::number(body.size())} +
                                     fields,
                                 body)};
}

// "N" of "Range: bytes=N-"; -1 without one.
qint64 rangeStart(const HostileRequest &request)
{
    const QByteArray range = request.field("Range").value_or(QByteArray());
    return range.startsWith("bytes=") && range.endsWith('-') ? range.sliced(6).chopped(1).toLongLong() : -1;
}

// One scripted answer to a request for the video, by its name in a row.
HostileAnswer scripted(const QString &kind, const HostileRequest &request, const QByteArray &video)
{
    const QByteArray tag = "ETag: " + etag;
    const qint64 from = rangeStart(request);
    if (kind == u"whole")
        return answer("200 OK", {tag}, video);
    if (kind == u"cut") {
        HostileAnswer cut = answer("200 OK", {tag}, video);
        cut.sendOnly = cut.bytes.indexOf("\r\n\r\n") + 4 + cutAt;
        return cut;
    }
    if (kind == u"rest" && from > 0) // as an honest server answers a range
        return answer("206 Partial Content",
                      {tag, "Content-Range: bytes " + QByteArray::number(from) + '-' +
                                QByteArray::number(videoSize - 1) + '/' + QByteArray::number(videoSize)},
                      video.sliced(from));
    if (kind == u"rest")
        return answer("200 OK", {tag}, video);
    // A 206 that cannot continue the part: of another version of the video, or from another start.
    if (kind == u"other version" && from > 0)
        return answer("206 Partial Content",
                      {"ETag: \"v2\"", "Content-Range: bytes " + QByteArray::number(from) + '-' +
                                           QByteArray::number(videoSize - 1) + '/' +
                                           QByteArray::number(videoSize)},
                      video.sliced(from));
    if (kind == u"other start" && from > 0)
        return answer("206 Partial Content",
                      {tag, "Content-Range: bytes 0-" + QByteArray::number(videoSize - from - 1) + '/' +
                                QByteArray::number(videoSize)},
                      video.first(videoSize - from));
    if (kind == u"other version" || kind == u"other start")
        return answer("200 OK", {tag}, video);
    // Cut, with an ETag that says the bytes may differ: nothing to continue.
    if (kind == u"weak cut") {
        HostileAnswer cut = answer("200 OK", {"ETag: W/" + etag}, video);
        cut.sendOnly = cut.bytes.indexOf("\r\n\r\n") + 4 + cutAt;
        return cut;
    }
    if (kind == u"416")
        return answer("416 Range Not Satisfiable", {});
    if (kind == u"503")
        return answer("503 Service Unavailable", {"Retry-After: 0"});
    if (kind == u"404")
        return answer("404 Not Found", {});
    return answer("200 OK", {tag}); // "empty"
}

// The Range of every request for the video, "-" for none.
QStringList rangesAsked(const HostileServer &server)
{
    QStringList ranges;
    for (const HostileRequest &request : server.requestsFor("/get_video"))
        ranges << QString::fromLatin1(request.field("Range").value_or("-"));
    return ranges;
}

} // namespace

class TestVideoDownload final : public QObject
{
    Q_OBJECT

    const QByteArray m_video = makeVideo();
    Net::Network m_network;

    // Serves the token step and the video's answers in the order given, the last one for every later
    // request.
    void serve(HostileServer &server, const QStringList &answers)
    {
        server.serveToken(videoId.toLatin1(), "tok123");
        server.answer("/get_video", [this, answers](const HostileRequest &request, int earlier) {
            return scripted(answers.value(earlier, answers.last()), request, m_video);
        });
    }

    static Download::VideoDownloadOptions quick(Download::VideoDownloadOptions options = {})
    {
        options.timeout = 5s;
        options.firstRetryPause = 10ms;
        return options;
    }

    // Runs a download, observed by `record`, until its one result, which it hands over: the body goes
    // with the caller's copy.
    static Download::VideoDownloadResult finish(DownloadRecord &record, const std::function<void()> &begin)
    {
        begin();
        if (!record.waitForResult(20'000) || record.results.size() != 1)
            return {.cause = u"no single result"_s};
        QTest::qWait(50); // nothing more comes
        return record.results.size() == 1 ? std::exchange(record.results[0], {})
                                          : Download::VideoDownloadResult{.cause = u"two results"_s};
    }

private Q_SLOTS:
    // Each row: what an earlier download kept, the server's answers in order, and what the core asks
    // for, how it ends and what it leaves.
    void decisions_data()
    {
        QTest::addColumn<qint64>("kept");        // bytes of the video in the part beforehand; 0: none
        QTest::addColumn<QByteArray>("details"); // beside it: "current", "earlier" format, or "none"
        QTest::addColumn<int>("ageDays");        // since the part was last written
        QTest::addColumn<bool>("continueKept");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("ranges"); // asked for, in order
        QTest::addColumn<qint64>("partLeft");    // bytes in the part at the end; -1: no part
        const QString rest = u"bytes=40000-"_s;
        QTest::newRow("cut, then continued in the same download")
            << qint64(0) << QByteArray("none") << 0 << true << QStringList{u"cut"_s, u"rest"_s} << true
            << QStringList{u"-"_s, rest} << qint64(-1);
        QTest::newRow("kept part continued")
            << cutAt << QByteArray("current") << 0 << true << QStringList{u"rest"_s} << true
            << QStringList{rest} << qint64(-1);
        QTest::newRow("details of the earlier format continued")
            << cutAt << QByteArray("earlier") << 0 << true << QStringList{u"rest"_s} << true
            << QStringList{rest} << qint64(-1);
        QTest::newRow("range ignored: the whole taken")
            << cutAt << QByteArray("current") << 0 << true << QStringList{u"whole"_s} << true
            << QStringList{rest} << qint64(-1);
        QTest::newRow("416: starts over at once")
            << cutAt << QByteArray("current") << 0 << true << QStringList{u"416"_s, u"whole"_s} << true
            << QStringList{rest, u"-"_s} << qint64(-1);
        QTest::newRow("part too old: starts over")
            << cutAt << QByteArray("current") << 8 << true << QStringList{u"rest"_s} << true
            << QStringList{u"-"_s} << qint64(-1);
        QTest::newRow("not continued: replaced")
            << cutAt << QByteArray("current") << 0 << false << QStringList{u"rest"_s} << true
            << QStringList{u"-"_s} << qint64(-1);
        QTest::newRow("part without details: left alone, nothing asked")
            << cutAt << QByteArray("none") << 0 << true << QStringList{u"rest"_s} << false << QStringList{}
            << cutAt;
        QTest::newRow("passing failures tried again, then continued")
            << qint64(0) << QByteArray("none") << 0 << true << QStringList{u"cut"_s, u"503"_s, u"rest"_s}
            << true << QStringList{u"-"_s, rest, rest} << qint64(-1);
        QTest::newRow("tries spent: the part kept")
            << qint64(0) << QByteArray("none") << 0 << true << QStringList{u"cut"_s, u"503"_s} << false
            << QStringList{u"-"_s, rest, rest} << cutAt;
        QTest::newRow("206 of another version: starts over at once")
            << cutAt << QByteArray("current") << 0 << true << QStringList{u"other version"_s} << true
            << QStringList{rest, u"-"_s} << qint64(-1);
        QTest::newRow("206 from another start: starts over at once")
            << cutAt << QByteArray("current") << 0 << true << QStringList{u"other start"_s} << true
            << QStringList{rest, u"-"_s} << qint64(-1);
        QTest::newRow("cut under a weak ETag: tried again from the start")
            << qint64(0) << QByteArray("none") << 0 << true << QStringList{u"weak cut"_s, u"whole"_s} << true
            << QStringList{u"-"_s, u"-"_s} << qint64(-1);
        QTest::newRow("cut under a weak ETag, tries spent: nothing kept")
            << qint64(0) << QByteArray("none") << 0 << true << QStringList{u"weak cut"_s} << false
            << QStringList{u"-"_s, u"-"_s, u"-"_s} << qint64(-1);
        QTest::newRow("404 after a cut: not tried again, the part kept")
            << qint64(0) << QByteArray("none") << 0 << true << QStringList{u"cut"_s, u"404"_s} << false
            << QStringList{u"-"_s, rest} << cutAt;
        QTest::newRow("404: not tried again")
            << qint64(0) << QByteArray("none") << 0 << true << QStringList{u"404"_s} << false
            << QStringList{u"-"_s} << qint64(-1);
    }

    void decisions()
    {
        QFETCH(qint64, kept);
        QFETCH(QByteArray, details);
        QFETCH(int, ageDays);
        QFETCH(bool, continueKept);
        QFETCH(QStringList, answers);
        QFETCH(bool, saved);
        QFETCH(QStringList, ranges);
        QFETCH(qint64, partLeft);
        HostileServer server;
        serve(server, answers);
        QTemporaryDir folder;
        const QString part = Download::VideoDownload::partPathIn(folder.path(), videoId);
        QCOMPARE(part, folder.filePath(u"clip.flv.part"_s));
        if (kept > 0) {
            writeAll(part, m_video.first(kept));
            Disk::PartInfo info{
                .name = u"clip.flv.part"_s, .total = videoSize, .etag = etag, .done = {{0, kept}}};
            if (details == "current")
                writeAll(Disk::partInfoPath(part), info.toJson());
            else if (details == "earlier")
                writeAll(Disk::partInfoPath(part), "{\"total\": 100007, \"validator\": \"\\\"v1\\\"\"}");
            QFile file(part);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-ageDays),
                                     QFileDevice::FileModificationTime));
        }
        const QString destination = folder.filePath(u"saved.flv"_s);
        Download::VideoDownloadResult result;
        DownloadRecord record;
        {
            Download::VideoDownload download(
                m_network, server.baseAddress(), videoId,
                quick({.tries = 3, .continueKept = continueKept, .longestPartAge = 7 * 24h}));
            download.setDestination(destination);
            download.addObserver(record);
            result = finish(record, [&] { download.start(); });
        } // its lock goes with it
        const auto resumeRemarks =
            std::count_if(record.remarks.cbegin(), record.remarks.cend(), [](const QString &text) {
                return text.startsWith(u"clip: resuming at 39% (39.1 KiB kept in"_s);
            });
        QCOMPARE(rangesAsked(server), ranges);
        // Every range asks for the rest of the version that the part holds, and of that alone.
        for (const HostileRequest &request : server.requestsFor("/get_video")) {
            if (request.field("Range"))
                QCOMPARE(request.field("If-Range").value_or("(none)"), etag);
        }
        QCOMPARE(result.succeeded(), saved);
        if (saved) {
            QCOMPARE(result.path, destination);
            QVERIFY(readAll(destination) == m_video);
            QCOMPARE(result.total, videoSize);
        } else {
            QVERIFY(!result.cause.isEmpty());
        }
        // Continuing an earlier download's part is said once.
        const bool resumed = kept > 0 && ranges.value(0) == u"bytes=40000-"_s && answers[0] == u"rest"_s;
        QCOMPARE(resumeRemarks, resumed ? 1 : 0);
        if (partLeft < 0) {
            QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     saved ? QStringList{u"saved.flv"_s} : QStringList{});
            return;
        }
        QVERIFY(readAll(part) == m_video.first(partLeft));
        if (details != "none" || kept == 0) {
            const std::optional<Disk::PartInfo> info =
                Disk::PartInfo::fromJson(readAll(Disk::partInfoPath(part)));
            QVERIFY(info);
            QCOMPARE(info->total, videoSize);
            QCOMPARE(info->etag, etag);
        } else {
            QVERIFY(result.foreignPart);
            QVERIFY2(result.cause.contains(part), qPrintable(result.cause));
            QVERIFY(!QFile::exists(Disk::partInfoPath(part)));
        }
    }

    // The command line refuses an empty body; the window saves it as an empty file.
    void emptyBody_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("refused") << false;
        QTest::newRow("accepted") << true;
    }

    void emptyBody()
    {
        QFETCH(bool, accepted);
        HostileServer server;
        serve(server, {u"empty"_s});
        QTemporaryDir folder;
        DownloadRecord record;
        Download::VideoDownload download(m_network, server.baseAddress(), videoId,
                                         quick({.acceptEmptyBody = accepted}));
        download.setDestination(folder.filePath(u"saved.flv"_s));
        download.addObserver(record);
        const Download::VideoDownloadResult result = finish(record, [&] { download.start(); });
        QCOMPARE(result.succeeded(), accepted);
        QCOMPARE(QFileInfo::exists(folder.filePath(u"saved.flv"_s)), accepted);
        QCOMPARE(rangesAsked(server).size(), 1); // an empty answer is not tried again
    }

    // interrupt() ends the download before it returns, with what arrived kept as the part, which a
    // later download continues.
    void interruptKeepsWhatArrived()
    {
        HostileServer server;
        server.serveToken(videoId.toLatin1(), "tok123");
        HostileAnswer stalled = scripted(u"cut"_s, {}, m_video);
        stalled.end = HostileAnswer::End::KeepAlive; // the rest never comes
        server.answer("/get_video", stalled);
        QTemporaryDir folder;
        DownloadRecord record;
        Download::VideoDownload download(m_network, server.baseAddress(), videoId, quick());
        download.setPartFolder(folder.path());
        download.addObserver(record);
        download.start();
        QTRY_VERIFY_WITH_TIMEOUT(!record.progressTold.isEmpty() && record.progressTold.last().first == cutAt,
                                 10'000);
        download.interrupt();
        QCOMPARE(record.results.size(), 1);
        const Download::VideoDownloadResult result = record.results[0];
        QCOMPARE(result.outcome, Download::VideoDownloadResult::Outcome::Interrupted);
        QCOMPARE(result.kept, cutAt);
        const QString part = Download::VideoDownload::partPathIn(folder.path(), videoId);
        QCOMPARE(result.partPath, part);
        QVERIFY(readAll(part) == m_video.first(cutAt));
        const std::optional<Disk::PartInfo> info =
            Disk::PartInfo::fromJson(readAll(Disk::partInfoPath(part)));
        QVERIFY(info);
        QCOMPARE(info->done, (QList<Disk::PartInfo::Range>{{0, cutAt}}));
        download.interrupt();
        QCOMPARE(record.results.size(), 1);
    }

    // The window's steps: the token page's final address, read as the window's browser reads it, then
    // the video from the address made of its token, continuing the part in its folder; the body is
    // handed over whole, its size known after a 206, and goes with its last holder.
    void windowSteps()
    {
        HostileServer server;
        serve(server, {u"rest"_s});
        QTemporaryDir folder;
        const QString part = Download::VideoDownload::partPathIn(folder.path(), videoId);
        writeAll(part, m_video.first(cutAt));
        writeAll(Disk::partInfoPath(part),
                 Disk::PartInfo{.total = videoSize, .etag = etag, .done = {{0, cutAt}}}.toJson());

        Download::TokenPage resolver(m_network);
        QList<Download::TokenPageEnd> reached;
        connect(&resolver, &Download::TokenPage::ended, this,
                [&reached](const Download::TokenPageEnd &end) { reached << end; });
        resolver.load(Resolve::VideoService::videoPageAddress(server.baseAddress(), videoId));
        QVERIFY(QTest::qWaitFor([&reached] { return !reached.isEmpty(); }, 10'000));
        QTest::qWait(50); // nothing more comes
        QCOMPARE(reached.size(), 1);
        const QString page = reached[0].reachedAddress();
        QVERIFY2(page.contains(u"&t=tok123"_s), qPrintable(page));
        QCOMPARE(reached[0].token, u"tok123"_s);

        DownloadRecord record;
        auto download =
            std::make_unique<Download::VideoDownload>(m_network, server.baseAddress(), videoId, quick());
        download->setPartFolder(folder.path());
        download->addObserver(record);
        const QUrl video(
            Resolve::VideoService::videoFileAddress(server.baseAddress(), videoId, *reached[0].token));
        QCOMPARE(video, QUrl(server.baseAddress() + u"/get_video?video_id=clip&t=tok123"_s));
        Download::VideoDownloadResult result = finish(record, [&] { download->fetchVideo(video); });
        download.reset(); // the body outlives the download
        QVERIFY2(result.succeeded(), qPrintable(result.cause));
        QCOMPARE(rangesAsked(server), QStringList{u"bytes=40000-"_s});
        QCOMPARE(result.total, videoSize);
        QVERIFY(result.body);
        QByteArray copied;
        for (QByteArray chunk; !(chunk = result.body->read(1024)).isEmpty();)
            copied += chunk;
        QVERIFY(copied == m_video);
        QVERIFY(!QFile::exists(Disk::partInfoPath(part)));
        result.body.reset();
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A try of the window's download after the first resolves a fresh token through the token page,
    // as the window's browser did, and asks for the video with that token, not the stale one.
    void windowRetryResolvesAFreshToken()
    {
        HostileServer server;
        serve(server, {u"503"_s, u"whole"_s});
        QTemporaryDir folder;
        DownloadRecord record;
        Download::VideoDownload download(m_network, server.baseAddress(), videoId, quick());
        download.setPartFolder(folder.path());
        download.addObserver(record);
        const Download::VideoDownloadResult result = finish(record, [&] {
            download.fetchVideo(
                QUrl(Resolve::VideoService::videoFileAddress(server.baseAddress(), videoId, u"old"_s)));
        });
        QVERIFY2(result.succeeded(), qPrintable(result.cause));
        QCOMPARE(server.requestsFor("/v/" + videoId.toLatin1()).size(), 1);
        const QList<HostileRequest> videoRequests = server.requestsFor("/get_video");
        QCOMPARE(videoRequests.size(), 2);
        QVERIFY2(videoRequests[0].target.endsWith("&t=old"), videoRequests[0].target.constData());
        QVERIFY2(videoRequests[1].target.endsWith("&t=tok123"), videoRequests[1].target.constData());
    }
};

QTEST_GUILESS_MAIN(TestVideoDownload)
#include "tst_videodownload.moc"
