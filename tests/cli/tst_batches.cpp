// Addresses from batch files, in whatever form they come, and the download archive that skips what was
// saved before. Runs whose batch comes from a FIFO, a pipe or standard input start the program; the
// others run in this process (runhere.h).
#include "commandline/batchfile.h"
#include "tests/cli/runhere.h"
#include "tests/support/headlesstest.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

class TestBatches : public HeadlessTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startService(); }

    // Batch files come first, in order, then the arguments; each address gets one JSON line, which
    // a script can read back.
    void batchFileAndJson_data()
    {
        QTest::addColumn<bool>("fromStandardInput");
        QTest::newRow("file") << false;
        QTest::newRow("standard input") << true;
    }

    void batchFileAndJson()
    {
        QFETCH(bool, fromStandardInput);
        QTemporaryDir output;
        const QByteArray list = "# videos to watch\n\n   " + watch(u"clip"_s).toUtf8() + "  \n#" +
                                watch(u"other"_s).toUtf8() + "\n\t\n" + watch(u"missing"_s).toUtf8() + "\n";
        const QString listFile = output.filePath(u"list.txt"_s);
        writeFile(listFile, list);
        const Run run =
            runVantrel({u"--json"_s, u"-a"_s, fromStandardInput ? u"-"_s : listFile, watch(u"other"_s)},
                       output.filePath(u"videos"_s), {}, fromStandardInput ? list : QByteArray());
        QCOMPARE(run.exitCode, 1);
        const QList<QJsonObject> lines = jsonLines(run);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].value(u"address"_s).toString(), watch(u"clip"_s));
        QCOMPARE(lines[1].value(u"address"_s).toString(), watch(u"missing"_s));
        QCOMPARE(lines[2].value(u"address"_s).toString(), watch(u"other"_s));

        QCOMPARE(lines[0].value(u"id"_s).toString(), u"clip"_s);
        QCOMPARE(contents(lines[0].value(u"path"_s).toString()), m_clip);
        QCOMPARE(lines[0].value(u"bytes"_s).toInteger(), m_clip.size());
        QVERIFY(lines[0].value(u"seconds"_s).toDouble(-1) >= 0);
        QVERIFY(lines[0].value(u"error"_s).isNull());

        QCOMPARE(lines[1].value(u"id"_s).toString(), u"missing"_s);
        QVERIFY(lines[1].value(u"path"_s).isNull());
        QCOMPARE(lines[1].value(u"error"_s).toString(),
                 u"Can not get the video file from this URL (HTTP 404 Not Found)"_s);
        QCOMPARE(lines[1].value(u"bytes"_s).toInteger(-1), 0);

        QCOMPARE(contents(lines[2].value(u"path"_s).toString()), m_other);
        QCOMPARE(QDir(output.filePath(u"videos"_s)).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // A batch file is read to its end whatever it is: a FIFO, a pipe, a process substitution. The
    // writers wait a moment, so that nothing is there yet when the program first looks.
    void batchFileSources_data()
    {
        QTest::addColumn<QString>("script"); // $ADDRESS: the address to list; $LIST: a FIFO's path
        QTest::newRow("FIFO") << u"(sleep 0.3; printf '%s\\n' \"$ADDRESS\" > \"$LIST\") & "
                                 "exec \"$0\" \"$@\" -a \"$LIST\""_s;
        QTest::newRow("pipe on standard input")
            << u"{ sleep 0.3; printf '%s\\n' \"$ADDRESS\"; } | \"$0\" \"$@\" -a -"_s;
        QTest::newRow("/dev/stdin from a pipe")
            << u"{ sleep 0.3; printf '%s\\n' \"$ADDRESS\"; } | \"$0\" \"$@\" --batch-file /dev/stdin"_s;
        QTest::newRow("process substitution")
            << u"exec \"$0\" \"$@\" -a <(sleep 0.3; printf '%s\\n' \"$ADDRESS\")"_s;
    }

    void batchFileSources()
    {
#ifdef Q_OS_WIN
        QSKIP("runs vantrel from a bash script, which wine cannot start (docs/windows.md)");
#else
        QFETCH(QString, script);
        QTemporaryDir output;
        const QString fifo = output.filePath(u"list"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const Run run = runVantrel({}, output.filePath(u"videos"_s),
                                   {u"ADDRESS="_s + watch(u"other"_s), u"LIST="_s + fifo}, {},
                                   {u"bash"_s, u"-c"_s, script});
        QVERIFY2(run.exitCode == 0, qPrintable(run.stderrText));
        QCOMPARE(run.stdoutLines.size(), 1);
        QCOMPARE(contents(run.stdoutLines[0]), m_other);
#endif
    }

    // What cannot be read ends the program at once with the cause and exit status 2, nothing fetched.
    void batchFileUnreadable_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message");
        QTest::newRow("standard input closed")
            << u"exec \"$0\" \"$@\" -a - <&-"_s
            << u"vantrel: Cannot read the batch file \"-\": Standard input is closed\n"_s;
        QTest::newRow("a folder on standard input")
            << u"exec \"$0\" \"$@\" -a - < /"_s
            << u"vantrel: Cannot read the batch file \"-\": Is a directory\n"_s;
        QTest::newRow("a folder") << u"exec \"$0\" \"$@\" -a /"_s
                                  << u"vantrel: Cannot read the batch file \"/\": "_s;
        // Reading it at its first byte fails with EIO.
        QTest::newRow("read error") << u"exec \"$0\" \"$@\" -a /proc/self/mem"_s
                                    << u"vantrel: Cannot read the batch file \"/proc/self/mem\": "_s;
    }

    void batchFileUnreadable()
    {
#ifdef Q_OS_WIN
        QSKIP("runs vantrel from a bash script, which wine cannot start (docs/windows.md)");
#else
        QFETCH(QString, script);
        QFETCH(QString, message);
        QTemporaryDir output;
        const Run run = runVantrel({watch(u"other"_s)}, output.path(), {}, {}, {u"bash"_s, u"-c"_s, script});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.stderrText.startsWith(message), qPrintable(run.stderrText));
        QCOMPARE(run.stderrText.count(u'\n'), 1);
        QCOMPARE(run.stdoutLines, QStringList());
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
#endif
    }

    // An endless batch is read as the downloads go: the first starts at once, and an --abort-on-error
    // reports the addresses read ahead, which stay a bounded stretch, as not reached; the rest of the
    // input is never read.
    void endlessBatch()
    {
#ifdef Q_OS_WIN
        QSKIP("runs vantrel from a bash script, which wine cannot start (docs/windows.md)");
#else
        QTemporaryDir output;
        const Run run = runVantrel({u"--json"_s, u"--abort-on-error"_s}, output.filePath(u"videos"_s),
                                   {u"ADDRESS="_s + watch(u"missing"_s)}, {},
                                   {u"bash"_s, u"-c"_s, u"yes \"$ADDRESS\" | \"$0\" \"$@\" -a -"_s});
        QVERIFY2(run.exitCode == 1, qPrintable(run.stderrText.left(1000)));
        const QList<QJsonObject> lines = jsonLines(run);
        QVERIFY2(lines.size() > 1 && lines.size() < 100'000, qPrintable(QString::number(lines.size())));
        QCOMPARE(lines[0].value(u"status"_s).toString(), u"failed"_s);
        for (const QJsonObject &line : lines.sliced(1)) {
            QCOMPARE(line.value(u"status"_s).toString(), u"interrupted"_s);
            QCOMPARE(line.value(u"address"_s).toString(), watch(u"missing"_s));
        }
#endif
    }

    // While the end of a batch is not known, the progress counts the addresses without a total.
    void batchOfUnknownLength()
    {
#ifdef Q_OS_WIN
        QSKIP("runs vantrel from a bash script, which wine cannot start (docs/windows.md)");
#else
        QTemporaryDir output;
        const Run run = runVantrel(
            {u"--newline"_s}, output.filePath(u"videos"_s), {u"ADDRESS="_s + watch(u"other"_s)}, {},
            {u"bash"_s, u"-c"_s, u"{ printf '%s\\n' \"$ADDRESS\"; sleep 2; } | \"$0\" \"$@\" -a -"_s});
        QVERIFY2(run.exitCode == 0, qPrintable(run.stderrText));
        QCOMPARE(run.stdoutLines.size(), 1);
        QVERIFY2(run.stderrText.startsWith(u"[1] other 100% of 1000 B"_s), qPrintable(run.stderrText));
#endif
    }

    // A line longer than any address is refused by its number, without holding it; the others go on,
    // counted with it.
    void batchLineTooLong()
    {
        QTemporaryDir output;
        const QString list = output.filePath(u"list.txt"_s);
        writeFile(list,
                  "# first\n" + QByteArray(longestBatchLine + 1, 'a') + "\n" + watch(u"other"_s).toUtf8());
        const Run run = runHere(toService(output.filePath(u"videos"_s)) + QStringList{u"-a"_s, list});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.stderrText.split(u'\n').filter(u"vantrel: "_s),
                 QStringList{
                     u"vantrel: %1:2: the line is longer than 64.0 KiB, more than any address"_s.arg(list)});
        // A regular file is known whole before the first download: the progress counts it.
        QVERIFY2(run.stderrText.contains(u"[2/2] other 100% of 1000 B"_s), qPrintable(run.stderrText));
        QCOMPARE(run.stdoutLines.size(), 1);
        QCOMPARE(contents(run.stdoutLines[0]), m_other);
    }

    // Saved ids are added at once; an id already there is skipped with a note, and is no failure.
    void downloadArchive()
    {
        QTemporaryDir output;
        const QString archive = output.filePath(u"archive.txt"_s);
        writeFile(archive, "clip"); // without a line end: "other" must not run into it
        const Run run = runHere(toService(output.filePath(u"videos"_s)) +
                                QStringList{u"--download-archive"_s, archive, watch(u"clip"_s),
                                            watch(u"other"_s), watch(u"other"_s)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.stdoutLines.size(), 1);
        QCOMPARE(contents(run.stdoutLines[0]), m_other);
        QVERIFY2(run.stderrText.contains(
                     u"vantrel: note: %1: Already in the download archive\n"_s.arg(watch(u"clip"_s))),
                 qPrintable(run.stderrText));
        QCOMPARE(run.stderrText.count(
                     u"vantrel: note: %1: Already in the download archive\n"_s.arg(watch(u"other"_s))),
                 1);
        QCOMPARE(contents(archive), QByteArray("clip\nother\n"));
    }
};

QTEST_GUILESS_MAIN(TestBatches)
#include "tst_batches.moc"
