// What `vantrel` ends with, as a shell or a script sees it: its exit status, what it says on stderr,
// what it writes on stdout (and what happens when stdout takes no more), --help and --version.
#include "tests/support/headlesstest.h"

#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the built vantrel binary and checks what a shell would see: its exit status, its stderr,
// and the files left in the output folder.
class TestExitStatus : public HeadlessTest
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls initTestCase before the _data functions, so the service already exists when
    // watch() and m_service->baseAddress() build the rows' addresses.
    void initTestCase() { startService(); }

    // The exit statuses follow one scheme: 0 when every address was saved, 1 when a download
    // failed, and 2 for a usage error found before anything is downloaded.
    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrText");
        const QString clip = watch(u"clip"_s);
        QTest::newRow("all saved") << QStringList{clip} << 0 << QString();
        // The expected text ends in "\n", so the failure must be the whole of its line, with
        // nothing after the address's message.
        QTest::newRow("no token") << QStringList{watch(u"x_notoken__clip"_s)} << 1
                                  << u"vantrel: %1: Can not get the video file from this URL\n"_s.arg(
                                         watch(u"x_notoken__clip"_s));
        QTest::newRow("unknown video")
            << QStringList{watch(u"missing"_s)} << 1
            << u"vantrel: %1: Can not get the video file from this URL (HTTP 404 Not Found)"_s.arg(
                   watch(u"missing"_s));
        // With -v, each request is logged with its status; the first request for a video answers
        // with a 303 redirect.
        QTest::newRow("verbose") << QStringList{u"-v"_s, clip} << 0
                                 << u"vantrel: GET %1/v/clip -> 303\n"_s.arg(m_service->baseAddress());
        // The header is given as "X-Key:  k1 ", but -v must show it as "X-Key: k1", so the value
        // is logged trimmed.
        QTest::newRow("verbose, with the headers added")
            << QStringList{u"-v"_s,           u"--user-agent"_s, u"Tester/2"_s,
                           u"--add-header"_s, u"X-Key:  k1 "_s,  clip}
            << 0
            << u"vantrel: GET %1/v/clip -> 303\nvantrel: > User-Agent: Tester/2\nvantrel: > X-Key: k1\n"_s
                   .arg(m_service->baseAddress());
        // An unknown option is a usage error, and usage errors end with status 2.
        QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << 2 << u"Unknown option --bogus"_s;
        QTest::newRow("a flag given a value")
            << QStringList{u"--json=1"_s, clip} << 2 << u"vantrel: --json takes no value (see --help)\n"_s;
        // One -o name for two videos is refused up front, rather than letting the second video
        // overwrite the first.
        QTest::newRow("one name for two videos")
            << QStringList{u"-o"_s, u"x.flv"_s, clip, watch(u"other"_s)} << 2
            << u"vantrel: --output \"x.flv\" gives every video the same name"_s;
        QTest::newRow("bad service") << QStringList{u"--service"_s, u"ftp://x"_s, clip} << 2 << u"ftp://x"_s;
        QTest::newRow("bad time-out") << QStringList{u"--timeout"_s, u"0"_s, clip} << 2 << u"--timeout"_s;
        QTest::newRow("bad tries") << QStringList{u"--tries"_s, u"none"_s, clip} << 2 << u"--tries"_s;
        QTest::newRow("bad rate") << QStringList{u"--limit-rate"_s, u"fast"_s, clip} << 2
                                  << u"vantrel: --limit-rate needs bytes a second"_s;
        // The text stops after the colon, because the cause that follows it comes from the system.
        QTest::newRow("batch file missing") << QStringList{u"-a"_s, u"/nonexistent/list"_s, clip} << 2
                                            << u"vantrel: Cannot read the batch file \"%1\": "_s.arg(
                                                   QDir::toNativeSeparators(u"/nonexistent/list"_s));
        QTest::newRow("archive cannot be made")
            << QStringList{u"--download-archive"_s, u"/nonexistent/archive"_s, clip} << 2
            << u"vantrel: Cannot open the download archive \"%1\": "_s.arg(
                   QDir::toNativeSeparators(u"/nonexistent/archive"_s));
    }

    // exitStatus() checks stderr only by containment; the empty text of "all saved" is contained
    // in any output.
    void exitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrText);
        QTemporaryDir output;
        const Run run = runVantrel(arguments, output.path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.stderrText.contains(stderrText), qPrintable(run.stderrText));
        // A usage error must stop the run before any file, not even a hidden partial one, is
        // written to the output folder.
        if (exitCode == 2)
            QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // --abort-on-error tries no address after the first failure, as the downloaders' option does;
    // a skip is no failure.
    void abortOnError_data()
    {
        QTest::addColumn<QStringList>("arguments"); // %1: an archive that lists "other"
        QTest::addColumn<int>("exitCode");
        // These are the "status" fields of the --json lines, in the order the addresses were
        // given.
        QTest::addColumn<QStringList>("statuses");
        const QString abort = u"--abort-on-error"_s;
        // Once an address fails, each later address is still reported, as "interrupted", rather
        // than being left out of the output.
        QTest::newRow("stops at the first failure")
            << QStringList{abort, watch(u"missing"_s), watch(u"clip"_s), watch(u"other"_s)} << 1
            << QStringList{u"failed"_s, u"interrupted"_s, u"interrupted"_s};
        QTest::newRow("what was saved before stays")
            << QStringList{abort, watch(u"clip"_s), u"ftp://x/watch?v=1"_s, watch(u"other"_s)} << 1
            << QStringList{u"saved"_s, u"failed"_s, u"interrupted"_s};
        // The archive already lists "other", so that address is skipped, and the run still ends
        // with status 0.
        QTest::newRow("a skip is no failure")
            << QStringList{abort, u"--download-archive=%1"_s, watch(u"other"_s), watch(u"clip"_s)} << 0
            << QStringList{u"skipped"_s, u"saved"_s};
        QTest::newRow("the last address fails") << QStringList{abort, watch(u"clip"_s), watch(u"missing"_s)}
                                                << 1 << QStringList{u"saved"_s, u"failed"_s};
        QTest::newRow("without it, every address is tried")
            << QStringList{watch(u"missing"_s), watch(u"clip"_s)} << 1
            << QStringList{u"failed"_s, u"saved"_s};
    }

    void abortOnError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, statuses);
        QTemporaryDir output;
        const QString archive = output.filePath(u"archive.txt"_s);
        // The archive is written before the run, so any row that names it with %1 starts with
        // "other" already listed.
        writeFile(archive, "other\n");
        arguments.replaceInStrings(u"%1"_s, archive);
        // --json is put first so that each address, whatever its fate, yields one JSON line with
        // its status.
        const Run run = runVantrel(QStringList{u"--json"_s} + arguments, output.filePath(u"videos"_s));
        QCOMPARE(run.exitCode, exitCode);
        QStringList got;
        for (const QJsonObject &line : jsonLines(run))
            got << line.value(u"status"_s).toString();
        QCOMPARE(got, statuses);
        // stderr gets one line for each failed, skipped or saved address and none for an
        // interrupted one; in "stops at the first failure" that is 1 + 0 + 0 = 1 line.
        QCOMPARE(run.stderrText.count(u'\n'),
                 statuses.count(u"failed"_s) + statuses.count(u"skipped"_s) + statuses.count(u"saved"_s));
        // The output folder holds one file for each saved video and nothing else, so an
        // interrupted address leaves no partial file.
        QCOMPARE(QDir(output.filePath(u"videos"_s)).entryList(QDir::Files | QDir::Hidden).size(),
                 statuses.count(u"saved"_s));
    }

    // A line meant for stdout that cannot be written fails the run with its cause on stderr, as curl's
    // "failed writing output" does, and nothing more is downloaded: on a full disk, or with the reader
    // of the pipe gone, which ends the run cleanly rather than by SIGPIPE, leaving no lock behind.
    void standardOutputFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("readerGone"); // else stdout is /dev/full
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QStringList>("files"); // left in the output folder
        // This is the system's message for a full device, which must appear word for word as the
        // cause.
        const QString full = u"No space left on device"_s;
        const QString slow = u"x_throttle-4000__other"_s; // a quarter of a second
        // clip is saved before its path fails to reach /dev/full, so the run must stop there, and
        // "other" is never downloaded.
        QTest::newRow("the path, on a full disk") << QStringList{watch(u"clip"_s), watch(u"other"_s)} << false
                                                  << full << QStringList{u"clip.flv"_s};
        QTest::newRow("--json, on a full disk")
            << QStringList{u"--json"_s, watch(u"clip"_s)} << false << full << QStringList{u"clip.flv"_s};
        // --help fails on the same write, and it leaves the folder empty.
        QTest::newRow("--help, on a full disk") << QStringList{u"--help"_s} << false << full << QStringList();
        // The slow video is saved before its line meets the closed pipe, so clip is never fetched.
        QTest::newRow("the path, the reader gone") << QStringList{watch(slow), watch(u"clip"_s)} << true
                                                   << u"Broken pipe"_s << QStringList{slow + u".flv"_s};
        QTest::newRow("--json, the reader gone") << QStringList{u"--json"_s, watch(slow)} << true
                                                 << u"Broken pipe"_s << QStringList{slow + u".flv"_s};
    }

    void standardOutputFails()
    {
#ifdef Q_OS_WIN
        QSKIP("needs /dev/full and SIGPIPE, which Windows has not");
#else
        QFETCH(QStringList, arguments);
        QFETCH(bool, readerGone);
        QFETCH(QString, cause);
        QFETCH(QStringList, files);
        QTemporaryDir output;
        QProcess process;
        // The reader, true, is gone at once; the first line comes once a video is saved. The shell
        // gives vantrel's status as its own: 141 for a death by SIGPIPE.
        const QString command = readerGone ? u"\"$0\" \"$@\" | true; exit \"${PIPESTATUS[0]}\""_s
                                           : u"exec \"$0\" \"$@\" > /dev/full"_s;
        // With bash -c, the argument after the command becomes $0, here the binary; the rest
        // become "$@" and carry the options and the row's addresses.
        process.start(u"bash"_s,
                      QStringList{u"-c"_s, command, qEnvironmentVariable("VANTREL_BINARY"), u"-q"_s, u"-P"_s,
                                  output.path(), u"--service"_s, m_service->baseAddress()} +
                          arguments);
        QVERIFY(process.waitForFinished(30000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        // A normal exit with status 1, rather than 141, shows that the broken pipe ended the run
        // through its own error path and not through SIGPIPE.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        // The comparison is exact: one line on stderr, with no partial output or second message.
        QCOMPARE(errors, u"vantrel: Cannot write to standard output: %1\n"_s.arg(cause));
        // The files left must be exactly the row's list, with no lock file or partial download
        // among them.
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), files);
#endif
    }

    // Nothing to download and nowhere to show the window: said before Qt would abort on its own.
    void noDisplay()
    {
#ifdef Q_OS_WIN
        QSKIP("a Windows session always has its desktop to show the window on");
#endif
        QTemporaryDir output;
        // The three variables are removed so that no display can be found; with no address to
        // download, the run must end with status 2 and the message.
        const Run run =
            runVantrel({}, output.path(), {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.stderrText,
                 u"vantrel: No display to open the window on; give a watch address to download "
                 "without one (see --help)\n"_s);
    }

    // --help and --version are run directly, with no service and no output folder.
    void helpAndVersion()
    {
        QProcess process;
        process.start(qEnvironmentVariable("VANTREL_BINARY"), {u"--help"_s});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        const QString help = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY(help.contains(u"--output-dir DIR"_s));
        QVERIFY(help.contains(u"tried again"_s));
        QVERIFY(help.contains(u"--timeout SECONDS"_s));
        QVERIFY(help.contains(u"--tries N"_s));
        for (const QString &option :
             {u"-a, --batch-file FILE"_s, u"--download-archive FILE"_s, u"--limit-rate RATE"_s,
              u"--proxy URL"_s, u"-v, --verbose"_s, u"--json"_s, u"-V, --version"_s, u"-h, --help"_s,
              u"-q, --quiet"_s, u"--newline"_s, u"--no-progress"_s, u"--abort-on-error"_s,
              u"--user-agent TEXT"_s, u"--add-header LINE"_s})
            QVERIFY2(help.contains(option), qPrintable(option));
        // Every proxy scheme that works, and the signals that end a run.
        QVERIFY(help.contains(u"(http://, https://, socks5://\n                         or socks5h://"_s));
        // These are the shell's 128 plus the signal number, for SIGINT (2), SIGTERM (15) and
        // SIGHUP (1).
        QVERIFY(help.contains(u"which a shell shows as 130, 143 or 129"_s));
        // The same QProcess is started again only after the previous run has finished, so each
        // version flag gets its own run.
        for (const QString &version : {u"--version"_s, u"-V"_s}) {
            process.start(qEnvironmentVariable("VANTREL_BINARY"), {version});
            QVERIFY(process.waitForFinished(10000));
            QCOMPARE(process.exitCode(), 0);
            QVERIFY(process.readAllStandardOutput().startsWith("vantrel "));
        }
    }
};

// This is a guiless test main, so no GUI application object is created for these runs.
QTEST_GUILESS_MAIN(TestExitStatus)
#include "tst_exitstatus.moc"
