#include "disk/videofile.h"

#include "disk/platform/exclusivecreate.h"
#include "disk/platform/filedescriptor.h"
#include "disk/platform/removefile.h"
#include "texts/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace Disk {

using namespace Qt::StringLiterals;

// Plain descriptors rather than QFile: when a write stops short (a full disk, a size limit)
// QFile reports "Unknown error", and the person reading the message needs the real cause.

namespace {

// Enough for any number of saves within one second; bounds the search on a folder that
// reports every name as taken.
constexpr int maximumCandidates = 10'000;
// Chunks of 1024 bytes are gathered into writes of this size.
constexpr qsizetype bufferSize = 64 * 1024;

using Attempt = std::function<bool(const QString &path, QString *error)>;

bool nameTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The naming rule shared by creating and by moving into place: tries the name, then its
// candidates, while the attempt fails because a file of that name exists.
bool attemptFreeNames(const Attempt &attempt, const QString &folder, const QString &fileName, QString *error,
                      QString *finalPath)
{
    const QDir dir(folder);
    for (int n = 1; n <= maximumCandidates; ++n) {
        const QString path = dir.filePath(candidateFileName(fileName, n));
        QString failure;
        if (attempt(path, &failure)) {
            *finalPath = path;
            return true;
        }
        if (!nameTaken(path)) {
            *error = failure;
            return false;
        }
    }
    *error = messages::noFreeName(fileName, folder);
    return false;
}

} // namespace

VideoFile::VideoFile() = default;

VideoFile::~VideoFile()
{
    discard();
}

bool VideoFile::create(const QString &folder, const QString &fileName, QString *error)
{
    discard();
    m_path.clear();
    m_error.clear();
    m_reserved = false;

    const auto createNew = [this](const QString &path, QString *failure) {
        QString cause;
        const int fd = createNewFile(path, &cause);
        if (fd < 0) {
            *failure = messages::fileFailure("create", path, cause);
            return false;
        }
        m_fd = fd;
        return true;
    };
    if (!attemptFreeNames(createNew, folder, fileName, &m_error, &m_path)) {
        *error = m_error;
        return false;
    }
    m_buffer.reserve(bufferSize);
    return true;
}

void VideoFile::reserve(qint64 bytes)
{
    if (m_fd >= 0 && bytes > 0)
        m_reserved = reserveSpace(m_fd, bytes);
}

bool VideoFile::write(const char *data, qint64 size)
{
    if (!isWritable())
        return false;
    if (m_buffer.size() + size > bufferSize && !flushBuffer())
        return false;
    if (size >= bufferSize) {
        QString cause;
        if (!writeAll(m_fd, data, size, &cause)) {
            fail("write to", cause);
            return false;
        }
        return true;
    }
    m_buffer.append(data, size);
    return true;
}

bool VideoFile::write(const QByteArray &data)
{
    return write(data.constData(), data.size());
}

bool VideoFile::commit(QString *error)
{
    if (!isWritable() || !flushBuffer()) {
        *error = m_error;
        return false;
    }
    releaseUnwrittenReserve();
    QString cause;
    if (!closeDescriptor(std::exchange(m_fd, -1), &cause)) {
        m_error = messages::fileFailure("write to", m_path, cause);
        removePartial();
        *error = m_error;
        return false;
    }
    return true;
}

QString VideoFile::path() const
{
    return m_path;
}

QString VideoFile::errorString() const
{
    return m_error;
}

bool VideoFile::isWritable()
{
    if (m_fd >= 0)
        return true;
    if (m_error.isEmpty())
        m_error = messages::noFileOpen();
    return false;
}

bool VideoFile::flushBuffer()
{
    QString cause;
    const bool written = writeAll(m_fd, m_buffer.constData(), m_buffer.size(), &cause);
    // Emptied, not freed: freed after every 64 KiB, the buffer may go back to the kernel and be
    // faulted in anew for the next.
    m_buffer.resize(0);
    if (!written)
        fail("write to", cause);
    return written;
}

void VideoFile::fail(const char *action, const QString &cause)
{
    m_error = messages::fileFailure(action, m_path, cause);
    discard();
}

void VideoFile::discard()
{
    if (m_fd < 0)
        return;
    QString ignored; // the file is removed anyway
    closeDescriptor(std::exchange(m_fd, -1), &ignored);
    m_buffer.clear();
    removePartial();
}

void VideoFile::releaseUnwrittenReserve()
{
    if (m_reserved && releaseReserve(m_fd))
        m_reserved = false;
}

void VideoFile::removePartial()
{
    QString cause;
    if (!removeFile(m_path, &cause) && !m_error.isEmpty())
        m_error += messages::partialNotRemoved(cause);
}

bool placeFile(const std::function<bool(const QString &path, QString *error)> &moveTo, const QString &folder,
               const QString &fileName, QString *error, QString *finalPath)
{
    return attemptFreeNames(moveTo, folder, fileName, error, finalPath);
}

} // namespace Disk
