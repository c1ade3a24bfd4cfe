// The transfer control against a loopback server: the body read back in chunks, headers, QUIT with
// the part it keeps, a kept part continued, and the lifetime of the body's file. What makes a request
// fail is the engine's (tst_fetch), and when a download tries again the core's (tst_videodownload).
#include "app/inet.h"
#include "disk/partfile.h"
#include "download/videodownload.h"
#include "net/network.h"
#include "tests/support/gate.h"
#include "tests/support/loopbackserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// httplib takes the body as a std::string; QByteArray::toStdString copies by size, so zero bytes
// in a pattern body are kept.
std::string toStd(const QByteArray &bytes)
{
    return bytes.toStdString();
}

// The control under test with its part folder of its own, and every state it raised.
struct Fixture
{
    // The id function reads videoId each time it is called, so a test can switch the video between
    // two Gets. The members inet relies on (spoolDirectory, network, videoId) are declared before
    // it and so are built first.
    explicit Fixture(const QString &service = u"http://127.0.0.1:1"_s)
        : inet(network, service, [this] { return videoId; })
    {
        // Every file the control writes lands in this temporary folder, where spoolFiles,
        // bodyFiles and folderFiles look for it, and goes with the fixture.
        inet.setPartFolder(spoolDirectory.path());
        // Using inet as the context ends the connection with the control. States are kept in
        // order, so a test can compare the whole sequence, e.g. exactly one icResponseCompleted.
        QObject::connect(&inet, &Inet::StateChanged, &inet, [this](short state) { states.append(state); });
        QObject::connect(&inet, &Inet::progress, &inet, [this](qint64 received, qint64 total) {
            progress.append({received, total});
        });
    }
    // Execute's result only tells whether the request was taken: false when refused (bad address,
    // busy). How it ends arrives later as a StateChanged.
    bool get(const QString &url)
    {
        inet.setURL(url);
        return inet.Execute(QStringLiteral("Get"));
    }
    QStringList spoolFiles() const
    {
        // QDir::Hidden is needed because the names start with a dot and would otherwise be skipped
        // on Unix.
        return QDir(spoolDirectory.path())
            .entryList({QStringLiteral(".vantrel-*.part")}, QDir::Files | QDir::Hidden);
    }
    // The files a body is written into: the video's part, from its first byte on.
    QStringList bodyFiles() const
    {
        // With no Fixture override of videoId, a finished body shows up as "abc.flv.part", named
        // from the video id.
        return QDir(spoolDirectory.path())
            .entryList({QStringLiteral(".vantrel-*.part"), QStringLiteral("*.flv.part")},
                       QDir::Files | QDir::Hidden);
    }
    // Everything in the part folder: bodies, parts, their details and locks.
    QStringList folderFiles() const
    {
        // No name filter, so details (.info) and lock files count too. An empty list means nothing
        // was left behind.
        return QDir(spoolDirectory.path()).entryList(QDir::Files | QDir::Hidden);
    }
    // The path comes from the download core itself, so the test and the control agree on the
    // part's name for the current videoId.
    QString partPath() const { return Download::VideoDownload::partPathIn(spoolDirectory.path(), videoId); }

    // Declared first, so it is destroyed last, after inet has let go of its files.
    QTemporaryDir spoolDirectory;
    Net::Network network;
    QString videoId = u"abc"_s; // of the video the next Get fetches
    Inet inet;
    QList<short> states;
    QList<std::pair<qint64, qint64>> progress;
};

// Expected state sequences: exactly one state raised, and no other.
const QList<short> completed{Inet::icResponseCompleted};
const QList<short> failed{Inet::icError};

} // namespace

class TestInet final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chunksReturnExactlyTheBody_data();
    void chunksReturnExactlyTheBody();
    void headersAreFoundWithoutCase_data();
    void headersAreFoundWithoutCase();
    void redirectionIsFollowed();
    void slowButSteadyTransferIsNoTimeout();
    void unusablePartFolderRaisesError();
    void addressesOtherThanHttpAreRefused_data();
    void addressesOtherThanHttpAreRefused();
    void secondGetWhileBusyIsRefused();
    void quitStopsTransferAndKeepsPart();
    void keptPartIsContinued();
    void unreadBodyIsDiscarded();
};

// Sizes around chunk ends. 2600 read by 1024 gives 1024, 1024, 552. 3,145,735 read by 1000 gives
// 3145 full chunks and one of 735, so chunk ends never meet 1024-aligned offsets.
void TestInet::chunksReturnExactlyTheBody_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("chunkSize");
    QTest::newRow("empty") << qint64(0) << qint64(1024);
    QTest::newRow("one byte") << qint64(1) << qint64(1024);
    QTest::newRow("3 x 1024") << qint64(3 * 1024) << qint64(1024);
    QTest::newRow("2 x 1024 + 1") << qint64(2 * 1024 + 1) << qint64(1024);
    QTest::newRow("2 x 1024 + 552") << qint64(2 * 1024 + 552) << qint64(1024);
    QTest::newRow("beyond the read buffer") << qint64(3 * 1024 * 1024 + 7) << qint64(1024);
    QTest::newRow("chunks across read buffer ends") << qint64(3 * 1024 * 1024 + 7) << qint64(1000);
}

void TestInet::chunksReturnExactlyTheBody()
{
    QFETCH(qint64, size);
    QFETCH(qint64, chunkSize);
    const QByteArray body = patternBody(size);
    LoopbackServer server;
    server.server().Get("/video", [&body](const httplib::Request &, httplib::Response &response) {
        response.set_content(toStd(body), "video/x-flv");
    });
    server.start();
    Fixture fixture;

    QVERIFY(fixture.get(server.baseAddress() + u"/video"_s));
    // QTRY_COMPARE runs the event loop until the states match, failing after its default timeout.
    QTRY_COMPARE(fixture.states, completed);
    QCOMPARE(fixture.bodyFiles(), QStringList{u"abc.flv.part"_s});
    // progress.last() needs a non-empty list, and for an empty body the test asks for no progress
    // at all.
    if (size > 0)
        QCOMPARE(fixture.progress.last(), std::make_pair(size, size));

    QByteArray received;
    for (;;) {
        // The first empty chunk ends the loop. Every chunk but the last must be full: for 2600
        // bytes by 1024, the third is min(1024, 2600 - 2048) = 552.
        const QByteArray chunk = fixture.inet.GetChunk(chunkSize);
        if (chunk.isEmpty())
            break;
        QCOMPARE(chunk.size(), std::min(chunkSize, size - received.size()));
        received += chunk;
    }
    QCOMPARE(received.size(), body.size());
    QVERIFY(received == body);
    // Reading past the end keeps returning nothing.
    QVERIFY(fixture.inet.GetChunk(chunkSize).isEmpty());
    // Once the last byte is read, the body's file is gone from the folder.
    QCOMPARE(fixture.folderFiles(), QStringList());
    // Reading raises no further state.
    QCOMPARE(fixture.states, completed);
}

void TestInet::headersAreFoundWithoutCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // Header lookup ignores case. An absent header yields an empty QString.
    QTest::newRow("as the caller writes it") << u"Content-length"_s << u"2600"_s;
    QTest::newRow("as sent") << u"Content-Length"_s << u"2600"_s;
    QTest::newRow("lower case") << u"content-length"_s << u"2600"_s;
    QTest::newRow("own header, upper case") << u"X-VIDEO-KIND"_s << u"flv"_s;
    QTest::newRow("absent") << u"X-Absent"_s << QString();
}

void TestInet::headersAreFoundWithoutCase()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    LoopbackServer server;
    server.server().Get("/video", [](const httplib::Request &, httplib::Response &response) {
        response.set_header("X-Video-Kind", "flv");
        response.set_content(std::string(2600, 'v'), "video/x-flv");
    });
    server.start();
    Fixture fixture;

    QVERIFY(fixture.get(server.baseAddress() + u"/video"_s));
    QTRY_COMPARE(fixture.states, completed);
    QCOMPARE(fixture.inet.GetHeader(name), value);
}

void TestInet::redirectionIsFollowed()
{
    LoopbackServer server;
    server.server().Get("/get_video", [](const httplib::Request &, httplib::Response &response) {
        // httplib answers with a redirect status. The control must follow it, so the server sees
        // both targets, in order.
        response.set_redirect("/stored/video.flv");
    });
    server.server().Get("/stored/video.flv", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("the video", "video/x-flv");
    });
    server.start();
    Fixture fixture;

    fixture.inet.setURL(server.baseAddress() + u"/get_video?video_id=abc&t=tok"_s);
    // The command is matched without case: "GET" works like "Get".
    QVERIFY(fixture.inet.Execute(u"GET"_s));
    QTRY_COMPARE(fixture.states, completed);
    QCOMPARE(fixture.inet.GetChunk(1024), QByteArray("the video"));
    // Headers are those of the final response: 9 bytes of "the video".
    QCOMPARE(fixture.inet.GetHeader(u"Content-Length"_s), u"9"_s);
    QCOMPARE(server.requestTargets(),
             QStringList({u"/get_video?video_id=abc&t=tok"_s, u"/stored/video.flv"_s}));
}

// The time-out counts time without progress, not the length of the whole transfer.
void TestInet::slowButSteadyTransferIsNoTimeout()
{
    LoopbackServer server;
    server.server().Get("/video", [](const httplib::Request &, httplib::Response &response) {
        // Eight 1024-byte writes, 100 ms apart: about 800 ms in all, twice the 400 ms timeout, yet
        // no gap without data reaches it.
        response.set_content_provider(8 * 1024, "video/x-flv", [](size_t, size_t, httplib::DataSink &sink) {
            std::this_thread::sleep_for(100ms);
            return sink.write(std::string(1024, 's').data(), 1024);
        });
    });
    server.start();
    Fixture fixture;
    fixture.inet.setTimeout(400ms);

    QVERIFY(fixture.get(server.baseAddress() + u"/video"_s));
    QTRY_COMPARE(fixture.states, completed);
    QCOMPARE(fixture.inet.GetHeader(u"content-length"_s), u"8192"_s);
}

void TestInet::unusablePartFolderRaisesError()
{
    LoopbackServer server;
    server.server().Get("/video", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("the video", "video/x-flv");
    });
    server.start();
    Fixture fixture;
    // This subfolder is never created, so the body has nowhere to go. The error must name it with
    // the platform's separators.
    const QString missing = fixture.spoolDirectory.filePath(u"missing"_s);
    fixture.inet.setPartFolder(missing);

    QVERIFY(fixture.get(server.baseAddress() + u"/video"_s));
    QTRY_COMPARE(fixture.states, failed);
    QVERIFY2(fixture.inet.errorDescription().contains(QDir::toNativeSeparators(missing)),
             qPrintable(fixture.inet.errorDescription()));
    // After the failure the control is free for the next request.
    QVERIFY(!fixture.inet.isBusy());
}

void TestInet::addressesOtherThanHttpAreRefused_data()
{
    QTest::addColumn<QString>("url");
    // Each row is refused at once: Execute returns false and sets the error description.
    QTest::newRow("empty") << QString();
    QTest::newRow("ftp") << u"ftp://127.0.0.1/video.flv"_s;
    QTest::newRow("local file") << u"file:///etc/hostname"_s;
    QTest::newRow("no host") << u"http:///video.flv"_s;
}

void TestInet::addressesOtherThanHttpAreRefused()
{
    QFETCH(QString, url);
    Fixture fixture;

    QVERIFY(!fixture.get(url));
    QVERIFY(!fixture.inet.isBusy());
    QCOMPARE(fixture.inet.errorDescription(),
             u"Could not download the video file: Unsupported address: "_s + url);
    // Gives any queued StateChanged time to arrive, so an empty list really means none was raised.
    QTest::qWait(50);
    QVERIFY(fixture.states.isEmpty());
}

void TestInet::secondGetWhileBusyIsRefused()
{
    LoopbackServer server;
    // The gate holds the /first handler until opened, so the control is still busy when the second
    // Get comes.
    Gate gate;
    server.server().Get("/first",
                        [wait = gate.waiter()](const httplib::Request &, httplib::Response &response) {
                            wait();
                            response.set_content("first video", "video/x-flv");
                        });
    server.server().Get("/second", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("second video", "video/x-flv");
    });
    server.start();
    Fixture fixture;

    QVERIFY(fixture.get(server.baseAddress() + u"/first"_s));
    QVERIFY(!fixture.get(server.baseAddress() + u"/second"_s));
    QVERIFY(fixture.inet.isBusy());
    gate.open();
    QTRY_COMPARE(fixture.states, completed);
    QCOMPARE(fixture.inet.GetChunk(1024), QByteArray("first video"));
    // The refused Get never reached the server.
    QCOMPARE(server.requestTargets(), QStringList{u"/first"_s});
}

// QUIT keeps what arrived as the video's part, as a closed window does, with nothing else behind.
void TestInet::quitStopsTransferAndKeepsPart()
{
    LoopbackServer server;
    Gate gate;
    server.serveStalledBody("/endless", gate);
    server.server().Get("/video", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("the video", "video/x-flv");
    });
    server.start();
    Fixture fixture;
    // Commands are matched without case; "quit" with nothing running still returns true.
    QVERIFY(fixture.inet.Execute(u"quit"_s)); // harmless when idle

    QVERIFY(fixture.get(server.baseAddress() + u"/endless"_s));
    // Waits until exactly 256 KiB have been reported before stopping.
    QTRY_VERIFY(!fixture.progress.isEmpty() && fixture.progress.last().first == 256 * 1024);
    QCOMPARE(fixture.bodyFiles(), QStringList{u"abc.flv.part"_s});
    QVERIFY(fixture.inet.Execute(u"QUIT"_s));
    QVERIFY(!fixture.inet.isBusy());
    // Nothing named ".vantrel-*.part" is left; what arrived stays as the video's part plus its
    // ".info" details.
    QVERIFY(fixture.spoolFiles().isEmpty());
    QCOMPARE(QFileInfo(fixture.partPath()).size(), 256 * 1024);
    QCOMPARE(fixture.folderFiles(), QStringList({u".abc.flv.part.info"_s, u"abc.flv.part"_s}));
    // Opening the gate after QUIT lets the stalled server handler finish.
    gate.open();

    // The control serves the next request, and nothing of the stopped one shows up.
    fixture.videoId = u"other"_s;
    // A different id names a different part, so the stopped video's part does not mix into this
    // body.
    QVERIFY(fixture.get(server.baseAddress() + u"/video"_s));
    QTRY_COMPARE(fixture.states, completed);
    QCOMPARE(fixture.inet.GetChunk(1024), QByteArray("the video"));
    // Still only the one completion: the stopped transfer raises nothing late.
    QCOMPARE(fixture.states, completed);
}

// The next Get of a video whose part was kept asks only for the rest; the body then reads from its
// first byte, and its Content-Length is the whole video's, not the rest's.
void TestInet::keptPartIsContinued()
{
    // 5420 bytes. The first response stops after 2048, so the second must ask for the remaining
    // 3372.
    constexpr qint64 size = 5 * 1024 + 300;
    const QByteArray body = patternBody(size);
    LoopbackServer server;
    Gate gate;
    QStringList ranges;
    server.server().Get("/video", [&body, &ranges, wait = gate.waiter()](const httplib::Request &request,
                                                                         httplib::Response &response) {
        // The first request has no Range header and records an empty string.
        ranges.append(QString::fromStdString(request.get_header_value("Range")));
        // The same ETag both times lets the kept part count as the same video.
        response.set_header("ETag", "\"v1\"");
        if (request.has_header("Range")) {
            response.set_content(toStd(body), "video/x-flv"); // the server answers the range itself
            return;
        }
        response.set_content_provider(size, "video/x-flv",
                                      [&body, wait](size_t offset, size_t, httplib::DataSink &sink) {
                                          // After the first 2048 bytes the provider waits for the
                                          // gate, then ends the response without the rest.
                                          if (offset >= 2048) {
                                              wait();
                                              return false;
                                          }
                                          return sink.write(body.constData() + offset, 2048);
                                      });
    });
    server.start();
    Fixture fixture;
    QVERIFY(fixture.get(server.baseAddress() + u"/video"_s));
    QTRY_VERIFY(!fixture.progress.isEmpty() && fixture.progress.last().first == 2048);
    QVERIFY(fixture.inet.Execute(u"QUIT"_s));
    // The gate opens only after QUIT, so the server never sends more than the kept 2048 bytes.
    gate.open();
    QCOMPARE(QFileInfo(fixture.partPath()).size(), 2048);

    QVERIFY(fixture.get(server.baseAddress() + u"/video"_s));
    QTRY_COMPARE(fixture.states, completed);
    QCOMPARE(ranges, QStringList({QString(), u"bytes=2048-"_s}));
    QCOMPARE(fixture.inet.GetHeader(u"Content-length"_s), QString::number(size));
    // bodySize is the whole video's 5420, though only 3372 came over the wire.
    QCOMPARE(fixture.inet.bodySize(), size);
    QByteArray received;
    for (QByteArray chunk; !(chunk = fixture.inet.GetChunk(1024)).isEmpty();)
        received += chunk;
    QVERIFY(received == body);
    // The kept part is also consumed once the body has been read.
    QCOMPARE(fixture.folderFiles(), QStringList());
}

// A body nobody read goes with the next Get, and with the control.
void TestInet::unreadBodyIsDiscarded()
{
    LoopbackServer server;
    server.server().Get("/video", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("the video", "video/x-flv");
    });
    server.start();
    Fixture fixture;
    // A control of its own so the test can destroy it midway. It shares the fixture's network and
    // folder, and its id is always "abc".
    auto inet = std::make_unique<Inet>(fixture.network, server.baseAddress(), [] { return u"abc"_s; });
    inet->setPartFolder(fixture.spoolDirectory.path());
    int completions = 0;
    connect(inet.get(), &Inet::StateChanged, this,
            [&completions](short state) { completions += state == Inet::icResponseCompleted; });
    inet->setURL(server.baseAddress() + u"/video"_s);

    QVERIFY(inet->Execute(u"Get"_s));
    QTRY_COMPARE(completions, 1);
    // A second Get while the first body is unread: after it ends, still only one body file exists.
    QVERIFY(inet->Execute(u"Get"_s));
    QTRY_COMPARE(completions, 2);
    QCOMPARE(fixture.bodyFiles(), QStringList{u"abc.flv.part"_s});
    // Destroying the control removes its unread body, leaving the folder empty.
    inet.reset();
    QCOMPARE(fixture.folderFiles(), QStringList());
}

// Runs the tests under a QCoreApplication, without widgets.
QTEST_GUILESS_MAIN(TestInet)
#include "tst_inet.moc"
