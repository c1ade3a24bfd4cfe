// The part file shared by both programs: its details (the current format and the earlier one), the
// validators it keeps, which kept parts are continued and which started over or left alone, its lock,
// links that are never followed, and names too long for a file system.
#include "disk/partfile.h"
#include "disk/spoolfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<Disk::PartInfo>)

namespace {

// What a download does to its part: a body's bytes at `first` up to `end`, or the body started
// anew by an answer (begin) or by a 200 to a range (startOver).
struct PartStep
{
    enum Kind { Write, Begin, StartOver } kind = Write;
    qint64 first = 0;
    qint64 end = 0;
};

constexpr qint64 total = 1000;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A video's answer as the part takes it: `size` bytes of a body of `whole`, begun with `headers`.
void writeAnswer(Disk::PartFile &file, qint64 size, const QList<std::pair<QByteArray, QByteArray>> &headers,
                 qint64 whole = total)
{
    QByteArray etag;
    QByteArray date;
    for (const auto &[name, value] : headers)
        (name == "ETag" ? etag : date) = value;
    file.begin(whole, etag, date);
    QString error;
    QVERIFY2(file.write(0, QByteArray(size, 'v'), &error), qPrintable(error));
}

} // namespace

Q_DECLARE_METATYPE(QList<PartStep>)

class TestPartFile final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void detailsFormats_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<Disk::PartInfo>>("expected");
        const Disk::PartInfo current{.name = u"clip.flv.part"_s,
                                     .total = total,
                                     .etag = R"("v1")",
                                     .lastModified = "Sun, 06 Nov 1994 08:49:37 GMT",
                                     .done = {{0, 400}, {600, 700}}};
        QTest::newRow("current") << current.toJson() << std::optional(current);
        QTest::newRow("current, padded with spaces")
            << current.toJson() + QByteArray(500, ' ') << std::optional(current);
        QTest::newRow("earlier, an ETag")
            << QByteArray("{\"total\": 1000, \"validator\": \"\\\"v1\\\"\"}")
            << std::optional(Disk::PartInfo{.total = total, .etag = R"("v1")", .done = {{0, 0}}});
        QTest::newRow("earlier, a date")
            << QByteArray(R"({"total": 1000, "validator": "Sun, 06 Nov 1994 08:49:37 GMT"})")
            << std::optional(Disk::PartInfo{
                   .total = total, .lastModified = "Sun, 06 Nov 1994 08:49:37 GMT", .done = {{0, 0}}});
        QTest::newRow("a later format")
            << QByteArray(R"({"format": 3, "total": 1000})") << std::optional<Disk::PartInfo>();
        QTest::newRow("a range that ends before it starts")
            << QByteArray(R"({"format": 2, "total": 1000, "done": [[500, 100]]})")
            << std::optional<Disk::PartInfo>();
        QTest::newRow("no JSON") << QByteArray("partial download\n") << std::optional<Disk::PartInfo>();
    }

    void detailsFormats()
    {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<Disk::PartInfo>, expected);
        const std::optional<Disk::PartInfo> read = Disk::PartInfo::fromJson(text);
        QCOMPARE(read.has_value(), expected.has_value());
        if (!read)
            return;
        QCOMPARE(read->name, expected->name);
        QCOMPARE(read->total, expected->total);
        QCOMPARE(read->etag, expected->etag);
        QCOMPARE(read->lastModified, expected->lastModified);
        QCOMPARE(read->done, expected->done);
    }

    // What an earlier download left, and what opening it for a new one does with it.
    void keptParts_data()
    {
        QTest::addColumn<qint64>("partSize");    // -1: no part
        QTest::addColumn<QByteArray>("details"); // empty: none
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<bool>("continueKept");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<qint64>("continued"); // bytes taken up
        QTest::addColumn<qint64>("from");      // where the next request continues them
        const QByteArray details =
            Disk::PartInfo{.total = total, .etag = R"("v1")", .done = {{0, 400}}}.toJson();
        QTest::newRow("nothing kept")
            << qint64(-1) << QByteArray() << 0 << true << true << qint64(0) << qint64(0);
        QTest::newRow("continued") << qint64(400) << details << 0 << true << true << qint64(400)
                                   << qint64(400);
        QTest::newRow("earlier format continued")
            << qint64(400) << QByteArray("{\"total\": 1000, \"validator\": \"\\\"v1\\\"\"}") << 0 << true
            << true << qint64(400) << qint64(400);
        QTest::newRow("bytes past its details: only what they name")
            << qint64(450) << details << 0 << true << true << qint64(400) << qint64(400);
        QTest::newRow("no details: left alone")
            << qint64(400) << QByteArray() << 0 << true << false << qint64(0) << qint64(0);
        QTest::newRow("no details, not continued: replaced")
            << qint64(400) << QByteArray() << 0 << false << true << qint64(0) << qint64(0);
        QTest::newRow("not continued: replaced")
            << qint64(400) << details << 0 << false << true << qint64(0) << qint64(0);
        QTest::newRow("too old: started over")
            << qint64(400) << details << 8 << true << true << qint64(0) << qint64(0);
        QTest::newRow("unreadable details: started over")
            << qint64(400) << QByteArray("{") << 0 << true << true << qint64(0) << qint64(0);
        QTest::newRow("as long as the whole, its details short of it: what they name")
            << qint64(total) << details << 0 << true << true << qint64(400) << qint64(400);
        QTest::newRow("pieces of several connections: continued after the first range")
            << qint64(400)
            << Disk::PartInfo{.total = total, .etag = R"("v1")", .done = {{0, 100}, {300, 400}}}.toJson() << 0
            << true << true << qint64(200) << qint64(100);
        QTest::newRow("pieces past the file's end: started over")
            << qint64(400)
            << Disk::PartInfo{.total = total, .etag = R"("v1")", .done = {{0, 100}, {300, 450}}}.toJson() << 0
            << true << true << qint64(0) << qint64(0);
        QTest::newRow("pieces without the start: started over")
            << qint64(400)
            << Disk::PartInfo{.total = total, .etag = R"("v1")", .done = {{100, 200}, {300, 400}}}.toJson()
            << 0 << true << true << qint64(0) << qint64(0);
    }

    void keptParts()
    {
        QFETCH(qint64, partSize);
        QFETCH(QByteArray, details);
        QFETCH(int, ageDays);
        QFETCH(bool, continueKept);
        QFETCH(bool, opened);
        QFETCH(qint64, continued);
        QFETCH(qint64, from);
        QTemporaryDir folder;
        const QString part = folder.filePath(u"clip.flv.part"_s);
        const QByteArray kept(qMax<qint64>(partSize, 0), 'k');
        if (partSize >= 0) {
            writeAll(part, kept);
            QFile file(part);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-ageDays),
                                     QFileDevice::FileModificationTime));
        }
        if (!details.isEmpty())
            writeAll(Disk::partInfoPath(part), details);
        QString note;
        QString error;
        {
            Disk::PartFile file;
            const Disk::PartFile::Options options{.continueKept = continueKept,
                                                  .longestAge = std::chrono::hours(24 * 7)};
            QCOMPARE(file.open(part, options, &note, &error), opened);
            QCOMPARE(note, QString());
            QCOMPARE(file.keptSize(), continued);
            if (!opened) {
                QVERIFY(file.foundForeignPart());
                QVERIFY2(error.contains(u"has no details"_s), qPrintable(error));
            } else if (continued == 0) {
                // A fresh start writes its details before any byte of the body.
                const std::optional<Disk::PartInfo> written =
                    Disk::PartInfo::fromJson(readAll(Disk::partInfoPath(part)));
                QVERIFY(written);
                QCOMPARE(written->total, -1);
                QCOMPARE(file.firstGap().first, 0);
            } else {
                QCOMPARE(file.firstGap().first, from);
                QCOMPARE(file.validator(), QByteArray(R"("v1")"));
                QCOMPARE(file.total(), total);
            }
        } // neither kept nor saved: the details this download wrote go, with the lock
        // A part left alone stays; one taken up or replaced goes when it is neither kept nor saved.
        QCOMPARE(QFile::exists(part), !opened);
        const QStringList left = entries(folder.path());
        QVERIFY2(!left.contains(u".clip.flv.part.lock"_s), qPrintable(left.join(u' ')));
        if (!opened)
            QVERIFY(readAll(part) == kept);
    }

    // The details keep what continuing needs: a strong ETag, else the date; nothing that could not go
    // back into a request; a weak ETag keeps nothing at all.
    void validatorsKept_data()
    {
        QTest::addColumn<QByteArray>("etagField");
        QTest::addColumn<QByteArray>("dateField");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QByteArray>("validator");
        const QByteArray date = "Sun, 06 Nov 1994 08:49:37 GMT";
        QTest::newRow("strong ETag and date")
            << QByteArray(R"("v1")") << date << true << QByteArray(R"("v1")");
        QTest::newRow("date alone") << QByteArray() << date << true << date;
        QTest::newRow("neither") << QByteArray() << QByteArray() << true << QByteArray();
        QTest::newRow("ETag with a CR") << QByteArray("\"a\rb\"") << QByteArray() << true << QByteArray();
        QTest::newRow("weak ETag") << QByteArray(R"(W/"v1")") << date << false << QByteArray();
    }

    void validatorsKept()
    {
        QFETCH(QByteArray, etagField);
        QFETCH(QByteArray, dateField);
        QFETCH(bool, kept);
        QFETCH(QByteArray, validator);
        QTemporaryDir folder;
        const QString part = folder.filePath(u"clip.flv.part"_s);
        QList<std::pair<QByteArray, QByteArray>> headers;
        if (!etagField.isEmpty())
            headers.append({"ETag", etagField});
        if (!dateField.isEmpty())
            headers.append({"Last-Modified", dateField});
        QString note;
        QString error;
        qint64 keptSize = -1;
        {
            Disk::PartFile file;
            QVERIFY(file.open(part, {.name = u"clip.flv.part"_s}, &note, &error));
            writeAnswer(file, 300, headers);
            QVERIFY2(file.keep(&keptSize, &error), qPrintable(error));
        }
        QCOMPARE(keptSize, kept ? 300 : 0);
        const QStringList left =
            kept ? QStringList{u".clip.flv.part.info"_s, u"clip.flv.part"_s} : QStringList();
        QCOMPARE(entries(folder.path()), left);
        if (!kept)
            return;
        const std::optional<Disk::PartInfo> info =
            Disk::PartInfo::fromJson(readAll(Disk::partInfoPath(part)));
        QVERIFY(info);
        QCOMPARE(info->validator(), validator);
        QCOMPARE(info->total, total);
        QCOMPARE(info->name, u"clip.flv.part"_s);
        QCOMPARE(info->done, (QList<Disk::PartInfo::Range>{{0, 300}}));
    }

    // One download at a time writes a part; the lock goes with it.
    void lockIsExclusive()
    {
        QTemporaryDir folder;
        const QString part = folder.filePath(u"clip.flv.part"_s);
        QString note;
        QString error;
        {
            Disk::PartFile first;
            QVERIFY(first.open(part, {}, &note, &error));
            Disk::PartFile second;
            QVERIFY(!second.open(part, {}, &note, &error));
            QCOMPARE(error, u"the video is being downloaded by another process"_s);
        }
        Disk::PartFile third;
        QVERIFY(third.open(part, {}, &note, &error));
    }

    // A kept part or details that are a symbolic link are neither read nor written through: the
    // download starts over, and keeping puts files of its own in place of the links.
    void linksAreNeverFollowed_data()
    {
        QTest::addColumn<bool>("partIsLink");
        QTest::newRow("part") << true;
        QTest::newRow("details") << false;
    }

    void linksAreNeverFollowed()
    {
        QFETCH(bool, partIsLink);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString part = folder.filePath(u"clip.flv.part"_s);
        const QString outside = elsewhere.filePath(u"precious"_s);
        const QByteArray details = Disk::PartInfo{.total = total, .done = {{0, 400}}}.toJson();
        const QByteArray precious = partIsLink ? QByteArray(400, 'p') : details;
        writeAll(outside, precious);
        writeAll(partIsLink ? Disk::partInfoPath(part) : part, partIsLink ? details : QByteArray(400, 'k'));
        QVERIFY(QFile::link(outside, partIsLink ? part : Disk::partInfoPath(part)));
        QString note;
        QString error;
        qint64 kept = 0;
        {
            Disk::PartFile file;
            QVERIFY(file.open(part, {}, &note, &error));
            QVERIFY2(note.endsWith(u"it is a symbolic link; starting over"_s), qPrintable(note));
            QCOMPARE(file.keptSize(), 0);
            writeAnswer(file, 300, {{"ETag", R"("v2")"}});
            QVERIFY2(file.keep(&kept, &error), qPrintable(error));
        }
        QCOMPARE(kept, 300);
        QVERIFY(readAll(outside) == precious);
        QVERIFY(!QFileInfo(part).isSymLink() && !QFileInfo(Disk::partInfoPath(part)).isSymLink());
        QCOMPARE(readAll(part), QByteArray(300, 'v'));
    }

    // The lock is a file of this user's own at its name: a link or a file with another name there is
    // refused with the cause, and what it leads to is left as it is; one left by a process that is
    // gone is taken, and goes with the download.
    void lockFile_data()
    {
        QTest::addColumn<QString>("lockIs"); // "stale", "symbolic link" or "hard link"
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("error"); // how it ends; empty when opened
        QTest::newRow("left by a process that is gone") << u"stale"_s << true << QString();
        QTest::newRow("a symbolic link") << u"symbolic link"_s << false << u"it is a symbolic link"_s;
        QTest::newRow("another name of a file") << u"hard link"_s << false << QString(u"Cannot use"_s);
    }

    void lockFile()
    {
#ifdef Q_OS_WIN
        QSKIP("makes links with POSIX calls");
#else
        QFETCH(QString, lockIs);
        QFETCH(bool, opened);
        QFETCH(QString, error);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString part = folder.filePath(u"clip.flv.part"_s);
        const QString lock = Disk::partLockPath(part);
        const QString outside = elsewhere.filePath(u"precious"_s);
        writeAll(outside, "precious");
        if (lockIs == u"stale")
            writeAll(lock, QByteArray());
        else if (lockIs == u"symbolic link")
            QVERIFY(QFile::link(outside, lock));
        else
            QCOMPARE(::link(QFile::encodeName(outside).constData(), QFile::encodeName(lock).constData()), 0);
        QString note;
        QString why;
        {
            Disk::PartFile file;
            QCOMPARE(file.open(part, {}, &note, &why), opened);
            if (!opened) {
                QVERIFY2(why.contains(lock) && why.contains(error), qPrintable(why));
                QVERIFY(!file.foundForeignPart());
            }
        }
        QCOMPARE(readAll(outside), QByteArray("precious"));
        QCOMPARE(QFileInfo::exists(lock) || QFileInfo(lock).isSymLink(), !opened);
#endif
    }

    // What is at the part's names but is no regular file of the user's alone (another name of a file,
    // a folder, a FIFO) is never read or written through, and a folder or a FIFO never removed: the
    // download starts over, and says so.
    void foreignFilesNeverTaken_data()
    {
        QTest::addColumn<bool>("atPart"); // else at the details
        QTest::addColumn<QString>("kind");
        QTest::newRow("part: another name of a file") << true << u"hard link"_s;
        QTest::newRow("details: another name of a file") << false << u"hard link"_s;
        QTest::newRow("part: a FIFO") << true << u"fifo"_s;
        QTest::newRow("details: a folder") << false << u"folder"_s;
    }

    void foreignFilesNeverTaken()
    {
#ifdef Q_OS_WIN
        QSKIP("makes links and FIFOs with POSIX calls");
#else
        QFETCH(bool, atPart);
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString part = folder.filePath(u"clip.flv.part"_s);
        const QString foreignAt = atPart ? part : Disk::partInfoPath(part);
        const QString outside = elsewhere.filePath(u"precious"_s);
        const QByteArray details =
            Disk::PartInfo{.total = total, .etag = R"("v1")", .done = {{0, 400}}}.toJson();
        const QByteArray precious = atPart ? QByteArray(400, 'p') : details;
        if (atPart)
            writeAll(Disk::partInfoPath(part), details);
        else
            writeAll(part, QByteArray(400, 'k'));
        if (kind == u"hard link") {
            writeAll(outside, precious);
            QCOMPARE(::link(QFile::encodeName(outside).constData(), QFile::encodeName(foreignAt).constData()),
                     0);
        } else if (kind == u"fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(foreignAt).constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkdir(foreignAt));
        }
        QString note;
        QString error;
        {
            Disk::PartFile file;
            QVERIFY2(file.open(part, {}, &note, &error), qPrintable(error));
            QVERIFY2(note.contains(u"starting over"_s), qPrintable(note));
            QCOMPARE(file.keptSize(), 0);
            QCOMPARE(file.firstGap().first, 0);
        }
        // Another name of a file may be replaced by a file of the download's own, never written through.
        if (kind == u"hard link") {
            QCOMPARE(readAll(outside), precious);
            return;
        }
        const QFileInfo left(foreignAt);
        QVERIFY2(left.exists(), qPrintable(foreignAt));
        QCOMPARE(left.isDir(), kind == u"folder");
        QVERIFY(!left.isFile());
#endif
    }

    // A name that the file system takes works, whatever its length: where the part's companions would
    // pass 255 bytes, they take a short name made from a hash, and the details keep the full one.
    void longNames_data()
    {
        QTest::addColumn<QString>("videoName");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("short") << u"clip.flv"_s << false;
        QTest::newRow("longest kept whole") << QString(255 - 18, u'x') << false;
        QTest::newRow("one byte more") << QString(255 - 17, u'x') << true;
        QTest::newRow("255 bytes") << QString(251, u'x') + u".flv"_s << true;
        QTest::newRow("255 bytes of UTF-8") << QString(85, QChar(0x20ac)) << true;
    }

    void longNames()
    {
        QFETCH(QString, videoName);
        QFETCH(bool, shortened);
        QTemporaryDir folder;
        const QString part = Disk::partPathFor(folder.filePath(videoName));
        const QString fullName = videoName + u".part"_s;
        QCOMPARE(QFileInfo(part).fileName() != fullName, shortened);
        QVERIFY(QFileInfo(Disk::partLockPath(part)).fileName().toUtf8().size() <= 255);
        QVERIFY(Disk::partPathFor(folder.filePath(videoName + u'y')) != part);
        QString note;
        QString error;
        qint64 kept = 0;
        {
            Disk::PartFile file;
            QVERIFY2(file.open(part, {.name = fullName}, &note, &error), qPrintable(error));
            writeAnswer(file, 300, {});
            QVERIFY2(file.keep(&kept, &error), qPrintable(error));
        }
        QCOMPARE(kept, 300);
        const std::optional<Disk::PartInfo> info =
            Disk::PartInfo::fromJson(readAll(Disk::partInfoPath(part)));
        QVERIFY(info);
        QCOMPARE(info->name, fullName);
    }

    // The details, rewritten after every write here, name exactly the ranges written since the body
    // last began, never one that went with a start over, and each holds the bytes written there.
    void detailsNameOnlyWrittenRanges_data()
    {
        QTest::addColumn<QList<PartStep>>("steps");
        using enum PartStep::Kind;
        QTest::newRow("in order") << QList<PartStep>{{Write, 0, 100}, {Write, 100, 300}, {Write, 300, 301}};
        QTest::newRow("pieces of several connections") << QList<PartStep>{
            {Write, 500, 600}, {Write, 0, 100}, {Write, 100, 200}, {Write, 600, 1000}, {Write, 200, 500}};
        QTest::newRow("a 200 to a range starts over")
            << QList<PartStep>{{Write, 0, 300}, {Write, 700, 800}, {StartOver}, {Write, 0, 50}};
        QTest::newRow("another answer begins anew")
            << QList<PartStep>{{Write, 0, 300}, {Begin}, {Write, 0, 10}, {Write, 400, 410}};
    }

    void detailsNameOnlyWrittenRanges()
    {
        QFETCH(QList<PartStep>, steps);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"clip.flv.part"_s);
        Disk::PartFile part;
        QString note;
        QString error;
        QVERIFY2(part.open(path, {.detailsInterval = std::chrono::milliseconds(0)}, &note, &error),
                 qPrintable(error));
        part.begin(total, R"("v1")", {});
        QByteArray body(total, '\0'); // what the part must hold where the details say
        QList<Disk::PartInfo::Range> written;
        for (const PartStep &step : steps) {
            if (step.kind == PartStep::Write) {
                const QByteArray bytes(step.end - step.first, char('a' + written.size() % 26));
                QVERIFY2(part.write(step.first, bytes, &error), qPrintable(error));
                body.replace(step.first, bytes.size(), bytes);
                written.append({step.first, step.end});
            } else {
                if (step.kind == PartStep::Begin)
                    part.begin(total, R"("v1")", {});
                else
                    QVERIFY2(part.startOver(&error), qPrintable(error));
                written.clear();
            }
            const std::optional<Disk::PartInfo> info =
                Disk::PartInfo::fromJson(readAll(Disk::partInfoPath(path)));
            QVERIFY(info);
            QCOMPARE(info->done, Disk::RangeSet(written).ranges());
            const QByteArray held = readAll(path);
            for (const auto &[first, end] : info->done)
                QCOMPARE(held.mid(first, end - first), body.mid(first, end - first));
        }
    }
};

QTEST_GUILESS_MAIN(TestPartFile)
#include "tst_partfile.moc"
