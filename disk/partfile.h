// What has arrived of one video, continued by the next try and by a later download, by either
// program: the body so far as "NAME.part" beside the file it is to become, and hidden beside it
// ".NAME.part.info" with its details (see PartInfo) and ".NAME.part.lock", which keeps two processes
// from writing it at once. Where "NAME.part" or its companions would be longer than a file name may
// be, they take a short name made from a hash of the full one, which the details record.
#pragma once

#include "net/fetch.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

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
    // The byte ranges written, in order. One connection writes one range from 0, which the part's
    // size then ends: what it holds arrived in order.
    QList<Range> done{};

    // What asks for the rest of this body (If-Range): the ETag, else the date; empty for neither.
    QByteArray validator() const { return etag.isEmpty() ? lastModified : etag; }
    QByteArray toJson() const;
    // Empty when `text` holds no details of either format.
    static std::optional<PartInfo> fromJson(const QByteArray &text);
};

class PartFile final
{
public:
    struct Options
    {
        // The part's full name, recorded in the details (its file's name may be a hash of it).
        QString name{};
        // Take up what an earlier download kept; else replace it.
        bool continueKept = true;
        // An unfinished download will be kept (keep()): its details are written before the body.
        bool keep = true;
        // A part not written to for longer than this is started over.
        std::optional<std::chrono::seconds> longestAge{};
    };

    PartFile();
    // Removes what this download wrote of the details unless it was kept.
    ~PartFile();
    Q_DISABLE_COPY_MOVE(PartFile)

    // Before the first request: locks the part at `partPath` and takes what an earlier download kept
    // there, or removes it. False, with *error saying why, when another process holds it, the lock
    // cannot be used, or a "NAME.part" without details is there (another program's, which is left as
    // it is). A kept part or details that are no regular file of the user's alone are left untouched,
    // *note says so, and the download starts over. The details are written first, before any byte
    // of the body, so that a full disk later still leaves a part that can be continued.
    bool open(const QString &partPath, const Options &options, QString *note, QString *error);

    // What an earlier download left and this one continues: its size and whole; 0 and -1 for none.
    qint64 keptSize() const { return m_keptSize; }
    qint64 keptTotal() const { return m_keptSize > 0 ? m_info.total : -1; }

    // The request for the video, continuing what arrived so far; the body goes to the request and
    // comes back with its answer through hold().
    FetchRequest continuing(FetchRequest request);
    // Keeps what arrived for the next try, with what continuing it needs: the whole size, and the
    // validators of the answer that the body began with.
    void hold(const FetchResult &video);
    // The rest cannot be had as asked: the next request asks for the whole video.
    void drop();
    // Keeps what several connections brought into `body` for the next try: the ranges `done` of the
    // body `video` began (its whole size and validators). The next request continues after the
    // first range.
    void holdPieces(const FetchResult &video, const std::shared_ptr<SpoolFile> &body,
                    const QList<PartInfo::Range> &done);
    // The ranges that the part holds, for further connections to fetch only the others.
    QList<PartInfo::Range> doneRanges() const { return m_info.done; }

    // A download that ends unfinished leaves its body and details for a later one; *kept is the size
    // left, 0 when nothing was. False, with *error saying why, when they cannot be kept: then nothing
    // is, not even the part continued, since a part without its details could not be continued.
    bool keep(qint64 *kept, QString *error);
    // The part's path; empty unless opened.
    QString path() const { return m_path; }
    // open() failed on a "NAME.part" without details, which replacing it (not continuing) would not.
    bool foundForeignPart() const { return m_foreignPart; }
    // The video was saved: the details are done with.
    void saved();

private:
    bool writeInfo(QString *error);
    void removeInfo();

    QString m_path; // of the part; empty unless opened
    std::unique_ptr<PartLock> m_lock;
    std::shared_ptr<SpoolFile> m_body;
    PartInfo m_info;
    qint64 m_keptSize = 0;
    bool m_keep = true;      // an unfinished download keeps the part
    bool m_infoOurs = false; // the details file there was written by this download
    bool m_done = false;     // kept or saved: the details stay, or are gone already
    bool m_foreignPart = false;
};
