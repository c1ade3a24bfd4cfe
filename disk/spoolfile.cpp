#include "disk/spoolfile.h"

#include "disk/platform/exclusivecreate.h"
#include "disk/platform/filedescriptor.h"
#include "disk/platform/filelock.h"
#include "disk/platform/processalive.h"
#include "disk/platform/renamefile.h"
#include "disk/private/ownregularfile.h"
#include "texts/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>

namespace Disk {

using namespace Qt::StringLiterals;

// Large enough that reading back a big body costs few system calls; a multiple of the 1024-byte
// chunks callers ask for.
static constexpr qint64 readBufferSize = 1024 * 1024;
// Each write is flushed at once anyway; unbuffered, a write the disk refused leaves nothing pending
// that would make every later flush fail too, and what was written before can still be kept.
static constexpr QIODevice::OpenMode openMode = QIODevice::ReadWrite | QIODevice::Unbuffered;

QString spoolFileName(qint64 processId)
{
    return QStringLiteral(".vantrel-%1-%2.part")
        .arg(processId)
        .arg(QRandomGenerator::global()->generate64() & 0xffffffffffff, 12, 16, QLatin1Char('0'));
}

std::unique_ptr<SpoolFile> SpoolFile::create(const QString &directory, QString *error)
{
    std::unique_ptr<SpoolFile> spool(new SpoolFile);
    // A new file only, never one that exists; it gets the mode the user's umask gives, which the video
    // keeps once the spool is moved into place.
    QString cause;
    for (int attempt = 0; attempt < 100; ++attempt) {
        spool->m_path = QDir(directory).filePath(spoolFileName(QCoreApplication::applicationPid()));
        const int handle = createNewFile(spool->m_path, &cause);
        if (handle == -1) {
            if (!QFileInfo::exists(spool->m_path))
                break;
            continue;
        }
        if (!spool->m_file.open(handle, openMode, QFileDevice::AutoCloseHandle)) {
            cause = spool->m_file.errorString();
            break;
        }
        // The lock tells other runs that this spool is alive, whatever its process id means to them. A
        // run clearing the folder may have found the file before it was locked: it removes it, and a new
        // name is taken. Where the file system has no locks, no run can take one, and none removes it.
        QString lockCause;
        const LockOutcome lock = lockWithoutWaiting(handle, &lockCause);
        if (lock == LockOutcome::Failed || (lock == LockOutcome::Taken && isNamedBy(handle, spool->m_path)))
            return spool;
        spool->m_file.close();
    }
    *error = messages::spoolNotCreated(directory, cause);
    spool->m_kept = true; // nothing of ours to remove
    return nullptr;
}

std::unique_ptr<SpoolFile> SpoolFile::open(const QString &path, QString *error, qint64 continueAt)
{
    std::unique_ptr<SpoolFile> spool(new SpoolFile);
    spool->m_path = path;
    // Until this run decides, the kept body stays where it is, whatever happens.
    spool->m_kept = true;
    QString cause;
    OwnRegularFile file = OwnRegularFile::open(path, OwnRegularFile::Mode::ReadWrite, &cause);
    if (!file.isOpen()) {
        *error = messages::fileFailure("use", path, cause);
        return nullptr;
    }
    if (!spool->m_file.open(file.handle(), openMode, QFileDevice::AutoCloseHandle)) {
        *error = messages::spoolNotReadBack(path, spool->m_file.errorString());
        return nullptr;
    }
    file.release();
    const qint64 at = continueAt >= 0 ? std::min(continueAt, spool->m_file.size()) : spool->m_file.size();
    if (!spool->m_file.seek(at)) {
        *error = messages::spoolNotReadBack(path, spool->m_file.errorString());
        return nullptr;
    }
    spool->m_written = at;
    spool->m_kept = false;
    return spool;
}

std::unique_ptr<SpoolFile> SpoolFile::createAt(const QString &path, QString *error)
{
    std::unique_ptr<SpoolFile> file(new SpoolFile);
    file->m_path = path;
    file->m_kept = true; // nothing of ours to remove until it is made
    // A new file only, with the mode the user's umask gives, which the video keeps once it is moved.
    QString cause;
    const int handle = createNewFile(path, &cause);
    if (handle == -1) {
        *error = messages::fileFailure("create", path, cause);
        return nullptr;
    }
    if (!file->m_file.open(handle, openMode, QFileDevice::AutoCloseHandle)) {
        *error = messages::fileFailure("create", path, file->m_file.errorString());
        return nullptr;
    }
    file->m_kept = false;
    return file;
}

SpoolFile::~SpoolFile()
{
    m_file.close();
    if (!m_kept)
        QFile::remove(m_path);
}

bool SpoolFile::keepAs(const QString &path, QString *error)
{
    m_file.flush();
    if (m_path != path) {
        // Renaming replaces whatever has the name, a link included, and never writes through it; only
        // another user's file is not ours to replace.
        if (isAnotherUsersFile(path)) {
            *error = messages::notSavedAs(path, messages::isAnotherUsersFile());
            return false;
        }
        QString cause;
        if (!renameReplacing(m_path, path, &cause)) {
            *error = messages::notSavedAs(path, cause);
            return false;
        }
    }
    m_path = path;
    m_kept = true;
    return true;
}

bool SpoolFile::append(const char *data, qint64 size, QString *error)
{
    // A write or flush cut short (by a full disk, a file-size limit) sets no error: only the next
    // attempt fails, with the cause. Flushing at once reports a full disk here rather than at the end.
    // A write at another place (writeAt) may have left the file's position there.
    if (m_file.pos() != m_written && !m_file.seek(m_written))
        return writeFailed(error);
    if (!writeHere(data, size, error))
        return false;
    m_written += size;
    return true;
}

bool SpoolFile::writeAt(qint64 offset, const char *data, qint64 size, QString *error)
{
    // Pieces are written a buffer after another: the position is most often where the last one ended,
    // and each seek costs a system call.
    if (m_file.pos() != offset && !m_file.seek(offset))
        return writeFailed(error);
    return writeHere(data, size, error);
}

bool SpoolFile::writeHere(const char *data, qint64 size, QString *error)
{
    for (qint64 done = 0; done < size;) {
        const qint64 count = m_file.write(data + done, size - done);
        if (count <= 0)
            return writeFailed(error);
        done += count;
    }
    if (!m_file.flush() && !m_file.flush())
        return writeFailed(error);
    return true;
}

bool SpoolFile::syncData(QString *error)
{
    QString cause;
    if (m_file.flush() && Disk::syncData(m_file.handle(), &cause))
        return true;
    m_writeFailure = cause.isEmpty() ? m_file.errorString() : cause;
    *error = messages::spoolNotWritten(m_path, m_writeFailure);
    return false;
}

bool SpoolFile::resumeAt(qint64 at, QString *error)
{
    if (!m_file.flush() || !m_file.seek(std::min(at, m_file.size())))
        return writeFailed(error);
    m_written = m_file.pos();
    return true;
}

bool SpoolFile::writeFailed(QString *error)
{
    m_writeFailure = m_file.errorString();
    *error = messages::spoolNotWritten(m_path, m_writeFailure);
    return false;
}

bool SpoolFile::clear(QString *error)
{
    if (!m_file.resize(0) || !m_file.seek(0))
        return writeFailed(error);
    m_written = 0;
    return true;
}

bool SpoolFile::finishWriting(QString *error)
{
    if (!m_file.flush() || !m_file.seek(0)) {
        *error = messages::spoolNotReadBack(m_path, m_file.errorString());
        return false;
    }
    return true;
}

QByteArray SpoolFile::read(qint64 maxSize)
{
    if (m_readEnd - m_readPosition < maxSize && !m_drained)
        refill();
    const qint64 size = std::min(maxSize, m_readEnd - m_readPosition);
    if (size <= 0)
        return {};
    QByteArray chunk(m_readBuffer.constData() + m_readPosition, size);
    m_readPosition += size;
    return chunk;
}

// Keeps the unread rest and fills the buffer up behind it, so a chunk is only short at the end.
//
// The spool is read once, front to back. Bytes already read are given back to the file system, so
// that the file they are copied into takes over their memory instead of needing as much again: a
// gigabyte's copy then costs no fresh page cache, which is dear on machines that hand free memory
// back to their host. Only a hint; where holes cannot be punched the bytes stay until the spool goes.
void SpoolFile::refill()
{
    if (m_readBuffer.isEmpty())
        m_readBuffer.resize(readBufferSize);
    char *buffer = m_readBuffer.data();
    const qint64 rest = m_readEnd - m_readPosition;
    std::memmove(buffer, buffer + m_readPosition, rest);
    m_readPosition = 0;
    m_readEnd = rest;
    while (m_readEnd < readBufferSize) {
        const qint64 count = m_file.read(buffer + m_readEnd, readBufferSize - m_readEnd);
        if (count <= 0) {
            m_drained = true;
            // Fewer bytes than were written is as much a failure as an error: the file would be short.
            if (count < 0)
                m_readError = messages::spoolNotReadBack(m_path, m_file.errorString());
            else if (m_readTotal < m_written)
                m_readError = messages::spoolEndedEarly(m_path, m_readTotal, m_written);
            return;
        }
        releaseSpace(m_file.handle(), m_readTotal, count);
        m_readEnd += count;
        m_readTotal += count;
    }
}

bool SpoolFile::moveTo(const QString &path, QString *error)
{
    QString cause;
    if (!renameWithoutReplacing(m_path, path, &cause)) {
        *error = messages::notSavedAs(path, cause);
        return false;
    }
    m_file.close();
    m_kept = true;
    return true;
}

namespace {

// Removes the spool at `path` when no run holds its lock: its owner is gone for certain, even one whose
// process id means nothing here (in another PID namespace, or on another machine sharing the folder).
// A spool that cannot be opened or locked is left alone: only the owner's end lets the lock go.
void removeUnlocked(const QString &path)
{
    QString cause;
    const OwnRegularFile file = OwnRegularFile::open(path, OwnRegularFile::Mode::Read, &cause);
    if (file.isOpen() && lockWithoutWaiting(file.handle(), &cause) == LockOutcome::Taken &&
        file.isNamed(path))
        QFile::remove(path);
}

} // namespace

void removeOrphanedSpools(const QString &folder)
{
    const QDir dir(folder);
    // Names are matched by hand: a wildcard filter compiles a regular expression, half a megabyte of
    // memory that the headless program touches for nothing else.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (!name.startsWith(u".vantrel-") || !name.endsWith(u".part"))
            continue;
        bool isNumber = false;
        const qint64 processId = name.section(u'-', 1, 1).toLongLong(&isNumber);
        if (isNumber && processId != QCoreApplication::applicationPid() && processIsGone(processId))
            removeUnlocked(dir.filePath(name));
    }
}

} // namespace Disk
