// What a run shows while it works: the progress on a terminal, in a log and with --newline, and the
// notes that --quiet hides. The runs are in this process (runhere.h), but for the real terminal
// that script(1) gives the program.
#include "tests/cli/runhere.h"
#include "tests/support/headlesstest.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestProgressOutput : public HeadlessTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startService(); }

    // Notes (a skip) read as notes and --quiet hides them; a failure is always told.
    void quietHidesNotesNotFailures_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("lines"); // of stderr; %1: the service
        const QString skipped = u"vantrel: note: %1/watch?v=clip: Already in the download archive"_s;
        const QString failed =
            u"vantrel: %1/watch?v=missing: Can not get the video file from this URL (HTTP 404 Not Found)"_s;
        QTest::newRow("note and failure") << QStringList() << QStringList{skipped, failed};
        QTest::newRow("-q") << QStringList{u"-q"_s} << QStringList{failed};
        QTest::newRow("--quiet, --json") << QStringList{u"--quiet"_s, u"--json"_s} << QStringList{failed};
        QTest::newRow("--no-progress keeps the notes")
            << QStringList{u"--no-progress"_s} << QStringList{skipped, failed};
    }

    void quietHidesNotesNotFailures()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, lines);
        QTemporaryDir output;
        const QString archive = output.filePath(u"archive.txt"_s);
        writeFile(archive, "clip\n");
        const Run run =
            runHere(toService(output.path()) + options +
                    QStringList{u"--download-archive"_s, archive, watch(u"clip"_s), watch(u"missing"_s)});
        QCOMPARE(run.exitCode, 1);
        for (QString &line : lines)
            line = line.arg(m_service->baseAddress());
        QCOMPARE(run.stderrText.split(u'\n', Qt::SkipEmptyParts), lines);
    }

    // Where stderr is no terminal (a log, cron, CI), a plain line comes every 10 s and one at the end:
    // a download shorter than that gives exactly its final line; one that never got a body, none.
    void progressLinesInLogs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("progressLines"); // patterns of the lines that are no "vantrel:" line
        const QString speed = u" at [0-9.]+ (B|KiB|MiB|GiB)/s"_s;
        QTest::newRow("one address") << QStringList{watch(u"clip"_s)}
                                     << QStringList{u"100% of 200 KiB"_s + speed};
        QTest::newRow("--newline alike")
            << QStringList{u"--newline"_s, watch(u"clip"_s)} << QStringList{u"100% of 200 KiB"_s + speed};
        QTest::newRow("several, each labelled") << QStringList{watch(u"clip"_s), watch(u"other"_s)}
                                                << QStringList{u"\\[1/2\\] clip 100% of 200 KiB"_s + speed,
                                                               u"\\[2/2\\] other 100% of 1000 B"_s + speed};
        QTest::newRow("cut short: how far it got")
            << QStringList{u"--tries=1"_s, watch(u"x_cut-100__clip"_s)}
            << QStringList{u"0% of 200 KiB \\([0-9.]+ (B|KiB)\\)"_s + speed + u", [0-9:]+ left"_s};
        QTest::newRow("no body, no line") << QStringList{watch(u"missing"_s)} << QStringList();
        QTest::newRow("-q") << QStringList{u"-q"_s, watch(u"clip"_s)} << QStringList();
        QTest::newRow("--no-progress") << QStringList{u"--no-progress"_s, watch(u"clip"_s)} << QStringList();
    }

    void progressLinesInLogs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, progressLines);
        QTemporaryDir output;
        const Run run = runHere(toService(output.path()) + arguments);
        QStringList lines;
        for (const QString &line : run.stderrText.split(u'\n', Qt::SkipEmptyParts)) {
            QVERIFY2(!line.contains(u'\r'), qPrintable(line));
            if (!line.startsWith(u"vantrel: "_s))
                lines << line;
        }
        QCOMPARE(lines.size(), progressLines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(QRegularExpression(u'^' + progressLines[i] + u'$').match(lines[i]).hasMatch(),
                     qPrintable(lines[i]));
        }
    }

    // --newline gives a line at every update, never more than one a second; a log gets one every 10 s,
    // so a body of about 3 s leaves its final line alone there.
    void newlineEverySecond_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("everySecond");
        QTest::newRow("log") << QStringList() << false;
        QTest::newRow("--newline") << QStringList{u"--newline"_s} << true;
    }

    void newlineEverySecond()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, everySecond);
        QTemporaryDir output;
        QElapsedTimer clock;
        clock.start();
        const Run run =
            runHere(toService(output.path()) + options + QStringList{watch(u"x_throttle-70000__clip"_s)});
        const qint64 wholeSeconds = clock.elapsed() / 1000;
        QCOMPARE(run.exitCode, 0);
        QStringList lines;
        for (const QString &line : run.stderrText.split(u'\n', Qt::SkipEmptyParts)) {
            if (!line.startsWith(u"vantrel: "_s))
                lines << line;
        }
        QVERIFY2(!lines.isEmpty() && lines.last().startsWith(u"100% of 200 KiB at "_s),
                 qPrintable(run.stderrText));
        if (!everySecond) {
            QCOMPARE(lines.size(), 1);
            return;
        }
        QVERIFY2(lines.size() >= 2 && lines.size() <= wholeSeconds + 1,
                 qPrintable(u"%1 s: "_s.arg(wholeSeconds) + lines.join(u" | "_s)));
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(QRegularExpression(u"^[0-9]+% of 200 KiB \\([0-9.]+ (B|KiB)\\) at "_s)
                         .match(lines[i])
                         .hasMatch(),
                     qPrintable(lines[i]));
    }

    // On a terminal the progress is one line drawn over; --newline makes it plain lines there too.
    void progressOnTerminal_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("drawnOver");
        QTest::newRow("terminal") << QString() << true;
        QTest::newRow("--newline") << u"--newline"_s << false;
    }

    void progressOnTerminal()
    {
        QFETCH(QString, option);
        QFETCH(bool, drawnOver);
        const QString script = QStandardPaths::findExecutable(u"script"_s);
        if (script.isEmpty())
            QSKIP("script(1), which gives the program a terminal, is not installed");
        QTemporaryDir output;
        QStringList command{qEnvironmentVariable("VANTREL_BINARY"),
                            u"--output-dir"_s,
                            output.path(),
                            u"--service"_s,
                            m_service->baseAddress(),
                            watch(u"clip"_s)};
        if (!option.isEmpty())
            command.insert(1, option);
        for (QString &word : command)
            word = u'\'' + word + u'\'';
        QProcess process;
        process.start(script, {u"-qec"_s, command.join(u' '), u"/dev/null"_s});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        // The terminal turns every line end into CR LF; a line drawn over starts with a bare CR.
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(text.contains(u"100% of 200 KiB at "_s), qPrintable(text));
        QCOMPARE(text.contains(u"\r100% of 200 KiB at "_s), drawnOver);
    }
};

QTEST_GUILESS_MAIN(TestProgressOutput)
#include "tst_progressoutput.moc"
