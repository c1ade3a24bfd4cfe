#include "transfer/ownregularfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <io.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifdef Q_OS_UNIX
// Why the file open as `handle` is no regular file of the user's alone; empty when it is one.
QString refusal(int handle)
{
    struct stat status = {};
    if (::fstat(handle, &status) != 0)
        return systemText(errno);
    if (!S_ISREG(status.st_mode))
        return u"it is not a regular file"_s;
    if (status.st_uid != ::geteuid())
        return u"it belongs to another user"_s;
    // Another name could lie anywhere on the file system, outside the output folder too.
    if (status.st_nlink != 1)
        return u"it has another name too (a hard link)"_s;
    return {};
}
#endif

} // namespace

OwnRegularFile OwnRegularFile::open(const QString &path, Mode mode, QString *cause)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK: a FIFO in the file's place must not hold the program up; it is refused below.
    int flags = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    flags |= mode == Mode::Read ? O_RDONLY : O_RDWR;
    if (mode == Mode::CreateReadWrite)
        flags |= O_CREAT;
    const int handle = ::open(QFile::encodeName(path).constData(), flags, 0600);
    if (handle == -1) {
        // Linux tells a final symbolic link by ELOOP, FreeBSD by EMLINK.
        *cause = errno == ELOOP || errno == EMLINK ? u"it is a symbolic link"_s : systemText(errno);
        return OwnRegularFile(-1);
    }
    OwnRegularFile file(handle);
    *cause = refusal(handle);
    if (!cause->isEmpty() || ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0) {
        if (cause->isEmpty())
            *cause = systemText(errno);
        file.close();
    }
    return file;
#else
    // Other systems need checks of their own (reparse points, owners, link counts); until they are
    // written, nothing kept is opened there.
    Q_UNUSED(path)
    Q_UNUSED(mode)
    *cause = systemText(ENOSYS);
    return OwnRegularFile(-1);
#endif
}

OwnRegularFile::OwnRegularFile(OwnRegularFile &&other) noexcept : m_handle(std::exchange(other.m_handle, -1))
{}

OwnRegularFile &OwnRegularFile::operator=(OwnRegularFile &&other) noexcept
{
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, -1);
    }
    return *this;
}

OwnRegularFile::~OwnRegularFile()
{
    close();
}

bool OwnRegularFile::isNamed(const QString &path) const
{
#ifndef Q_OS_UNIX
    Q_UNUSED(path)
    return false;
#else
    struct stat opened = {};
    struct stat named = {};
    return isOpen() && ::fstat(m_handle, &opened) == 0 &&
           ::lstat(QFile::encodeName(path).constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
#endif
}

int OwnRegularFile::release()
{
    return std::exchange(m_handle, -1);
}

void OwnRegularFile::close()
{
    if (m_handle != -1)
        ::close(std::exchange(m_handle, -1));
}

bool isAnotherUsersFile(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISLNK(status.st_mode) &&
           status.st_uid != ::geteuid();
#else
    Q_UNUSED(path)
    return false;
#endif
}
