// The texts the command line writes, made in this process: the terminal writer's lines to buffers and
// to a pseudo-terminal, escapes of what a terminal would act on, progress figures, request lines and
// shortened addresses.
#include "commandline/messages_commandline.h"
#include "commandline/progressmeter.h"
#include "commandline/terminal.h"
#include "texts/messages.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <functional>
#include <memory>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

// What a row does with a terminal writer.
using TerminalCalls = std::function<void(Terminal &)>;
Q_DECLARE_METATYPE(TerminalCalls)

namespace {

// A stream whose bytes can be read back: a file that is no terminal, as a log or a pipe is.
struct Buffer
{
    QTemporaryDir folder;
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> stream{
        std::fopen(QFile::encodeName(folder.filePath(QStringLiteral("stream"))).constData(), "w+b"),
        &std::fclose};

    QByteArray written() const
    {
        std::fflush(stream.get());
        std::rewind(stream.get());
        QByteArray bytes;
        char chunk[4096];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, stream.get())) > 0;)
            bytes.append(chunk, qsizetype(n));
        return bytes;
    }
};

#ifndef Q_OS_WIN
// A pseudo-terminal in raw mode, so that what is written to its stream reads back from its other
// end unchanged.
struct PseudoTerminal
{
    int controller = -1;
    std::FILE *stream = nullptr; // its terminal end

    PseudoTerminal()
    {
        controller = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0)
            return;
        const int terminal = ::open(::ptsname(controller), O_RDWR | O_NOCTTY);
        if (terminal < 0)
            return;
        termios mode{};
        ::tcgetattr(terminal, &mode);
        ::cfmakeraw(&mode);
        ::tcsetattr(terminal, TCSANOW, &mode);
        stream = ::fdopen(terminal, "w");
    }
    ~PseudoTerminal()
    {
        if (stream)
            std::fclose(stream);
        if (controller >= 0)
            ::close(controller);
    }
    Q_DISABLE_COPY_MOVE(PseudoTerminal)

    QByteArray written() const
    {
        std::fflush(stream);
        QByteArray bytes;
        pollfd ready{.fd = controller, .events = POLLIN, .revents = 0};
        char chunk[4096];
        while (::poll(&ready, 1, 100) > 0) {
            const ssize_t n = ::read(controller, chunk, sizeof chunk);
            if (n <= 0)
                break;
            bytes.append(chunk, qsizetype(n));
        }
        return bytes;
    }
};
#endif

// A body of 1000 bytes, seen twice and then ended.
void showBody(Terminal &terminal, const QString &label)
{
    terminal.beginProgress(label, 0);
    terminal.progress(400, 1000);
    terminal.progress(1000, 1000);
    terminal.endProgress();
}

} // namespace

class TestTerminal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Where each line goes and how it reads: stderr for the program's words, each escaped; stdout for
    // what a script reads, and nothing else when the video goes there.
    void terminalLines_data()
    {
        QTest::addColumn<TerminalCalls>("calls");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QString hostile = u"http://h/watch?v=a\x1b]0;pwned\x07"_s;
        const QByteArray failureShown = "http://h/watch?v=a%1B]0;pwned%07: HTTP 404 Not Found\\x1b[2J";
        const AddressOutcome saved{.address = u"http://h/watch?v=a"_s,
                                   .videoId = u"a"_s,
                                   .path = u"/videos/a.flv"_s,
                                   .bytes = 5,
                                   .httpStatus = 200};
        const AddressOutcome failed{.address = hostile,
                                    .videoId = u"a"_s,
                                    .error = u"HTTP 404 Not Found\x1b[2J"_s,
                                    .httpStatus = 404};
        const AddressOutcome archived{
            .address = u"http://h/watch?v=a"_s, .videoId = u"a"_s, .archived = true};
        QTest::newRow("a failure, its address encoded, its cause escaped")
            << TerminalCalls([=](Terminal &t) { t.outcome(failed); }) << QByteArray()
            << "vantrel: " + failureShown + "\n";
        QTest::newRow("the saved path on stdout") << TerminalCalls([=](Terminal &t) { t.outcome(saved); })
                                                  << QByteArray("/videos/a.flv\n") << QByteArray();
        QTest::newRow("a skip is a note")
            << TerminalCalls([=](Terminal &t) { t.outcome(archived); }) << QByteArray()
            << QByteArray("vantrel: note: http://h/watch?v=a: Already in the download archive\n");
        QTest::newRow("quiet: no note, no retry, the failure told") << TerminalCalls([=](Terminal &t) {
            t.setQuiet(true);
            t.outcome(archived);
            t.retrying(u"http://h/watch?v=a"_s, u"trying again"_s);
            t.failure(u"gone"_s);
        }) << QByteArray() << QByteArray("vantrel: gone\n");
        QTest::newRow("JSON on stdout, the failure on stderr too") << TerminalCalls([=](Terminal &t) {
            t.setJson(true);
            t.outcome(failed);
        }) << outcomeJson(failed) + '\n' << "vantrel: " + failureShown + "\n";
        QTest::newRow("video on stdout: no path there, JSON on stderr") << TerminalCalls([=](Terminal &t) {
            t.setVideoOnStandardOutput();
            t.outcome(saved);
            t.setJson(true);
            t.outcome(saved);
        }) << QByteArray() << outcomeJson(saved) + '\n';
        QTest::newRow("request lines and the headers sent") << TerminalCalls([](Terminal &t) {
            t.request(QUrl(u"http://me:secret@h/v/a"_s), 303, QUrl());
            t.sentHeaders({"X-Key: k1"});
        }) << QByteArray() << QByteArray("vantrel: GET http://h/v/a -> 303\nvantrel: > X-Key: k1\n");
        QTest::newRow("a usage error: status 2") << TerminalCalls([](Terminal &t) {
            CommandLine line;
            line.error = u"Unknown option --bogus\r"_s;
            QCOMPARE(t.replyWithoutWork(line, u"usage\n"_s), std::optional(2));
        }) << QByteArray() << QByteArray("vantrel: Unknown option --bogus\\x0d\n");
        QTest::newRow("help on stdout, without its last line end doubled") << TerminalCalls([](Terminal &t) {
            CommandLine line;
            line.help = true;
            QCOMPARE(t.replyWithoutWork(line, u"Usage: vantrel\n"_s), std::optional(0));
        }) << QByteArray("Usage: vantrel\n") << QByteArray();
        QTest::newRow("work to do: no reply") << TerminalCalls([](Terminal &t) {
            CommandLine line;
            line.addresses = {u"a"_s};
            QCOMPARE(t.replyWithoutWork(line, u"usage\n"_s), std::nullopt);
        }) << QByteArray() << QByteArray();
    }

    void terminalLines()
    {
        QFETCH(TerminalCalls, calls);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        Buffer outBuffer;
        Buffer errBuffer;
        QVERIFY(outBuffer.stream && errBuffer.stream);
        {
            Terminal terminal("vantrel", outBuffer.stream.get(), errBuffer.stream.get());
            calls(terminal);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(!terminal.outputFailed());
        }
        QCOMPARE(outBuffer.written(), out);
        QCOMPARE(errBuffer.written(), err);
    }

    // A stdout that takes no more (a full disk) fails the run, said once on stderr with its cause.
    void standardOutputFull()
    {
#ifdef Q_OS_WIN
        QSKIP("needs /dev/full");
#else
        std::unique_ptr<std::FILE, int (*)(std::FILE *)> full{std::fopen("/dev/full", "w"), &std::fclose};
        QVERIFY(full);
        Buffer errBuffer;
        Terminal terminal("vantrel", full.get(), errBuffer.stream.get());
        QVERIFY(!terminal.answer(u"/videos/a.flv"_s));
        QVERIFY(!terminal.answer(u"/videos/b.flv"_s));
        QVERIFY(terminal.outputFailed());
        CommandLine help;
        help.help = true;
        QCOMPARE(terminal.replyWithoutWork(help, u"usage\n"_s), std::optional(1));
        QCOMPARE(errBuffer.written(), QByteArray("vantrel: Cannot write to standard output: No space left on "
                                                 "device\n"));
#endif
    }

    // Progress in a log or with --newline is plain lines; on a terminal one line drawn over with a CR,
    // ended once; --quiet and --no-progress show none. The label comes from outside and is escaped.
    void progressModes_data()
    {
        QTest::addColumn<bool>("onTerminal");
        QTest::addColumn<TerminalCalls>("setUp");
        QTest::addColumn<QString>("pattern"); // of all that stderr gets
        const QString figures = u"\\[1/1\\] a\\\\x1b\\[2J 100% of 1000 B at [0-9.]+ (B|KiB|MiB)/s"_s;
        const TerminalCalls nothing = [](Terminal &) {};
        QTest::newRow("log") << false << nothing << figures + u"\n"_s;
        QTest::newRow("log, --newline")
            << false << TerminalCalls([](Terminal &t) { t.setNewline(true); }) << figures + u"\n"_s;
        QTest::newRow("log, --quiet")
            << false << TerminalCalls([](Terminal &t) { t.setQuiet(true); }) << QString();
#ifndef Q_OS_WIN
        QTest::newRow("terminal") << true << nothing << u"\r"_s + figures + u"\n"_s;
        QTest::newRow("terminal, --newline")
            << true << TerminalCalls([](Terminal &t) { t.setNewline(true); }) << figures + u"\n"_s;
        QTest::newRow("terminal, --no-progress")
            << true << TerminalCalls([](Terminal &t) { t.setProgressShown(false); }) << QString();
#endif
    }

    void progressModes()
    {
        QFETCH(bool, onTerminal);
        QFETCH(TerminalCalls, setUp);
        QFETCH(QString, pattern);
        Buffer outBuffer;
        QVERIFY(outBuffer.stream);
        QByteArray err;
        const QString label = messages::progressLabel(1, 1, u"a\x1b[2J"_s);
        if (!onTerminal) {
            Buffer errBuffer;
            Terminal terminal("vantrel", outBuffer.stream.get(), errBuffer.stream.get());
            setUp(terminal);
            showBody(terminal, label);
            err = errBuffer.written();
        } else {
#ifndef Q_OS_WIN
            PseudoTerminal tty;
            QVERIFY(tty.stream);
            Terminal terminal("vantrel", outBuffer.stream.get(), tty.stream);
            setUp(terminal);
            showBody(terminal, label);
            err = tty.written();
#endif
        }
        const QString text = QString::fromUtf8(err);
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch(),
                 qPrintable(QString::fromLatin1(err.toPercentEncoding(" /[]%"))));
        QCOMPARE(outBuffer.written(), QByteArray());
    }

    // What a terminal would act on is shown as an escape, and nothing else changes.
    void controlsEscaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain, a Windows path, letters beyond ASCII")
            << u"C:\\Vidéos\\日本.flv: 100%"_s << u"C:\\Vidéos\\日本.flv: 100%"_s;
        QTest::newRow("escape sequences, title and bell")
            << u"404 \x1b]0;done\x07\x1b[2J"_s << u"404 \\x1b]0;done\\x07\\x1b[2J"_s;
        QTest::newRow("line ends, tab, NUL and DEL")
            << u"a\r\nb\tc"_s + QChar(0) + u"\x7f"_s << u"a\\x0d\\x0ab\\x09c\\x00\\x7f"_s;
        QTest::newRow("C1 control sequence introducer") << u"\u009b2J"_s << u"\\u009b2J"_s;
        QTest::newRow("direction overrides, isolates, line separator")
            << u"a\u202egnp.exe\u2066\u2028"_s << u"a\\u202egnp.exe\\u2066\\u2028"_s;
    }

    void controlsEscaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(withControlsEscaped(text), shown);
    }

    void progressText_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("speed");
        QTest::addColumn<QString>("text");
        QTest::newRow("known size") << qint64(75'800'000) << qint64(189'054'566) << 36'805'017.6
                                    << u"40% of 180 MiB (72.3 MiB) at 35.1 MiB/s, 0:04 left"_s;
        QTest::newRow("minutes") << qint64(90'282'394) << qint64(210 * 1024 * 1024) << 2'100'000.0
                                 << u"41% of 210 MiB (86.1 MiB) at 2.0 MiB/s, 1:02 left"_s;
        QTest::newRow("hours") << qint64(0) << qint64(2) * 1024 * 1024 * 1024 << 102'400.0
                               << u"0% of 2.0 GiB (0 B) at 100 KiB/s, 5:49:32 left"_s;
        QTest::newRow("rounded down: 100% only when done")
            << qint64(1023) << qint64(1024) << 1024.0 << u"99% of 1.0 KiB (1023 B) at 1.0 KiB/s, 0:01 left"_s;
        QTest::newRow("done") << qint64(1024) << qint64(1024) << 2048.0 << u"100% of 1.0 KiB at 2.0 KiB/s"_s;
        QTest::newRow("unknown size")
            << qint64(5 * 1024 * 1024) << qint64(-1) << 1536.0 << u"5.0 MiB at 1.5 KiB/s"_s;
        QTest::newRow("bytes") << qint64(10) << qint64(-1) << 0.0 << u"10 B at 0 B/s"_s;
        QTest::newRow("99.96 KiB is 100") << qint64(102'360) << qint64(-1) << 0.0 << u"100 KiB at 0 B/s"_s;
    }

    void progressText()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(double, speed);
        QFETCH(QString, text);
        QCOMPARE(messages::progress(received, total, speed), text);
    }

    // Speed and time left count the bytes of this run: a resumed body's kept bytes count for the share
    // done alone, until the server sends the whole body again.
    void progressOfThisRun_data()
    {
        QTest::addColumn<qint64>("resumedFrom");
        QTest::addColumn<qint64>("earlier"); // a report before, or -1
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text"); // 1 s after the body was asked for
        const qint64 mebibyte = 1024 * 1024;
        QTest::newRow("fresh") << qint64(0) << qint64(-1) << mebibyte << 2 * mebibyte
                               << u"50% of 2.0 MiB (1.0 MiB) at 1.0 MiB/s, 0:01 left"_s;
        QTest::newRow("resumed under --limit-rate 2M")
            << 20 * mebibyte << qint64(-1) << 22 * mebibyte << 24 * mebibyte
            << u"91% of 24.0 MiB (22.0 MiB) at 2.0 MiB/s, 0:01 left"_s;
        QTest::newRow("resumed, long") << 100 * mebibyte << 100 * mebibyte << 101 * mebibyte << 200 * mebibyte
                                       << u"50% of 200 MiB (101 MiB) at 1.0 MiB/s, 1:39 left"_s;
        QTest::newRow("whole body sent again") << 100 * mebibyte << qint64(-1) << mebibyte << 200 * mebibyte
                                               << u"0% of 200 MiB (1.0 MiB) at 1.0 MiB/s, 3:19 left"_s;
        QTest::newRow("sent again, past the kept size")
            << 100 * mebibyte << mebibyte << 101 * mebibyte << 200 * mebibyte
            << u"50% of 200 MiB (101 MiB) at 101 MiB/s, 0:01 left"_s;
    }

    void progressOfThisRun()
    {
        QFETCH(qint64, resumedFrom);
        QFETCH(qint64, earlier);
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        ProgressMeter meter(resumedFrom);
        if (earlier >= 0)
            meter.figures(earlier, total, 500);
        QCOMPARE(meter.figures(received, total, 1000), text);
    }

    // A redirection may lead to an address with credentials in it; neither they nor the proxy's show.
    void verboseLineHoldsNoSecret()
    {
        QCOMPARE(messages::requestLine(QUrl(u"http://me:secret@host:81/v/1?t=x"_s), 303, QUrl()),
                 u"GET http://host:81/v/1?t=x -> 303"_s);
        const QUrl proxy(u"http://me:secret@proxy:3128"_s);
        QCOMPARE(messages::requestLine(QUrl(u"http://host/v/1"_s), 200, proxy),
                 u"GET http://host/v/1 -> 200 (through the proxy http://proxy:3128)"_s);
    }

    void verboseLineKeepsEscapes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("throughProxy");
        QTest::newRow("%0D") << u"http://host/v/a%0D"_s << false;
        QTest::newRow("%0D through a proxy") << u"http://host/v/a%0D"_s << true;
        QTest::newRow("escaped markers") << u"http://host/v/%251%252?t=%2F%0A"_s << false;
    }

    void verboseLineKeepsEscapes()
    {
        QFETCH(QString, address);
        QFETCH(bool, throughProxy);
        const QUrl proxy = throughProxy ? QUrl(u"http://proxy:3128"_s) : QUrl();
        QCOMPARE(messages::requestLine(QUrl(address), 503, proxy),
                 u"GET "_s + address + u" -> 503"_s +
                     (throughProxy ? u" (through the proxy http://proxy:3128)"_s : QString()));
    }

    void shortenedAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        const QString hundred = u"http://h/watch?v="_s + QString(83, u'i');
        QTest::newRow("100 characters stay whole") << hundred << hundred;
        QTest::newRow("101 lose their middle")
            << hundred + u'Z' << hundred.left(49) + u"..."_s + hundred.right(47) + u'Z';
        QTest::newRow("empty") << QString() << QString();
    }

    void shortenedAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        QCOMPARE(messages::shortenedAddress(address), shown);
        QVERIFY(messages::shortenedAddress(address).size() <= 100);
    }
};

QTEST_GUILESS_MAIN(TestTerminal)
#include "tst_terminal.moc"
