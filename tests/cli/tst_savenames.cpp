// Where the headless mode saves and under what name: the current folder unless -P names another, the
// -o template's fields and sub-folders, ids that cannot stand in a name as they are, a name already
// taken, and -o - writing the video to a pipe.
#include "tests/support/headlessrun.h"
#include "tests/support/serviceprocess.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSaveNames final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QTemporaryDir m_scratch;
    QHash<QString, QByteArray> m_bytes; // of each fixture video, by the id the service knows it by
    std::unique_ptr<ServiceProcess> m_service;

    QString logPath() const { return m_scratch.filePath(u"service.log"_s); }
    QString watch(const QString &id) const { return m_service->baseAddress() + u"/watch?v="_s + id; }

    // vantrel with `arguments`, run in `folder`.
    HeadlessRun runIn(const QString &folder, const QStringList &arguments)
    {
        QProcess process;
        process.setWorkingDirectory(folder);
        return runHeadlessProgram(process, QStringList{u"--service"_s, m_service->baseAddress()} + arguments,
                                  u"vantrel: "_s, 30'000);
    }

    // Every file under `folder`, hidden ones included, relative to it, by name.
    static QStringList filesUnder(const QString &folder)
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    static void writeFile(const QString &path, const QByteArray &bytes, bool makeFolder = false)
    {
        if (makeFolder)
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const QString &id : {u"clip"_s, u"-dash"_s, u"a.b"_s, u"50%"_s})
            m_bytes.insert(id, writeVideo(m_videos.path(), id, 20'000 + 7 * m_bytes.size()));
        m_bytes.insert(u"big"_s, writeVideo(m_videos.path(), u"big"_s, 200'000));
        m_service = std::make_unique<ServiceProcess>(m_videos.path(), QStringList{u"--log"_s, logPath()});
    }

    // One video saved: the file's path relative to the folder vantrel runs in matches `name`, it is the
    // path printed, and it holds the video.
    void namesFromTheTemplate_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("video"); // the fixture saved
        QTest::addColumn<QString>("name");  // a regular expression
        const QString date = u"20\\d\\d-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d"_s;
        QTest::newRow("the current folder, by id") << QStringList{u"clip"_s} << u"clip"_s << u"clip\\.flv"_s;
        QTest::newRow("-P") << QStringList{u"-P"_s, u"out/videos"_s, u"clip"_s} << u"clip"_s
                            << u"out/videos/clip\\.flv"_s;
        QTest::newRow("id and ext") << QStringList{u"-o"_s, u"%(id)s-%(ext)s.video"_s, u"clip"_s} << u"clip"_s
                                    << u"clip-flv\\.video"_s;
        QTest::newRow("%%") << QStringList{u"--output=100%%_%(id)s"_s, u"clip"_s} << u"clip"_s
                            << u"100%_clip"_s;
        QTest::newRow("date") << QStringList{u"-o"_s, u"%(date)s.%(ext)s"_s, u"clip"_s} << u"clip"_s
                              << date + u"\\.flv"_s;
        QTest::newRow("timestamp, as the window names files")
            << QStringList{u"-o"_s, u"%(timestamp)s.%(ext)s"_s, u"clip"_s} << u"clip"_s
            << u"1?\\d_[1-3]?\\d_[12]?\\d_[1-5]?\\d_[1-5]?\\d\\.flv"_s;
        QTest::newRow("sub-folders") << QStringList{u"-o"_s, u"by id/%(id)s/video.%(ext)s"_s, u"clip"_s}
                                     << u"clip"_s << u"by id/clip/video\\.flv"_s;
        QTest::newRow("sub-folders under -P")
            << QStringList{u"-P"_s, u"out"_s, u"-o"_s, u"%(date)s/%(id)s.%(ext)s"_s, u"clip"_s} << u"clip"_s
            << u"out/"_s + date + u"/clip\\.flv"_s;
        // Ids escaped: a leading "-" would read as an option, a "." could make a hidden name or "..",
        // and "%" is the escape itself, so that two ids never share a name.
        QTest::newRow("an id starting with -, after --")
            << QStringList{u"--"_s, u"-dash"_s} << u"-dash"_s << u"%2Ddash\\.flv"_s;
        QTest::newRow("an id with a dot") << QStringList{u"WATCH:a.b"_s} << u"a.b"_s << u"a%2Eb\\.flv"_s;
        QTest::newRow("an id with a %") << QStringList{u"WATCH:50%25"_s} << u"50%"_s << u"50%2525\\.flv"_s;
        // Any name the file system takes: the part and its companions are named by the id.
        QTest::newRow("a name of 255 bytes")
            << QStringList{u"-o"_s, QString(251, u'n') + u".%(ext)s"_s, u"clip"_s} << u"clip"_s
            << QString(251, u'n') + u"\\.flv"_s;
    }

    void namesFromTheTemplate()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, video);
        QFETCH(QString, name);
        for (QString &argument : arguments) {
            if (argument.startsWith(u"WATCH:"_s))
                argument = watch(argument.sliced(6));
        }
        QTemporaryDir folder;
        const HeadlessRun run = runIn(folder.path(), arguments);
        QCOMPARE(run.exitCode, 0);
        const QStringList files = filesUnder(folder.path());
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(u"\\A"_s + name + u"\\z"_s).match(files[0]).hasMatch(),
                 qPrintable(files[0]));
        QCOMPARE(run.stdoutLines, QStringList{files[0]});
        QVERIFY(fileBytes(folder.filePath(files[0])) == m_bytes.value(video));
    }

    // Every path the user writes is taken as written, as curl and wget take it: absolute, or leading
    // up with ".."; what the id puts in is still escaped. vantrel runs in "FOLDER/run".
    void pathsAsWritten_data()
    {
        QTest::addColumn<QStringList>("arguments"); // FOLDER: the test's folder
        QTest::addColumn<QString>("file");          // under FOLDER
        QTest::addColumn<QString>("printed");
        QTest::newRow("absolute") << QStringList{u"-o"_s, u"FOLDER/abs/%(id)s.%(ext)s"_s, u"clip"_s}
                                  << u"abs/clip.flv"_s << u"FOLDER/abs/clip.flv"_s;
        QTest::newRow("absolute, whatever -P says")
            << QStringList{u"-P"_s, u"elsewhere"_s, u"--output=FOLDER/x.flv"_s, u"clip"_s} << u"x.flv"_s
            << u"FOLDER/x.flv"_s;
        QTest::newRow("..") << QStringList{u"-o"_s, u"../up/%(id)s.%(ext)s"_s, u"clip"_s} << u"up/clip.flv"_s
                            << u"../up/clip.flv"_s;
        QTest::newRow(".. under -P") << QStringList{u"-P"_s, u"down"_s, u"-o"_s, u"../../%(id)s.%(ext)s"_s,
                                                    u"clip"_s}
                                     << u"clip.flv"_s << u"down/../../clip.flv"_s;
        QTest::newRow("absolute, the id escaped")
            << QStringList{u"-o"_s, u"FOLDER/%(id)s.%(ext)s"_s, u"WATCH:a.b"_s} << u"a%2Eb.flv"_s
            << u"FOLDER/a%2Eb.flv"_s;
    }

    void pathsAsWritten()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QString, printed);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"run"_s));
        for (QString &argument : arguments) {
            argument.replace(u"FOLDER"_s, folder.path());
            if (argument.startsWith(u"WATCH:"_s))
                argument = watch(argument.sliced(6));
        }
        const HeadlessRun run = runIn(folder.filePath(u"run"_s), arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(filesUnder(folder.path()), QStringList{file});
        QCOMPARE(run.stdoutLines, QStringList{printed.replace(u"FOLDER"_s, folder.path())});
        const QString video = arguments.last() == u"clip"_s ? u"clip"_s : u"a.b"_s;
        QVERIFY(fileBytes(folder.filePath(file)) == m_bytes.value(video));
    }

    // A name from the clock says nothing of the video: the same video twice in one run is saved twice,
    // the second under "-2" when the clock has not moved on.
    void clockNamesNeverSkip()
    {
        QTemporaryDir folder;
        const HeadlessRun run =
            runIn(folder.path(), {u"-o"_s, u"%(timestamp)s.%(ext)s"_s, u"clip"_s, u"clip"_s});
        QCOMPARE(run.exitCode, 0);
        const QStringList files = filesUnder(folder.path());
        QCOMPARE(files.size(), 2);
        QCOMPARE(run.stdoutLines.size(), 2);
        for (const QString &file : files)
            QVERIFY(fileBytes(folder.filePath(file)) == m_bytes.value(u"clip"_s));
        QVERIFY2(!run.stderrText.contains(u"already saved"_s), qPrintable(run.stderrText));
    }

    // A file of the video's name is there: it is not downloaded again, not a single request, and a note
    // says where it is; --force-overwrites downloads it and replaces the file.
    void nameTaken_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("skipped with a note") << QStringList() << false;
        QTest::newRow("--quiet: skipped without a word") << QStringList{u"-q"_s} << false;
        QTest::newRow("--force-overwrites") << QStringList{u"--force-overwrites"_s} << true;
        QTest::newRow("--json: the file there is the path") << QStringList{u"--json"_s, u"-q"_s} << false;
    }

    void nameTaken()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, replaced);
        QTemporaryDir folder;
        writeFile(folder.filePath(u"clip.flv"_s), "an older file");
        const qint64 logged = QFileInfo(logPath()).size();
        const HeadlessRun run = runIn(folder.path(), options + QStringList{u"clip"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(filesUnder(folder.path()), QStringList{u"clip.flv"_s});
        const QString note =
            u"vantrel: note: already saved as \"clip.flv\"; --force-overwrites downloads it again\n"_s;
        if (replaced) {
            QCOMPARE(run.stdoutLines, QStringList{u"clip.flv"_s});
            QVERIFY(fileBytes(folder.filePath(u"clip.flv"_s)) == m_bytes.value(u"clip"_s));
            QVERIFY2(!run.stderrText.contains(u"already saved"_s), qPrintable(run.stderrText));
            return;
        }
        if (options.contains(u"--json"_s)) {
            QCOMPARE(run.stdoutLines.size(), 1);
            const QJsonObject line = QJsonDocument::fromJson(run.stdoutLines[0].toUtf8()).object();
            QCOMPARE(line.value(u"status"_s).toString(), u"skipped"_s);
            QCOMPARE(line.value(u"path"_s).toString(), u"clip.flv"_s);
        } else {
            QCOMPARE(run.stdoutLines, QStringList());
        }
        QCOMPARE(fileBytes(folder.filePath(u"clip.flv"_s)), QByteArray("an older file"));
        QCOMPARE(run.stderrText, options.contains(u"-q"_s) ? QString() : note);
        QCOMPARE(QFileInfo(logPath()).size(), logged);
    }

    // A folder or an empty file named like the video is no video saved before: the address fails
    // (exit 1) naming what is there, without a request; --force-overwrites replaces an empty file but
    // never a folder, whose contents stay.
    void onlyAVideoIsAlreadySaved_data()
    {
        QTest::addColumn<bool>("folder"); // else an empty file
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("failure"); // the line on stderr; none when saved
        const QString start = u"vantrel: clip: Cannot save the video as \"clip.flv\": "_s;
        QTest::newRow("a folder") << true << QStringList() << start + u"it is a folder\n"_s;
        QTest::newRow("a folder, --force-overwrites")
            << true << QStringList{u"--force-overwrites"_s} << start + u"it is a folder\n"_s;
        QTest::newRow("an empty file")
            << false << QStringList() << start + u"it is an empty file; --force-overwrites replaces it\n"_s;
        QTest::newRow("an empty file, --force-overwrites")
            << false << QStringList{u"--force-overwrites"_s} << QString();
    }

    void onlyAVideoIsAlreadySaved()
    {
        QFETCH(bool, folder);
        QFETCH(QStringList, options);
        QFETCH(QString, failure);
        QTemporaryDir output;
        if (folder)
            writeFile(output.filePath(u"clip.flv/kept.txt"_s), "kept", true);
        else
            writeFile(output.filePath(u"clip.flv"_s), {});
        const qint64 logged = QFileInfo(logPath()).size();
        const HeadlessRun run = runIn(output.path(), options + QStringList{u"clip"_s});
        if (failure.isEmpty()) {
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.stdoutLines, QStringList{u"clip.flv"_s});
            QVERIFY(fileBytes(output.filePath(u"clip.flv"_s)) == m_bytes.value(u"clip"_s));
            return;
        }
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.stderrText, failure);
        QCOMPARE(run.stdoutLines, QStringList());
        QCOMPARE(filesUnder(output.path()),
                 folder ? QStringList{u"clip.flv/kept.txt"_s} : QStringList{u"clip.flv"_s});
        if (folder)
            QCOMPARE(fileBytes(output.filePath(u"clip.flv/kept.txt"_s)), QByteArray("kept"));
        QCOMPARE(QFileInfo(logPath()).size(), logged);
    }

    // -o - writes the video to a pipe as it arrives, with nothing else on stdout, and leaves no file; a
    // failure once bytes went out is not tried again (they cannot be taken back), though a file's would be.
    void standardOutput_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("statuses"); // of vantrel and of cmp
        QTest::addColumn<QString>("stderrText");
        QTest::newRow("the whole video") << QStringList() << u"big"_s << u"0 0"_s << QString();
        QTest::newRow("--json on stderr")
            << QStringList{u"--json"_s, u"-q"_s} << u"big"_s << u"0 0"_s << u"\"path\":\"-\""_s;
        QTest::newRow("cut after bytes went out")
            << QStringList{u"--tries"_s, u"3"_s, u"-q"_s} << u"x_throttle-100000_cutonce-60000__big"_s
            << u"1 1"_s << u"; not tried again, as "_s;
    }

    void standardOutput()
    {
#ifdef Q_OS_WIN
        QSKIP("under wine, vantrel writing a video into a pipe does not end: not yet understood "
              "(docs/windows.md)");
#endif
        QFETCH(QStringList, options);
        QFETCH(QString, id);
        QFETCH(QString, statuses);
        QFETCH(QString, stderrText);
        QTemporaryDir folder;
        const QString statusFile = m_scratch.filePath(u"statuses"_s);
        QProcess process;
        process.setWorkingDirectory(folder.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"EXPECTED"_s, m_videos.filePath(u"big.flv"_s));
        environment.insert(u"STATUSES"_s, statusFile);
        process.setProcessEnvironment(environment);
        process.start(u"bash"_s, QStringList{u"-c"_s,
                                             u"\"$0\" \"$@\" | cmp -s - \"$EXPECTED\"; "
                                             "echo \"${PIPESTATUS[*]}\" > \"$STATUSES\""_s,
                                             qEnvironmentVariable("VANTREL_BINARY"), u"--service"_s,
                                             m_service->baseAddress(), u"-o"_s, u"-"_s} +
                                     options + QStringList{watch(id)});
        QVERIFY(process.waitForFinished(30'000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(QString::fromUtf8(fileBytes(statusFile)).trimmed(), statuses);
        QVERIFY2(errors.contains(stderrText), qPrintable(errors));
        QVERIFY2(!errors.contains(u"trying again"_s), qPrintable(errors));
        QCOMPARE(filesUnder(folder.path()), QStringList());
        if (options.contains(u"--json"_s)) {
            const QJsonObject line = QJsonDocument::fromJson(errors.toUtf8()).object();
            QCOMPARE(line.value(u"bytes"_s).toInteger(), m_bytes.value(u"big"_s).size());
        }
    }
};

QTEST_GUILESS_MAIN(TestSaveNames)
#include "tst_savenames.moc"
