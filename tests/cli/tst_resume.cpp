// Continuing an interrupted download: the next try asks only for the rest, and a file that results
// is byte for byte the video, or the download starts over; across runs too, unless --no-continue.
#include "commandline/outputtemplate.h"
#include "disk/partfile.h"
#include "tests/support/foreignserver.h"
#include "tests/support/serviceprocess.h"
#include "texts/messages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#ifdef Q_OS_WIN
// mingw's C++ library defines it already; without it, windows.h's min and max macros break std::min.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 clipSize = 200'000;

// The name a video of `id` is saved under by default, and that of its kept part: "ID.flv.part".
QString videoName(const QString &id)
{
    return OutputTemplate::standard().expand(id, QDateTime::currentDateTime(), u"flv"_s);
}

QString partName(const QString &id)
{
    return Disk::partPathFor(videoName(id));
}

// The part and its details as filesInFolder() lists them.
QStringList keptFiles(const QString &id)
{
    return {u"."_s + partName(id) + u".info"_s, partName(id)};
}

} // namespace

class TestResume final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QTemporaryDir m_scratch;
    QByteArray m_clip;
    std::unique_ptr<ServiceProcess> m_service;

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    QString logPath() const { return m_scratch.filePath(u"service.log"_s); }
    QString watch(const QString &id) const { return m_service->baseAddress() + u"/watch?v="_s + id; }

    // Not `quiet` for a test that reads the notes.
    void startVantrel(QProcess &process, const QString &output, const QStringList &arguments,
                      const QString &service = {}, bool quiet = true)
    {
        process.start(qEnvironmentVariable("VANTREL_BINARY"),
                      QStringList{u"--service"_s, service.isEmpty() ? m_service->baseAddress() : service,
                                  u"--output-dir"_s, output, u"--timeout"_s, u"5"_s} +
                          (quiet ? QStringList{u"--quiet"_s} : QStringList{}) + arguments);
        QVERIFY(process.waitForStarted());
    }

    int runVantrel(const QString &output, const QStringList &arguments)
    {
        QProcess process;
        startVantrel(process, output, arguments);
        if (!process.waitForFinished(60'000))
            process.kill();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // "RANGE STATUS" of every "/get_video" request for `id`, in order. When a server closes the
    // connection in the middle of a body, Qt 6.4 may send the same request once more by itself before it
    // reports the cut (the same token and range, its answer never reaches us): such a copy counts once.
    QStringList videoRequests(const QString &id) const
    {
        QStringList requests;
        QByteArray previous;
        for (const QByteArray &line : fileBytes(logPath()).split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() != 5 || !fields[1].startsWith("/get_video?video_id=" + id.toUtf8() + '&'))
                continue;
            const QByteArray request = fields[1] + ' ' + fields[2];
            if (request != previous)
                requests << QString::fromLatin1(fields[2] + ' ' + fields[4]);
            previous = request;
        }
        return requests;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_clip = writeVideo(m_videos.path(), u"clip"_s, clipSize);
        m_service = std::make_unique<ServiceProcess>(m_videos.path(), QStringList{u"--log"_s, logPath()});
    }

    // Each row is cut once at 60000 bytes; the next try resolves a token again and asks for the rest.
    void retriesContinue_data()
    {
        QTest::addColumn<QString>("faults");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("requests"); // "RANGE STATUS" of each /get_video request
        const QString rest = u"bytes=60000-"_s;
        QTest::newRow("resumed") << u"x_cutonce-60000"_s << true << QStringList{u"- 200"_s, rest + u" 206"_s};
        QTest::newRow("ranges ignored: whole again")
            << u"x_cutonce-60000_norange"_s << true << QStringList{u"- 200"_s, rest + u" 200"_s};
        QTest::newRow("video replaced: whole again")
            << u"x_cutonce-60000_newetag"_s << true << QStringList{u"- 200"_s, rest + u" 200"_s};
        QTest::newRow("416: starts over")
            << u"x_cutonce-60000_range416"_s << true << QStringList{u"- 200"_s, rest + u" 416"_s, u"- 200"_s};
        QTest::newRow("206 at another start: starts over")
            << u"x_cutonce-60000_rangeshift-10"_s << true
            << QStringList{u"- 200"_s, rest + u" 206"_s, u"- 200"_s};
        QTest::newRow("206 of another whole: starts over")
            << u"x_cutonce-60000_rangetotal-10"_s << true
            << QStringList{u"- 200"_s, rest + u" 206"_s, u"- 200"_s};
        QTest::newRow("rest shorter than announced: failure")
            << u"x_cutonce-60000_rangecut-1000"_s << false << QStringList{u"- 200"_s, rest + u" 206"_s};
    }

    void retriesContinue()
    {
        QFETCH(QString, faults);
        QFETCH(bool, saved);
        QFETCH(QStringList, requests);
        const QString id = faults + u"__clip"_s;
        QTemporaryDir output;
        const int status = runVantrel(output.path(), {u"--tries"_s, u"2"_s, watch(id)});
        QCOMPARE(videoRequests(id), requests);
        const QStringList files = filesInFolder(output.path());
        if (saved) {
            QCOMPARE(status, 0);
            QCOMPARE(files.size(), 1);
            QVERIFY(fileBytes(output.filePath(files[0])) == m_clip);
        } else {
            // What arrived is kept for the next run.
            QCOMPARE(status, 1);
            QCOMPARE(files, keptFiles(id));
        }
    }

    // Interrupted mid-body, a run keeps the part, says so, and the next one asks for the rest; -c, which
    // asked for that before it was the default, changes nothing. --no-continue keeps nothing, and
    // given to the next run, starts over and removes the part.
    void continueAcrossRuns_data()
    {
#ifdef Q_OS_WIN
        QSKIP("interrupts vantrel with POSIX signals, which Windows has not (docs/windows.md)");
#else
        QTest::addColumn<int>("signal");
        // Bytes a second: a body of 2 s keeps the first run busy long enough to interrupt it. Each row's
        // rate differs, so that each reads its own requests from the log.
        QTest::addColumn<int>("rate");
        QTest::addColumn<QStringList>("firstOptions");
        QTest::addColumn<QStringList>("secondOptions");
        QTest::addColumn<bool>("kept");      // by the first run
        QTest::addColumn<bool>("continued"); // by the second run
        const QStringList none;
        const QStringList noContinue{u"--no-continue"_s};
        QTest::newRow("SIGINT") << int(SIGINT) << 100'001 << none << none << true << true;
        QTest::newRow("SIGTERM") << int(SIGTERM) << 100'002 << none << none << true << true;
        QTest::newRow("SIGHUP") << int(SIGHUP) << 100'003 << none << none << true << true;
        QTest::newRow("-c, as scripts give it")
            << int(SIGINT) << 100'004 << QStringList{u"-c"_s} << QStringList{u"--continue"_s} << true << true;
        QTest::newRow("--no-continue keeps nothing")
            << int(SIGHUP) << 100'005 << noContinue << none << false << false;
        QTest::newRow("--no-continue starts over")
            << int(SIGINT) << 100'006 << none << noContinue << true << false;
#endif
    }

    void continueAcrossRuns()
    {
#ifdef Q_OS_WIN
        QSKIP("interrupts vantrel with POSIX signals, which Windows has not (docs/windows.md)");
#else
        QFETCH(int, signal);
        QFETCH(int, rate);
        QFETCH(QStringList, firstOptions);
        QFETCH(QStringList, secondOptions);
        QFETCH(bool, kept);
        QFETCH(bool, continued);
        const QString id = u"x_throttle-%1__clip"_s.arg(rate);
        QTemporaryDir output;
        QProcess first;
        startVantrel(first, output.path(), firstOptions + QStringList{watch(id)}, {}, false);
        // The body goes into the part from its first byte.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(output.filePath(partName(id))), 10'000);
        QTest::qWait(500);
        ::kill(pid_t(first.processId()), signal);
        QVERIFY(first.waitForFinished(10'000));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit); // by that same signal, once cleaned up
        QCOMPARE(first.exitCode(), signal);
        const QString errors = QString::fromUtf8(first.readAllStandardError());
        const QString part = output.filePath(partName(id));
        if (!kept) {
            QCOMPARE(filesInFolder(output.path()), QStringList());
            QVERIFY2(!errors.contains(u"kept"_s), qPrintable(errors));
            return;
        }
        QCOMPARE(filesInFolder(output.path()), keptFiles(id));
        const qint64 keptBytes = QFileInfo(part).size();
        QVERIFY(keptBytes > 0 && keptBytes < clipSize);
        QVERIFY(fileBytes(part) == m_clip.left(keptBytes));
        const QString note = u"vantrel: note: kept %1 KiB in %2; run again to continue\n"_s
                                 .arg(double(keptBytes) / 1024, 0, 'f', 1)
                                 .arg(part);
        QVERIFY2(errors.endsWith(note) && errors.count(u"kept"_s) == 1, qPrintable(errors));

        QCOMPARE(runVantrel(output.path(), secondOptions + QStringList{watch(id)}), 0);
        QCOMPARE(filesInFolder(output.path()), QStringList{videoName(id)});
        QVERIFY(fileBytes(output.filePath(videoName(id))) == m_clip);
        QCOMPARE(videoRequests(id),
                 QStringList({u"- 200"_s, continued ? u"bytes=%1- 206"_s.arg(keptBytes) : u"- 200"_s}));
#endif
    }

    // nginx honours ranges and If-Range by itself: an interrupted run, then one range request.
    void continueFromNginx()
    {
#ifdef Q_OS_WIN
        QSKIP("starts nginx by its Unix path and interrupts vantrel with a POSIX signal (docs/windows.md)");
#else
        QFile::copy(m_videos.filePath(u"clip.flv"_s), m_videos.filePath(u"slowclip.flv"_s));
        ForeignServer nginx(ForeignServer::Kind::Nginx, m_videos.path());
        const QString address = nginx.baseAddress() + u"/watch?v=slowclip"_s;
        QTemporaryDir output;
        QProcess first;
        startVantrel(first, output.path(), {address}, nginx.baseAddress());
        // The body goes into the part from its first byte.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(output.filePath(partName(u"slowclip"_s))), 10'000);
        QTest::qWait(500);
        ::kill(pid_t(first.processId()), SIGINT);
        QVERIFY(first.waitForFinished(10'000));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);
        QCOMPARE(first.exitCode(), SIGINT);
        const qint64 kept = QFileInfo(output.filePath(partName(u"slowclip"_s))).size();
        QVERIFY(kept > 0 && kept < clipSize);

        QProcess second;
        startVantrel(second, output.path(), {address}, nginx.baseAddress());
        QVERIFY(second.waitForFinished(20'000));
        QCOMPARE(second.exitCode(), 0);
        const QStringList files = filesInFolder(output.path());
        QCOMPARE(files.size(), 1);
        QVERIFY(fileBytes(output.filePath(files[0])) == m_clip);
        const QStringList ranged = nginx.requests().filter(u"bytes="_s);
        QCOMPARE(ranged, QStringList({u"GET /get_video 302 bytes=%1-"_s.arg(kept),
                                      u"GET /videos/slowclip.flv 206 bytes=%1-"_s.arg(kept)}));
#endif
    }

    // Two processes never write one part: the second fails for that address and the first saves it.
    void oneProcessPerPart()
    {
        const QString id = u"x_throttle-150000__clip"_s;
        QTemporaryDir output;
        QProcess first;
        startVantrel(first, output.path(), {watch(id)});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Disk::partLockPath(output.filePath(partName(id)))), 10'000);
        QProcess second;
        startVantrel(second, output.path(), {watch(id)});
        QVERIFY(second.waitForFinished(10'000));
        QCOMPARE(second.exitCode(), 1);
        const QString errors = QString::fromUtf8(second.readAllStandardError());
        QVERIFY2(errors.contains(u"the video is being downloaded by another process"_s), qPrintable(errors));
        QVERIFY(first.waitForFinished(20'000));
        QCOMPARE(first.exitCode(), 0);
        const QStringList files = filesInFolder(output.path());
        QCOMPARE(files.size(), 1);
        QVERIFY(fileBytes(output.filePath(files[0])) == m_clip);
    }

    // A part or its details that are a symbolic link, a second name of a file
    // elsewhere (a hard link) or another user's file are neither used nor written, cut or removed
    // through: the download starts over, and the video saved is a regular file. A download that fails
    // keeps its part under the name, in place of the link.
    void keptPartsNeverFollowLinks_data()
    {
        QTest::addColumn<QString>("entry"); // "part" or "info": which of the two is not the user's own
        QTest::addColumn<QString>("kind");  // "symbolic link", "hard link" or "another user's"
        QTest::addColumn<bool>("cut");      // the download fails after 60000 bytes
        QTest::addColumn<QString>("note");
        for (const QString &entry : {u"part"_s, u"info"_s}) {
            for (const bool cut : {false, true}) {
                const char *outcome = cut ? "failure" : "success";
                QTest::addRow("%s symbolic link, %s", qPrintable(entry), outcome)
                    << entry << u"symbolic link"_s << cut << u"it is a symbolic link; starting over"_s;
                QTest::addRow("%s hard link, %s", qPrintable(entry), outcome)
                    << entry << u"hard link"_s << cut << u"it has another name too"_s;
            }
            QTest::addRow("%s of another user, success", qPrintable(entry))
                << entry << u"another user's"_s << false << u"it belongs to another user; starting over"_s;
            // Nor is it replaced when the new part is kept.
            QTest::addRow("%s of another user, failure", qPrintable(entry))
                << entry << u"another user's"_s << true << u"it belongs to another user"_s;
        }
    }

    void keptPartsNeverFollowLinks()
    {
        QFETCH(QString, entry);
        QFETCH(QString, kind);
        QFETCH(bool, cut);
        QFETCH(QString, note);
#ifdef Q_OS_WIN
        // QFile::link makes a shortcut there, no link; who owns a file is left to its access list.
        if (kind != u"hard link"_s)
            QSKIP("no symbolic link from QFile::link, and owners are left to access lists on Windows");
#else
        if (kind == u"another user's"_s && ::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
#endif
        const QString id = cut ? u"x_cut-60000__clip"_s : u"clip"_s;
        QTemporaryDir output;
        QTemporaryDir elsewhere;
        const QString part = output.filePath(partName(id));
        const QString info = Disk::partInfoPath(part);
        // Each file is one that the program would take up if it followed the name.
        const QByteArray partBytes = m_clip.left(50'000);
        const QByteArray infoBytes = "{\"total\": " + QByteArray::number(clipSize) + ", \"validator\": \"\"}";
        const QString target = entry == u"part"_s ? part : info;
        const QByteArray targetBytes = entry == u"part"_s ? partBytes : infoBytes;
        writeFile(entry == u"part"_s ? info : part, entry == u"part"_s ? infoBytes : partBytes);
        const QString outside = kind == u"another user's"_s ? target : elsewhere.filePath(u"precious"_s);
        writeFile(outside, targetBytes);
        if (kind == u"symbolic link"_s)
            QVERIFY(QFile::link(outside, target));
#ifdef Q_OS_WIN
        else if (kind == u"hard link"_s)
            QVERIFY(::CreateHardLinkW(reinterpret_cast<const wchar_t *>(target.utf16()),
                                      reinterpret_cast<const wchar_t *>(outside.utf16()), nullptr));
#else
        else if (kind == u"hard link"_s)
            QCOMPARE(::link(QFile::encodeName(outside).constData(), QFile::encodeName(target).constData()),
                     0);
        else
            QCOMPARE(::chown(QFile::encodeName(outside).constData(), 65534, 65534), 0);
#endif

        QProcess run;
        startVantrel(run, output.path(), {u"--tries"_s, u"1"_s, watch(id)}, {}, false);
        QVERIFY(run.waitForFinished(30'000));
        const QString errors = QString::fromUtf8(run.readAllStandardError());
        QVERIFY(fileBytes(outside) == targetBytes);
        QCOMPARE(run.exitCode(), cut ? 1 : 0);
        QVERIFY2(errors.contains(note), qPrintable(errors));
        if (cut && kind == u"another user's"_s) {
            QVERIFY2(errors.count(u"it belongs to another user"_s) == 2, qPrintable(errors));
            return;
        }
        if (cut) {
            QVERIFY(QFileInfo(part).isFile() && !QFileInfo(part).isSymLink());
            QVERIFY(QFileInfo(info).isFile() && !QFileInfo(info).isSymLink());
            QVERIFY(fileBytes(part) == m_clip.left(60'000));
            return;
        }
        const QFileInfo saved(output.filePath(videoName(id)));
        QVERIFY(saved.isFile() && !saved.isSymLink());
        QVERIFY(fileBytes(saved.filePath()) == m_clip);
    }

    // A lock file in the part's name that is a symbolic link is never opened through: the address
    // fails with the cause, and the file it points to stays as it was.
    void lockNeverFollowsLink()
    {
#ifdef Q_OS_WIN
        QSKIP("QFile::link makes a shortcut on Windows, no symbolic link (docs/windows.md)");
#endif
        QTemporaryDir output;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(u"precious"_s);
        writeFile(outside, "not a lock");
        const QString lock = Disk::partLockPath(output.filePath(partName(u"clip"_s)));
        QVERIFY(QFile::link(outside, lock));
        QProcess run;
        startVantrel(run, output.path(), {watch(u"clip"_s)});
        QVERIFY(run.waitForFinished(30'000));
        const QString errors = QString::fromUtf8(run.readAllStandardError());
        QCOMPARE(run.exitCode(), 1);
        QVERIFY2(errors.contains(u"Cannot use the file \""_s + lock + u"\": it is a symbolic link"_s),
                 qPrintable(errors));
        QVERIFY(fileBytes(outside) == "not a lock");
        QVERIFY(QFileInfo(lock).isSymLink());
    }

    // A spool whose process is gone is removed by the next run in its folder; one of a live process stays.
    void orphanedSpoolsAreRemoved()
    {
        QTemporaryDir output;
        QProcess gone;
        QProcess alive;
#ifdef Q_OS_WIN
        // Programs of ours: one that ends at once, and the window, which stays until it is closed.
        gone.start(qEnvironmentVariable("VANTREL_BINARY"), {u"--version"_s});
        QVERIFY(gone.waitForFinished());
        const qint64 goneId = gone.processId() ? gone.processId() : 0;
        alive.start(qEnvironmentVariable("VANTREL_GUI_BINARY"), {u"--new-window"_s});
#else
        gone.start(u"true"_s);
        QVERIFY(gone.waitForFinished());
        const qint64 goneId = gone.processId() ? gone.processId() : 0;
        alive.start(u"sleep"_s, {u"30"_s});
#endif
        QVERIFY(alive.waitForStarted());
        const QString orphan = u".vantrel-%1-0123456789ab.part"_s.arg(goneId ? goneId : 999'999'999);
        const QString living = u".vantrel-%1-0123456789ab.part"_s.arg(alive.processId());
        for (const QString &name : {orphan, living}) {
            QFile spool(output.filePath(name));
            QVERIFY(spool.open(QIODevice::WriteOnly));
            spool.write("half a video");
        }
        QCOMPARE(runVantrel(output.path(), {watch(u"clip"_s)}), 0);
        QVERIFY(!QFile::exists(output.filePath(orphan)));
        QVERIFY(QFile::exists(output.filePath(living)));
        alive.kill();
        alive.waitForFinished();
    }

    // A run in another PID namespace (a container sharing the folder) is out of reach of kill(): its
    // process id names no process here. A run here that clears the folder leaves its live part alone,
    // and the other run saves its video.
    void partOfAnotherNamespaceStays()
    {
#ifdef Q_OS_WIN
        QSKIP("PID namespaces are Linux's");
#else
        if (::geteuid() != 0)
            QSKIP("making a PID namespace with unshare needs root");
        QProcess probe;
        probe.start(u"unshare"_s, {u"--pid"_s, u"--fork"_s, u"--mount-proc"_s, u"true"_s});
        if (!probe.waitForFinished(10'000) || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0)
            QSKIP(qPrintable(u"unshare --pid --fork --mount-proc is not permitted here: "_s +
                             QString::fromLocal8Bit(probe.readAllStandardError()) + probe.errorString()));
        // The process id the run in the namespace gets: one that no process has here.
        qint64 processId = fileBytes(u"/proc/sys/kernel/pid_max"_s).trimmed().toLongLong() - 1;
        while (processId > 1000 && QFileInfo::exists(u"/proc/%1"_s.arg(processId)))
            --processId;
        const QString id = u"x_throttle-40000__clip"_s;
        QTemporaryDir output;
        QProcess inside;
        // The shell sets the namespace's last process id, then starts vantrel as the next.
        inside.start(u"unshare"_s,
                     QStringList{u"--pid"_s, u"--fork"_s, u"--mount-proc"_s, u"sh"_s, u"-c"_s,
                                 u"echo \"$0\" > /proc/sys/kernel/ns_last_pid || exit 99; \"$@\" & wait $!"_s,
                                 QString::number(processId - 1), qEnvironmentVariable("VANTREL_BINARY"),
                                 u"--service"_s, m_service->baseAddress(), u"--output-dir"_s, output.path(),
                                 u"--quiet"_s, watch(id)});
        QVERIFY(inside.waitForStarted());
        // Its body goes into the part from the first byte: the part of a living process, which only
        // another PID namespace hides, is what a later run in the same folder must leave alone.
        const QString part = videoName(id) + u".part"_s;
        QTRY_VERIFY_WITH_TIMEOUT(
            inside.state() == QProcess::NotRunning || filesInFolder(output.path()).contains(part), 10'000);
        if (inside.state() == QProcess::NotRunning && inside.exitCode() == 99)
            QSKIP("the namespace's last process id cannot be set here");
        QVERIFY2(filesInFolder(output.path()).contains(part),
                 qPrintable(filesInFolder(output.path()).join(u' ')));

        QCOMPARE(runVantrel(output.path(), {watch(u"clip"_s)}), 0);
        QVERIFY(QFile::exists(output.filePath(part)) || inside.state() == QProcess::NotRunning);
        QVERIFY(inside.waitForFinished(30'000));
        QCOMPARE(inside.exitCode(), 0);
        QCOMPARE(filesInFolder(output.path()), QStringList({videoName(u"clip"_s), videoName(id)}));
        QVERIFY(fileBytes(output.filePath(videoName(id))) == m_clip);
#endif
    }

    // The part lies beside the video's file, in a sub-folder too; its details and lock are hidden.
    void partNamesBesideTheVideo_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QStringList>("names"); // part, details, lock
        QTest::newRow("plain") << u"clip.flv"_s
                               << QStringList{u"clip.flv.part"_s, u".clip.flv.part.info"_s,
                                              u".clip.flv.part.lock"_s};
        QTest::newRow("sub-folder") << u"out/2026/clip.flv"_s
                                    << QStringList{u"out/2026/clip.flv.part"_s,
                                                   u"out/2026/.clip.flv.part.info"_s,
                                                   u"out/2026/.clip.flv.part.lock"_s};
        QTest::newRow("absolute") << u"/tmp/a.b/x"_s
                                  << QStringList{u"/tmp/a.b/x.part"_s, u"/tmp/a.b/.x.part.info"_s,
                                                 u"/tmp/a.b/.x.part.lock"_s};
    }

    void partNamesBesideTheVideo()
    {
        QFETCH(QString, video);
        QFETCH(QStringList, names);
        const QString part = Disk::partPathFor(video);
        QCOMPARE((QStringList{part, Disk::partInfoPath(part), Disk::partLockPath(part)}), names);
    }

    // A "NAME.part" with nothing beside it is another program's: it is left as it is, its address fails
    // naming it and the way to replace it, and the other addresses go on; --no-continue replaces it.
    void partWithoutDetailsIsLeftAlone()
    {
        QTemporaryDir output;
        const QString part = output.filePath(partName(u"clip"_s));
        writeFile(part, "another program's part");
        const QString other = u"x_throttle-10000000__clip"_s;
        QProcess run;
        startVantrel(run, output.path(), {watch(u"clip"_s), watch(other)}, {}, false);
        QVERIFY(run.waitForFinished(30'000));
        QCOMPARE(run.exitCode(), 1);
        const QString errors = QString::fromUtf8(run.readAllStandardError());
        QVERIFY2(
            errors.contains(u"vantrel: %1: \"%2\" has no details of a download to continue and is left as "
                            u"it is; --no-continue replaces it\n"_s.arg(watch(u"clip"_s),
                                                                        QDir::toNativeSeparators(part))),
            qPrintable(errors));
        QVERIFY(fileBytes(part) == "another program's part");
        QCOMPARE(filesInFolder(output.path()), QStringList({partName(u"clip"_s), videoName(other)}));

        QCOMPARE(runVantrel(output.path(), {u"--no-continue"_s, watch(u"clip"_s)}), 0);
        QCOMPARE(filesInFolder(output.path()), QStringList({videoName(u"clip"_s), videoName(other)}));
        QVERIFY(fileBytes(output.filePath(videoName(u"clip"_s))) == m_clip);
    }

    // The part is the video's, whatever name the video is to take: a run that names its file by the
    // clock continues what the run before kept, and says so once.
    void clockNamesContinueThePart()
    {
#ifdef Q_OS_WIN
        QSKIP("interrupts vantrel with a POSIX signal, which Windows has not (docs/windows.md)");
#else
        const QString id = u"x_throttle-100007__clip"_s;
        const QStringList clockName{u"-o"_s, u"%(timestamp)s.%(ext)s"_s, watch(id)};
        QTemporaryDir output;
        QProcess first;
        startVantrel(first, output.path(), clockName);
        // The body goes into the part from its first byte.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(output.filePath(partName(id))), 10'000);
        QTest::qWait(500);
        ::kill(pid_t(first.processId()), SIGINT);
        QVERIFY(first.waitForFinished(10'000));
        QCOMPARE(filesInFolder(output.path()), keptFiles(id));
        const QString part = output.filePath(partName(id));
        const qint64 kept = QFileInfo(part).size();

        QProcess second;
        startVantrel(second, output.path(), clockName, {}, false);
        QVERIFY(second.waitForFinished(20'000));
        QCOMPARE(second.exitCode(), 0);
        const QString errors = QString::fromUtf8(second.readAllStandardError());
        const QString resuming = u"vantrel: note: %1: resuming at %2% (%3 kept in \"%4\")\n"_s.arg(id)
                                     .arg(kept * 100 / clipSize)
                                     .arg(messages::byteSize(double(kept)), part);
        QVERIFY2(errors.contains(resuming) && errors.count(u"resuming"_s) == 1, qPrintable(errors));
        const QStringList files = filesInFolder(output.path());
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(u"\\A(\\d+_){4}\\d+\\.flv\\z"_s).match(files[0]).hasMatch(),
                 qPrintable(files[0]));
        QVERIFY(fileBytes(output.filePath(files[0])) == m_clip);
        QCOMPARE(videoRequests(id), QStringList({u"- 200"_s, u"bytes=%1- 206"_s.arg(kept)}));
#endif
    }

    // A disk that fills up ends the address with one line: the system's cause and what the part
    // kept, which the details, written first, still describe; or that nothing was kept.
    void fullDiskSaysWhatWasKept_data()
    {
        QTest::addColumn<bool>("full"); // from the start
        QTest::newRow("room for a piece") << false;
        QTest::newRow("no room at all") << true;
    }

    void fullDiskSaysWhatWasKept()
    {
#ifdef Q_OS_WIN
        QSKIP("mounts a small tmpfs, which Windows has not (docs/windows.md)");
#else
        QFETCH(bool, full);
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        QTemporaryDir disk;
        QProcess mount;
        mount.start(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s, u"tmpfs"_s, disk.path()});
        if (!mount.waitForFinished(10'000) || mount.exitCode() != 0)
            QSKIP(qPrintable(u"cannot mount a tmpfs here: "_s +
                             QString::fromLocal8Bit(mount.readAllStandardError())));
        const auto unmount = qScopeGuard([&disk] { QProcess::execute(u"umount"_s, {disk.path()}); });
        if (full) {
            QFile filler(disk.filePath(u"filler"_s));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) {
            }
        }
        QProcess run;
        startVantrel(run, disk.path(), {u"--tries"_s, u"2"_s, watch(u"clip"_s)});
        QVERIFY(run.waitForFinished(30'000));
        QCOMPARE(run.exitCode(), 1);
        const QString errors = QString::fromUtf8(run.readAllStandardError());
        const QString part = disk.filePath(partName(u"clip"_s));
        QCOMPARE(errors.count(u'\n'), 1);
        const QString cause =
            u"vantrel: %1: Could not download the video file: Cannot write the video: No space "
            u"left on device; "_s.arg(watch(u"clip"_s));
        if (full) {
            QCOMPARE(errors, cause + u"nothing was kept\n"_s);
            QCOMPARE(filesInFolder(disk.path()), QStringList{u"filler"_s});
            return;
        }
        const qint64 kept = QFileInfo(part).size();
        QVERIFY2(kept > 0 && kept < clipSize, qPrintable(errors + QString::number(kept)));
        QCOMPARE(errors, cause + u"kept %1 in \"%2\"\n"_s.arg(messages::byteSize(double(kept)), part));
        QCOMPARE(filesInFolder(disk.path()), keptFiles(u"clip"_s));
        QVERIFY(fileBytes(part) == m_clip.left(kept));
        const std::optional<Disk::PartInfo> details =
            Disk::PartInfo::fromJson(fileBytes(Disk::partInfoPath(part)));
        QVERIFY(details);
        QCOMPARE(details->total, clipSize);
#endif
    }

    // A long id still gives names a file system takes, the hidden details' included.
    void longIdsGiveShortNames()
    {
        const QString id(1000, u'x');
        const QString info = Disk::partInfoPath(partName(id));
        QVERIFY(info.toUtf8().size() <= 255);
        QVERIFY(partName(id) != partName(id + u'y'));
    }
};

QTEST_GUILESS_MAIN(TestResume)
#include "tst_resume.moc"
