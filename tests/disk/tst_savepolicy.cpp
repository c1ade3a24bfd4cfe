// The choice of the folder that both the window and the headless mode save in, the spools left there,
// and what a file already at a video's name means.
#include "disk/savepolicy.h"
#include "disk/spoolfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Disk::SavePolicy::ExistingFile::Verdict)

namespace {

// A spool named after a process id that no process has.
const QString orphanName = u".vantrel-999999999-0123456789ab.part"_s;

bool writeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("half a video") > 0;
}

} // namespace

class TestSavePolicy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void folderOfTheUserHasNoFallback();
    void orphanedSpoolsGoOncePerFolder();
    void liveSpoolsStayWhateverTheirId();
    void onlyAVideoIsAlreadySaved_data();
    void onlyAVideoIsAlreadySaved();
};

// A folder the user named that cannot be made is an error naming it; nothing is saved elsewhere.
void TestSavePolicy::folderOfTheUserHasNoFallback()
{
    QTemporaryDir scratch;
    QVERIFY(writeFile(scratch.filePath(u"plain"_s)));
    const QString folder = scratch.filePath(u"plain/videos"_s);
    Disk::SavePolicy policy(folder, true);
    QString notice;
    QString error;
    QVERIFY(policy.chooseFolder(&notice, &error).isEmpty());
    QVERIFY(notice.isEmpty());
    QVERIFY2(error.startsWith(u"Cannot create the folder \"%1\": "_s.arg(folder)), qPrintable(error));
}

// The first choice of a folder clears what dead processes left there; later choices do not look again.
void TestSavePolicy::orphanedSpoolsGoOncePerFolder()
{
    QTemporaryDir scratch;
    const QString orphan = scratch.filePath(orphanName);
    QVERIFY(writeFile(orphan));
    const QString keptVideo = scratch.filePath(u"3_7_9_5_3.flv"_s);
    QVERIFY(writeFile(keptVideo));
    Disk::SavePolicy policy(scratch.path(), true);
    QString notice;
    QString error;

    QCOMPARE(policy.chooseFolder(&notice, &error), scratch.path());
    QVERIFY(!QFile::exists(orphan));
    QVERIFY(QFile::exists(keptVideo));

    QVERIFY(writeFile(orphan));
    QCOMPARE(policy.chooseFolder(&notice, &error), scratch.path());
    QVERIFY(QFile::exists(orphan));
    QVERIFY(notice.isEmpty());
    QVERIFY(error.isEmpty());
}

// A spool whose process id names no process here may belong to a run this process cannot see (in
// another PID namespace, on another machine): while its run holds it, its lock keeps it; once the run
// lets go, it is an orphan like any other.
void TestSavePolicy::liveSpoolsStayWhateverTheirId()
{
    QTemporaryDir scratch;
    QString error;
    std::unique_ptr<Disk::SpoolFile> live = Disk::SpoolFile::create(scratch.path(), &error);
    QVERIFY2(live, qPrintable(error));
    QVERIFY(live->append("half a video", 12, &error));
    const QString orphan = scratch.filePath(orphanName);
    QVERIFY(QFile::rename(live->fileName(), orphan));

    Disk::removeOrphanedSpools(scratch.path());
    QVERIFY(QFile::exists(orphan));
    QVERIFY(live->append(" and more", 9, &error));

    live.reset();
    Disk::removeOrphanedSpools(scratch.path());
    QVERIFY(!QFile::exists(orphan));
}

void TestSavePolicy::onlyAVideoIsAlreadySaved_data()
{
    using Verdict = Disk::SavePolicy::ExistingFile::Verdict;
    QTest::addColumn<QString>("there"); // what lies at the video's name
    QTest::addColumn<bool>("replace");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("cause"); // of a refusal, after "Cannot save the video as "PATH": "
    const QString forcing = u"; --force-overwrites replaces it"_s;
    for (const bool replace : {false, true}) {
        const char *mode = replace ? "replacing" : "keeping";
        QTest::addRow("nothing, %s", mode) << u"nothing"_s << replace << Verdict::Free << QString();
        QTest::addRow("a video, %s", mode)
            << u"video"_s << replace << (replace ? Verdict::Free : Verdict::AlreadySaved) << QString();
        QTest::addRow("an empty file, %s", mode)
            << u"empty"_s << replace << (replace ? Verdict::Free : Verdict::Refused)
            << (replace ? QString() : u"it is an empty file"_s + forcing);
        QTest::addRow("a folder, %s", mode)
            << u"folder"_s << replace << Verdict::Refused << u"it is a folder"_s;
#ifndef Q_OS_WIN
        QTest::addRow("a link to a video, %s", mode)
            << u"link"_s << replace << (replace ? Verdict::Free : Verdict::Refused)
            << (replace ? QString() : u"it is a symbolic link"_s + forcing);
        QTest::addRow("a dangling link, %s", mode)
            << u"dangling"_s << replace << (replace ? Verdict::Free : Verdict::Refused)
            << (replace ? QString() : u"it is a symbolic link"_s + forcing);
        QTest::addRow("a named pipe, %s", mode)
            << u"pipe"_s << replace << Verdict::Refused << u"it is not a regular file"_s;
#endif
    }
}

// Only a regular file with something in it counts as the video saved before; anything else named like
// it is refused, naming what it is, and --force-overwrites replaces only what a file may replace.
void TestSavePolicy::onlyAVideoIsAlreadySaved()
{
    using Verdict = Disk::SavePolicy::ExistingFile::Verdict;
    QFETCH(QString, there);
    QFETCH(bool, replace);
    QFETCH(Verdict, verdict);
    QFETCH(QString, cause);
    QTemporaryDir scratch;
    const QString path = scratch.filePath(u"clip.flv"_s);
    const QString elsewhere = scratch.filePath(u"elsewhere.flv"_s);
    QVERIFY(writeFile(elsewhere));
    if (there == u"video")
        QVERIFY(writeFile(path));
    else if (there == u"empty")
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    else if (there == u"folder")
        QVERIFY(QDir(scratch.path()).mkpath(u"clip.flv/inside"_s));
    else if (there == u"link")
        QVERIFY(QFile::link(elsewhere, path));
    else if (there == u"dangling")
        QVERIFY(QFile::link(scratch.filePath(u"gone"_s), path));
#ifndef Q_OS_WIN
    else if (there == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif

    const Disk::SavePolicy::ExistingFile existing = Disk::SavePolicy::lookAtName(path, replace);
    QCOMPARE(existing.verdict, verdict);
    QCOMPARE(existing.refusal,
             cause.isEmpty() ? QString() : u"Cannot save the video as \"%1\": %2"_s.arg(path, cause));
}

QTEST_GUILESS_MAIN(TestSavePolicy)
#include "tst_savepolicy.moc"
