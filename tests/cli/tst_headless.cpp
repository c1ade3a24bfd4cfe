// Downloads from a terminal or a script: the command-line contract of `vantrel ADDRESS...`.
#include "commandline.h"
#include "headlessdownload.h"
#include "loopbackserver.h"
#include "progressline.h"
#include "serviceprocess.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

class TestHeadless : public QObject
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QByteArray m_clip;
    std::unique_ptr<ServiceProcess> m_service;

    struct Run
    {
        int exitCode = -1;
        QStringList stdoutLines;
        QString stderrText;
    };

    QString watch(const QString &id) const { return m_service->baseAddress() + u"/watch?v="_s + id; }

    Run runVantrel(const QStringList &arguments, const QString &outputFolder)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"VANTREL_SERVICE"_s);
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("VANTREL_BINARY"),
                      QStringList{u"--output"_s, outputFolder, u"--service"_s, m_service->baseAddress()} + arguments);
        if (!process.waitForFinished(30000))
            process.kill();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
                QString::fromUtf8(process.readAllStandardError())};
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_clip = writeVideo(m_videos.path(), u"clip"_s, 200 * 1024 + 3);
        m_service = std::make_unique<ServiceProcess>(m_videos.path());
    }

    // Every address is tried; the saved paths go to stdout, the failures to stderr.
    void downloadsEachAddressInTurn()
    {
        QTemporaryDir output;
        const Run run = runVantrel({watch(u"clip"_s), u"ftp://nowhere/watch?v=x"_s, watch(u"x_cut-100__clip"_s),
                                    watch(u"clip"_s)},
                                   output.path() + u"/new/folder"_s);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.stdoutLines.size(), 2);
        QVERIFY(run.stdoutLines[0] != run.stdoutLines[1]);
        for (const QString &path : run.stdoutLines) {
            QVERIFY2(QFileInfo(path).fileName().contains(QRegularExpression(u"^\\d+_\\d+_\\d+_\\d+_\\d+(-\\d+)?\\.flv$"_s)),
                     qPrintable(path));
            QCOMPARE(contents(path), m_clip);
        }
        QVERIFY(run.stderrText.contains(u"Warning: URL must be based on HTTP Socket\n"_s));
        QVERIFY(run.stderrText.contains(u"Warning: Could not download the video file: The server closed the connection "
                                        "before the whole video arrived"_s));
        QCOMPARE(QDir(output.path() + u"/new/folder"_s).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrText");
        QTest::newRow("all saved") << QStringList{u"clip"_s} << 0 << QString();
        QTest::newRow("no token") << QStringList{u"x_notoken__clip"_s} << 1
                                  << u"Warning: Can not get the video file from this URL\n"_s;
        QTest::newRow("unknown video") << QStringList{u"missing"_s} << 1
                                         << u"Warning: Can not get the video file from this URL (HTTP 404 Not Found)"_s;
        QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << 2 << u"unknown option --bogus"_s;
        QTest::newRow("bad service") << QStringList{u"--service"_s, u"ftp://x"_s, u"clip"_s} << 2 << u"ftp://x"_s;
        QTest::newRow("bad time-out")
            << QStringList{u"--timeout"_s, u"0"_s, u"clip"_s} << 2 << u"--timeout"_s;
        QTest::newRow("bad tries") << QStringList{u"--tries"_s, u"none"_s, u"clip"_s} << 2 << u"--tries"_s;
    }

    void exitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrText);
        QTemporaryDir output;
        QStringList withAddresses;
        for (const QString &argument : arguments)
            withAddresses << (argument.startsWith(u'-') || argument.contains(u':') ? argument : watch(argument));
        const Run run = runVantrel(withAddresses, output.path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.stderrText.contains(stderrText), qPrintable(run.stderrText));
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
        QCOMPARE(line.timeout.count(), timeoutMs);
        QCOMPARE(line.tries, tries);
        QCOMPARE(line.addresses, QStringList{u"a"_s});
    }

    void helpAndVersion()
    {
        QProcess process;
        process.start(qEnvironmentVariable("VANTREL_BINARY"), {u"--help"_s});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        const QString help = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY(help.contains(u"--output DIR"_s));
        QVERIFY(help.contains(u"tried again"_s));
        QVERIFY(help.contains(u"--timeout SECONDS"_s));
        QVERIFY(help.contains(u"--tries N"_s));
        process.start(qEnvironmentVariable("VANTREL_BINARY"), {u"--version"_s});
        QVERIFY(process.waitForFinished(10000));
        QVERIFY(process.readAllStandardOutput().startsWith("vantrel "));
    }

    // Ctrl-C in the middle of a transfer: exit status 130, neither spool nor partial file left.
    void interruptLeavesNothing()
    {
        QTemporaryDir output;
        QProcess process;
        process.start(qEnvironmentVariable("VANTREL_BINARY"),
                      {u"--output"_s, output.path(), u"--service"_s, m_service->baseAddress(),
                       watch(u"x_throttle-20000__clip"_s)});
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(output.path()).entryList(QDir::Files | QDir::Hidden).isEmpty(), 10000);
        ::kill(pid_t(process.processId()), SIGINT);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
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
        QNetworkAccessManager network;
        HeadlessDownload download(network, {.service = server.baseAddress(),
                                   .outputFolder = output.path(),
                                   .folderChosenByUser = true,
                                   .quiet = true,
                                   .firstRetryPause = std::chrono::milliseconds(10)});
        QSignalSpy finished(&download, &HeadlessDownload::finished);
        download.start({server.baseAddress() + u"/watch?v=abc"_s});
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished[0][0].toInt(), 1);
        QCOMPARE(server.requestTargets().filter(u"/get_video"_s).size(), videoRequests);
        QCOMPARE(server.requestTargets().filter(u"/v/abc"_s).size(), videoRequests);
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void progressText_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("speed");
        QTest::addColumn<QString>("text");
        QTest::newRow("known size") << qint64(75'800'000) << qint64(189'054'566) << 36'805'017.6
                                    << u"40.1% of 180.3 MiB at 35.1 MiB/s, 4 s left"_s;
        QTest::newRow("done") << qint64(1024) << qint64(1024) << 2048.0 << u"100.0% of 1.0 KiB at 2.0 KiB/s"_s;
        QTest::newRow("unknown size") << qint64(5 * 1024 * 1024) << qint64(-1) << 1536.0
                                      << u"5.0 MiB at 1.5 KiB/s"_s;
        QTest::newRow("bytes") << qint64(10) << qint64(-1) << 0.0 << u"10 B at 0 B/s"_s;
    }

    void progressText()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(double, speed);
        QFETCH(QString, text);
        QCOMPARE(::progressText(received, total, speed), text);
    }
};

QTEST_GUILESS_MAIN(TestHeadless)
#include "tst_headless.moc"
