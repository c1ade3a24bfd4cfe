// What has arrived of one video, continued by the next try and by a later download, by either
// program: the body so far as "NAME.part" beside the file it is to become, and hidden beside it
// ".NAME.part.info" with its details (see PartInfo) and ".NAME.part.lock", which keeps two processes
// from writing it at once. Where "NAME.part" or its companions would be longer than a file name may
// be, they take a short name made from a hash of the full one, which the details record.
#pragma once

#include "disk/rangeset.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

class QTimer;

namespace Disk {

class PartLock;
class SpoolFile;

// "NAME.part" for the video's file "NAME", in its folder; "HASH.part" when a companion's name (the
// longest is the details' next version, ".NAME.part.info.XXXXXX") would pass 255 bytes.
QString partPathFor(const QString &videoPath);
// ".NAME.part.info" and ".NAME.part.lock", hidden beside the part.
QString partInfoPath(const QString &partPath);
QString partLockPath(const QString &partPath);

// The details of a part, as JSON: {"format": 2, "name": …, "total": …, "etag": …, "last_modified": …,
// "done": [[FIRST, END], …]}. Format 1, {"total": …, "validator": …}, is still read.
struct PartInfo
{
    static constexpr int format = 2;
    using Range = std::pair<qint64, qint64>; // bytes [first, end)

    QString name{};            // the part's full name, which its file's may shorten
    qint64 total = -1;         // the size of the whole body; -1 while unknown
    QByteArray etag{};         // a strong ETag of the answer the body began with; empty when none came
    QByteArray lastModified{}; // its Last-Modified date; empty when none came
    // The byte ranges written and forced onto the disk, in order. Format 1 knew one range from 0,
    // which the part's size ended: read as {0, 0}.
    QList<Range> done{};

    // What asks for the rest of this body (If-Range): the ETag, else the date; empty for neither.
    QByteArray validator() const { return etag.isEmpty() ? lastModified : etag; }
    QByteArray toJson() const;
    // Empty when `text` holds no details of either format.
    static std::optional<PartInfo> fromJson(const QByteArray &text);
};

// The one owner of a download's part for the whole download: it makes or opens the file, takes every
// byte written to it, records the ranges written and keeps the details up to date as the body arrives,
// naming only ranges already forced onto the disk, so that a crash or a power cut leaves a part that
// the next download continues.
class PartFile final
{
public:
    using Range = PartInfo::Range;
    struct Options
    {
        // The part's full name, recorded in the details (its file's name may be a hash of it).
        QString name{};
        // Take up what an earlier download kept; else replace it.
        bool continueKept = true;
        // An unfinished download will be kept (keep()): the details are written as the body arrives.
        bool keep = true;
        // A part not written to for longer than this is started over.
        std::optional<std::chrono::seconds> longestAge{};
        // How often the details are rewritten as the body arrives: each time forces the body onto
        // the disk first, which at full speed must stay a small share of the time.
        std::chrono::milliseconds detailsInterval{1000};
    };

    PartFile();
    // Removes the part and its details unless they were kept or the video saved.
    ~PartFile();
    Q_DISABLE_COPY_MOVE(PartFile)

    // Before the first request: locks the part at `partPath` and takes what an earlier download kept
    // there, or makes it afresh. False, with *error saying why, when another process holds it, the
    // lock cannot be used, the part cannot be made, or a "NAME.part" without details is there
    // (another program's, which is left as it is). A kept part or details that are no regular file of
    // the user's alone are left untouched, *note says so, and the download starts over. The details
    // are written first, before any byte of the body, so that a full disk later still leaves a part
    // that can be continued.
    bool open(const QString &partPath, const Options &options, QString *note, QString *error);

    // What an earlier download left and this one continues: the bytes of all its ranges and its
    // whole; 0 and -1 for none.
    qint64 keptSize() const { return m_keptSize; }
    qint64 keptTotal() const { return m_keptSize > 0 ? m_info.total : -1; }
    // The whole body's size and what asks for the rest of this body (If-Range); -1 and empty when
    // unknown.
    qint64 total() const { return m_info.total; }
    QByteArray validator() const { return m_info.validator(); }
    // The ranges the part holds, in order, and their bytes.
    QList<Range> doneRanges() const { return m_done.ranges(); }
    qint64 heldBytes() const { return m_done.bytes(); }
    // The first stretch missing, from the first missing byte to the next range held (or the whole's
    // end); {0, -1} while nothing is held or the whole is unknown.
    Range firstGap() const;

    // The body began anew (an answer without a range, or a 200 to one): its whole size and
    // validators. A weak ETag says the bytes may differ: such a body is not continued.
    void begin(qint64 total, const QByteArray &etag, const QByteArray &lastModified);
    // Bytes of the body at `offset`. False, with the cause in *error, when the disk refused them.
    bool write(qint64 offset, QByteArrayView bytes, QString *error);
    // What the part held is void: the body starts over from its first byte.
    bool startOver(QString *error);
    // The system's cause of the last failed write, such as "No space left on device"; empty for none.
    QString writeFailure() const;
    // The rest cannot be had as asked: what is held goes, and the next request asks for the whole.
    void drop();

    // A download that ends unfinished leaves its body and details for a later one; *kept is the bytes
    // left, 0 when nothing was. False, with *error saying why, when they cannot be kept: then nothing
    // is, since a part without its details could not be continued.
    bool keep(qint64 *kept, QString *error);
    // The body is whole: the details go and the file is handed over, read from its first byte, to be
    // placed or read out; it goes with its last holder. Null, with the cause, when it cannot be read.
    std::unique_ptr<SpoolFile> takeWhole(QString *error);
    // The part's path; empty unless opened.
    QString path() const { return m_path; }
    // open() failed on a "NAME.part" without details, which replacing it (not continuing) would not.
    bool foundForeignPart() const { return m_foreignPart; }

private:
    bool makeAfresh(QString *error);
    // Forces the body onto the disk, then writes the details naming what it holds.
    bool flush(QString *error);
    // Flushes once the interval since the last flush is over, also when no further byte comes: a
    // connection that stalls or a process killed while it waits still leaves details naming what
    // arrived.
    void flushSoon();
    bool writeInfo(QString *error);
    void removeInfo();

    QString m_path; // of the part; empty unless opened
    std::unique_ptr<PartLock> m_lock;
    std::unique_ptr<SpoolFile> m_file;
    PartInfo m_info; // as the details on disk name it, but for the ranges written since
    RangeSet m_done; // the ranges written
    QElapsedTimer m_sinceFlush;
    std::unique_ptr<QTimer> m_flushTimer; // made at the first flushSoon()
    std::chrono::milliseconds m_detailsInterval{};
    qint64 m_keptSize = 0;
    bool m_keep = true;      // an unfinished download keeps the part
    bool m_infoOurs = false; // the details file there was written by this download
    bool m_finished = false; // kept or saved: the details stay, or are gone already
    bool m_foreignPart = false;
};

} // namespace Disk
