// The body of one response, written to a hidden temporary file as it arrives and read back in
// chunks, so that a video of any size never sits in memory whole.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <memory>

namespace Disk {

// ".vantrel-PID-RANDOM.part": a spool's name, which no video name can take.
QString spoolFileName(qint64 processId);

class SpoolFile final
{
public:
    // A new empty spool in `directory` under a hidden name that carries the process id
    // (".vantrel-PID-RANDOM.part") and locked while this object has it open, so that one left by a
    // killed process can be told from one being written; null, with the cause in *error, when it
    // cannot be created.
    static std::unique_ptr<SpoolFile> create(const QString &directory, QString *error);
    // A partial body kept earlier under `path`, to be continued: writing goes on at its end. Only a
    // regular file of the user's is taken, never through a symbolic link; null otherwise, with the
    // cause in *error, and the file is left as it is.
    // Writing goes on at `continueAt` instead when given (a part whose later ranges arrived on other
    // connections), the bytes after it left in place.
    static std::unique_ptr<SpoolFile> open(const QString &path, QString *error, qint64 continueAt = -1);
    // A new empty file under `path`, which must not exist (a part begun afresh); null, with the cause
    // in *error, when it cannot be created. It goes with this object unless kept or moved.
    static std::unique_ptr<SpoolFile> createAt(const QString &path, QString *error);
    // Removes the file unless it was kept or moved.
    ~SpoolFile();
    Q_DISABLE_COPY_MOVE(SpoolFile)

    QString fileName() const { return m_path; }
    qint64 size() const { return m_written; }

    bool append(const char *data, qint64 size, QString *error);
    // Writes bytes at `offset`, for a piece fetched on another connection; where append() goes on is
    // unchanged, and so is size() until markWritten().
    bool writeAt(qint64 offset, const char *data, qint64 size, QString *error);
    // Every byte up to `size` is written now, by append() or writeAt().
    void markWritten(qint64 size) { m_written = std::max(m_written, size); }
    // append() goes on at `at` (at most the file's size), where a later try continues: the bytes
    // after it stay.
    bool resumeAt(qint64 at, QString *error);
    // The system's cause of the last failed write, such as "No space left on device"; empty for none.
    QString writeFailure() const { return m_writeFailure; }
    // Where the last write ended: after a failed one, at the end of what the disk took of it.
    qint64 position() const { return m_file.pos(); }
    // Forces what was written onto the disk, so that a crash loses none of it.
    bool syncData(QString *error);
    // Empties the file, for a body that starts over.
    bool clear(QString *error);
    // Ends the writing; reading starts at the first byte.
    bool finishWriting(QString *error);

    // The next bytes in order, at most `maxSize` (and at most 1 MiB), then an empty array; also
    // empty after a read failure or when the file holds fewer bytes than were written, whose cause
    // readError() then tells. What has been read may be gone from the file: it is read once.
    QByteArray read(qint64 maxSize);
    QString readError() const { return m_readError; }

    // Gives the whole body the name `path`, never replacing an existing file; the spool is gone
    // afterwards. Fails, e.g., when `path` is taken or lies on another file system.
    bool moveTo(const QString &path, QString *error);
    // Keeps what the file holds under `path` when this object goes, replacing what has that name
    // (a symbolic link itself, never the file it points to).
    bool keepAs(const QString &path, QString *error);

private:
    SpoolFile() = default;
    bool writeFailed(QString *error);
    // Writes all of `data` where the file stands, and flushes it.
    bool writeHere(const char *data, qint64 size, QString *error);
    void refill();

    QString m_path;
    QFile m_file; // opened from a descriptor when continued: it knows no name then
    bool m_kept = false;
    qint64 m_written = 0;
    QByteArray m_readBuffer;
    qint64 m_readPosition = 0;
    qint64 m_readEnd = 0;
    qint64 m_readTotal = 0;
    bool m_drained = false;
    QString m_readError;
    QString m_writeFailure;
};

// Removes the spool files in `folder` that processes which no longer run left behind (killed, crashed,
// cut off by a power loss). Only a spool whose lock can be taken goes: a live spool stays, also one
// of a process that this one cannot see (in another PID namespace, on another machine).
void removeOrphanedSpools(const QString &folder);

} // namespace Disk
