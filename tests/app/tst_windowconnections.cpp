// The window on several connections (-N): where the server honours ranges of one version of the video,
// its body comes on several connections at once and ends, byte for byte, as the time-stamped video
// with the fill at its end; a server that refuses further connections still gives the whole video,
// on fewer, without a word to the user; and the part of a window closed mid-download is continued by
// the next Download, asking only for the ranges it lacks. Against nginx, and a server of our own that
// records and holds every request.
#include "app/form1.h"
#include "disk/partfile.h"
#include "download/videodownload.h"
#include "tests/app/testhooks.h"
#include "tests/app/windowtest.h"
#include "tests/support/foreignserver.h"
#include "tests/support/hostileserver.h"
#include "tests/support/rangeanswers.h"
#include "tests/support/serviceprocess.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

constexpr int connections = 4;
const QString savedName = u"3_7_9_5_3.flv"_s; // the test clock's time

// The token of a request for "/get_video".
QByteArray tokenOf(const HostileRequest &request)
{
    return QUrlQuery(QString::fromLatin1(request.target).section(u'?', 1)).queryItemValue(u"t"_s).toLatin1();
}

// Range requests that the server holds until `expected` of them have come: they can only all come
// when they are under way at once. Waits are bounded; a count that is not reached shows in apart().
class Gathering final
{
public:
    explicit Gathering(int expected) : m_expected(expected) {}

    void arrive()
    {
        std::unique_lock lock(m_mutex);
        ++m_arrived;
        m_arrivedNow.notify_all();
        if (!m_arrivedNow.wait_for(lock, 10s, [this] { return m_arrived >= m_expected; }))
            m_apart = true;
    }
    int arrived() const
    {
        const std::lock_guard lock(m_mutex);
        return m_arrived;
    }
    bool apart() const
    {
        const std::lock_guard lock(m_mutex);
        return m_apart;
    }

private:
    const int m_expected;
    mutable std::mutex m_mutex;
    std::condition_variable m_arrivedNow;
    int m_arrived = 0;
    bool m_apart = false;
};

} // namespace

class TestWindowConnections : public WindowTest
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QTemporaryDir m_program;
    const QByteArray m_video = makeRangedVideo();
    // What the window was told of the body while it arrived.
    QList<std::pair<qint64, qint64>> m_progress;

    QString downloadFolder() const { return m_program.path() + u"/download"_s; }
    QStringList savedFiles() const { return QDir(downloadFolder()).entryList(QDir::Files | QDir::Hidden); }

    void makeForm(const QString &service)
    {
        showForm({.service = service,
                  .programFolder = m_program.path(),
                  .hooks = m_hooks.hooks(),
                  .timeout = 5s,
                  .connections = connections});
        m_progress.clear();
        connect(&form().Inet1, &Inet::progress, this, [this](qint64 received, qint64 total) {
            m_progress.append({received, total});
        });
    }

    void pressDownload(const QString &service, const QString &id)
    {
        form().txtURL->setText(service + u"/watch?v="_s + id);
        QTest::mouseClick(form().imgDownload, Qt::LeftButton);
        QVERIFY(form().Downloading == Form1::True);
    }

    // The whole video saved, told as it grew to its end and copied with the fill to its end, and
    // nothing asked or told in a message box.
    void verifySaved(const QByteArray &video)
    {
        QTRY_VERIFY_WITH_TIMEOUT(form().Downloading == Form1::False, 60'000);
        QCOMPARE(m_hooks.messages.size(), 0);
        QCOMPARE(savedFiles(), QStringList{savedName});
        QVERIFY(fileBytes(downloadFolder() + u'/' + savedName) == video);
        QVERIFY(!m_progress.isEmpty());
        QCOMPARE(m_progress.last(), std::pair(video.size(), video.size()));
        for (qsizetype i = 1; i < m_progress.size(); ++i)
            QVERIFY2(m_progress[i].first >= m_progress[i - 1].first, qPrintable(QString::number(i)));
        QCOMPARE(form().psb.Max, float(video.size()));
        QCOMPARE(form().psb.Value, form().psb.Max);
    }

    // The service's token step with a new token at every "/v/ID", as a service of single-use tokens
    // hands them out.
    static void serveTokens(HostileServer &server, const QByteArray &id)
    {
        server.serveToken(id, "unused");
        server.answer("/v/" + id, [id](const HostileRequest &, int earlier) {
            const QByteArray player =
                "/player?video_id=" + id + "&t=tok" + QByteArray::number(earlier + 1) + "&fmt=flv";
            return HostileAnswer{
                .bytes = httpMessage("HTTP/1.1 303 See Other", {"Location: " + player, "Content-Length: 0"}),
                .end = HostileAnswer::End::KeepAlive};
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        QSKIP("starts nginx by its Unix path, and the misbehaving server is written on POSIX sockets");
#endif
    }

    void init()
    {
        m_hooks = TestHooks();
        QDir(downloadFolder()).removeRecursively();
    }

    void cleanup()
    {
        m_form.reset();
    }

    // nginx answers the ranges itself: after the first answer, the rest is asked for in ranges of the
    // address that answer came from, with no new token.
    void nginxGivesTheVideoOnSeveralConnections()
    {
        // nginx sends videos whose names start with "paced" at 1 MiB/s a connection.
        const QByteArray video = writeVideo(m_videos.path(), u"pacedclip"_s, rangedVideoSize);
        ForeignServer nginx(ForeignServer::Kind::Nginx, m_videos.path());
        makeForm(nginx.baseAddress());
        pressDownload(nginx.baseAddress(), u"pacedclip"_s);
        verifySaved(video);
        const QStringList requests = nginx.requests();
        const QStringList ranges = requests.filter(u"GET /videos/pacedclip.flv 206 bytes="_s);
        QVERIFY2(ranges.size() >= connections - 1, qPrintable(requests.join(u'\n')));
        // Asked for at once, no two ranges ask for the same bytes (no piece here is large enough to
        // be split once under way).
        QList<std::pair<qint64, qint64>> asked;
        for (const QString &line : ranges) {
            const QStringList ends = line.section(u'=', 1).split(u'-');
            asked.append({ends.value(0).toLongLong(), ends.value(1).toLongLong()});
        }
        std::sort(asked.begin(), asked.end());
        for (qsizetype i = 1; i < asked.size(); ++i)
            QVERIFY2(asked[i - 1].second < asked[i].first, qPrintable(requests.join(u'\n')));
        QCOMPARE(requests.filter(u"/v/pacedclip"_s).size(), 1);
        QCOMPARE(requests.filter(u"GET /get_video 302"_s).size(), 1);
    }

    // The range requests honoured are held until all have come, which they can only when under way
    // at once. Further connections refused: the video comes whole on those that are left, from the
    // first connection alone when every further one is refused, within the same try or, when the
    // first connection had ended its own piece by then, in the next with a fresh token.
    void refusedConnections_data()
    {
        QTest::addColumn<QString>("refused"); // which requests for the video get a 403
        QTest::addColumn<int>("together");    // range requests honoured at once, at least
        QTest::addColumn<int>("mostTokens");
        QTest::newRow("none refused") << u"none"_s << connections - 1 << 1;
        QTest::newRow("403 on the second connection") << u"second"_s << connections - 2 << 1;
        QTest::newRow("single-use token: 403 on every further one") << u"reused token"_s << 0 << 2;
    }

    void refusedConnections()
    {
        QFETCH(QString, refused);
        QFETCH(int, together);
        QFETCH(int, mostTokens);
        // Declared before the server, whose connections use them until it ends.
        Gathering gathering(together);
        std::mutex guard;
        QSet<QByteArray> usedTokens;
        std::atomic<int> refusals = 0;
        HostileServer server;
        serveTokens(server, "clip");
        const QByteArray video = m_video;
        server.answer("/get_video", [&, video](const HostileRequest &request, int earlier) {
            bool reused = false;
            {
                const std::lock_guard lock(guard);
                reused = usedTokens.contains(tokenOf(request));
                usedTokens.insert(tokenOf(request));
            }
            if ((refused == u"second" && earlier == 1) || (refused == u"reused token" && reused)) {
                ++refusals;
                return rangedMessage("403 Forbidden", {});
            }
            if (earlier == 0)
                return pacedWhole(video);
            if (together > 0 && request.field("Range"))
                gathering.arrive();
            return honestAnswer(request, video);
        });
        makeForm(server.baseAddress());
        pressDownload(server.baseAddress(), u"clip"_s);
        verifySaved(m_video);

        const QList<HostileRequest> requests = server.requestsFor("/get_video");
        QVERIFY(!requests.first().field("Range"));
        QVERIFY(!gathering.apart());
        QVERIFY2(gathering.arrived() >= together, qPrintable(QString::number(gathering.arrived())));
        QVERIFY(refused == u"none" ? refusals == 0 : refusals >= 1);
        if (refused == u"reused token")
            QVERIFY2(refusals >= connections - 1, qPrintable(QString::number(refusals)));
        const qsizetype tokens = server.requestsFor("/v/clip").size();
        QVERIFY2(tokens >= 1 && tokens <= mostTokens, qPrintable(QString::number(tokens)));
        // Every further connection asks for the version the first answer named.
        for (const HostileRequest &request : requests.mid(1))
            QCOMPARE(request.field("If-Range").value_or("none"), rangedTag);
    }

    // Closed while every connection is under way: the part keeps what each brought, and the next
    // Download asks only for the ranges missing from it.
    void closedWindowsPiecesAreContinued()
    {
        std::atomic<bool> slow = true;
        HostileServer server;
        serveTokens(server, "clip");
        const QByteArray video = m_video;
        server.answer("/get_video", [video, &slow](const HostileRequest &request, int) {
            HostileAnswer answer = honestAnswer(request, video);
            if (slow) { // 300 KiB of each piece, then nothing until the window is closed
                answer.sendOnly = answer.bytes.indexOf("\r\n\r\n") + 4 + 300 * 1024;
                answer.end = HostileAnswer::End::KeepAlive;
            }
            return answer;
        });
        makeForm(server.baseAddress());
        pressDownload(server.baseAddress(), u"clip"_s);
        // Further connections count their bytes once written, a buffer of 256 KiB at a time.
        QTRY_VERIFY_WITH_TIMEOUT(!m_progress.isEmpty() && m_progress.last().first >= connections * 256 * 1024,
                                 20'000);
        m_hooks.answer = MessageBoxAnswer::Ok;
        QTest::mouseClick(form().imgEnd, Qt::LeftButton);
        QCOMPARE(m_hooks.endProgramCalls, 1);
        m_form.reset();

        const QString partPath = Download::VideoDownload::partPathIn(downloadFolder(), u"clip"_s);
        QFile infoFile(Disk::partInfoPath(partPath));
        QVERIFY(infoFile.open(QIODevice::ReadOnly));
        const std::optional<Disk::PartInfo> info = Disk::PartInfo::fromJson(infoFile.readAll());
        QVERIFY(info);
        QCOMPARE(info->done.size(), connections);
        const QByteArray part = fileBytes(partPath);
        for (const auto &[first, end] : info->done)
            QVERIFY(part.mid(first, end - first) == m_video.mid(first, end - first));

        slow = false;
        const qsizetype before = server.requestsFor("/get_video").size();
        m_hooks = TestHooks();
        makeForm(server.baseAddress());
        pressDownload(server.baseAddress(), u"clip"_s);
        verifySaved(m_video);
        const QList<HostileRequest> again = server.requestsFor("/get_video").mid(before);
        QVERIFY(!again.isEmpty());
        const std::optional<QByteArray> askedAgain = rangeAskedAgain(again, info->done);
        QVERIFY2(!askedAgain, askedAgain.value_or(QByteArray()).constData());
    }
};

QTEST_MAIN(TestWindowConnections)
#include "tst_windowconnections.moc"
