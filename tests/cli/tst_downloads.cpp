// Downloads from a terminal or a script: each address in turn, the service it names, the names and
// modes of the saved files, the rate limit. The runs are in this process (runhere.h), but for the mode
// of the saved file, which follows the umask of the program's own process.
#include "tests/cli/runhere.h"
#include "tests/support/headlesstest.h"
#include "tests/support/loopbackserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

class TestDownloads : public HeadlessTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startService(); }

    // Every address is tried; the saved paths go to stdout, the failures to stderr, each naming its
    // address as given; a video saved before in the run is not downloaded again.
    void downloadsEachAddressInTurn()
    {
        QTemporaryDir output;
        const QString longAddress = watch(u"x_cut-100__clip"_s) + u"&padding="_s + QString(100, u'p');
        const Run run = runHere(
            toService(output.path() + u"/new/folder"_s) +
            QStringList{watch(u"clip"_s), u"ftp://nowhere/watch?v=x"_s, longAddress, watch(u"clip"_s)});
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
        const Run run = runHere(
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
        const Run run = runHere(toService(folder) + QStringList{u"--service"_s, server.baseAddress(), u"-q"_s,
                                                                u"-v"_s, address, refused});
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
        QSKIP("runs vantrel from a bash script, which wine cannot start (docs/windows.md)");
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

    // A lower bound only, however fast the machine: 2 MiB at 256 KiB/s is 8 s, less the eighth of a
    // second's worth the rate's budget starts with; half of it is checked.
    void limitRate()
    {
        QTemporaryDir output;
        QElapsedTimer clock;
        clock.start();
        const Run run =
            runHere(toService(output.path()) + QStringList{u"--limit-rate"_s, u"256K"_s, watch(u"big"_s)});
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QFileInfo(run.stdoutLines.value(0)).size(), 2 * 1024 * 1024);
        QVERIFY2(elapsed >= 4000, qPrintable(u"%1 ms"_s.arg(elapsed)));
    }
};

QTEST_GUILESS_MAIN(TestDownloads)
#include "tst_downloads.moc"
