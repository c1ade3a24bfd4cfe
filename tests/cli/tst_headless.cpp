// Downloads from a terminal or a script: the command-line contract of `vantrel ADDRESS...`.
#include "cli/downloadqueue.h"
#include "commandline/batchfile.h"
#include "commandline/commandline.h"
#include "commandline/progressmeter.h"
#include "commandline/terminal.h"
#include "tests/support/forwardingproxy.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/serviceprocess.h"
#ifndef Q_OS_WIN
#include "tests/support/socksproxy.h"
#endif
#include "transfer/messages.h"
#include "transfer/network.h"
#include "transfer/private/noproxy.h"
#include "transfer/requestheaders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <mutex>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

class TestHeadless : public QObject
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QByteArray m_clip;
    QByteArray m_other;
    std::unique_ptr<ServiceProcess> m_service;
    QTemporaryDir m_files; // batch files for the command-line table

    struct Run
    {
        int exitCode = -1;
        QStringList stdoutLines;
        QString stderrText;
    };

    QString watch(const QString &id) const { return m_service->baseAddress() + u"/watch?v="_s + id; }

    struct InProcessRun
    {
        int exitStatus = -1; // -1 when the download did not end in time
        QList<AddressOutcome> outcomes;
    };

    // Downloads the video "abc" from `server` in this process, with pauses of 10 ms between tries.
    static InProcessRun downloadInProcess(const LoopbackServer &server, const QString &outputFolder,
                                          const RequestHeaders &headers = {})
    {
        Network network;
        network.setRequestHeaders(headers);
        DownloadQueue download(network, {.service = server.baseAddress(),
                                         .outputFolder = outputFolder,
                                         .quiet = true,
                                         .firstRetryPause = std::chrono::milliseconds(10)});
        InProcessRun run;
        connect(&download, &DownloadQueue::addressFinished, &download,
                [&run](const AddressOutcome &outcome) { run.outcomes << outcome; });
        connect(&download, &DownloadQueue::finished, &download,
                [&run](int exitStatus) { run.exitStatus = exitStatus; });
        download.start({server.baseAddress() + u"/watch?v=abc"_s});
        if (!QTest::qWaitFor([&run] { return run.exitStatus != -1; }, 10000))
            qWarning("The download did not end within 10 s");
        return run;
    }

    // `environment` holds variables to set ("NAME=value") or to remove ("NAME"); `program` may wrap
    // the program, as in {"bash", "-c", "umask 077; exec \"$0\" \"$@\""}.
    Run runVantrel(const QStringList &arguments, const QString &outputFolder,
                   const QStringList &environment = {}, const QByteArray &standardInput = {},
                   const QStringList &program = {})
    {
        return runAsGiven(
            QStringList{u"--output-dir"_s, outputFolder, u"--service"_s, m_service->baseAddress()} +
                arguments,
            environment, standardInput, program);
    }

    // vantrel with `arguments` alone: no service given, unless they or `environment` give one.
    static Run runAsGiven(const QStringList &arguments, const QStringList &environment = {},
                          const QByteArray &standardInput = {}, const QStringList &program = {})
    {
        QProcess process;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {u"VANTREL_SERVICE"_s, u"http_proxy"_s, u"https_proxy"_s, u"all_proxy"_s,
                                    u"no_proxy"_s, u"HTTPS_PROXY"_s, u"ALL_PROXY"_s, u"NO_PROXY"_s})
            variables.remove(name);
        for (const QString &change : environment) {
            if (change.contains(u'='))
                variables.insert(change.section(u'=', 0, 0), change.section(u'=', 1));
            else
                variables.remove(change);
        }
        process.setProcessEnvironment(variables);
        const QStringList command = program + QStringList{qEnvironmentVariable("VANTREL_BINARY")} + arguments;
        process.start(command.constFirst(), command.mid(1));
        process.write(standardInput);
        process.closeWriteChannel();
        if (!process.waitForFinished(30000))
            process.kill();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Downloads "other" with -v through a proxy on `proxyPort`, which stands for every "%1" in
    // `arguments` and `environment`: the video is saved, and no password shows. The run goes to `run`.
    void downloadOtherVerbosely(QStringList arguments, QStringList environment, int proxyPort, Run &run)
    {
        for (QStringList *texts : {&arguments, &environment}) {
            for (QString &text : *texts)
                text.replace(u"%1"_s, QString::number(proxyPort));
        }
        QTemporaryDir output;
        run = runVantrel(arguments + QStringList{u"-v"_s, watch(u"other"_s)}, output.path(), environment);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(contents(run.stdoutLines.value(0)), m_other);
        QVERIFY(!run.stderrText.contains(u"secret"_s));
    }

    // What a command line says, beyond the defaults, in a few words: "verbose", "rate=512000",
    // "addresses=a,b", "http->user:password@host:port" (where an http address is sent; "https->" alike).
    static QStringList describe(const CommandLine &line)
    {
        QStringList words;
        const auto flag = [&words](bool set, const QString &word) {
            if (set)
                words << word;
        };
        flag(line.version, u"version"_s);
        flag(line.help, u"help"_s);
        flag(line.download.quiet, u"quiet"_s);
        flag(line.verbose, u"verbose"_s);
        flag(line.json, u"json"_s);
        flag(line.newline, u"newline"_s);
        flag(!line.progress, u"no-progress"_s);
        flag(line.download.abortOnError, u"abort-on-error"_s);
        flag(!line.archiveFile.isEmpty(), u"archive="_s + line.archiveFile);
        flag(!line.download.outputFolder.isEmpty(), u"folder="_s + line.download.outputFolder);
        flag(line.download.toStandardOutput, u"stdout"_s);
        flag(line.download.forceOverwrites, u"force"_s);
        flag(!line.download.keepPartial, u"no-continue"_s);
        flag(line.download.bytesPerSecond != 0, u"rate="_s + QString::number(line.download.bytesPerSecond));
        flag(line.download.minimumRate != defaultMinimumRate,
             u"min-rate="_s + QString::number(line.download.minimumRate));
        flag(!line.batchFiles.isEmpty(), u"batch="_s + line.batchFiles.join(u','));
        flag(!line.addresses.isEmpty(), u"addresses="_s + line.addresses.join(u','));
        flag(!line.help && !line.version && line.opensWindow(), u"window"_s);
        flag(line.requestHeaders.userAgent != defaultUserAgent(),
             u"agent="_s + QString::fromUtf8(line.requestHeaders.userAgent));
        flag(!line.requestHeaders.added.isEmpty(),
             u"headers="_s + QString::fromUtf8(line.requestHeaders.added.join('|')));
        flag(!line.download.serviceGivenBy.isEmpty(),
             u"service=%1 by %2"_s.arg(line.download.service, line.download.serviceGivenBy));
        for (const QString &scheme : {u"http"_s, u"https"_s}) {
            const QUrl proxy = proxyFor(line.proxy, QUrl(scheme + u"://video.example/v/1"_s));
            if (proxy.isEmpty())
                continue;
            QString where = proxy.scheme() == u"http"_s ? u"%1:%2"_s.arg(proxy.host()).arg(proxy.port())
                                                        : proxyDisplayAddress(proxy);
            if (!proxy.userName().isEmpty())
                where = u"%1:%2@"_s.arg(proxy.userName(), proxy.password()) + where;
            words << scheme + u"->"_s + where;
        }
        return words;
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Each line of stdout read back as a JSON object; an empty object for a line that is none.
    static QList<QJsonObject> jsonLines(const Run &run)
    {
        QList<QJsonObject> objects;
        for (const QString &line : run.stdoutLines)
            objects << QJsonDocument::fromJson(line.toUtf8()).object();
        return objects;
    }

    void writeFile(const QString &path, const QByteArray &contents)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_clip = writeVideo(m_videos.path(), u"clip"_s, 200 * 1024 + 3);
        m_other = writeVideo(m_videos.path(), u"other"_s, 1000);
        writeVideo(m_videos.path(), u"big"_s, 2 * 1024 * 1024);
        m_service = std::make_unique<ServiceProcess>(m_videos.path());
        writeFile(m_files.filePath(u"list"_s),
                  "# saved for later\n\n  http://one/watch?v=1 \t\n#http://no/watch?v=0\nx\n");
    }

    // Every address is tried; the saved paths go to stdout, the failures to stderr, each naming its
    // address as given; a video saved before in the run is not downloaded again.
    void downloadsEachAddressInTurn()
    {
        QTemporaryDir output;
        const QString longAddress = watch(u"x_cut-100__clip"_s) + u"&padding="_s + QString(100, u'p');
        const Run run =
            runVantrel({watch(u"clip"_s), u"ftp://nowhere/watch?v=x"_s, longAddress, watch(u"clip"_s)},
                       output.path() + u"/new/folder"_s);
        QCOMPARE(run.exitCode, 1);
        const QString folder = output.path() + u"/new/folder"_s;
        QCOMPARE(run.stdoutLines, QStringList{folder + u"/clip.flv"_s});
        QCOMPARE(contents(run.stdoutLines[0]), m_clip);
        QVERIFY2(run.stderrText.endsWith(
                     u"vantrel: note: already saved as \"%1\"; --force-overwrites "
                     "downloads it again\n"_s.arg(QDir::toNativeSeparators(folder + u"/clip.flv"_s))),
                 qPrintable(run.stderrText));
        QVERIFY2(
            run.stderrText.contains(
                u"vantrel: ftp://nowhere/watch?v=x: not a watch address (expected http(s)://HOST/watch?v=ID or an id)\n"_s),
            qPrintable(run.stderrText));
        const QString shortened = longAddress.left(49) + u"..."_s + longAddress.right(48);
        QVERIFY2(
            run.stderrText.contains(u"vantrel: "_s + shortened +
                                    u": Could not download the video file: The server closed the connection "
                                    "before the whole video arrived"_s),
            qPrintable(run.stderrText));
        QVERIFY(!run.stderrText.contains(u"Warning"_s));
        // The cut one keeps what arrived for the next run.
        QCOMPARE(
            QDir(folder).entryList(QDir::Files | QDir::Hidden),
            QStringList({u".x_cut-100__clip.flv.part.info"_s, u"clip.flv"_s, u"x_cut-100__clip.flv.part"_s}));
    }

    // A full watch address names its service, as an address names its host for curl and wget, unless
    // --service or VANTREL_SERVICE chose one, which -v tells. Whitespace around an address is no part
    // of it; an id that holds some within is refused before it reaches a file name or the archive.
    void addressNamesItsService_data()
    {
        QTest::addColumn<QStringList>("arguments");   // %s: the service; %h: its HOST:PORT
        QTest::addColumn<QStringList>("environment"); // the same
        QTest::addColumn<bool>("saved");              // clip; else the address fails, exit status 1
        QTest::addColumn<QString>("stderrText");      // part of it; empty: no word of the service
        const QString closed = u"http://127.0.0.1:1/watch?v=clip"_s; // never asked
        const QString wins = u"vantrel: %1: asking %s, the service %2 names, rather than the address's own "
                             "http://127.0.0.1:1\n"_s;
        QTest::newRow("the address's own service")
            << QStringList{u"%s/watch?v=clip"_s} << QStringList() << true << QString();
        QTest::newRow("a bare id, --service as HOST:PORT")
            << QStringList{u"--service"_s, u"%h"_s, u"clip"_s} << QStringList() << true << QString();
        QTest::newRow("--service wins, as -v says")
            << QStringList{u"-v"_s, u"--service"_s, u"%s"_s, closed} << QStringList() << true
            << wins.arg(closed, u"--service"_s);
        QTest::newRow("VANTREL_SERVICE wins, as -v says")
            << QStringList{u"-v"_s, closed} << QStringList{u"VANTREL_SERVICE=%s"_s} << true
            << wins.arg(closed, u"VANTREL_SERVICE"_s);
        QTest::newRow("without -v, silently")
            << QStringList{u"--service=%s"_s, closed} << QStringList() << true << QString();
        QTest::newRow("whitespace around the address")
            << QStringList{u" \t%s/watch?v=clip \r\n"_s} << QStringList() << true << QString();
        QTest::newRow("a line break in the id")
            << QStringList{u"%s/watch?v=clip\nother"_s} << QStringList() << false
            << u"vantrel: %s/watch?v=clip%0Aother: the video id in this address holds a space or a control "
               "character, which no id has\n"_s;
        QTest::newRow("a space in the id") << QStringList{u"%s/watch?v=clip x"_s} << QStringList() << false
                                           << u"vantrel: %s/watch?v=clip x: the video id"_s;
    }

    void addressNamesItsService()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, saved);
        QFETCH(QString, stderrText);
        const QString service = m_service->baseAddress();
        const QString hostAndPort = QUrl(service).authority();
        for (QStringList *texts : {&arguments, &environment}) {
            texts->replaceInStrings(u"%s"_s, service);
            texts->replaceInStrings(u"%h"_s, hostAndPort);
        }
        stderrText.replace(u"%s"_s, service);
        QTemporaryDir output;
        const QString archive = output.filePath(u"archive"_s);
        const Run run = runAsGiven(
            QStringList{u"-P"_s, output.filePath(u"videos"_s), u"--download-archive"_s, archive} + arguments,
            environment);
        QCOMPARE(run.exitCode, saved ? 0 : 1);
        QVERIFY2(stderrText.isEmpty() ? !run.stderrText.contains(u"asking"_s)
                                      : run.stderrText.contains(stderrText),
                 qPrintable(run.stderrText));
        QCOMPARE(contents(archive), saved ? QByteArray("clip\n") : QByteArray());
        QCOMPARE(QDir(output.filePath(u"videos"_s)).entryList(QDir::Files | QDir::Hidden),
                 saved ? QStringList{u"clip.flv"_s} : QStringList());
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

    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrText");
        const QString clip = watch(u"clip"_s);
        QTest::newRow("all saved") << QStringList{clip} << 0 << QString();
        QTest::newRow("no token") << QStringList{watch(u"x_notoken__clip"_s)} << 1
                                  << u"vantrel: %1: Can not get the video file from this URL\n"_s.arg(
                                         watch(u"x_notoken__clip"_s));
        QTest::newRow("unknown video")
            << QStringList{watch(u"missing"_s)} << 1
            << u"vantrel: %1: Can not get the video file from this URL (HTTP 404 Not Found)"_s.arg(
                   watch(u"missing"_s));
        QTest::newRow("verbose") << QStringList{u"-v"_s, clip} << 0
                                 << u"vantrel: GET %1/v/clip -> 303\n"_s.arg(m_service->baseAddress());
        QTest::newRow("verbose, with the headers added")
            << QStringList{u"-v"_s,           u"--user-agent"_s, u"Tester/2"_s,
                           u"--add-header"_s, u"X-Key:  k1 "_s,  clip}
            << 0
            << u"vantrel: GET %1/v/clip -> 303\nvantrel: > User-Agent: Tester/2\nvantrel: > X-Key: k1\n"_s
                   .arg(m_service->baseAddress());
        QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << 2 << u"Unknown option --bogus"_s;
        QTest::newRow("a flag given a value")
            << QStringList{u"--json=1"_s, clip} << 2 << u"vantrel: --json takes no value (see --help)\n"_s;
        QTest::newRow("one name for two videos")
            << QStringList{u"-o"_s, u"x.flv"_s, clip, watch(u"other"_s)} << 2
            << u"vantrel: --output \"x.flv\" gives every video the same name"_s;
        QTest::newRow("bad service") << QStringList{u"--service"_s, u"ftp://x"_s, clip} << 2 << u"ftp://x"_s;
        QTest::newRow("bad time-out") << QStringList{u"--timeout"_s, u"0"_s, clip} << 2 << u"--timeout"_s;
        QTest::newRow("bad tries") << QStringList{u"--tries"_s, u"none"_s, clip} << 2 << u"--tries"_s;
        QTest::newRow("bad rate") << QStringList{u"--limit-rate"_s, u"fast"_s, clip} << 2
                                  << u"vantrel: --limit-rate needs bytes a second"_s;
        QTest::newRow("batch file missing") << QStringList{u"-a"_s, u"/nonexistent/list"_s, clip} << 2
                                            << u"vantrel: Cannot read the batch file \"%1\": "_s.arg(
                                                   QDir::toNativeSeparators(u"/nonexistent/list"_s));
        QTest::newRow("archive cannot be made")
            << QStringList{u"--download-archive"_s, u"/nonexistent/archive"_s, clip} << 2
            << u"vantrel: Cannot open the download archive \"%1\": "_s.arg(
                   QDir::toNativeSeparators(u"/nonexistent/archive"_s));
    }

    void exitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrText);
        QTemporaryDir output;
        const Run run = runVantrel(arguments, output.path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.stderrText.contains(stderrText), qPrintable(run.stderrText));
        if (exitCode == 2)
            QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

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
        QSKIP("runs vantrel from a bash script, which wine cannot start (README, Windows)");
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
        QSKIP("runs vantrel from a bash script, which wine cannot start (README, Windows)");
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
        QSKIP("runs vantrel from a bash script, which wine cannot start (README, Windows)");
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

    // An interrupt while a batch is still being written: the address under way and those read but not
    // reached are told as interrupted.
    void interruptedBatch()
    {
#ifdef Q_OS_WIN
        QSKIP("interrupts vantrel with a POSIX signal, which Windows has not (README, Windows)");
#else
        QTemporaryDir output;
        const QString fifo = output.filePath(u"list"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString videos = output.filePath(u"videos"_s);
        QProcess process;
        process.start(qEnvironmentVariable("VANTREL_BINARY"),
                      {u"--output-dir"_s, videos, u"--service"_s, m_service->baseAddress(), u"--json"_s,
                       u"--no-continue"_s, u"-a"_s, fifo});
        // Without a reader the FIFO takes no writer: the wait for one is bounded.
        int writer = -1;
        QVERIFY(QTest::qWaitFor(
            [&] {
                return (writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK)) >= 0;
            },
            10000));
        const QByteArray lines =
            watch(u"x_throttle-20000__clip"_s).toUtf8() + '\n' + watch(u"other"_s).toUtf8() + '\n';
        QCOMPARE(::write(writer, lines.constData(), size_t(lines.size())), ssize_t(lines.size()));
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(videos).entryList(QDir::Files | QDir::Hidden).isEmpty(), 10000);
        ::kill(pid_t(process.processId()), SIGINT);
        QVERIFY(process.waitForFinished(10000));
        ::close(writer);
        QCOMPARE(process.exitStatus(), QProcess::CrashExit); // by that same signal, once cleaned up
        QCOMPARE(process.exitCode(), SIGINT);
        const QList<QByteArray> out = process.readAllStandardOutput().split('\n');
        QCOMPARE(out.size(), 3); // two lines and what follows the last line end
        QCOMPARE(QJsonDocument::fromJson(out[0]).object().value(u"status"_s).toString(), u"interrupted"_s);
        const QJsonObject notReached = QJsonDocument::fromJson(out[1]).object();
        QCOMPARE(notReached.value(u"address"_s).toString(), watch(u"other"_s));
        QCOMPARE(notReached.value(u"status"_s).toString(), u"interrupted"_s);
#endif
    }

    // While the end of a batch is not known, the progress counts the addresses without a total.
    void batchOfUnknownLength()
    {
#ifdef Q_OS_WIN
        QSKIP("runs vantrel from a bash script, which wine cannot start (README, Windows)");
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
        const Run run = runVantrel({u"-a"_s, list}, output.filePath(u"videos"_s));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.stderrText.split(u'\n').filter(u"vantrel: "_s),
                 QStringList{
                     u"vantrel: %1:2: the line is longer than 64.0 KiB, more than any address"_s.arg(list)});
        // A regular file is known whole before the first download: the progress counts it.
        QVERIFY2(run.stderrText.contains(u"[2/2] other 100% of 1000 B"_s), qPrintable(run.stderrText));
        QCOMPARE(run.stdoutLines.size(), 1);
        QCOMPARE(contents(run.stdoutLines[0]), m_other);
    }

    // Addresses, hops and folders hold "%" followed by digits ("%0D", "%2F", "%1"): every line shows
    // them as they are, never as QString::arg markers.
    void outsideTextIsNoFormat()
    {
        LoopbackServer server;
        server.server().Get(R"(/v/[\s\S]+)", [](const httplib::Request &, httplib::Response &response) {
            response.set_redirect("/player?x=%251%0D%20&video_id=a&t=tok", 303);
        });
        server.server().Get("/player", [](const httplib::Request &, httplib::Response &response) {
            response.set_content("<html></html>", "text/html");
        });
        const QByteArray video = m_other;
        server.server().Get("/get_video", [video](const httplib::Request &, httplib::Response &response) {
            response.set_content(video.toStdString(), "video/x-flv");
        });
        server.start();
        QTemporaryDir output;
        const QString folder = output.filePath(u"videos %1%2%0D"_s);
        const QString address = server.baseAddress() + u"/watch?v=a%0D%2"_s;
        const QString refused = u"ftp://h/watch?v=%1%2%0D"_s;
        const Run run =
            runVantrel({u"--service"_s, server.baseAddress(), u"-q"_s, u"-v"_s, address, refused}, folder);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.stdoutLines.size() == 1, qPrintable(run.stderrText));
        QCOMPARE(QFileInfo(run.stdoutLines[0]).absolutePath(), folder);
        QCOMPARE(contents(run.stdoutLines[0]), m_other);
        const QStringList targets = server.requestTargets();
        QCOMPARE(targets.size(), 3);
        QVERIFY(targets[1].startsWith(u"/player?x=%251%0D%20&"_s));
        QStringList expected;
        for (const auto &[target, status] :
             {std::pair{targets[0], 303}, {targets[1], 200}, {targets[2], 200}})
            expected << u"vantrel: GET "_s + server.baseAddress() + target + u" -> "_s +
                            QString::number(status);
        expected << u"vantrel: "_s + refused +
                        u": not a watch address (expected http(s)://HOST/watch?v=ID or an id)"_s;
        QCOMPARE(run.stderrText.split(u'\n', Qt::SkipEmptyParts), expected);
    }

    // Saved ids are added at once; an id already there is skipped with a note, and is no failure.
    void downloadArchive()
    {
        QTemporaryDir output;
        const QString archive = output.filePath(u"archive.txt"_s);
        writeFile(archive, "clip"); // without a line end: "other" must not run into it
        const Run run = runVantrel(
            {u"--download-archive"_s, archive, watch(u"clip"_s), watch(u"other"_s), watch(u"other"_s)},
            output.filePath(u"videos"_s));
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
        const Run run = runVantrel(
            options + QStringList{u"--download-archive"_s, archive, watch(u"clip"_s), watch(u"missing"_s)},
            output.path());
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
        const Run run = runVantrel(arguments, output.path());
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
        const Run run = runVantrel(options + QStringList{watch(u"x_throttle-70000__clip"_s)}, output.path());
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

    // Every address gets one JSON line, in order, with its status and the HTTP status of its last
    // answer: the one under way at Ctrl-C and those not reached too.
    void jsonStatuses()
    {
#ifdef Q_OS_WIN
        QSKIP("interrupts vantrel with a POSIX signal, which Windows has not (README, Windows)");
#else
        struct Row
        {
            QString address;
            QString status;
            int httpStatus; // 0: null; -1: either, as the interrupt found it
            bool saved;
        };
        const QList<Row> rows{
            {watch(u"clip"_s), u"saved"_s, 200, true},
            {watch(u"other"_s), u"skipped"_s, 0, false},
            {watch(u"missing"_s), u"failed"_s, 404, false},
            {watch(u"x_cut-100__clip"_s), u"failed"_s, 200, false},
            {u"ftp://nowhere/watch?v=x"_s, u"failed"_s, 0, false},
            {watch(u"x_throttle-20000__clip"_s), u"interrupted"_s, -1, false},
            {watch(u"clip"_s), u"interrupted"_s, 0, false},
        };
        const qsizetype beforeInterrupt = 5;
        QTemporaryDir output;
        const QString archive = output.filePath(u"archive.txt"_s);
        writeFile(archive, "other\n");
        QStringList arguments{u"--output-dir"_s,
                              output.filePath(u"videos"_s),
                              u"--service"_s,
                              m_service->baseAddress(),
                              u"--json"_s,
                              u"--tries=1"_s,
                              u"--no-continue"_s, // no part kept of the cut and the interrupted video
                              u"--download-archive"_s,
                              archive};
        for (const Row &row : rows)
            arguments << row.address;
        QProcess process;
        process.start(qEnvironmentVariable("VANTREL_BINARY"), arguments);
        QByteArray out;
        QVERIFY(QTest::qWaitFor(
            [&] {
                out += process.readAllStandardOutput();
                return out.count('\n') >= beforeInterrupt;
            },
            20000));
        ::kill(pid_t(process.processId()), SIGINT);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(process.exitCode(), SIGINT);
        out += process.readAllStandardOutput();
        const QList<QByteArray> lines = out.split('\n').mid(0, out.count('\n'));
        QCOMPARE(lines.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject line = QJsonDocument::fromJson(lines[i]).object();
            const Row &row = rows[i];
            const QString where = u"line %1: "_s.arg(i + 1) + QString::fromUtf8(lines[i]);
            QVERIFY2(line.value(u"address"_s).toString() == row.address, qPrintable(where));
            QVERIFY2(line.value(u"status"_s).toString() == row.status, qPrintable(where));
            if (row.httpStatus >= 0) {
                QVERIFY2(row.httpStatus == 0 ? line.value(u"http_status"_s).isNull()
                                             : line.value(u"http_status"_s).toInt() == row.httpStatus,
                         qPrintable(where));
            }
            QVERIFY2(line.value(u"path"_s).isNull() != row.saved, qPrintable(where));
            QVERIFY2(line.value(u"error"_s).isNull() == (row.status != u"failed"_s), qPrintable(where));
        }
        QCOMPARE(QJsonDocument::fromJson(lines.last()).object().value(u"id"_s).toString(), u"clip"_s);
        QCOMPARE(QDir(output.filePath(u"videos"_s)).entryList(QDir::Files | QDir::Hidden).size(), 1);
#endif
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
        const QString full = u"No space left on device"_s;
        const QString slow = u"x_throttle-4000__other"_s; // a quarter of a second
        QTest::newRow("the path, on a full disk") << QStringList{watch(u"clip"_s), watch(u"other"_s)} << false
                                                  << full << QStringList{u"clip.flv"_s};
        QTest::newRow("--json, on a full disk")
            << QStringList{u"--json"_s, watch(u"clip"_s)} << false << full << QStringList{u"clip.flv"_s};
        QTest::newRow("--help, on a full disk") << QStringList{u"--help"_s} << false << full << QStringList();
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
        process.start(u"bash"_s,
                      QStringList{u"-c"_s, command, qEnvironmentVariable("VANTREL_BINARY"), u"-q"_s, u"-P"_s,
                                  output.path(), u"--service"_s, m_service->baseAddress()} +
                          arguments);
        QVERIFY(process.waitForFinished(30000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(errors, u"vantrel: Cannot write to standard output: %1\n"_s.arg(cause));
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), files);
#endif
    }

    // --abort-on-error tries no address after the first failure, as the downloaders' option does;
    // a skip is no failure.
    void abortOnError_data()
    {
        QTest::addColumn<QStringList>("arguments"); // %1: an archive that lists "other"
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("statuses");
        const QString abort = u"--abort-on-error"_s;
        QTest::newRow("stops at the first failure")
            << QStringList{abort, watch(u"missing"_s), watch(u"clip"_s), watch(u"other"_s)} << 1
            << QStringList{u"failed"_s, u"interrupted"_s, u"interrupted"_s};
        QTest::newRow("what was saved before stays")
            << QStringList{abort, watch(u"clip"_s), u"ftp://x/watch?v=1"_s, watch(u"other"_s)} << 1
            << QStringList{u"saved"_s, u"failed"_s, u"interrupted"_s};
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
        writeFile(archive, "other\n");
        arguments.replaceInStrings(u"%1"_s, archive);
        const Run run = runVantrel(QStringList{u"--json"_s} + arguments, output.filePath(u"videos"_s));
        QCOMPARE(run.exitCode, exitCode);
        QStringList got;
        for (const QJsonObject &line : jsonLines(run))
            got << line.value(u"status"_s).toString();
        QCOMPARE(got, statuses);
        QCOMPARE(run.stderrText.count(u'\n'),
                 statuses.count(u"failed"_s) + statuses.count(u"skipped"_s) + statuses.count(u"saved"_s));
        QCOMPARE(QDir(output.filePath(u"videos"_s)).entryList(QDir::Files | QDir::Hidden).size(),
                 statuses.count(u"saved"_s));
    }

    // A lower bound only, however fast the machine: 2 MiB at 256 KiB/s is 8 s. libcurl keeps to the rate
    // on average over windows of 3 s and may read about 1.5 s worth at once in each, so a 2 s transfer
    // once ended in 0.5 s; this one cannot end before about 4.9 s.
    void limitRate()
    {
        QTemporaryDir output;
        QElapsedTimer clock;
        clock.start();
        const Run run = runVantrel({u"--limit-rate"_s, u"256K"_s, watch(u"big"_s)}, output.path());
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QFileInfo(run.stdoutLines.value(0)).size(), 2 * 1024 * 1024);
        QVERIFY2(elapsed >= 4000, qPrintable(u"%1 ms"_s.arg(elapsed)));
    }

    // The spool is private while it fills; the saved video has the mode of any new file of the user's.
    void fileModeFollowsUmask_data()
    {
        QTest::addColumn<QString>("umask");
        QTest::addColumn<int>("mode");
        QTest::newRow("022") << u"022"_s << 0644;
        QTest::newRow("077") << u"077"_s << 0600;
        QTest::newRow("002") << u"002"_s << 0664;
    }

    void fileModeFollowsUmask()
    {
#ifdef Q_OS_WIN
        QSKIP("runs vantrel from a bash script, which wine cannot start (README, Windows)");
#else
        QFETCH(QString, umask);
        QFETCH(int, mode);
        QTemporaryDir output;
        const Run run = runVantrel({watch(u"other"_s)}, output.path(), {}, {},
                                   {u"bash"_s, u"-c"_s, u"umask %1; exec \"$0\" \"$@\""_s.arg(umask)});
        QCOMPARE(run.exitCode, 0);
        struct stat status = {};
        QCOMPARE(::stat(QFile::encodeName(run.stdoutLines.value(0)).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), mode);
#endif
    }

    // Nothing to download and nowhere to show the window: said before Qt would abort on its own.
    void noDisplay()
    {
#ifdef Q_OS_WIN
        QSKIP("a Windows session always has its desktop to show the window on");
#endif
        QTemporaryDir output;
        const Run run =
            runVantrel({}, output.path(), {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.stderrText,
                 u"vantrel: No display to open the window on; give a watch address to download "
                 "without one (see --help)\n"_s);
    }

    // The proxy sees every request, in absolute form; the verbose lines name it without its password.
    void proxies_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // %1: the proxy's port
        QTest::addColumn<bool>("throughProxy");
        const QStringList none;
        QTest::newRow("http_proxy") << none << QStringList{u"http_proxy=http://127.0.0.1:%1"_s} << true;
        QTest::newRow("no scheme, credentials")
            << none << QStringList{u"http_proxy=me:secret@127.0.0.1:%1"_s} << true;
        QTest::newRow("all_proxy") << none << QStringList{u"ALL_PROXY=http://127.0.0.1:%1"_s} << true;
        // As in curl: the capital form may come from a web server's "Proxy:" request header.
        // Windows does not tell HTTP_PROXY from http_proxy: its variables ignore case.
#ifndef Q_OS_WIN
        QTest::newRow("HTTP_PROXY ignored")
            << none << QStringList{u"HTTP_PROXY=http://127.0.0.1:%1"_s} << false;
#endif
        QTest::newRow("https_proxy only for https")
            << none << QStringList{u"https_proxy=http://127.0.0.1:%1"_s} << false;
        QTest::newRow("no_proxy names the host")
            << none
            << QStringList{u"http_proxy=http://127.0.0.1:%1"_s, u"no_proxy=example.com, 127.0.0.0/8"_s}
            << false;
        QTest::newRow("NO_PROXY names the host")
            << none << QStringList{u"http_proxy=http://127.0.0.1:%1"_s, u"NO_PROXY=127.0.0.1"_s} << false;
        QTest::newRow("--proxy") << QStringList{u"--proxy"_s, u"http://me:secret@127.0.0.1:%1"_s} << none
                                 << true;
        QTest::newRow("--proxy over no_proxy")
            << QStringList{u"--proxy=127.0.0.1:%1"_s} << QStringList{u"no_proxy=*"_s} << true;
    }

    void proxies()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, throughProxy);
        ForwardingProxy proxy;
        Run run;
        downloadOtherVerbosely(arguments, environment, proxy.port(), run);
        if (QTest::currentTestFailed())
            return;
        const QString service = m_service->baseAddress();
        if (!throughProxy) {
            QCOMPARE(proxy.targets(), QStringList());
            QVERIFY2(!run.stderrText.contains(u"proxy"_s), qPrintable(run.stderrText));
            return;
        }
        QCOMPARE(proxy.targets().size(), 3);
        QCOMPARE(proxy.targets()[0], service + u"/v/other"_s);
        QVERIFY(proxy.targets()[2].startsWith(service + u"/get_video?video_id=other&t="_s));
        QVERIFY2(
            run.stderrText.contains(
                u"vantrel: GET %1/v/other -> 303 (through the proxy http://127.0.0.1:%2)\n"_s.arg(service)
                    .arg(proxy.port())),
            qPrintable(run.stderrText));
    }

    // A SOCKS5 proxy carries every request's connection, one each; the verbose lines name it.
    void socksProxies_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // %1: the proxy's port
        QTest::addColumn<QString>("named");           // as the verbose lines name it
        QTest::newRow("--proxy socks5")
            << QStringList{u"--proxy=socks5://127.0.0.1:%1"_s} << QStringList() << u"socks5://127.0.0.1:%1"_s;
        QTest::newRow("all_proxy socks5h")
            << QStringList() << QStringList{u"all_proxy=socks5h://me:secret@127.0.0.1:%1"_s}
            << u"socks5h://127.0.0.1:%1"_s;
    }

    void socksProxies()
    {
#ifdef Q_OS_WIN
        QSKIP("its SOCKS proxy is written on POSIX sockets (README, Windows)");
#else
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QString, named);
        SocksProxy proxy;
        QVERIFY(proxy.port() > 0);
        Run run;
        downloadOtherVerbosely(arguments, environment, proxy.port(), run);
        if (QTest::currentTestFailed())
            return;
        const QString service = QUrl(m_service->baseAddress()).authority();
        QCOMPARE(proxy.targets(), QStringList({service, service, service}));
        QVERIFY2(run.stderrText.contains(u"vantrel: GET %1/v/other -> 303 (through the proxy %2)\n"_s.arg(
                     m_service->baseAddress(), named.arg(proxy.port()))),
                 qPrintable(run.stderrText));
#endif
    }

    // A proxy that cannot be reached fails the download with a line that names it.
    void unreachableProxyIsNamed()
    {
        QTemporaryDir output;
        const Run run = runVantrel({u"--proxy=http://127.0.0.1:9"_s, u"--tries=1"_s, watch(u"other"_s)},
                                   output.path(), {});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.stderrText.contains(u"Proxy not reachable (127.0.0.1:9): Connection refused"_s),
                 qPrintable(run.stderrText));
    }

    // The limits a test or a script sets; a bad value is a usage error, not a silent default.
    void timeoutAndTries_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<qint64>("timeoutMs");
        QTest::addColumn<int>("tries");
        QTest::addColumn<QString>("error"); // part of it; empty when the line is accepted
        const QString accepted;
        QTest::newRow("defaults") << QStringList() << qint64(60'000) << 4 << accepted;
        QTest::newRow("whole seconds")
            << QStringList{u"--timeout"_s, u"5"_s} << qint64(5000) << 4 << accepted;
        QTest::newRow("decimals") << QStringList{u"--timeout=1.5"_s} << qint64(1500) << 4 << accepted;
        QTest::newRow("one millisecond")
            << QStringList{u"--timeout"_s, u"0.001"_s} << qint64(1) << 4 << accepted;
        QTest::newRow("tries") << QStringList{u"--tries"_s, u"1"_s} << qint64(60'000) << 1 << accepted;
        QTest::newRow("tries with =") << QStringList{u"--tries=10"_s} << qint64(60'000) << 10 << accepted;
        QTest::newRow("zero time-out")
            << QStringList{u"--timeout"_s, u"0"_s} << qint64(0) << 0 << u"--timeout"_s;
        QTest::newRow("negative time-out")
            << QStringList{u"--timeout=-1"_s} << qint64(0) << 0 << u"--timeout needs seconds above 0"_s;
        QTest::newRow("time-out too small to count")
            << QStringList{u"--timeout"_s, u"0.0001"_s} << qint64(0) << 0 << u"--timeout"_s;
        QTest::newRow("time-out beyond any wait")
            << QStringList{u"--timeout"_s, u"1e9"_s} << qint64(0) << 0 << u"--timeout"_s;
        QTest::newRow("time-out not a number")
            << QStringList{u"--timeout"_s, u"soon"_s} << qint64(0) << 0 << u"'soon'"_s;
        QTest::newRow("time-out not finite")
            << QStringList{u"--timeout=nan"_s} << qint64(0) << 0 << u"--timeout"_s;
        QTest::newRow("time-out without value")
            << QStringList{u"--timeout"_s} << qint64(0) << 0 << u"--timeout needs a value"_s;
        QTest::newRow("no tries") << QStringList{u"--tries"_s, u"0"_s} << qint64(0) << 0
                                  << u"--tries needs a whole number of 1 or more"_s;
        QTest::newRow("tries not whole") << QStringList{u"--tries=2.5"_s} << qint64(0) << 0 << u"--tries"_s;
        QTest::newRow("tries beyond int")
            << QStringList{u"--tries"_s, u"99999999999"_s} << qint64(0) << 0 << u"--tries"_s;
    }

    void timeoutAndTries()
    {
        QFETCH(QStringList, arguments);
        QFETCH(qint64, timeoutMs);
        QFETCH(int, tries);
        QFETCH(QString, error);
        const CommandLine line = parseCommandLine(QStringList{u"vantrel"_s, u"a"_s} + arguments);
        if (!error.isEmpty()) {
            QVERIFY2(line.error.contains(error), qPrintable(line.error));
            return;
        }
        QCOMPARE(line.error, QString());
        QCOMPARE(line.download.timeout.count(), timeoutMs);
        QCOMPARE(line.download.tries, tries);
        QCOMPARE(line.addresses, QStringList{u"a"_s});
    }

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
        QVERIFY(help.contains(u"which a shell shows as 130, 143 or 129"_s));
        for (const QString &version : {u"--version"_s, u"-V"_s}) {
            process.start(qEnvironmentVariable("VANTREL_BINARY"), {version});
            QVERIFY(process.waitForFinished(10000));
            QCOMPARE(process.exitCode(), 0);
            QVERIFY(process.readAllStandardOutput().startsWith("vantrel "));
        }
    }

    // What the command line means, option by option; see describe() for the notation of `meaning`.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // NAME=value; DISPLAY=:0 unless given otherwise
        QTest::addColumn<QStringList>("meaning");
        QTest::addColumn<QString>("error"); // part of it; empty when the line is accepted
        const QString list = m_files.filePath(u"list"_s);
        const QStringList none;
        const QString accepted;
        const QStringList window{u"window"_s};
        const QStringList oneAddress{u"addresses=a"_s};
        const QStringList justA{u"a"_s};

        QTest::newRow("-V is the version")
            << QStringList{u"-V"_s} << none << QStringList{u"version"_s} << accepted;
        QTest::newRow("-v is verbose") << QStringList{u"-v"_s, u"a"_s} << none
                                       << QStringList{u"verbose"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("--json") << QStringList{u"--json"_s, u"a"_s} << none
                                << QStringList{u"json"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("--newline, --abort-on-error")
            << QStringList{u"--newline"_s, u"--abort-on-error"_s, u"a"_s} << none
            << QStringList{u"newline"_s, u"abort-on-error"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("--no-progress") << QStringList{u"--no-progress"_s, u"a"_s} << none
                                       << QStringList{u"no-progress"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("archive") << QStringList{u"--download-archive=saved.txt"_s, u"a"_s} << none
                                 << QStringList{u"archive=saved.txt"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("compacted short options")
            << QStringList{u"-qv"_s, u"a"_s} << none
            << QStringList{u"quiet"_s, u"verbose"_s, u"addresses=a"_s} << accepted;

        // Rates, as curl and wget take them.
        // The floor a connection must keep up: half of a limit below the default, never above the limit.
        QTest::newRow("rate in bytes")
            << QStringList{u"--limit-rate"_s, u"1000"_s, u"a"_s} << none
            << QStringList{u"rate=1000"_s, u"min-rate=500"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("--min-rate 2K") << QStringList{u"--min-rate"_s, u"2K"_s, u"a"_s} << none
                                       << QStringList{u"min-rate=2048"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("--min-rate 0 with a limit")
            << QStringList{u"--min-rate=0"_s, u"--limit-rate=100"_s, u"a"_s} << none
            << QStringList{u"rate=100"_s, u"min-rate=0"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("--min-rate above --limit-rate")
            << QStringList{u"--min-rate"_s, u"2M"_s, u"--limit-rate"_s, u"1M"_s, u"a"_s} << none << none
            << u"--min-rate cannot be above --limit-rate"_s;
        QTest::newRow("--min-rate fast") << QStringList{u"--min-rate"_s, u"fast"_s, u"a"_s} << none << none
                                         << u"--min-rate needs bytes a second"_s;
        QTest::newRow("rate 500K") << QStringList{u"--limit-rate=500K"_s, u"a"_s} << none
                                   << QStringList{u"rate=512000"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("rate 1.5M") << QStringList{u"--limit-rate"_s, u"1.5M"_s, u"a"_s} << none
                                   << QStringList{u"rate=1572864"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("rate 2g") << QStringList{u"--limit-rate=2g"_s, u"a"_s} << none
                                 << QStringList{u"rate=2147483648"_s, u"addresses=a"_s} << accepted;
        // 0 is no limit, as in curl and wget.
        for (const QString &zero : {u"0"_s, u"0K"_s, u"0.0M"_s})
            QTest::addRow("rate '%s' is no limit", qPrintable(zero))
                << QStringList{u"--limit-rate"_s, zero, u"a"_s} << none << oneAddress << accepted;
        for (const QString &bad : {u"-1K"_s, u"0.4"_s, u"5X"_s, u"M"_s, u"1.5MB"_s, u"nan"_s, u"1e30"_s})
            QTest::addRow("rate '%s'", qPrintable(bad)) << QStringList{u"--limit-rate"_s, bad, u"a"_s} << none
                                                        << none << u"--limit-rate needs bytes a second"_s;
        QTest::newRow("rate without value")
            << QStringList{u"--limit-rate"_s} << none << none << u"--limit-rate needs a value"_s;
        QTest::newRow("batch file without value")
            << QStringList{u"-a"_s} << none << none << u"-a needs a value"_s;

        // Where videos go and under what name. A template is checked as it is read, and -o never takes a
        // watch address for a name; -o - takes exactly one address and leaves no file to choose.
        QTest::newRow("-P and --force-overwrites")
            << QStringList{u"-P"_s, u"d"_s, u"--force-overwrites"_s, u"a"_s} << none
            << QStringList{u"folder=d"_s, u"force"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("-c is accepted and changes nothing")
            << QStringList{u"-c"_s, u"a"_s} << none << oneAddress << accepted;
        QTest::newRow("--no-continue") << QStringList{u"--no-continue"_s, u"a"_s} << none
                                       << QStringList{u"no-continue"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("-o -") << QStringList{u"-o"_s, u"-"_s, u"a"_s} << none
                              << QStringList{u"stdout"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("an id with a leading dash after --")
            << QStringList{u"-o"_s, u"%(id)s"_s, u"--"_s, u"-a"_s} << none << QStringList{u"addresses=-a"_s}
            << accepted;
        QTest::newRow("a template with ..")
            << QStringList{u"-o"_s, u"x/../../y"_s, u"a"_s} << none << oneAddress << accepted;
        QTest::newRow("absolute template")
            << QStringList{u"--output=/tmp/%(id)s"_s, u"a"_s} << none << oneAddress << accepted;
        // A name without a field that tells videos apart is for one video only.
        const QString oneName = u"--output \"x.flv\" gives every video the same name: with several "
                                "addresses or a batch file, put %(id)s, %(date)s or %(timestamp)s in it"_s;
        QTest::newRow("one name, two addresses")
            << QStringList{u"-o"_s, u"x.flv"_s, u"a"_s, u"b"_s} << none << none << oneName;
        QTest::newRow("one name, a batch file")
            << QStringList{u"-o"_s, u"x.flv"_s, u"-a"_s, list} << none << none << oneName;
        QTest::newRow("one name, one address")
            << QStringList{u"-o"_s, u"x.flv"_s, u"a"_s} << none << oneAddress << accepted;
        QTest::newRow("a date for two addresses") << QStringList{u"-o"_s, u"%(date)s.flv"_s, u"a"_s, u"b"_s}
                                                  << none << QStringList{u"addresses=a,b"_s} << accepted;
        QTest::newRow("unknown field") << QStringList{u"-o"_s, u"%(title)s"_s, u"a"_s} << none << none
                                       << u"has an unknown field %(title)s"_s;
        QTest::newRow("-o with its value forgotten")
            << QStringList{u"a"_s, u"-o"_s} << none << none << u"-o needs a value"_s;
        QTest::newRow("--output with an address for its value")
            << QStringList{u"--output"_s, u"http://v.example/watch?v=a"_s, u"b"_s} << none << none
            << u"--output takes a file name template, not the watch address 'http://v.example/watch?v=a'"_s;
        QTest::newRow("-o swallowing the only address")
            << QStringList{u"-o"_s, u"dQw4w9WgXcQ"_s} << none << none
            << u"--output names the files of downloads: give the watch addresses to download too"_s;
        QTest::newRow("-o - with two addresses")
            << QStringList{u"-o"_s, u"-"_s, u"a"_s, u"b"_s} << none << none
            << u"--output - writes one video to standard output: give exactly one watch address, not 2"_s;
        QTest::newRow("-o - with a batch file of two") << QStringList{u"-o"_s, u"-"_s, u"-a"_s, list} << none
                                                       << none << u"exactly one watch address, not 2"_s;
        QTest::newRow("-o - without an address")
            << QStringList{u"-o"_s, u"-"_s} << none << none << u"--output names the files of downloads"_s;
        QTest::newRow("-o - with -P") << QStringList{u"-o-"_s, u"-P"_s, u"d"_s, u"a"_s} << none << none
                                      << u"--output-dir cannot go with it"_s;
        QTest::newRow("-o - with --force-overwrites")
            << QStringList{u"--output=-"_s, u"--force-overwrites"_s, u"a"_s} << none << none
            << u"--force-overwrites cannot go with it"_s;

        // What the requests say of themselves.
        QTest::newRow("--user-agent")
            << QStringList{u"--user-agent"_s, u"Mozilla/5.0 (X11)"_s, u"a"_s} << none
            << QStringList{u"addresses=a"_s, u"agent=Mozilla/5.0 (X11)"_s} << accepted;
        QTest::newRow("--add-header, twice")
            << QStringList{u"--add-header"_s, u"X-A: 1"_s, u"--add-header=x-b:  two words "_s, u"a"_s} << none
            << QStringList{u"addresses=a"_s, u"headers=X-A: 1|x-b: two words"_s} << accepted;
        QTest::newRow("--add-header with an empty value")
            << QStringList{u"--add-header"_s, u"X-E:"_s, u"a"_s} << none
            << QStringList{u"addresses=a"_s, u"headers=X-E;"_s} << accepted;
        for (const QString &bad : {u"a\rb"_s, u"a\nb"_s, QString(u"a\0b"_s)})
            QTest::addRow("--user-agent %s",
                          qPrintable(QString::fromLatin1(bad.toUtf8().toPercentEncoding())))
                << QStringList{u"--user-agent"_s, bad, u"a"_s} << none << none
                << u"--user-agent may hold no line break, NUL or other control character"_s;
        QTest::newRow("--add-header adding a second")
            << QStringList{u"--add-header"_s, u"X-A: 1\r\nHost: evil"_s, u"a"_s} << none << none
            << u"--add-header may hold no line break, NUL or other control character"_s;
        for (const QString &bad : {u"X-A 1"_s, u": v"_s, u"X A: v"_s, u"X-\u00e9: v"_s})
            QTest::addRow("--add-header '%s'", qPrintable(bad))
                << QStringList{u"--add-header"_s, bad, u"a"_s} << none << none
                << u"--add-header needs a header line, as in 'X-Name: value', not '%1'"_s.arg(bad);
        for (const auto &[given, name] :
             {std::pair{u"Range: bytes=0-"_s, u"Range"_s}, std::pair{u"if-range: x"_s, u"If-Range"_s},
              std::pair{u"ACCEPT-ENCODING: gzip"_s, u"Accept-Encoding"_s},
              std::pair{u"Host:evil"_s, u"Host"_s}})
            QTest::addRow("--add-header %s", qPrintable(given))
                << QStringList{u"--add-header"_s, given, u"a"_s} << none << none
                << u"--add-header cannot set %1, which the program sends itself"_s.arg(name);

        // A flag takes no value; what follows -- is an address, whatever it looks like.
        for (const auto &[given, name] :
             {std::pair{u"--json=1"_s, u"--json"_s}, std::pair{u"--quiet="_s, u"--quiet"_s},
              std::pair{u"-q=1"_s, u"-q"_s}, std::pair{u"--no-continue=yes"_s, u"--no-continue"_s}})
            QTest::addRow("%s", qPrintable(given)) << QStringList{given, u"a"_s} << none << none
                                                   << u"%1 takes no value (see --help)"_s.arg(name);
        for (const auto &[given, meant] :
             {std::pair{u"-json"_s, u"--json"_s}, std::pair{u"-quiet"_s, u"--quiet"_s},
              std::pair{u"-limit-rate=1M"_s, u"--limit-rate"_s}})
            QTest::addRow("%s", qPrintable(given))
                << QStringList{given, u"a"_s} << none << none
                << u"Unknown option %1; a long option takes two dashes, as in %2 (see --help)"_s.arg(
                       given.section(u'=', 0, 0), meant);
        QTest::newRow("--json=1 after --") << QStringList{u"--"_s, u"--json=1"_s} << none
                                           << QStringList{u"addresses=--json=1"_s} << accepted;

        // The service: HOST:PORT is http, as for --proxy.
        QTest::newRow("--service HOST:PORT")
            << QStringList{u"--service"_s, u"127.0.0.1:8080"_s, u"a"_s} << none
            << QStringList{u"addresses=a"_s, u"service=http://127.0.0.1:8080 by --service"_s} << accepted;
        QTest::newRow("VANTREL_SERVICE")
            << justA << QStringList{u"VANTREL_SERVICE=h:1"_s}
            << QStringList{u"addresses=a"_s, u"service=http://h:1 by VANTREL_SERVICE"_s} << accepted;

        // Batch files: their addresses first, then the arguments. The run reads them as its downloads go,
        // and tells one that cannot be read (exitStatus(), batchFileUnreadable()).
        QTest::newRow("batch file") << QStringList{u"b"_s, u"-a"_s, list} << none
                                    << QStringList{u"batch="_s + list, u"addresses=b"_s} << accepted;
        QTest::newRow("two batch files") << QStringList{u"--batch-file"_s, list, u"--batch-file="_s + list}
                                         << none << QStringList{u"batch="_s + list + u',' + list} << accepted;
        QTest::newRow("batch file missing")
            << QStringList{u"-a"_s, m_files.filePath(u"none"_s)} << none
            << QStringList{u"batch="_s + m_files.filePath(u"none"_s)} << accepted;

        // The window, and where there is none to show.
        QTest::newRow("window") << none << none << window << accepted;
#ifndef Q_OS_WIN
        QTest::newRow("no display") << none << QStringList{u"DISPLAY="_s} << none
                                    << u"No display to open the window"_s;
#endif
        QTest::newRow("Wayland") << none << QStringList{u"DISPLAY="_s, u"WAYLAND_DISPLAY=wayland-0"_s}
                                 << window << accepted;
        QTest::newRow("platform chosen")
            << none << QStringList{u"DISPLAY="_s, u"QT_QPA_PLATFORM=offscreen"_s} << window << accepted;
        QTest::newRow("no display, but addresses")
            << QStringList{u"a"_s} << QStringList{u"DISPLAY="_s} << oneAddress << accepted;
        QTest::newRow("no display, batch file") << QStringList{u"-a"_s, list} << QStringList{u"DISPLAY="_s}
                                                << QStringList{u"batch="_s + list} << accepted;
        QTest::newRow("no display, help")
            << QStringList{u"-h"_s} << QStringList{u"DISPLAY="_s} << QStringList{u"help"_s} << accepted;

        // Proxies, as curl reads them; "http->" and "https->" say where such an address goes.
        QTest::newRow("http_proxy") << justA << QStringList{u"http_proxy=http://p:3128"_s}
                                    << QStringList{u"addresses=a"_s, u"http->p:3128"_s} << accepted;
        QTest::newRow("port 1080 when none, credentials decoded")
            << justA << QStringList{u"http_proxy=u%40x:p%3Aw@p"_s}
            << QStringList{u"addresses=a"_s, u"http->u@x:p:w@p:1080"_s} << accepted;
        // Windows does not tell HTTP_PROXY from http_proxy: its variables ignore case.
#ifndef Q_OS_WIN
        QTest::newRow("HTTP_PROXY never")
            << justA << QStringList{u"HTTP_PROXY=http://p:1"_s} << oneAddress << accepted;
#endif
        QTest::newRow("HTTPS_PROXY") << justA << QStringList{u"HTTPS_PROXY=p:2"_s}
                                     << QStringList{u"addresses=a"_s, u"https->p:2"_s} << accepted;
        // Windows does not tell HTTP_PROXY from http_proxy: its variables ignore case.
#ifndef Q_OS_WIN
        QTest::newRow("lower case first")
            << justA << QStringList{u"https_proxy=lower:1"_s, u"HTTPS_PROXY=upper:2"_s}
            << QStringList{u"addresses=a"_s, u"https->lower:1"_s} << accepted;
#endif
        QTest::newRow("all_proxy where the scheme has none")
            << justA << QStringList{u"all_proxy=socks5h://s:9"_s, u"http_proxy=p:1"_s}
            << QStringList{u"addresses=a"_s, u"http->p:1"_s, u"https->socks5h://s:9"_s} << accepted;
        QTest::newRow("empty counts as unset")
            << justA << QStringList{u"https_proxy="_s, u"HTTPS_PROXY=p:2"_s}
            << QStringList{u"addresses=a"_s, u"https->p:2"_s} << accepted;
        QTest::newRow("no_proxy") << justA << QStringList{u"http_proxy=p:1"_s, u"no_proxy=.example"_s}
                                  << oneAddress << accepted;
        QTest::newRow("--proxy over all")
            << QStringList{u"--proxy"_s, u"socks5://s:5"_s, u"a"_s}
            << QStringList{u"http_proxy=p:1"_s, u"no_proxy=*"_s}
            << QStringList{u"addresses=a"_s, u"http->socks5://s:5"_s, u"https->socks5://s:5"_s} << accepted;
        QTest::newRow("https proxy, port 443 when none")
            << justA << QStringList{u"https_proxy=https://p"_s}
            << QStringList{u"addresses=a"_s, u"https->https://p:443"_s} << accepted;
        QTest::newRow("unsupported proxy scheme") << justA << QStringList{u"https_proxy=ftp://p:1"_s} << none
                                                  << u"https_proxy: Unsupported proxy scheme 'ftp'"_s;
        QTest::newRow("--proxy not an address")
            << QStringList{u"--proxy"_s, u"http://us:secret@[bad"_s, u"a"_s} << none << none
            << u"--proxy: Not a proxy address"_s;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QStringList, meaning);
        QFETCH(QString, error);
        QProcessEnvironment variables;
        variables.insert(u"DISPLAY"_s, u":0"_s);
        for (const QString &variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        const CommandLine line = parseCommandLine(QStringList{u"vantrel"_s} + arguments, variables);
        if (!error.isEmpty()) {
            QVERIFY2(line.error.contains(error), qPrintable(line.error));
            QVERIFY(!line.error.contains(u"secret"_s));
            return;
        }
        QCOMPARE(line.error, QString());
        QCOMPARE(describe(line), meaning);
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

    // no_proxy, matched as curl matches it.
    void bypassesProxy_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("noProxy");
        QTest::addColumn<bool>("bypassed");
        QTest::newRow("empty list") << u"example.com"_s << QString() << false;
        QTest::newRow("* alone") << u"example.com"_s << u" * "_s << true;
        QTest::newRow("* among others is no wildcard") << u"example.com"_s << u"other.org,*"_s << false;
        QTest::newRow("the name") << u"example.com"_s << u"EXAMPLE.com"_s << true;
        QTest::newRow("a name in the domain") << u"www.example.com"_s << u"example.com"_s << true;
        QTest::newRow("a name that only ends alike") << u"badexample.com"_s << u"example.com"_s << false;
        QTest::newRow("leading dot") << u"example.com"_s << u".example.com"_s << true;
        QTest::newRow("trailing dots") << u"www.example.com."_s << u"example.com."_s << true;
        QTest::newRow("a parent is not covered") << u"example.com"_s << u"www.example.com"_s << false;
        QTest::newRow("commas and spaces") << u"b.org"_s << u"a.org, \tb.org"_s << true;
        QTest::newRow("loopback not exempt") << u"127.0.0.1"_s << u"localhost"_s << false;
        QTest::newRow("the address") << u"127.0.0.1"_s << u"127.0.0.1"_s << true;
        QTest::newRow("another address") << u"127.0.0.1"_s << u"127.0.0.2"_s << false;
        QTest::newRow("in the network") << u"127.0.0.1"_s << u"127.0.0.0/8"_s << true;
        QTest::newRow("outside the network") << u"127.0.0.1"_s << u"10.0.0.0/8"_s << false;
        QTest::newRow("IPv6") << u"::1"_s << u"[::1]"_s << true;
        QTest::newRow("IPv6 network") << u"fe80::1"_s << u"fe80::/10"_s << true;
        QTest::newRow("an address is no name") << u"10.1.2.3"_s << u"2.3"_s << false;
    }

    void bypassesProxy()
    {
        QFETCH(QString, host);
        QFETCH(QString, noProxy);
        QFETCH(bool, bypassed);
        QCOMPARE(::bypassesProxy(host, noProxy), bypassed);
    }

    // Ctrl-C, SIGTERM or SIGHUP in the middle of a transfer with --no-continue: neither spool nor
    // partial file left, and then a death by that same signal, so that the caller (a shell, make, a
    // supervisor) sees what ended the program: the shell's 130, 143 or 129.
    void interruptLeavesNothing_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
#ifndef Q_OS_WIN
        QTest::newRow("SIGHUP") << int(SIGHUP);
#endif
    }

    void interruptLeavesNothing()
    {
#ifdef Q_OS_WIN
        QSKIP("interrupts vantrel with a POSIX signal, which Windows has not (README, Windows)");
#else
        QFETCH(int, signalNumber);
        QTemporaryDir output;
        QProcess process;
        process.start(qEnvironmentVariable("VANTREL_BINARY"),
                      {u"--output-dir"_s, output.path(), u"--service"_s, m_service->baseAddress(),
                       u"--no-continue"_s, watch(u"x_throttle-20000__clip"_s)});
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(output.path()).entryList(QDir::Files | QDir::Hidden).isEmpty(), 10000);
        ::kill(pid_t(process.processId()), signalNumber);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(process.exitCode(), signalNumber); // the signal, where the process ended by one
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
#endif
    }

    // Passing failures start again from the token; a 4xx answer is not tried again.
    void passingFailuresAreRetried_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("videoRequests");
        QTest::newRow("503 tried four times") << 503 << 4;
        QTest::newRow("404 tried once") << 404 << 1;
    }

    void passingFailuresAreRetried()
    {
        QFETCH(int, status);
        QFETCH(int, videoRequests);
        LoopbackServer server;
        server.serveToken("abc", "tok");
        server.server().Get("/get_video", [status](const httplib::Request &, httplib::Response &response) {
            response.status = status;
        });
        server.start();
        QTemporaryDir output;
        QCOMPARE(downloadInProcess(server, output.path()).exitStatus, 1);
        QCOMPARE(server.requestTargets().filter(u"/get_video"_s).size(), videoRequests);
        QCOMPARE(server.requestTargets().filter(u"/v/abc"_s).size(), videoRequests);
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A 503 with Retry-After: the next try waits as asked, not the (here tiny) doubling pause. A lower
    // bound only, read from the server's own clock.
    void retryAfterIsHonoured_data()
    {
        QTest::addColumn<QString>("failingStep");
        QTest::newRow("token page") << u"/v/abc"_s;
        QTest::newRow("video") << u"/get_video"_s;
    }

    void retryAfterIsHonoured()
    {
        QFETCH(QString, failingStep);
        LoopbackServer server;
        std::mutex mutex;
        QList<qint64> failingRequestsMs;
        QElapsedTimer serverClock;
        serverClock.start();
        const auto answer = [&](httplib::Response &response, const std::function<void()> &normally) {
            std::lock_guard lock(mutex);
            failingRequestsMs << serverClock.elapsed();
            if (failingRequestsMs.size() == 1) {
                response.status = 503;
                response.set_header("Retry-After", "1");
            } else {
                normally();
            }
        };
        const bool tokenFails = failingStep == u"/v/abc"_s;
        server.server().Get("/v/abc", [&](const httplib::Request &, httplib::Response &response) {
            const auto redirect = [&response] { response.set_redirect("/player?video_id=abc&t=tok", 303); };
            if (tokenFails)
                answer(response, redirect);
            else
                redirect();
        });
        server.server().Get("/player", [](const httplib::Request &, httplib::Response &response) {
            response.set_content("<html></html>", "text/html");
        });
        server.server().Get("/get_video", [&](const httplib::Request &, httplib::Response &response) {
            const auto send = [&response] { response.set_content("video", "video/x-flv"); };
            if (tokenFails)
                send();
            else
                answer(response, send);
        });
        server.start();
        QTemporaryDir output;
        QCOMPARE(downloadInProcess(server, output.path()).exitStatus, 0);
        std::lock_guard lock(mutex);
        QCOMPARE(failingRequestsMs.size(), 2);
        QVERIFY2(failingRequestsMs[1] - failingRequestsMs[0] >= 900,
                 qPrintable(u"%1 ms"_s.arg(failingRequestsMs[1] - failingRequestsMs[0])));
    }

    // Without a window an empty answer is no video: a failure, tried once, that leaves nothing behind.
    void emptyAnswerFails_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("200, 0 bytes") << 200;
        QTest::newRow("204") << 204;
    }

    void emptyAnswerFails()
    {
        QFETCH(int, status);
        LoopbackServer server;
        server.serveToken("abc", "tok");
        server.server().Get("/get_video", [status](const httplib::Request &, httplib::Response &response) {
            response.status = status;
            if (status == 200)
                response.set_content("", "video/x-flv");
        });
        server.start();
        QTemporaryDir output;
        const InProcessRun run = downloadInProcess(server, output.path());
        QCOMPARE(run.exitStatus, 1);
        QCOMPARE(run.outcomes.size(), 1);
        QCOMPARE(run.outcomes[0].error,
                 u"Could not download the video file: The service sent an empty answer"_s);
        QCOMPARE(server.requestTargets().filter(u"/get_video"_s).size(), 1);
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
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

    // Every request says what it is (User-Agent); the user's lines go to the service's host alone,
    // never to the host a redirection leads to, where a key or a cookie would leak.
    void requestHeaders_data()
    {
        QTest::addColumn<QByteArray>("userAgent"); // empty: the default
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("seen"); // by the service, then by the host the video is on
        const QString standard = u"Vantrel/" VANTREL_VERSION ""_s;
        QTest::newRow("by default") << QByteArray() << QStringList()
                                    << QStringList{u"/v/abc "_s + standard, u"/player "_s + standard,
                                                   u"/get_video "_s + standard, u"/abc.flv "_s + standard};
        QTest::newRow("--user-agent, --add-header")
            << QByteArray("Tester/1 (x)") << QStringList{u"X-Key: k1"_s, u"Cookie: c=2"_s}
            << QStringList{u"/v/abc Tester/1 (x) k1 c=2"_s, u"/player Tester/1 (x) k1 c=2"_s,
                           u"/get_video Tester/1 (x) k1 c=2"_s, u"/abc.flv Tester/1 (x)"_s};
    }

    void requestHeaders()
    {
        QFETCH(QByteArray, userAgent);
        QFETCH(QStringList, added);
        QFETCH(QStringList, seen);
        std::mutex mutex;
        QStringList requests;
        const auto record = [&mutex, &requests](const httplib::Request &request, httplib::Response &) {
            QString line = QString::fromStdString(request.path) + u' ' +
                           QString::fromStdString(request.get_header_value("User-Agent"));
            for (const char *name : {"X-Key", "Cookie"}) {
                if (request.has_header(name))
                    line += u' ' + QString::fromStdString(request.get_header_value(name));
            }
            const std::lock_guard lock(mutex);
            requests << line;
            return httplib::Server::HandlerResponse::Unhandled;
        };
        LoopbackServer videoHost;
        videoHost.setPreRoutingHandler(record);
        videoHost.server().Get("/abc.flv", [](const httplib::Request &, httplib::Response &response) {
            response.set_content(std::string(5000, 'v'), "video/x-flv");
        });
        videoHost.start();
        LoopbackServer service;
        service.setPreRoutingHandler(record);
        service.serveToken("abc", "tok");
        const std::string video = (videoHost.baseAddress() + u"/abc.flv"_s).toStdString();
        service.server().Get("/get_video", [video](const httplib::Request &, httplib::Response &response) {
            response.set_redirect(video, 302);
        });
        service.start();
        RequestHeaders headers;
        if (!userAgent.isEmpty())
            headers.userAgent = userAgent;
        for (const QString &line : added) {
            QString error;
            const std::optional<QByteArray> header = readAddedHeader(line, &error);
            QVERIFY2(header, qPrintable(error));
            headers.added << *header;
        }
        QTemporaryDir output;
        QCOMPARE(downloadInProcess(service, output.path(), headers).exitStatus, 0);
        const std::lock_guard lock(mutex);
        QCOMPARE(requests, seen);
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
};

QTEST_GUILESS_MAIN(TestHeadless)
#include "tst_headless.moc"
