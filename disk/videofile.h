// The file a video is saved to: created under a free name, kept only when completely written.
#pragma once

#include "disk/downloadfolder.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace Disk {

// Creates its file exclusively, so that an existing file is never overwritten and two programs
// saving in the same second both keep their videos. Unless commit() succeeds, the file is
// removed again (at the first failed write, or on destruction), so no partial file stays behind
// under a video's name.
class VideoFile final
{
public:
    VideoFile();
    ~VideoFile();
    Q_DISABLE_COPY_MOVE(VideoFile)

    // Creates `fileName` in `folder`, or the first free one of its candidate names ("-2", "-3"...).
    bool create(const QString &folder, const QString &fileName, QString *error);

    // Sets aside `bytes` on disk for the writes to come, so that the file system allocates them at
    // once rather than write by write. Only a hint: the file still holds just what is written, and
    // commit() gives back what was set aside but not written.
    void reserve(qint64 bytes);

    // Appends to the file; small writes are gathered in a buffer. After a failure the file is
    // gone and every later write fails as well.
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &data);

    // Flushes and closes the file and keeps it. A failed flush or close is a failed write.
    bool commit(QString *error);

    // The file's path once created.
    QString path() const;
    // Why the last operation failed, naming the file and the cause, e.g.
    // Cannot write to the file "/x/download/3_7_9_5_3.flv": No space left on device
    QString errorString() const;

private:
    bool isWritable();
    bool flushBuffer();
    void fail(const char *action, const QString &cause);
    void discard();
    void removePartial();
    void releaseUnwrittenReserve();

    int m_fd = -1;
    bool m_reserved = false;
    QByteArray m_buffer;
    QString m_path;
    QString m_error;
};

// Moves a complete file into `folder` under `fileName` or the first free candidate name.
// `moveTo` must never replace an existing file; when it fails while a file of that name exists,
// the name counts as taken and the next one is tried. Any other failure ends the search with
// its *error. On success *finalPath is where the file now is.
bool placeFile(const std::function<bool(const QString &path, QString *error)> &moveTo, const QString &folder,
               const QString &fileName, QString *error, QString *finalPath);

} // namespace Disk
