#include "filemode.h"

#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Linux tells the umask in /proc without changing it. Setting it to read it back would, for a moment,
// change it for every thread of the program, Qt's network thread included.
mode_t currentUmask()
{
    QFile status(u"/proc/self/status"_s);
    if (status.open(QIODevice::ReadOnly)) {
        static const QRegularExpression line(u"^Umask:\\s*([0-7]+)$"_s, QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
        bool ok = false;
        const uint mask = match.captured(1).toUInt(&ok, 8);
        if (ok)
            return mode_t(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

} // namespace

bool giveNewFileMode(const QString &path, QString *error)
{
    static const mode_t mode = 0666 & ~currentUmask();
    std::error_code failure;
    std::filesystem::permissions(QFile::encodeName(path).toStdString(), std::filesystem::perms(mode),
                                 failure);
    if (failure) {
        *error = u"Cannot set the permissions of \"%1\": %2"_s.arg(path,
                                                                   QString::fromStdString(failure.message()));
        return false;
    }
    return true;
}
