#include "disk/private/ownregularfile.h"

#include "texts/messages.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Disk {

namespace {

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why the file open as `handle` is no regular file of the user's alone; empty when it is one.
QString refusal(int handle)
{
    struct stat status = {};
    if (::fstat(handle, &status) != 0)
        return systemText(errno);
    if (!S_ISREG(status.st_mode))
        return messages::isNoRegularFile();
    if (status.st_uid != ::geteuid())
        return messages::isAnotherUsersFile();
    // Another name could lie anywhere on the file system, outside the output folder too.
    if (status.st_nlink != 1)
        return messages::isHardLinked();
    return {};
}

} // namespace

OwnRegularFile OwnRegularFile::open(const QString &path, Mode mode, QString *cause)
{
    // O_NONBLOCK: a FIFO in the file's place must not hold the program up; it is refused below.
    int flags = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    flags |= mode == Mode::Read ? O_RDONLY : O_RDWR;
    if (mode == Mode::CreateReadWrite)
        flags |= O_CREAT;
    const int handle = ::open(QFile::encodeName(path).constData(), flags, 0600);
    if (handle == -1) {
        // Linux tells a final symbolic link by ELOOP, FreeBSD by EMLINK.
        *cause = errno == ELOOP || errno == EMLINK ? messages::isSymbolicLink() : systemText(errno);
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
}

bool isNamedBy(int handle, const QString &path)
{
    struct stat opened = {};
    struct stat named = {};
    return handle != -1 && ::fstat(handle, &opened) == 0 &&
           ::lstat(QFile::encodeName(path).constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

void OwnRegularFile::close()
{
    if (m_handle != -1)
        ::close(std::exchange(m_handle, -1));
}

bool isAnotherUsersFile(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISLNK(status.st_mode) &&
           status.st_uid != ::geteuid();
}

} // namespace Disk
