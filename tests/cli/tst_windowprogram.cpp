// `vantrel` without a watch address hands its command line on to the window program vantrel-gui,
// which reads the same options and refuses what only `vantrel` does.
#include "commandline/commandline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the window program: writes its own path and its arguments, one a line, into
// "arguments" beside itself, and ends with a status of its own, which `vantrel` must not replace.
constexpr char recordingProgram[] = "#!/bin/sh\n"
                                    "printf '%s\\n' \"$0\" \"$@\" >\"${0%/*}/arguments\"\n"
                                    "exit 7\n";

constexpr auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

const QString notInstalled =
    u"vantrel: The window program vantrel-gui is not installed (neither beside vantrel "
    "nor on the PATH); give a watch address to download without a window (see "
    "--help)\n"_s;
const QString noDisplay = u"vantrel: No display to open the window on; give a watch address to download "
                          "without one (see --help)\n"_s;

} // namespace

class TestWindowProgram : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode = -1;
        QString stderrText;
    };

    // A copy of vantrel in `folder`, so that what lies beside it is the test's choice.
    static QString placeVantrel(const QString &folder)
    {
        const QString copy = folder + u"/vantrel"_s;
        if (!QFile::copy(qEnvironmentVariable("VANTREL_BINARY"), copy) ||
            !QFile::setPermissions(copy, executable))
            return {};
        return copy;
    }

    static bool placeWindowProgram(const QString &folder)
    {
        QFile file(folder + u"/vantrel-gui"_s);
        return file.open(QIODevice::WriteOnly) && file.write(recordingProgram) > 0 &&
               file.setPermissions(executable);
    }

    // The window program's path and arguments as it recorded them in `folder`; empty when it did not run.
    static QStringList recorded(const QString &folder)
    {
        QFile file(folder + u"/arguments"_s);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    static Run run(const QString &program, const QStringList &arguments, const QString &path, bool display)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name :
             {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"VANTREL_SERVICE"_s})
            environment.remove(name);
        if (display)
            environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"PATH"_s, path);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(30000))
            process.kill();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }

    // A session of its own for the windows of one test: offscreen, with its own runtime folder, where
    // the open window's socket lies, and no session bus.
    static QProcessEnvironment sessionEnvironment(const QString &runtimeFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name :
             {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"VANTREL_SERVICE"_s, u"DBUS_SESSION_BUS_ADDRESS"_s})
            environment.remove(name);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeFolder);
        return environment;
    }

    static Run runIn(const QProcessEnvironment &environment, const QString &program,
                     const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(30000))
            process.kill();
        process.waitForFinished(5000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }

    static void stop(QProcess &process)
    {
        process.kill();
        process.waitForFinished(5000);
    }

private Q_SLOTS:
    // While a window is open, a later start, of vantrel-gui or of vantrel without an address, hands
    // its address over and ends with 0, saying so when its options differ; --new-window opens a
    // window of its own. The socket of a window that was killed is taken over by the next window.
    void joinsTheOpenWindow()
    {
        const QString program = qEnvironmentVariable("VANTREL_GUI_BINARY");
        QTemporaryDir runtime;
        const QProcessEnvironment session = sessionEnvironment(runtime.path());
        const QString service = u"--service=http://127.0.0.1:9"_s;
        const QString socket = runtime.filePath(u"vantrel-gui"_s);
        QProcess open;
        open.setProcessEnvironment(session);
        open.start(program, {service});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);

        const Run withAddress =
            runIn(session, program, {service, u"http://127.0.0.1:9/watch?v=vantrelDemo"_s});
        QCOMPARE(withAddress.stderrText, QString());
        QCOMPARE(withAddress.exitCode, 0);
        const Run otherService = runIn(session, program, {u"--service=http://127.0.0.1:8"_s});
        QCOMPARE(otherService.stderrText,
                 u"vantrel-gui: note: The open window keeps the options it was started "
                 "with; close it to start with these\n"_s);
        QCOMPARE(otherService.exitCode, 0);
        const Run fromVantrel = runIn(session, qEnvironmentVariable("VANTREL_BINARY"), {service});
        QCOMPARE(fromVantrel.stderrText, QString());
        QCOMPARE(fromVantrel.exitCode, 0);
        QCOMPARE(open.state(), QProcess::Running);

        QProcess ownWindow;
        ownWindow.setProcessEnvironment(session);
        ownWindow.start(program, {u"--new-window"_s, service});
        QVERIFY(ownWindow.waitForStarted());
        QVERIFY2(!ownWindow.waitForFinished(3000),
                 qPrintable(QString::fromUtf8(ownWindow.readAllStandardError())));
        stop(ownWindow);

        stop(open); // as a crash ends it: the socket stays
        QVERIFY(QFileInfo::exists(socket));
        QProcess next;
        next.setProcessEnvironment(session);
        next.start(program, {service});
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QLocalSocket probe;
                probe.connectToServer(socket);
                return probe.waitForConnected(1000);
            }(),
            20000);
        const Run toNext = runIn(session, program, {service});
        QCOMPARE(toNext.stderrText, QString());
        QCOMPARE(toNext.exitCode, 0);
        QCOMPARE(next.state(), QProcess::Running);
        stop(next);
    }

    // Every option reaches the window program as it was given, in its order and spelling.
    void handsTheLineOn_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("service and proxy") << QStringList{u"--service"_s, u"http://127.0.0.1:9"_s,
                                                          u"--proxy"_s, u"socks5h://proxy.example:1080"_s};
        QTest::newRow("spellings kept") << QStringList{u"--service=http://video.example"_s, u"-qv"_s,
                                                       u"--timeout=1.5"_s, u"--output-dir"_s, u"two words"_s};
        QTest::newRow("not ASCII") << QStringList{u"-P"_s, u"Vidéos/ビデオ"_s};
        QTest::newRow("service as HOST:PORT") << QStringList{u"--service"_s, u"127.0.0.1:9"_s};
    }

    void handsTheLineOn()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        const QString vantrel = placeVantrel(folder.path());
        QVERIFY(!vantrel.isEmpty());
        QVERIFY(placeWindowProgram(folder.path()));
        const Run result = run(vantrel, arguments, QString(), true);
        QCOMPARE(result.stderrText, QString());
        QCOMPARE(result.exitCode, 7);
        QCOMPARE(recorded(folder.path()), QStringList{folder.path() + u"/vantrel-gui"_s} + arguments);
    }

    // The one beside vantrel first, so that a build tree or an installation keeps its own pair;
    // else the one on the PATH.
    void findsTheWindowProgram_data()
    {
        QTest::addColumn<bool>("besideToo");
        QTest::newRow("beside vantrel and on the PATH") << true;
        QTest::newRow("only on the PATH") << false;
    }

    void findsTheWindowProgram()
    {
        QFETCH(bool, besideToo);
        QTemporaryDir folder;
        QTemporaryDir onPath;
        const QString vantrel = placeVantrel(folder.path());
        QVERIFY(!vantrel.isEmpty());
        QVERIFY(placeWindowProgram(onPath.path()));
        if (besideToo)
            QVERIFY(placeWindowProgram(folder.path()));
        const Run result = run(vantrel, {u"--service"_s, u"http://127.0.0.1:9"_s}, onPath.path(), true);
        QCOMPARE(result.exitCode, 7);
        const QString ran = besideToo ? folder.path() : onPath.path();
        const QString idle = besideToo ? onPath.path() : folder.path();
        QCOMPARE(recorded(ran).value(0), ran + u"/vantrel-gui"_s);
        QCOMPARE(recorded(idle), QStringList());
    }

    // Where the window cannot open, vantrel says why and starts nothing.
    void refusesPlainly_data()
    {
        QTest::addColumn<bool>("windowProgram");
        QTest::addColumn<bool>("display");
        QTest::addColumn<QString>("message");
        QTest::newRow("no window program") << false << true << notInstalled;
        QTest::newRow("no display") << true << false << noDisplay;
    }

    void refusesPlainly()
    {
        QFETCH(bool, windowProgram);
        QFETCH(bool, display);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString vantrel = placeVantrel(folder.path());
        QVERIFY(!vantrel.isEmpty());
        if (windowProgram)
            QVERIFY(placeWindowProgram(folder.path()));
        const Run result = run(vantrel, {}, QString(), display);
        QCOMPARE(result.stderrText, message);
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(recorded(folder.path()), QStringList());
    }

    // The window program's reading of the line: the service and proxy it uses, one watch address for
    // its box, vantrel's other options accepted, more addresses and a missing display refused.
    void windowCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("error"); // part of it; empty when the line is accepted
        const QString fallback = u"http://www.youtube.com"_s;
        QTest::newRow("nothing") << QStringList() << true << fallback << QString();
        QTest::newRow("service") << QStringList{u"--service=http://127.0.0.1:8765"_s} << true
                                 << u"http://127.0.0.1:8765"_s << QString();
        QTest::newRow("service as HOST:PORT, read as http")
            << QStringList{u"--service"_s, u" 127.0.0.1:8765 "_s} << true << u"http://127.0.0.1:8765"_s
            << QString();
        QTest::newRow("vantrel's other options")
            << QStringList{u"-qc"_s,          u"--output-dir"_s, u"out"_s,
                           u"--tries=2"_s,    u"--json"_s,       u"--user-agent=x"_s,
                           u"--add-header"_s, u"X-A: b"_s,       u"--limit-rate=0"_s}
            << true << fallback << QString();
        QTest::newRow("a watch address, a window of its own")
            << QStringList{u"--new-window"_s, u"http://www.youtube.com/watch?v=a"_s} << true << fallback
            << QString();
        QTest::newRow("two watch addresses")
            << QStringList{u"http://www.youtube.com/watch?v=a"_s, u"http://www.youtube.com/watch?v=b"_s}
            << true << QString()
            << u"The window takes one watch address; vantrel downloads several without one"_s;
        QTest::newRow("no display") << QStringList() << false << QString()
                                    << u"No display to open the window on; vantrel downloads without one"_s;
        QTest::newRow("help without a display")
            << QStringList{u"--help"_s} << false << QString() << QString();
        QTest::newRow("bad service") << QStringList{u"--service=ftp://x"_s} << true << QString()
                                     << u"only http and https are accepted"_s;
        QTest::newRow("bad proxy") << QStringList{u"--proxy=ftp://p:1"_s} << true << QString()
                                   << u"--proxy: Unsupported proxy scheme 'ftp'"_s;
        // The window trusts the authorities vantrel would.
        QTest::newRow("missing CA bundle") << QStringList{u"--cacert=/nonexistent/ca.pem"_s} << true
                                           << QString() << u"--cacert: Cannot read the file"_s;
    }

    void windowCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(QString, service);
        QFETCH(QString, error);
        QProcessEnvironment environment;
        if (display)
            environment.insert(u"DISPLAY"_s, u":0"_s);
        const CommandLine line =
            parseWindowCommandLine(QStringList{u"vantrel-gui"_s} + arguments, environment);
        if (!error.isEmpty()) {
            QVERIFY2(line.error.contains(error), qPrintable(line.error));
            return;
        }
        QCOMPARE(line.error, QString());
        if (!line.help)
            QCOMPARE(line.download.service, service);
        QCOMPARE(line.newWindow, arguments.contains(u"--new-window"_s));
        QCOMPARE(line.addresses, arguments.filter(u"watch?v="_s));
    }

    // The real window program answers its own name and refuses two addresses before any window opens.
    void windowProgramItself()
    {
        const QString program = qEnvironmentVariable("VANTREL_GUI_BINARY");
        const Run address =
            run(program, {u"http://www.youtube.com/watch?v=a"_s, u"http://www.youtube.com/watch?v=b"_s},
                QString(), true);
        QCOMPARE(address.exitCode, 2);
        QVERIFY2(address.stderrText.startsWith(u"vantrel-gui: The window takes one watch address"_s),
                 qPrintable(address.stderrText));
        QProcess version;
        version.start(program, {u"--version"_s});
        QVERIFY(version.waitForFinished(10000));
        QCOMPARE(version.exitCode(), 0);
        QCOMPARE(version.readAllStandardOutput(), QByteArray("vantrel-gui " VANTREL_VERSION "\n"));
    }

    // --show-download-folder answers where the window saves, made as a save makes it, with no display
    // and no window: a copy of the program in a folder of its own saves into "download" beside it.
    void showsItsDownloadFolder()
    {
        QTemporaryDir programFolder;
        const QString program = programFolder.filePath(u"vantrel-gui"_s);
        QVERIFY(QFile::copy(qEnvironmentVariable("VANTREL_GUI_BINARY"), program));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        process.start(program, {u"--show-download-folder"_s});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.exitCode(), 0);
        const QString folder = programFolder.filePath(u"download"_s);
        QCOMPARE(process.readAllStandardOutput(), (folder + u'\n').toLocal8Bit());
        QVERIFY(QFileInfo(folder).isDir());
    }
};

QTEST_GUILESS_MAIN(TestWindowProgram)
#include "tst_windowprogram.moc"
