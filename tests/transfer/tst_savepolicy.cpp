// The choice of the folder that both the window and the headless mode save in.
#include "transfer/savepolicy.h"
#include "transfer/spoolfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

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
};

// A folder the user named that cannot be made is an error naming it; nothing is saved elsewhere.
void TestSavePolicy::folderOfTheUserHasNoFallback()
{
    QTemporaryDir scratch;
    QVERIFY(writeFile(scratch.filePath(u"plain"_s)));
    const QString folder = scratch.filePath(u"plain/videos"_s);
    SavePolicy policy(folder, true);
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
    SavePolicy policy(scratch.path(), true);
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
    std::unique_ptr<SpoolFile> live = SpoolFile::create(scratch.path(), &error);
    QVERIFY2(live, qPrintable(error));
    QVERIFY(live->append("half a video", 12, &error));
    const QString orphan = scratch.filePath(orphanName);
    QVERIFY(QFile::rename(live->fileName(), orphan));

    removeOrphanedSpools(scratch.path());
    QVERIFY(QFile::exists(orphan));
    QVERIFY(live->append(" and more", 9, &error));

    live.reset();
    removeOrphanedSpools(scratch.path());
    QVERIFY(!QFile::exists(orphan));
}

QTEST_GUILESS_MAIN(TestSavePolicy)
#include "tst_savepolicy.moc"
