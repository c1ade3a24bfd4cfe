// Answers no honest server sends, driven through the headless program and through the window: chunk
// framing that cannot be read or stops short, a body ended by a reset, lengths that lie or are no
// number, empty answers, a coding or a range nobody asked for, a kept-alive connection dropped under
// the client, validators that change or cannot be sent back, and ranges broken on several
// connections. A cut or changed video is never reported as saved, nothing is left behind but a part
// kept for the next run, the requests stay bounded, and a whole body, plain or chunked, is saved byte
// for byte.
#include "app/form1.h"
#include "commandline/messages_commandline.h"
#include "disk/partfile.h"
#include "download/downloaddefaults.h"
#include "net/network.h"
#include "tests/app/idlestate.h"
#include "tests/app/testhooks.h"
#include "tests/support/gate.h"
#include "tests/support/headlessrun.h"
#include "tests/support/hostileserver.h"
#include "tests/support/rangeanswers.h"
#include "tests/support/serviceprocess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(HostileAnswer::End)

// What the first request of a run after a cut one, which kept a part, must be.
enum class SecondRun {
    AsksForTheRest,   // a range from the end of the kept part, If-Range carrying the first answer's ETag
    AsksForTheWhole,  // no range
    SendsNoValidator, // no If-Range, with or without a range
};
Q_DECLARE_METATYPE(SecondRun)

// What goes wrong while a video is fetched on several connections.
enum class PieceFault {
    RangesAnsweredWhole,   // every request gets the whole video with a 200
    OtherTagOnThirdPiece,  // the third request for the video gets a range of another version
    ResetOnOne,            // the second request's answer is cut by a reset half-way
    ForbiddenOnSecond,     // the second request gets a 403, as a single-use token would
    OtherTotal,            // every range after the first tells another total
    TwoConnectionsAllowed, // a third connection at once gets a 503
    StallingPiece,         // the second request's answer stops half-way and never ends
};
Q_DECLARE_METATYPE(PieceFault)

namespace {

// Not a whole number of any chunk or block size along the way.
constexpr qint64 videoSize = 100'007;
constexpr qsizetype servedChunkSize = 4096;
const QByteArray videoId = "clip";
const QByteArray token = "tok123";
// The part a cut download keeps, and its details: "clip.flv.part", ".clip.flv.part.info".
const QString partName = Disk::partPathFor(QString::fromLatin1(videoId) + u".flv"_s);
const QStringList keptPart{Disk::partInfoPath(partName), partName};

constexpr int headlessTries = 2;
// The window tries a passing failure as often as the command line does by default.
constexpr int windowTries = Download::defaultTries;
// Short, so that a client waiting for bytes that never come gives up quickly.
const QString headlessTimeout = u"1.5"_s;
constexpr std::chrono::seconds windowTimeout{2};

// The file name that the fixed clock of TestHooks gives.
const QString windowSavedName = u"3_7_9_5_3.flv"_s;

HostileAnswer videoAnswer(const QByteArrayList &fields, QByteArrayView body, QByteArrayView status = "200 OK")
{
    return {.bytes =
                httpMessage("HTTP/1.1 " + status.toByteArray(),
                            QByteArrayList{"Content-Type: video/x-flv", "Connection: close"} + fields, body)};
}

HostileAnswer withLength(QByteArrayView body, const QByteArrayList &fields = {},
                         QByteArrayView status = "200 OK")
{
    return rangedMessage(status, fields, body);
}

HostileAnswer chunked(QByteArrayView framedBody)
{
    return videoAnswer({"Transfer-Encoding: chunked"}, framedBody);
}

// Three chunks as they should be, then one whose size line is `sizeLine` holding the rest of the body,
// and a proper end, as a server that lost count would go on.
HostileAnswer chunkedWithSizeLine(QByteArrayView body, QByteArrayView sizeLine)
{
    const qsizetype at = 3 * servedChunkSize;
    QByteArray framed = chunks(body.first(at), servedChunkSize);
    framed += sizeLine;
    framed += "\r\n";
    framed += body.sliced(at);
    framed += "\r\n";
    framed += lastChunk;
    return chunked(framed);
}

// The answer's head and the first `bodyBytes` bytes of its body, then the connection ends as `end` says.
HostileAnswer cutAfter(HostileAnswer answer, qint64 bodyBytes, HostileAnswer::End end)
{
    answer.sendOnly = answer.bytes.indexOf("\r\n\r\n") + 4 + bodyBytes;
    answer.end = end;
    return answer;
}

quint32 crc32(QByteArrayView data)
{
    quint32 crc = 0xffffffff;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendLittleEndian(QByteArray &to, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to += char((value >> (8 * i)) & 0xff);
}

// A valid gzip member (RFC 1952) holding `data` in stored deflate blocks: a client that decoded it
// would get the video back, so only refusing it passes.
QByteArray gzipped(QByteArrayView data)
{
    QByteArray gzip("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10);
    constexpr qsizetype largestBlock = 65535;
    for (qsizetype start = 0; start < data.size(); start += largestBlock) {
        const qsizetype length = std::min(largestBlock, data.size() - start);
        gzip += char(start + length == data.size() ? 1 : 0); // BFINAL, BTYPE 00: stored
        appendLittleEndian(gzip, quint32(length), 2);
        appendLittleEndian(gzip, quint32(~length & 0xffff), 2);
        gzip += data.sliced(start, length);
    }
    appendLittleEndian(gzip, crc32(data), 4);
    appendLittleEndian(gzip, quint32(data.size()), 4);
    return gzip;
}

// "N" of "Range: bytes=N-"; -1 without one.
qint64 rangeStart(const HostileRequest &request)
{
    const QByteArray range = request.field("Range").value_or(QByteArray());
    static const QRegularExpression from(u"^bytes=([0-9]+)-$"_s);
    const QRegularExpressionMatch match = from.match(QString::fromLatin1(range));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// About 3 MiB/s on each connection: slow enough that the pieces run side by side.
HostileAnswer paced(HostileAnswer answer)
{
    answer.slice = 32 * 1024;
    answer.every = std::chrono::milliseconds(10);
    return answer;
}

// A server of `video` that honours ranges but for `fault`.
HostileServer::Responder pieceServer(const HostileServer &server, const QByteArray &video, PieceFault fault)
{
    return [&server, video, fault](const HostileRequest &request, int earlier) {
        const auto asked = askedRange(request, video.size());
        if (fault == PieceFault::RangesAnsweredWhole || !asked || asked->first >= video.size())
            return paced(withLength(video, {"ETag: " + rangedTag, "Accept-Ranges: bytes"}));
        if ((fault == PieceFault::ForbiddenOnSecond && earlier == 1) ||
            (fault == PieceFault::TwoConnectionsAllowed && server.openConnections() > 2)) {
            const bool forbidden = fault == PieceFault::ForbiddenOnSecond;
            return withLength({}, {}, forbidden ? "403 Forbidden" : "503 Service Unavailable");
        }
        const auto [first, last] = *asked;
        QByteArray body = video.sliced(first, last - first + 1);
        QByteArray tag = rangedTag;
        qint64 total = video.size();
        if (fault == PieceFault::OtherTagOnThirdPiece && earlier == 2) {
            tag = R"("v2")";
            std::reverse(body.begin(), body.end());
        }
        if (fault == PieceFault::OtherTotal && earlier > 0)
            total += 1000;
        HostileAnswer answer = partialAnswer(body, first, tag, total);
        if (fault == PieceFault::ResetOnOne && earlier == 1)
            return paced(cutAfter(answer, body.size() / 2, HostileAnswer::End::Reset));
        if (fault == PieceFault::StallingPiece && earlier == 1)
            return paced(cutAfter(answer, body.size() / 2, HostileAnswer::End::KeepAlive));
        return paced(answer);
    };
}

// Any failed transfer, however the cause is worded, on one line.
QString anyFailure()
{
    return QRegularExpression::escape(messages::downloadFailed({})) + u"[^\\r\\n]+"_s;
}

QString failure(const QString &cause)
{
    return QRegularExpression::escape(messages::downloadFailed(cause));
}

// The value may be left out: not every parser that refuses it hands it over.
QString invalidLength(const QString &value)
{
    return failure(u"The server sent an invalid Content-Length"_s) + u"(?:"_s +
           QRegularExpression::escape(u": "_s + value) + u")?"_s;
}

bool matchesWhole(const QString &pattern, const QString &text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

QStringList entriesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// `vantrel --service SERVICE --output-dir OUTPUT --timeout 1.5 --tries 2 EXTRA... SERVICE/watch?v=clip`.
HeadlessRun runHeadless(const QString &service, const QString &output, const QStringList &extra = {})
{
    const QString address = service + u"/watch?v="_s + QString::fromLatin1(videoId);
    QProcess process;
    // A client that loops on an answer would run for ever; the bounded requests tell it apart.
    return runHeadlessProgram(process,
                              QStringList{u"--service"_s, service, u"--output-dir"_s, output, u"--timeout"_s,
                                          headlessTimeout, u"--tries"_s, QString::number(headlessTries)} +
                                  extra + QStringList{address},
                              messages::fromProgram("vantrel", messages::aboutAddress(address, QString())),
                              20'000);
}

QString describe(const HeadlessRun &run)
{
    return u"exit %1; stderr: %2"_s.arg(run.exitCode).arg(run.stderrText);
}

// Exit status 1 and exactly one failure line whose cause matches `cause`, nothing on stdout.
void verifyHeadlessFailed(const HeadlessRun &run, const QString &cause)
{
    QVERIFY2(run.exitCode == 1, qPrintable(describe(run)));
    QVERIFY2(run.causes.size() == 1, qPrintable(describe(run)));
    QVERIFY2(matchesWhole(cause, run.causes[0]), qPrintable(run.causes[0] + u" does not match "_s + cause));
    QCOMPARE(run.stdoutLines, QStringList());
}

// Exit status 0, no failure, and exactly one file in `output`: `video`, named on stdout.
void verifyHeadlessSaved(const HeadlessRun &run, const QString &output, const QByteArray &video)
{
    QVERIFY2(run.exitCode == 0, qPrintable(describe(run)));
    QCOMPARE(run.causes, QStringList());
    QCOMPARE(run.stdoutLines.size(), 1);
    const QFileInfo saved(run.stdoutLines[0]);
    QCOMPARE(entriesIn(output), QStringList{saved.fileName()});
    QVERIFY2(fileBytes(saved.filePath()) == video,
             qPrintable(u"%1 bytes saved, %2 expected"_s.arg(saved.size()).arg(video.size())));
}

// The requests for the video stay within what the tries allow, every one of them asked for the body as
// it is stored, and a download that succeeded sent every request of its way once.
void verifyRequests(const HostileServer &server, int tries, bool saved)
{
    const QList<HostileRequest> videoRequests = server.requestsFor("/get_video");
    QVERIFY2(!videoRequests.isEmpty() && videoRequests.size() <= 2 * tries,
             qPrintable(u"%1 requests for the video"_s.arg(videoRequests.size())));
    for (const HostileRequest &request : videoRequests)
        QCOMPARE(request.field("Accept-Encoding").value_or("(none)"), QByteArray("identity"));
    if (!saved)
        return;
    for (const QByteArray &path : {"/v/" + videoId, QByteArray("/player"), QByteArray("/get_video")})
        QVERIFY2(server.requestsFor(path).size() == 1,
                 qPrintable(u"%1 requests for "_s.arg(server.requestsFor(path).size()) +
                            QString::fromLatin1(path)));
}

// The window offscreen, its message boxes answered and its folder openings recorded by the hooks.
class WindowUnderTest final
{
public:
    explicit WindowUnderTest(const QString &service)
        : m_form({.network = &m_network,
                  .service = service,
                  .programFolder = m_program.path(),
                  .hooks = hooks.hooks(),
                  .timeout = windowTimeout})
    {
        m_form.show();
    }

    Form1 &form() { return m_form; }
    QString downloadFolder() const { return m_program.path() + u"/download"_s; }

    // Presses Download for `address` and waits until the window is idle again; false when it never is.
    bool download(const QString &address)
    {
        m_form.txtURL->setText(address);
        QTest::mouseClick(m_form.imgDownload, Qt::LeftButton);
        // Bounded above every try's time-out and the pauses between the tries.
        return QTest::qWaitFor([this] { return m_form.Downloading == Form1::False; }, 40'000);
    }

    TestHooks hooks;

private:
    QTemporaryDir m_program;
    Net::Network m_network;
    Form1 m_form;
};

} // namespace

class TestHostile final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_spool;
    QTemporaryDir m_home;
    QByteArray m_video = patternBody(videoSize);

    // One table for every mode: what the server answers, and what each mode must make of it.
    void hostileAnswers()
    {
        QTest::addColumn<HostileAnswer>("answer");             // to "/get_video"
        QTest::addColumn<HostileAnswer::End>("afterRedirect"); // how the "/v/" connection ends
        QTest::addColumn<bool>("headlessSaves");
        QTest::addColumn<bool>("windowSaves");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("cause"); // of a failure: the whole warning, a pattern

        using End = HostileAnswer::End;
        const QByteArray &video = m_video;
        const QString any = anyFailure();

        QTest::newRow("whole, with Content-Length")
            << withLength(video) << End::KeepAlive << true << true << video << QString();
        QTest::newRow("whole, chunked") << chunked(chunks(video, servedChunkSize) + lastChunk)
                                        << End::KeepAlive << true << true << video << QString();
        // The next request on that connection would die unanswered: it must be sent again, once.
        QTest::newRow("kept-alive connection closed after /v/")
            << withLength(video) << End::Close << true << true << video << QString();

        QTest::newRow("chunk size zz")
            << chunkedWithSizeLine(video, "zz") << End::KeepAlive << false << false << QByteArray() << any;
        QTest::newRow("chunk size -10")
            << chunkedWithSizeLine(video, "-10") << End::KeepAlive << false << false << QByteArray() << any;
        // 2^68: no 64-bit count holds it.
        QTest::newRow("chunk size of 18 hex digits")
            << chunkedWithSizeLine(video, "100000000000000000") << End::KeepAlive << false << false
            << QByteArray() << any;
        QTest::newRow("chunked, closed before the last chunk")
            << chunked(chunks(video, servedChunkSize)) << End::KeepAlive << false << false << QByteArray()
            << any;
        QTest::newRow("no length, reset half-way")
            << cutAfter(videoAnswer({}, video), videoSize / 2, End::Reset) << End::KeepAlive << false << false
            << QByteArray() << any;
        QTest::newRow("Content-Length larger than the body")
            << videoAnswer({"Content-Length: " + QByteArray::number(videoSize + 1000)}, video)
            << End::KeepAlive << false << false << QByteArray()
            << failure(messages::bodyCutShort(videoSize, videoSize + 1000));
        QTest::newRow("Content-Length of 23 digits")
            << videoAnswer({"Content-Length: 99999999999999999999999"}, video.first(1000)) << End::KeepAlive
            << false << false << QByteArray() << invalidLength(u"99999999999999999999999"_s);
        QTest::newRow("Content-Length abc") << videoAnswer({"Content-Length: abc"}, video) << End::KeepAlive
                                            << false << false << QByteArray() << invalidLength(u"abc"_s);

        // The window keeps what a successful answer holds, even nothing; without a window that is a failure.
        const QString empty = failure(u"The service sent an empty answer"_s);
        QTest::newRow("200, empty body")
            << withLength({}) << End::KeepAlive << false << true << QByteArray() << empty;
        QTest::newRow("204") << HostileAnswer{.bytes = httpMessage("HTTP/1.1 204 No Content", {})}
                             << End::KeepAlive << false << true << QByteArray() << empty;

        // Decoded, the body would no longer match its length nor any range of it.
        const QByteArray compressed = gzipped(video);
        QTest::newRow("gzip sent unasked") << withLength(compressed, {"Content-Encoding: gzip"})
                                           << End::KeepAlive << false << false << QByteArray() << any;
        // curl's bounds on a head: 300 KiB in all, 100 KiB on one line.
        QByteArrayList fillers;
        for (int i = 0; i < 310; ++i)
            fillers << "X-Filler-" + QByteArray::number(i) + ": " + QByteArray(1000, 'a');
        QTest::newRow("310 KB of headers") << withLength(video, fillers) << End::KeepAlive << false << false
                                           << QByteArray() << failure(messages::tooManyHeaders());
        QTest::newRow("a header line of 200 KB")
            << withLength(video, {"X-Filler: " + QByteArray(200'000, 'a')}) << End::KeepAlive << false
            << false << QByteArray() << failure(messages::headerLineTooLong());

        QTest::newRow("206 to a request without a range")
            << withLength(video.sliced(50'000), {"Content-Range: bytes 50000-100006/100007"},
                          "206 Partial Content")
            << End::KeepAlive << false << false << QByteArray() << any;
        // A consent page sent under the video's type, its markup behind a comment and a prolog, or in
        // UTF-16: refused, whatever the type says.
        const QString webPage = failure(messages::webPageInsteadOfVideo());
        QTest::newRow("web page behind a comment and a prolog")
            << withLength(
                   "<!-- consent -->\r\n<?xml version=\"1.0\"?>\n<head><title>Before you continue</title>")
            << End::KeepAlive << false << false << QByteArray() << webPage;
        const QString utf16Page = u"\uFEFF<!DOCTYPE html><html><body>Before you continue</body></html>"_s;
        QTest::newRow("web page in UTF-16")
            << withLength(
                   QByteArrayView(reinterpret_cast<const char *>(utf16Page.utf16()), utf16Page.size() * 2))
            << End::KeepAlive << false << false << QByteArray() << webPage;
    }

    void serve(HostileServer &server)
    {
        QFETCH(HostileAnswer, answer);
        QFETCH(HostileAnswer::End, afterRedirect);
        server.serveToken(videoId, "tok123", afterRedirect);
        server.answer("/get_video", answer);
    }

    static QString watchAddress(const HostileServer &server)
    {
        return server.baseAddress() + u"/watch?v="_s + QString::fromLatin1(videoId);
    }

    // A failure leaves nothing in the output folder but, unless --no-continue, a part and its details:
    // the start of the video itself, never bytes taken from the wrong place or still coded.
    void verifyHeadlessRow(const QStringList &extra)
    {
        QFETCH(bool, headlessSaves);
        QFETCH(QByteArray, saved);
        QFETCH(QString, cause);
        HostileServer server;
        serve(server);
        QTemporaryDir output;
        const HeadlessRun run = runHeadless(server.baseAddress(), output.path(), extra);
        verifyRequests(server, headlessTries, headlessSaves);
        if (headlessSaves) {
            verifyHeadlessSaved(run, output.path(), saved);
            return;
        }
        verifyHeadlessFailed(run, cause);
        if (extra.contains(u"--no-continue"_s))
            QCOMPARE(entriesIn(output.path()), QStringList());
        else
            verifyNothingOrPart(output.path());
    }

    // What a failure that may keep a part left in `folder`: nothing, or the part and its details,
    // the part being the start of the video.
    void verifyNothingOrPart(const QString &folder)
    {
        const QStringList left = entriesIn(folder);
        if (left.isEmpty())
            return;
        QCOMPARE(left, keptPart);
        const QByteArray kept = fileBytes(folder + u'/' + partName);
        QVERIFY(!kept.isEmpty());
        QVERIFY2(m_video.startsWith(kept), "the kept part is not the start of the video");
    }

    // The failure lines of a run whose server put `shown`'s raw form in its answer.
    static void verifyEscaped(const HeadlessRun &run, const QString &shown)
    {
        QVERIFY2(run.exitCode == 1, qPrintable(describe(run)));
        for (const QChar c : run.stderrText)
            QVERIFY2(c == u'\n' || c.category() != QChar::Other_Control,
                     qPrintable(u"U+%1 on stderr"_s.arg(uint(c.unicode()), 4, 16, QLatin1Char('0'))));
        QVERIFY2(run.stderrText.contains(shown), qPrintable(run.stderrText));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The window spools beside the video; a spool in the temporary folder would show here.
        qputenv("TMPDIR", m_spool.path().toLocal8Bit());
        qputenv("HOME", m_home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }

    // With --no-continue, a failure leaves nothing at all.
    void headless_data() { hostileAnswers(); }
    void headless() { verifyHeadlessRow({u"--no-continue"_s}); }

    // By default, a failure may also keep a part to go on from.
    void headlessContinuing_data() { hostileAnswers(); }
    void headlessContinuing() { verifyHeadlessRow({}); }

    void window_data() { hostileAnswers(); }

    void window()
    {
        QFETCH(bool, windowSaves);
        QFETCH(QByteArray, saved);
        QFETCH(QString, cause);
        HostileServer server;
        serve(server);
        {
            WindowUnderTest window(server.baseAddress());
            QVERIFY(window.download(watchAddress(server)));
            const TestHooks &hooks = window.hooks;
            if (windowSaves) {
                QCOMPARE(hooks.messages.size(), 0);
                QCOMPARE(filesInFolder(window.downloadFolder()), QStringList{windowSavedName});
                QVERIFY(fileBytes(window.downloadFolder() + u'/' + windowSavedName) == saved);
                QCOMPARE(hooks.openedFolders, QStringList{window.downloadFolder()});
            } else {
                QCOMPARE(hooks.messages.size(), 1);
                QVERIFY2(matchesWhole(cause, hooks.messages[0].prompt),
                         qPrintable(hooks.messages[0].prompt + u" does not match "_s + cause));
                QCOMPARE(hooks.messages[0].style, MessageBoxStyle::Ok);
                QCOMPARE(hooks.messages[0].title, u"Warning"_s);
                verifyNothingOrPart(window.downloadFolder());
                QCOMPARE(hooks.openedFolders, QStringList());
            }
            const QString fault = idleStateFault(window.form());
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        QCOMPARE(entriesIn(m_spool.path()), QStringList());
        QCOMPARE(entriesIn(m_home.path()), QStringList());
        verifyRequests(server, windowTries, windowSaves);
    }

    // Texts that come from outside reach stderr with their control characters escaped: nothing a
    // server sends can move the cursor, clear a line or set the window's title.
    void serverTextEscaped_data()
    {
        QTest::addColumn<HostileAnswer>("answer"); // to "/get_video"
        QTest::addColumn<QByteArray>("batch");     // a batch file's line, `%1` the service; none when empty
        QTest::addColumn<QString>("shown");
        const HostileAnswer notFound{
            .bytes = httpMessage("HTTP/1.1 404 Not Found", {"Content-Length: 0", "Connection: close"})};
        QTest::newRow("reason phrase")
            << HostileAnswer{.bytes = httpMessage("HTTP/1.1 404 Gone\x1b[2K\x1b]0;Saved\x07",
                                                  {"Content-Length: 0", "Connection: close"})}
            << QByteArray() << u"HTTP 404 Gone\\x1b[2K\\x1b]0;Saved\\x07\n"_s;
        QTest::newRow("Content-Encoding") << withLength(m_video, {"Content-Encoding: x\x1b[1A\x1b[2Kdone"})
                                          << QByteArray() << u"not asked for: x\\x1b[1A\\x1b[2Kdone\n"_s;
        QTest::newRow("Content-Length") << videoAnswer({"Content-Length: 7\x1b[2J"}, m_video) << QByteArray()
                                        << u"Content-Length: 7\\x1b[2J\n"_s;
        QTest::newRow("address from a batch file")
            << notFound << QByteArray("%1/watch?v=clip&x=\x1b]0;Saved\x07")
            << u"/watch?v=clip&x=%1B]0;Saved%07: "_s;
    }

    void serverTextEscaped()
    {
        QFETCH(HostileAnswer, answer);
        QFETCH(QByteArray, batch);
        QFETCH(QString, shown);
        HostileServer server;
        server.serveToken(videoId, "tok123");
        server.answer("/get_video", answer);
        QTemporaryDir output;
        QStringList extra;
        if (!batch.isEmpty()) {
            const QString list = output.filePath(u"list"_s);
            QFile file(list);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(batch.replace("%1", server.baseAddress().toUtf8()) + '\n');
            file.close();
            extra << u"-a"_s << list;
        }
        verifyEscaped(runHeadless(server.baseAddress(), output.path(), extra), shown);
    }

    // Through an HTTP proxy that closes the connection before any answer, whether at CONNECT or at a
    // request it was to pass on, the failure names the proxy, and is tried again.
    void proxyClosesFirst_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QByteArray>("target"); // of the request the proxy reads
        QTest::newRow("at CONNECT") << u"https://127.0.0.1:9"_s << QByteArray("127.0.0.1:9");
        QTest::newRow("before passing an answer on")
            << u"http://127.0.0.1:9"_s << QByteArray("http://127.0.0.1:9/v/") + videoId;
    }

    void proxyClosesFirst()
    {
        QFETCH(QString, service);
        QFETCH(QByteArray, target);
        HostileServer proxy;
        proxy.answer(target, HostileAnswer{.bytes = {}, .end = HostileAnswer::End::Close});
        QTemporaryDir output;
        const HeadlessRun run = runHeadless(service, output.path(), {u"--proxy"_s, proxy.baseAddress()});
        const QString hop = QUrl(proxy.baseAddress()).authority();
        verifyHeadlessFailed(run, u".*"_s + QRegularExpression::escape(messages::proxyClosedConnection(hop)) +
                                      u".*"_s);
        QCOMPARE(proxy.requests().size(), headlessTries);
        QVERIFY2(run.stderrText.contains(u"; trying again in "_s), qPrintable(run.stderrText));
        QCOMPARE(entriesIn(output.path()), QStringList());
    }

    // Answers without end: each run ends, with the video saved or the cause told.
    void headlessEndless_data() { addEndlessAnswerRows(videoId, token); }

    void headlessEndless()
    {
        QFETCH(QByteArray, path);
        QFETCH(HostileAnswer, answer);
        QFETCH(QString, cause);
        HostileServer server;
        server.serveToken(videoId, token);
        server.answer("/get_video", withLength(m_video));
        server.answer(path, answer);
        QTemporaryDir output;
        const HeadlessRun run = runHeadless(server.baseAddress(), output.path(), {u"--no-continue"_s});
        if (cause.isEmpty())
            verifyHeadlessSaved(run, output.path(), m_video);
        else
            verifyHeadlessFailed(run, QRegularExpression::escape(messages::downloadFailed({})) + cause);
    }

    // On four connections, a server that breaks ranges ends in the whole video, or in a failure that
    // keeps a part holding nothing but the video's own bytes where its details say they are done.
    void severalConnections_data()
    {
        QTest::addColumn<PieceFault>("fault");
        QTest::addColumn<bool>("mustSave"); // else a failure keeping a part may do
        // Whether it is saved in one try, from one token; a server that counts the connections a
        // client is closing may refuse the last one left, and the next try goes on from the part.
        QTest::addColumn<bool>("oneTry");
        QTest::newRow("ranges answered with 200") << PieceFault::RangesAnsweredWhole << true << true;
        QTest::newRow("another ETag on the third piece") << PieceFault::OtherTagOnThirdPiece << true << true;
        QTest::newRow("reset on one connection") << PieceFault::ResetOnOne << true << true;
        QTest::newRow("403 on the second connection") << PieceFault::ForbiddenOnSecond << true << true;
        QTest::newRow("total differs between answers") << PieceFault::OtherTotal << false << false;
        QTest::newRow("two connections allowed, 503 to more")
            << PieceFault::TwoConnectionsAllowed << true << false;
        QTest::newRow("a piece stalls while the others finish") << PieceFault::StallingPiece << true << true;
    }

    void severalConnections()
    {
        QFETCH(PieceFault, fault);
        QFETCH(bool, mustSave);
        QFETCH(bool, oneTry);
        // Eight pieces of the smallest size and a few bytes over, which no piece boundary divides.
        const QByteArray video = patternBody(8 * 1024 * 1024 + 7);
        HostileServer server;
        server.serveToken(videoId, token);
        server.answer("/get_video", pieceServer(server, video, fault));
        QTemporaryDir output;
        const HeadlessRun run = runHeadless(server.baseAddress(), output.path(), {u"-N"_s, u"4"_s});
        // Pieces were asked for, on connections of their own, and the token once for the saved video.
        QVERIFY2(server.requestsFor("/get_video").size() > 1, qPrintable(describe(run)));
        if (run.exitCode == 0) {
            QCOMPARE(run.stdoutLines.size(), 1);
            const QFileInfo saved(run.stdoutLines[0]);
            QCOMPARE(entriesIn(output.path()), QStringList{saved.fileName()});
            QVERIFY2(fileBytes(saved.filePath()) == video,
                     qPrintable(u"%1 bytes saved, %2 expected"_s.arg(saved.size()).arg(video.size())));
            if (oneTry)
                QCOMPARE(server.requestsFor("/v/" + videoId).size(), 1);
            return;
        }
        QVERIFY2(!mustSave, qPrintable(describe(run)));
        QVERIFY2(run.exitCode == 1, qPrintable(describe(run)));
        QVERIFY2(matchesWhole(anyFailure(), run.causes.value(run.causes.size() - 1)),
                 qPrintable(describe(run)));
        QCOMPARE(run.stdoutLines, QStringList());
        QCOMPARE(entriesIn(output.path()), keptPart);
        const std::optional<Disk::PartInfo> details =
            Disk::PartInfo::fromJson(fileBytes(output.filePath(Disk::partInfoPath(partName))));
        QVERIFY(details);
        const QByteArray kept = fileBytes(output.filePath(partName));
        for (const auto &[first, end] : details->done)
            QVERIFY2(end <= kept.size() &&
                         kept.sliced(first, end - first) == video.sliced(first, end - first),
                     qPrintable(u"bytes %1 to %2 are not the video's"_s.arg(first).arg(end)));
    }

    // A first run is cut and keeps a part; a second run meets the
    // server's validator. The server answers any range with the rest of the video it holds now,
    // whatever If-Range said, and a request without one with the whole.
    void resume_data()
    {
        QTest::addColumn<QByteArray>("firstTag"); // the ETag field of the first answer, as sent
        QTest::addColumn<QByteArray>("secondTag");
        QTest::addColumn<bool>("replaced"); // whether the second run meets another video
        QTest::addColumn<SecondRun>("secondRun");
        QTest::addColumn<QString>("outputName"); // -o of both runs; empty for the default

        // The fixture's own check: an unchanged video is continued from the part.
        QTest::newRow("same strong ETag: continued") << QByteArray(R"("v1")") << QByteArray(R"("v1")")
                                                     << false << SecondRun::AsksForTheRest << QString();
        QTest::newRow("206 for another ETag: started over") << QByteArray(R"("v1")") << QByteArray(R"("v2")")
                                                            << true << SecondRun::AsksForTheRest << QString();
        // A weak tag says "equivalent", not "the same bytes": it cannot join two pieces.
        QTest::newRow("weak ETag: never continued") << QByteArray(R"(W/"v1")") << QByteArray(R"(W/"v2")")
                                                    << true << SecondRun::AsksForTheWhole << QString();
        // Sent back, the CR would end the If-Range line early and start another. Whether the rest is
        // asked for without a validator, as for an answer that had none, is the client's choice.
        QTest::newRow("ETag with a bare CR: never sent back")
            << QByteArray("\"a\rb\"") << QByteArray("\"a\rb\"") << false << SecondRun::SendsNoValidator
            << QString();
        // The part is the video's, not the name's: a name from the clock, new at every run, is continued.
        QTest::newRow("clock names: continued") << QByteArray(R"("v1")") << QByteArray(R"("v1")") << false
                                                << SecondRun::AsksForTheRest << u"%(timestamp)s.%(ext)s"_s;
    }

    void resume()
    {
        QFETCH(QByteArray, firstTag);
        QFETCH(QByteArray, secondTag);
        QFETCH(bool, replaced);
        QFETCH(SecondRun, secondRun);
        QFETCH(QString, outputName);
        const QStringList named = outputName.isEmpty() ? QStringList() : QStringList{u"-o"_s, outputName};
        const bool resumes = secondRun == SecondRun::AsksForTheRest;
        const QByteArray &first = m_video;
        QByteArray second = m_video;
        if (replaced)
            std::reverse(second.begin(), second.end());
        const QString part = partName;
        QTemporaryDir output;

        HostileServer server;
        server.serveToken(videoId, "tok123");
        server.answer("/get_video",
                      cutAfter(withLength(first, {"ETag: " + firstTag}), 40'000, HostileAnswer::End::Close));
        const HeadlessRun cut =
            runHeadless(server.baseAddress(), output.path(), named + QStringList{u"--tries"_s, u"1"_s});
        verifyHeadlessFailed(cut, anyFailure());
        const QStringList kept = entriesIn(output.path());
        if (resumes)
            QCOMPARE(kept, keptPart);
        else
            QVERIFY2(kept.isEmpty() || kept == keptPart, qPrintable(kept.join(u' ')));
        const qint64 keptSize = QFileInfo(output.filePath(part)).size();
        const qsizetype firstRunRequests = server.requestsFor("/get_video").size();

        server.answer("/get_video", [second, secondTag](const HostileRequest &request, int) {
            const qint64 from = rangeStart(request);
            if (from < 0 || from >= second.size())
                return withLength(second, {"ETag: " + secondTag});
            const QByteArray range = "Content-Range: bytes " + QByteArray::number(from) + '-' +
                                     QByteArray::number(second.size() - 1) + '/' +
                                     QByteArray::number(second.size());
            return withLength(second.sliced(from), {"ETag: " + secondTag, range}, "206 Partial Content");
        });
        const HeadlessRun run = runHeadless(server.baseAddress(), output.path(), named);
        verifyHeadlessSaved(run, output.path(), second);

        const QList<HostileRequest> asked = server.requestsFor("/get_video").sliced(firstRunRequests);
        QVERIFY(!asked.isEmpty() && asked.size() <= 2 * headlessTries);
        for (const HostileRequest &request : server.requests()) {
            for (const auto &[name, value] : request.fields)
                QVERIFY2(!value.contains('\r') && !value.contains('\n'), name.constData());
        }
        switch (secondRun) {
        case SecondRun::AsksForTheRest:
            QCOMPARE(rangeStart(asked[0]), keptSize);
            QCOMPARE(asked[0].field("If-Range").value_or("(none)"), firstTag);
            break;
        case SecondRun::AsksForTheWhole:
            QCOMPARE(asked[0].field("Range"), std::nullopt);
            break;
        case SecondRun::SendsNoValidator:
            for (const HostileRequest &request : asked)
                QCOMPARE(request.field("If-Range"), std::nullopt);
            break;
        }
    }
};

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
