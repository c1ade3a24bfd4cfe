// Which folders count as an installed program's, where the window must not make its download folder.
#include "disk/downloadfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each row of installedFolders_data is checked against the one folder tree that initTestCase
// builds once under m_dir.
class TestDownloadFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installedFolders_data();
    void installedFolders();

private:
    // Holds every folder the rows name, and is removed with its contents when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

// A user's folders as on Windows: the per-user programs folder with an installed copy in it, a copy
// installed elsewhere beside its uninstaller, and an unpacked zip beside neither.
void TestDownloadFolder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QDir root(m_dir.path());
    // Local/Programs2 sits beside the programs folder, so a row can show that a folder whose name
    // merely begins the same way is not inside it.
    for (const QString &folder : {u"Local/Programs/Vantrel"_s, u"Local/Programs2/Vantrel"_s,
                                  u"Apps/Vantrel"_s, u"Unpacked/vantrel-windows-x86_64"_s, u"Decoy"_s})
        QVERIFY(root.mkpath(folder));
    // Only Apps/Vantrel gets the uninstaller, as an empty file made by opening it for writing;
    // that is what marks it installed without a programs folder.
    QFile uninstaller(root.filePath(u"Apps/Vantrel/"_s + Disk::uninstallerFileName()));
    QVERIFY(uninstaller.open(QIODevice::WriteOnly));
    // A folder under the uninstaller's name marks nothing.
    QVERIFY(root.mkpath(u"Decoy/"_s + Disk::uninstallerFileName()));
    // Shortcut leads to Apps/Vantrel, so a path through it counts as installed only once the link
    // is followed.
    QVERIFY(QFile::link(root.filePath(u"Apps/Vantrel"_s), root.filePath(u"Shortcut"_s)));
}

void TestDownloadFolder::installedFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<Qt::CaseSensitivity>("letterCase");
    QTest::addColumn<bool>("installed");
    const auto row = [](const char *name, const QString &folder, Qt::CaseSensitivity letterCase,
                        bool installed) { QTest::newRow(name) << folder << letterCase << installed; };
    row("under the programs folder", u"Local/Programs/Vantrel/download"_s, Qt::CaseSensitive, true);
    row("the programs folder itself", u"Local/Programs"_s, Qt::CaseSensitive, true);
    // Folders a and b are never made, so the check must hold for paths that do not exist yet.
    row("not made yet, deep inside", u"Local/Programs/Vantrel/a/b/download"_s, Qt::CaseSensitive, true);
    row("other letter case where case does not count", u"local/PROGRAMS/Vantrel/download"_s,
        Qt::CaseInsensitive, true);
    row("other letter case where case counts", u"local/PROGRAMS/Vantrel/download"_s, Qt::CaseSensitive,
        false);
    row("name starting like the programs folder", u"Local/Programs2/Vantrel/download"_s, Qt::CaseSensitive,
        false);
    // The text begins with the programs folder, but the .. step leads out to Unpacked.
    row("steps out of the programs folder", u"Local/Programs/../Unpacked/download"_s, Qt::CaseSensitive,
        false);
    row("installed elsewhere, beside the uninstaller", u"Apps/Vantrel/download"_s, Qt::CaseSensitive, true);
    row("through a link to the installed folder", u"Shortcut/download"_s, Qt::CaseSensitive, true);
    row("unpacked from the zip", u"Unpacked/vantrel-windows-x86_64/download"_s, Qt::CaseSensitive, false);
    row("a folder named like the uninstaller", u"Decoy/download"_s, Qt::CaseSensitive, false);
    // Apps holds the installed folder without being inside it.
    row("above the installed folder", u"Apps/download"_s, Qt::CaseSensitive, false);
}

void TestDownloadFolder::installedFolders()
{
    QFETCH(QString, folder);
    QFETCH(Qt::CaseSensitivity, letterCase);
    QFETCH(bool, installed);
    // Only Local/Programs is given as a programs folder, so Apps/Vantrel and Shortcut can count
    // only through the uninstaller beside them.
    const QStringList installFolders{m_dir.filePath(u"Local/Programs"_s)};
    // letterCase alone decides whether local/PROGRAMS matches Local/Programs.
    QCOMPARE(Disk::liesAmongSystemPrograms(m_dir.filePath(folder), installFolders, letterCase), installed);
}

QTEST_GUILESS_MAIN(TestDownloadFolder)
#include "tst_downloadfolder.moc"
