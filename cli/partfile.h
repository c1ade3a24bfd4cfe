// What has arrived of one video, continued by the next try and by a later run: the body so far as
// "NAME.part" beside the file it is to become, and hidden beside it ".NAME.part.info" with the whole
// size and the validator of the answer, and ".NAME.part.lock", which keeps two processes from writing
// it at once.
#pragma once

#include "transfer/fetch.h"

#include <QByteArray>
#include <QString>

#include <memory>

class PartLock;
class SpoolFile;

// "NAME.part" for the video's file "NAME", in its folder.
QString partPathFor(const QString &videoPath);
// ".NAME.part.info" and ".NAME.part.lock", hidden beside the part.
QString partInfoPath(const QString &partPath);
QString partLockPath(const QString &partPath);

struct PartInfo
{
    qint64 total = -1;    // the size of the whole body
    QByteArray validator; // the ETag, else the Last-Modified date, of the answer the body began with
};

class PartFile final
{
public:
    PartFile();
    ~PartFile();
    Q_DISABLE_COPY_MOVE(PartFile)

    // Before the first request: locks the part of the video to be saved as `videoPath` and, when
    // `continueKept`, takes what an earlier run kept there; else removes it, and keeps nothing either.
    // False, with *error saying why, when another process holds it or the lock cannot be used. A kept
    // part, or details, that are no regular file of the user's alone are left untouched, *note says
    // so, and the download starts over.
    bool open(const QString &videoPath, bool continueKept, QString *note, QString *error);

    // The request for the video, continuing what arrived so far; the body goes to the request and
    // comes back with its answer through hold().
    FetchRequest continuing(FetchRequest request);
    // Keeps what arrived for the next try, with what continuing it needs: the whole size, and the
    // validator of the answer that the body began with.
    void hold(const FetchResult &video);
    // The rest cannot be had as asked: the next request asks for the whole video.
    void drop();

    // When opened to continue, a download that ends unfinished leaves its body and details for a later
    // run; *kept is the size left, 0 when nothing was. False, with *error saying why, when they cannot
    // be kept.
    bool keep(qint64 *kept, QString *error);
    // The part's path; empty unless opened to continue.
    QString path() const { return m_path; }
    // When opened, the video was saved: the details are done with.
    void saved();

private:
    QString m_path; // of the part; empty unless opened
    std::unique_ptr<PartLock> m_lock;
    std::shared_ptr<SpoolFile> m_body;
    PartInfo m_info;
};
