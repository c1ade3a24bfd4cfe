#include "disk/platform/renamefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace Disk {

namespace {

bool hardLinksUnsupported(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

} // namespace

bool renameWithoutReplacing(const QString &from, const QString &to, QString *cause)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // link() never replaces an existing file (EEXIST); removing the old name then leaves the file under
    // `to` alone.
    if (::link(source.constData(), target.constData()) == 0) {
        QFile::remove(from);
        return true;
    }
    int error = errno;
    // Where hard links are not made, rename() is the fallback, which would replace a file made in
    // between; checking first narrows that to a race few file systems of that kind leave open.
    if (hardLinksUnsupported(error) && !QFileInfo::exists(to)) {
        if (std::rename(source.constData(), target.constData()) == 0)
            return true;
        error = errno;
    }
    *cause = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

bool renameReplacing(const QString &from, const QString &to, QString *cause)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *cause = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace Disk
