// `vantrel ADDRESS` against everything that can go wrong on the way to a saved video: the service
// out of reach, every fault of the stand-in service at "/v/" and "/get_video" (the rows of the table
// the window faces too, tests/support/faultrows.h), and the disk. Each row
// checks what a user of the command line is left with: the exit status, and either one failure line on
// stderr ("vantrel: ADDRESS: cause") with nothing at all left in the output folder, or exactly one
// file there, byte for byte the video, with its path on stdout.
//
// Not a row: a chunked body whose connection closes before its last chunk. Qt 6.4 takes the end of
// the connection for the end of any body still being read when the last data and the close arrive
// together, so such a download fails only part of the time; a body without any length that is cut
// cannot be told from a whole one by any client.
#include "commandline/messages_commandline.h"
#include "disk/downloadfolder.h"
#include "resolve/videoservice.h"
#include "tests/support/faultrows.h"
#include "tests/support/headlessrun.h"
#include "tests/support/serviceprocess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Short, so that the stall rows end quickly; long enough for any answer on loopback.
const QString timeoutSeconds = u"1.5"_s;
const QString timedOut = u"Timed out after 1.5 s"_s;

// Not a whole number of any block size along the way.
constexpr qint64 clipSize = 100'007;

// Throttled to 40000 bytes/s in pieces of 4000 every 0.1 s, this one takes 3 s in all, twice the
// time-out, while no piece comes later than a fifteenth of it.
constexpr qint64 slowClipSize = 120'000;
constexpr int slowRate = 40'000;

#ifndef Q_OS_WIN
// Under this file-size limit the program cannot write the clip.
constexpr rlim_t fileSizeLimit = 64 * 1024;
#endif

using Run = HeadlessRun;

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in a folder, hidden files and folders too; empty when the folder does not exist.
QStringList entriesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A warning matched as a whole, word for word.
QString exactly(const QString &warning)
{
    return QRegularExpression::escape(warning);
}

// A warning whose end varies, such as an address with a fresh token in it.
QString startingWith(const QString &warning)
{
    return QRegularExpression::escape(warning) + u".*"_s;
}

} // namespace

class TestHeadlessFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QByteArray m_clip;
    QByteArray m_markup;
    QByteArray m_slowClip;
    std::unique_ptr<ServiceProcess> m_service;
    // Listens but never accepts: connections are made and then nothing ever answers.
    QTcpServer m_silentService;

    QString watch(const QString &id) const { return watchAt(m_service->baseAddress(), id); }
    static QString watchAt(const QString &service, const QString &id)
    {
        return service + u"/watch?v="_s + id;
    }

    // Runs `vantrel --service SERVICE --output-dir OUTPUT ADDRESS` with the short time-out, a single
    // try and --no-continue, so that anything a failure leaves is a fault (the parts kept by default
    // are tst_resume's); `extra` comes after those and may override them. `process` may come set up by
    // the caller.
    static Run runVantrel(QProcess &process, const QString &service, const QString &address,
                          const QString &output, const QStringList &extra = {})
    {
        return runHeadlessProgram(
            process,
            QStringList{u"--service"_s, service, u"--output-dir"_s, output, u"--timeout"_s, timeoutSeconds,
                        u"--tries"_s, u"1"_s, u"--no-continue"_s} +
                extra + QStringList{address},
            messages::fromProgram("vantrel", messages::aboutAddress(address, QString())), 30000);
    }

    Run download(const QString &id, const QString &output, const QStringList &extra = {})
    {
        QProcess process;
        return runVantrel(process, m_service->baseAddress(), watch(id), output, extra);
    }

    // Exit status 1, the one warning, nothing on stdout and nothing left in the output folder.
    static void verifyFailed(const Run &run, const QString &warningPattern, const QString &output)
    {
        QVERIFY2(run.exitCode == 1,
                 qPrintable(u"exit %1; stderr: %2"_s.arg(run.exitCode).arg(run.stderrText)));
        QVERIFY2(run.causes.size() == 1, qPrintable(run.stderrText));
        const QRegularExpression expected(QRegularExpression::anchoredPattern(warningPattern));
        QVERIFY2(expected.match(run.causes[0]).hasMatch(), qPrintable(run.causes[0]));
        QCOMPARE(run.stdoutLines, QStringList());
        QCOMPARE(entriesIn(output), QStringList());
    }

    // Exit status 0, no warning, and exactly one file in the output folder: the video, named on stdout.
    static void verifySaved(const Run &run, const QByteArray &video, const QString &output)
    {
        QVERIFY2(run.exitCode == 0,
                 qPrintable(u"exit %1; stderr: %2"_s.arg(run.exitCode).arg(run.stderrText)));
        QCOMPARE(run.causes, QStringList());
        QCOMPARE(run.stdoutLines.size(), 1);
        const QFileInfo saved(run.stdoutLines[0]);
        QCOMPARE(saved.absolutePath(), QFileInfo(output).absoluteFilePath());
        QCOMPARE(entriesIn(output), QStringList{saved.fileName()});
        QVERIFY(fileContents(saved.filePath()) == video);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_videos.isValid());
        m_clip = writeVideo(m_videos.path(), u"clip"_s, clipSize);
        m_markup = writeVideoWithMarkupInside(m_videos.path());
        m_slowClip = writeVideo(m_videos.path(), u"slow"_s, slowClipSize);
        m_service = std::make_unique<ServiceProcess>(m_videos.path());
        QVERIFY(m_silentService.listen(QHostAddress::LocalHost));
        m_silentService.pauseAccepting();
    }

    // Every fault of the table both modes share: the one failure line and nothing left, or the video.
    void faults_data()
    {
        addFaultRows({.service = m_service->baseAddress(),
                      .silentPort = m_silentService.serverPort(),
                      .clip = m_clip,
                      .markup = m_markup,
                      .timedOut = timedOut,
                      .slowId = u"x_throttle-%1__slow"_s.arg(slowRate),
                      .slowVideo = m_slowClip});
    }

    void faults()
    {
        QFETCH(QString, service);
        QFETCH(QString, id);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, video);
        QFETCH(QString, cause);
        if (service.isEmpty())
            service = m_service->baseAddress();
        QTemporaryDir output;
        const QString folder = output.filePath(u"out"_s);
        QProcess process;
        const Run run = runVantrel(process, service, watchAt(service, id), folder, options);
        if (!video.isEmpty()) {
            verifySaved(run, video, folder);
            return;
        }
        verifyFailed(run, cause, folder);
        if (options.contains(u"--tries"_s))
            QCOMPARE(run.stderrText.count(u"; trying again in 1.0 s\n"_s), 1);
    }

    // A missing output folder is made, with its parents.
    void outputFolderMissing()
    {
        QTemporaryDir output;
        const QString folder = output.filePath(u"new/deeper"_s);
        verifySaved(download(u"clip"_s, folder), m_clip, folder);
    }

    void outputFolderNotWritable_data()
    {
        QTest::addColumn<QString>("folder"); // under the test's own temporary folder
        QTest::addColumn<QString>("warning");
        // A regular file stops even root, where permissions would not.
        QTest::newRow("a file in its place")
            << u"blocker"_s << u"Cannot create the folder \"%1\": Not a directory"_s;
        QTest::newRow("under a file")
            << u"blocker/sub"_s << u"Cannot create the folder \"%1\": Not a directory"_s;
        QTest::newRow("no write permission") << u"locked"_s << u"Cannot write in the folder \"%1\": "_s;
    }

    void outputFolderNotWritable()
    {
        QFETCH(QString, folder);
        QFETCH(QString, warning);
        QTemporaryDir output;
        QFile blocker(output.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly) && blocker.write("mine") == 4);
        blocker.close();
        const QString locked = output.filePath(u"locked"_s);
#ifdef Q_OS_WIN
        // A folder's read-only attribute does not stop files being made in it; its access list would.
        QVERIFY(QDir().mkdir(locked));
        if (folder == u"locked")
            QSKIP("no folder is made unwritable by its mode on Windows (docs/windows.md)");
#else
        QVERIFY(QDir().mkdir(locked) && ::chmod(QFile::encodeName(locked).constData(), 0555) == 0);
        if (folder == u"locked" && ::geteuid() == 0)
            QSKIP("root writes in any folder whatever its permissions");
#endif

        const QString path = output.filePath(folder);
        const Run run = download(u"clip"_s, path);
        const QString expected = warning.arg(QDir::toNativeSeparators(path));
        verifyFailed(run, warning.endsWith(u": "_s) ? startingWith(expected) : exactly(expected), path);
        QCOMPARE(entriesIn(output.path()), (QStringList{u"blocker"_s, u"locked"_s}));
        QCOMPARE(fileContents(blocker.fileName()), QByteArray("mine"));
    }

    // The time-stamped name (-o %(timestamp)s.%(ext)s, the window's) is taken: the video takes the
    // next free one and the other file stays as it was. The clock is real, so every name of the next
    // minute is taken beforehand.
    void nameTaken()
    {
        QTemporaryDir output;
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        for (int second = -1; second <= 60; ++second) {
            QFile file(output.filePath(
                Disk::timestampFileName(now.addSecs(second), Resolve::VideoService::videoExtension)));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("taken") == 5);
            taken << QFileInfo(file).fileName();
        }
        const Run run = download(u"clip"_s, output.path(), {u"-o"_s, u"%(timestamp)s.%(ext)s"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.causes, QStringList());
        QCOMPARE(run.stdoutLines.size(), 1);
        const QString savedName = QFileInfo(run.stdoutLines[0]).fileName();
        QVERIFY2(
            std::any_of(taken.cbegin(), taken.cend(),
                        [&](const QString &name) { return Disk::candidateFileName(name, 2) == savedName; }),
            qPrintable(savedName));
        QVERIFY(fileContents(run.stdoutLines[0]) == m_clip);
        QCOMPARE(entriesIn(output.path()).size(), taken.size() + 1);
        for (const QString &name : taken)
            QCOMPARE(fileContents(output.filePath(name)), QByteArray("taken"));
    }

    // The disk refuses the body half-way (a file-size limit, as a full disk would): no partial file,
    // no spool, and one warning with the cause and what was kept (nothing, with --no-continue).
    void writeFailure()
    {
#ifdef Q_OS_WIN
        QSKIP("a file-size limit (setrlimit) is a POSIX resource limit (docs/windows.md)");
#else
        QTemporaryDir output;
        QProcess process;
        process.setChildProcessModifier([] {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // The write fails with EFBIG instead of the signal ending the program.
            std::signal(SIGXFSZ, SIG_IGN);
        });
        const Run run = runVantrel(process, m_service->baseAddress(), watch(u"clip"_s), output.path());
        verifyFailed(
            run,
            exactly(messages::downloadFailed(u"Cannot write the video: File too large; nothing was kept"_s)),
            output.path());
#endif
    }

    // Without a window the spool lives in the output folder, so that the whole body is renamed into
    // place; an output folder that cannot be written is the row above. The system's temporary folder
    // plays no part, so one that cannot be used changes nothing.
    void temporaryFolderUnusable()
    {
        QTemporaryDir output;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"TMPDIR"_s, output.filePath(u"missing/tmp"_s));
        process.setProcessEnvironment(environment);
        const QString folder = output.filePath(u"videos"_s);
        verifySaved(runVantrel(process, m_service->baseAddress(), watch(u"clip"_s), folder), m_clip, folder);
    }
};

QTEST_GUILESS_MAIN(TestHeadlessFaults)
#include "tst_headlessfaults.moc"
