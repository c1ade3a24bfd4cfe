// Naming, the download folder and the video file: kept whole, never half-written, never overwriting.
#include "disk/videofile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The window writes its videos in pieces of this size.
constexpr qint64 chunkSize = 1024;

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one; the tests that check a file is gone use QFileInfo::exists instead.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and the whole content went out in a single write.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Byte i is i * 7 + i / 251 cut to a char, e.g. i = 1 gives 7 and i = 251 gives 1758, which is
// 222. The i * 7 part alone repeats every 256 bytes; the i / 251 term breaks that period, so a
// chunk written at the wrong offset shows up as a mismatch.
QByteArray body(qint64 size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        data[i] = char(i * 7 + i / 251);
    return data;
}

// Limits the size of files this process may write; writes beyond it fail with EFBIG.
class FileSizeLimit final
{
public:
    // The current limit and SIGXFSZ handler are saved first so the destructor can put them back.
    // SIGXFSZ is ignored because going past RLIMIT_FSIZE otherwise raises it and ends the process;
    // ignored, the write fails with EFBIG instead. Only the soft limit changes. When setrlimit
    // fails, for example above the hard limit, m_active stays false and callers must check
    // isActive.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Restores the saved limit and handler, so the limit lasts only as long as this object's
    // scope.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    // A copy would restore the saved limit and handler a second time.
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

    bool isActive() const { return m_active; }

private:
    // The limit in force before construction, restored by the destructor.
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
    // Whether setrlimit accepted the new soft limit.
    bool m_active = false;
};

} // namespace

class TestVideoFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this before every test function, so each one starts with its own empty folder;
    // replacing the pointer destroys the previous QTemporaryDir, which removes its folder.
    void init();

    void timestampName_data();
    void timestampName();
    void candidateName_data();
    void candidateName();
    void downloadFolderPath_data();
    void downloadFolderPath();

    void prepareCreatesMissingParents();
    void prepareRefusesPathUnderFile();
    void prepareRefusesReadOnlyFolder();
    void systemProgramFolders_data();
    void systemProgramFolders();
    void systemProgramFolderFallsBack();

    void commitKeepsBodyByteExact();
    void reserveKeepsExactlyTheBody_data();
    void reserveKeepsExactlyTheBody();
    void takenNamesGetNextNumber();
    void createInMissingFolderFails();
    void failedWriteRemovesFile();
    void destructionWithoutCommitRemovesFile();

    void placeFileSkipsTakenNames();
    void placeFileStopsAtOtherFailures();

private:
    // Held by pointer so init can make a new one for every test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestVideoFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The name is month_day_hour_minute_second with no leading zeros and no year: 2008-03-07 09:05:03
// gives 3_7_9_5_3.flv. The last row shows two different years giving the same name, which
// candidateFileName then tells apart.
void TestVideoFile::timestampName_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("name");

    QTest::newRow("no leading zeros") << QDateTime(QDate(2008, 3, 7), QTime(9, 5, 3)) << u"3_7_9_5_3.flv"_s;
    QTest::newRow("largest values") << QDateTime(QDate(2008, 12, 31), QTime(23, 59, 59))
                                    << u"12_31_23_59_59.flv"_s;
    QTest::newRow("midnight") << QDateTime(QDate(2009, 1, 1), QTime(0, 0, 0)) << u"1_1_0_0_0.flv"_s;
    QTest::newRow("no year") << QDateTime(QDate(2031, 3, 7), QTime(9, 5, 3)) << u"3_7_9_5_3.flv"_s;
}

void TestVideoFile::timestampName()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, name);
    QCOMPARE(Disk::timestampFileName(when, "flv"_L1), name);
}

// The first candidate is the name unchanged; from 2 on, "-n" goes before the extension, or at the
// end when there is none.
void TestVideoFile::candidateName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("candidate");

    QTest::newRow("first is the name") << u"3_7_9_5_3.flv"_s << 1 << u"3_7_9_5_3.flv"_s;
    QTest::newRow("second") << u"3_7_9_5_3.flv"_s << 2 << u"3_7_9_5_3-2.flv"_s;
    QTest::newRow("twelfth") << u"3_7_9_5_3.flv"_s << 12 << u"3_7_9_5_3-12.flv"_s;
    QTest::newRow("no extension") << u"video"_s << 3 << u"video-3"_s;
}

void TestVideoFile::candidateName()
{
    QFETCH(QString, fileName);
    QFETCH(int, n);
    QFETCH(QString, candidate);
    QCOMPARE(Disk::candidateFileName(fileName, n), candidate);
}

// "download" is appended under the program folder; a trailing separator is not doubled, and the
// root gives /download.
void TestVideoFile::downloadFolderPath_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("folder");

    QTest::newRow("folder") << u"/opt/vantrel"_s << u"/opt/vantrel/download"_s;
    QTest::newRow("trailing separator") << u"/opt/vantrel/"_s << u"/opt/vantrel/download"_s;
    QTest::newRow("root") << u"/"_s << u"/download"_s;
}

void TestVideoFile::downloadFolderPath()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, folder);
    QCOMPARE(Disk::downloadFolder(programFolder), folder);
}

// Missing parents are created, a folder that already exists is accepted again, and the write check
// leaves no entry behind, hidden ones included.
void TestVideoFile::prepareCreatesMissingParents()
{
    const QString folder = m_dir->filePath(u"a/b/download"_s);
    QString error;
    QVERIFY2(Disk::prepareFolder(folder, &error), qPrintable(error));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY2(Disk::prepareFolder(folder, &error), qPrintable(error));
    // The write probe leaves nothing behind.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Both the file itself and a path below it are refused with the system's "Not a directory"
// message.
void TestVideoFile::prepareRefusesPathUnderFile()
{
    const QString file = m_dir->filePath(u"program"_s);
    QVERIFY(writeFile(file, "x"));
    for (const QString &folder : {file, file + u"/download"_s}) {
        QString error;
        QVERIFY(!Disk::prepareFolder(folder, &error));
        QCOMPARE(error, u"Cannot create the folder \"%1\": Not a directory"_s.arg(folder));
    }
}

void TestVideoFile::prepareRefusesReadOnlyFolder()
{
    // Root can write in a folder without write permission, so the refusal could not happen.
    if (geteuid() == 0)
        QSKIP("Permissions do not stop root from writing");
    const QString folder = m_dir->filePath(u"download"_s);
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QString error;
    const bool prepared = Disk::prepareFolder(folder, &error);
    // Write permission comes back before the result is checked, so a failing check does not leave
    // the folder read-only.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!prepared);
    // An existing folder that cannot be written is reported as "Cannot write", while a folder that
    // cannot be made under it is reported as "Cannot create".
    QCOMPARE(error, u"Cannot write in the folder \"%1\": Permission denied"_s.arg(folder));

    const QString below = folder + u"/sub"_s;
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const bool created = Disk::prepareFolder(below, &error);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!created);
    QCOMPARE(error, u"Cannot create the folder \"%1\": Permission denied"_s.arg(below));
}

// The match is by whole path components after ".." is resolved: /usr/../home is outside, and
// /usrlocal does not count as /usr.
void TestVideoFile::systemProgramFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("among");
    QTest::newRow("/usr/bin") << u"/usr/bin/download"_s << true;
    QTest::newRow("/usr/local/bin") << u"/usr/local/bin/download"_s << true;
    QTest::newRow("/opt") << u"/opt/vantrel/download"_s << true;
    QTest::newRow("/usr itself") << u"/usr"_s << true;
    QTest::newRow("steps out of /usr") << u"/usr/../home/download"_s << false;
    QTest::newRow("name starting like /usr") << u"/usrlocal/download"_s << false;
    QTest::newRow("name starting like /opt") << u"/optical/download"_s << false;
    QTest::newRow("home") << u"/home/user/.local/bin/download"_s << false;
}

void TestVideoFile::systemProgramFolders()
{
    QFETCH(QString, folder);
    QFETCH(bool, among);
    QCOMPARE(Disk::liesAmongSystemPrograms(folder), among);
}

// As root every folder can be written: an installed program still saves into the user's downloads
// and leaves no folder behind among the system's programs, even through a link into /usr.
void TestVideoFile::systemProgramFolderFallsBack()
{
    const QString link = m_dir->filePath(u"bin"_s);
    QVERIFY(QFile::link(u"/usr/bin"_s, link));
    // A link into /usr/bin counts as lying among the system's programs, so the check looks through
    // links and not only at the spelled path.
    QVERIFY(Disk::liesAmongSystemPrograms(link + u"/download"_s));

    // Recorded so the end of the test can show the call created nothing there, even when it runs
    // as root.
    const bool systemFolderExisted = QFileInfo::exists(u"/usr/bin/download"_s);
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // HOME points into the temporary folder so the fallback lands under it.
    qputenv("HOME", m_dir->filePath(u"home"_s).toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME"); // the user's download folder follows HOME
    QString notice;
    QString error;
    const QString chosen = Disk::chooseDownloadFolder(link + u"/download"_s, &notice, &error);
    // The environment is restored before anything is compared, so a failing comparison does not
    // leave it changed. XDG_CONFIG_HOME is set again only if it was set before.
    qputenv("HOME", savedHome);
    if (!savedConfig.isNull())
        qputenv("XDG_CONFIG_HOME", savedConfig);

    const QString fallback = m_dir->filePath(u"home/Downloads/Vantrel"_s);
    QCOMPARE(chosen, fallback);
    QCOMPARE(notice, u"The folder \"%1/download\" would lie among the system's programs and is not "
                     u"created; saving to \"%2\" instead"_s.arg(link, fallback));
    // Whether the folder exists must be the same as before the call; the call may not create it.
    QCOMPARE(QFileInfo::exists(u"/usr/bin/download"_s), systemFolderExisted);
}

void TestVideoFile::commitKeepsBodyByteExact()
{
    // 102952 bytes: 100 full chunks and a last chunk of 552 bytes, so a short final write is
    // covered.
    const QByteArray data = body(100 * 1024 + 552);
    QString error;
    {
        Disk::VideoFile video;
        QVERIFY2(video.create(m_dir->path(), u"3_7_9_5_3.flv"_s, &error), qPrintable(error));
        QCOMPARE(video.path(), m_dir->filePath(u"3_7_9_5_3.flv"_s));
        for (qint64 at = 0; at < data.size(); at += chunkSize)
            QVERIFY(video.write(data.mid(at, chunkSize)));
        QVERIFY2(video.commit(&error), qPrintable(error));
    }
    // Read after the VideoFile is destroyed, showing that a committed file survives destruction.
    QCOMPARE(readAll(m_dir->filePath(u"3_7_9_5_3.flv"_s)), data);
}

void TestVideoFile::reserveKeepsExactlyTheBody_data()
{
    QTest::addColumn<qint64>("reserved");
    QTest::addColumn<qint64>("bodySize");
    QTest::newRow("announced larger than the body") << qint64(4 * 1024 * 1024) << qint64(100 * 1024 + 552);
    QTest::newRow("announced smaller than the body") << qint64(1000) << qint64(300 * 1024);
    QTest::newRow("exact") << qint64(200 * 1024) << qint64(200 * 1024);
    // -1 stands for a body whose size was not announced.
    QTest::newRow("nothing announced") << qint64(-1) << qint64(5000);
}

// The reservation is a hint: the file shows only what was written, at every moment, and space set
// aside beyond the body is given back when the file is kept.
void TestVideoFile::reserveKeepsExactlyTheBody()
{
    QFETCH(qint64, reserved);
    QFETCH(qint64, bodySize);
    const QByteArray data = body(bodySize);
    QString error;
    Disk::VideoFile video;
    QVERIFY2(video.create(m_dir->path(), u"3_7_9_5_3.flv"_s, &error), qPrintable(error));
    video.reserve(reserved);
    // The reservation does not grow the size the file shows.
    QCOMPARE(QFileInfo(video.path()).size(), 0);
    for (qint64 at = 0; at < data.size(); at += chunkSize)
        QVERIFY(video.write(data.mid(at, chunkSize)));
    QVERIFY2(video.commit(&error), qPrintable(error));

    QCOMPARE(readAll(video.path()), data);
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(video.path()).constData(), &status), 0);
    // Block-sized rounding and file system metadata stay well under the largest reservation.
    QVERIFY2(qint64(status.st_blocks) * 512 <= bodySize + 64 * 1024,
             qPrintable(u"%1 bytes allocated for %2"_s.arg(qint64(status.st_blocks) * 512).arg(bodySize)));
}

void TestVideoFile::takenNamesGetNextNumber()
{
    // One name taken by an earlier video, the next by another save still being written.
    const QString taken = m_dir->filePath(u"3_7_9_5_3.flv"_s);
    QVERIFY(writeFile(taken, "earlier video"));
    QString error;
    // While this save is still open it holds its name, so the next create skips it and takes -3.
    Disk::VideoFile running;
    QVERIFY2(running.create(m_dir->path(), u"3_7_9_5_3.flv"_s, &error), qPrintable(error));
    QCOMPARE(running.path(), m_dir->filePath(u"3_7_9_5_3-2.flv"_s));

    Disk::VideoFile video;
    QVERIFY2(video.create(m_dir->path(), u"3_7_9_5_3.flv"_s, &error), qPrintable(error));
    QCOMPARE(video.path(), m_dir->filePath(u"3_7_9_5_3-3.flv"_s));
    QVERIFY(video.write("new"));
    QVERIFY2(video.commit(&error), qPrintable(error));
    // Committed with nothing written, it is kept as an empty file.
    QVERIFY2(running.commit(&error), qPrintable(error));

    QCOMPARE(readAll(taken), "earlier video");
    QCOMPARE(readAll(running.path()), QByteArray());
    QCOMPARE(readAll(video.path()), "new");
}

void TestVideoFile::createInMissingFolderFails()
{
    const QString folder = m_dir->filePath(u"missing"_s);
    QString error;
    Disk::VideoFile video;
    // The folder is not created for the file, and the VideoFile is left unable to write.
    QVERIFY(!video.create(folder, u"1_1_0_0_0.flv"_s, &error));
    QCOMPARE(error, u"Cannot create the file \"%1/1_1_0_0_0.flv\": No such file or directory"_s.arg(folder));
    QVERIFY(!video.write("x"));
    QVERIFY(!QFileInfo::exists(folder));
}

void TestVideoFile::failedWriteRemovesFile()
{
    QString error;
    Disk::VideoFile video;
    QVERIFY2(video.create(m_dir->path(), u"3_7_9_5_3.flv"_s, &error), qPrintable(error));
    const QString path = video.path();
    const QByteArray data = body(100 * 1024);
    bool written = true;
    {
        // Limits file writes to 20 KiB for the 100 KiB body, so one of the writes fails. The limit
        // ends with this block, before the checks below write anything.
        const FileSizeLimit limit(20 * 1024);
        QVERIFY(limit.isActive());
        // The loop stops at the first failed write, and commit is tried only when every write
        // succeeded, so a failure that shows only at commit is caught too.
        for (qint64 at = 0; written && at < data.size(); at += chunkSize)
            written = video.write(data.mid(at, chunkSize));
        if (written)
            written = video.commit(&error);
    }
    QVERIFY(!written);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(video.errorString(), u"Cannot write to the file \"%1\": File too large"_s.arg(path));
    // After a failure the VideoFile stays failed: later writes and commits are refused, and commit
    // reports the error it kept.
    QVERIFY(!video.write("more"));
    QVERIFY(!video.commit(&error));
    QCOMPARE(error, video.errorString());
    QVERIFY(!QFileInfo::exists(path));
}

void TestVideoFile::destructionWithoutCommitRemovesFile()
{
    QString path;
    {
        Disk::VideoFile video;
        QString error;
        QVERIFY2(video.create(m_dir->path(), u"3_7_9_5_3.flv"_s, &error), qPrintable(error));
        QVERIFY(video.write(body(5000)));
        path = video.path();
        QVERIFY(QFileInfo::exists(path));
    }
    QVERIFY(!QFileInfo::exists(path));
    // No other file is left in the folder either.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void TestVideoFile::placeFileSkipsTakenNames()
{
    const QString source = m_dir->filePath(u"spool"_s);
    QVERIFY(writeFile(source, "complete body"));
    const QString folder = m_dir->filePath(u"download"_s);
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(writeFile(folder + u"/3_7_9_5_3.flv"_s, "earlier video"));
    QVERIFY(QDir().mkdir(folder + u"/3_7_9_5_3-2.flv"_s));

    QStringList tried;
    // Records each name it is offered and tries to move the spool there. QFile::rename does not
    // overwrite, so it fails when a file or folder already has the name.
    const auto moveTo = [&](const QString &path, QString *error) {
        tried << QFileInfo(path).fileName();
        QFile file(source);
        if (file.rename(path))
            return true;
        *error = file.errorString();
        return false;
    };
    QString error;
    QString finalPath;
    QVERIFY2(Disk::placeFile(moveTo, folder, u"3_7_9_5_3.flv"_s, &error, &finalPath), qPrintable(error));
    // The name taken by a file and the name taken by a folder are both skipped before the third
    // name succeeds.
    QCOMPARE(tried, QStringList({u"3_7_9_5_3.flv"_s, u"3_7_9_5_3-2.flv"_s, u"3_7_9_5_3-3.flv"_s}));
    QCOMPARE(finalPath, folder + u"/3_7_9_5_3-3.flv"_s);
    QCOMPARE(readAll(finalPath), "complete body");
    QCOMPARE(readAll(folder + u"/3_7_9_5_3.flv"_s), "earlier video");
}

void TestVideoFile::placeFileStopsAtOtherFailures()
{
    int attempts = 0;
    // Fails every time while nothing stands at the name it is given.
    const auto moveTo = [&attempts](const QString &, QString *error) {
        ++attempts;
        *error = u"Cannot move the body: Invalid cross-device link"_s;
        return false;
    };
    QString error;
    QString finalPath;
    QVERIFY(!Disk::placeFile(moveTo, m_dir->path(), u"3_7_9_5_3.flv"_s, &error, &finalPath));
    // A failure that does not come from a taken name ends placeFile after one try, passes the
    // error through unchanged and leaves finalPath empty.
    QCOMPARE(attempts, 1);
    QCOMPARE(error, u"Cannot move the body: Invalid cross-device link"_s);
    QVERIFY(finalPath.isEmpty());
}

QTEST_GUILESS_MAIN(TestVideoFile)
#include "tst_videofile.moc"
