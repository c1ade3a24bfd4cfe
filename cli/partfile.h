// What has arrived of one video, continued by the next try, and with --continue by a later run: the
// body so far as ".ID.part" in the output folder, beside it ".ID.part.info" with the whole size and
// the validator of the answer, and ".ID.part.lock", which keeps two processes from writing it at once.
#pragma once

#include "transfer/fetch.h"

#include <QByteArray>
#include <QString>

#include <memory>

class PartLock;
class SpoolFile;

// ".ID.part", the id written as idForFileName() writes it: nothing in it can lead out of the folder.
QString partFileName(const QString &videoId);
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

    // With --continue, before the first request: locks the part of `videoId` in `folder` and takes
    // what an earlier run kept there. False, with *error saying why, when another process holds it
    // or the lock cannot be used. A kept part, or details, that are no regular file of the user's
    // alone are left untouched, *note says so, and the download starts over.
    bool open(const QString &folder, const QString &videoId, QString *note, QString *error);

    // The request for the video, continuing what arrived so far; the body goes to the request and
    // comes back with its answer through hold().
    FetchRequest continuing(FetchRequest request);
    // Keeps what arrived for the next try, with what continuing it needs: the whole size, and the
    // validator of the answer that the body began with.
    void hold(const FetchResult &video);
    // The rest cannot be had as asked: the next request asks for the whole video.
    void drop();

    // When opened, a download that ends unfinished leaves its body and details for a later run.
    // False, with *error saying why, when they cannot be kept.
    bool keep(QString *error);
    // When opened, the video was saved: the details are done with.
    void saved();

private:
    QString m_path; // of the part; empty unless opened
    std::unique_ptr<PartLock> m_lock;
    std::shared_ptr<SpoolFile> m_body;
    PartInfo m_info;
};
