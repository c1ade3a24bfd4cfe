#include "disk/downloadfolder.h"

#include "disk/platform/programfolders.h"
#include "texts/messages.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Disk {

using namespace Qt::StringLiterals;

namespace {

// Well within the 255 bytes a file name may have, with room for what is put around an id.
constexpr qsizetype longestEncodedId = 200;

// The absolute, clean path with its nearest existing ancestor resolved, so that a link such as
// /bin -> /usr/bin counts as where it leads, also for a folder not made yet.
QString resolvedPath(const QString &path)
{
    QString existing = QDir::cleanPath(QDir(QDir::fromNativeSeparators(path)).absolutePath());
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing) // a root, "/" or a drive that is not there
            break;
        rest.prepend(u'/' + QFileInfo(existing).fileName());
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

} // namespace

QString timestampName(const QDateTime &when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    return u"%1_%2_%3_%4_%5"_s.arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

QString timestampFileName(const QDateTime &when, QLatin1StringView extension)
{
    return timestampName(when) + u'.' + extension;
}

QString idForFileName(const QString &videoId)
{
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(videoId, "-_", ".~"));
    if (encoded.size() > longestEncodedId)
        encoded =
            encoded.left(longestEncodedId - 41) + u'-' +
            QString::fromLatin1(QCryptographicHash::hash(videoId.toUtf8(), QCryptographicHash::Sha1).toHex());
    return encoded.startsWith(u'-') ? u"%2D"_s + encoded.sliced(1) : encoded;
}

QString candidateFileName(const QString &fileName, int n)
{
    if (n <= 1)
        return fileName;
    const QString suffix = u"-%1"_s.arg(n);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return fileName + suffix;
    return fileName.left(dot) + suffix + fileName.mid(dot);
}

QString downloadFolder(const QString &programFolder)
{
    if (programFolder.endsWith(u'/'))
        return programFolder + u"download"_s;
    return programFolder + u"/download"_s;
}

QString fallbackDownloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + u"/Vantrel"_s;
}

bool prepareFolder(const QString &folder, QString *error)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir()) {
        *error = messages::folderFailure("create", folder, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
        return false;
    }
    std::error_code failure;
    // From UTF-16, the path is the system's own on every system: wide on Windows, where a user name
    // with letters outside the local code page would not survive the narrow one.
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), failure);
    if (failure) {
        *error = messages::folderFailure("create", folder, QString::fromLocal8Bit(failure.message()));
        return false;
    }

    // Creating a file is the only sure test: permissions, read-only mounts and ACLs all count.
    QTemporaryFile probe(folder + u"/.vantrel-probe-XXXXXX"_s);
    if (!probe.open()) {
        *error = messages::folderFailure("write in", folder, probe.errorString());
        return false;
    }
    return true;
}

QString uninstallerFileName()
{
    return QStringLiteral(VANTREL_UNINSTALLER);
}

bool liesAmongSystemPrograms(const QString &folder, const QStringList &installFolders,
                             Qt::CaseSensitivity letterCase)
{
    const QString resolved = resolvedPath(folder);
    for (const QString &installFolder : installFolders) {
        const QString root = resolvedPath(installFolder);
        if (resolved.compare(root, letterCase) == 0 || resolved.startsWith(root + u'/', letterCase))
            return true;
    }
    // The installer's uninstaller marks the installed folder wherever it is: a copy unpacked from the
    // zip has none and keeps saving beside itself.
    for (QString ancestor = resolved;; ancestor = QFileInfo(ancestor).path()) {
        if (QFileInfo(ancestor + u'/' + uninstallerFileName()).isFile())
            return true;
        if (QFileInfo(ancestor).path() == ancestor)
            return false;
    }
}

bool liesAmongSystemPrograms(const QString &folder)
{
    return liesAmongSystemPrograms(folder, programInstallFolders(), fileNameCase());
}

QString chooseDownloadFolder(const QString &preferred, QString *notice, QString *error)
{
    QString preferredError;
    if (liesAmongSystemPrograms(preferred))
        preferredError = messages::amongSystemPrograms(preferred);
    else if (prepareFolder(preferred, &preferredError))
        return preferred;
    const QString fallback = fallbackDownloadFolder();
    QString fallbackError;
    if (!prepareFolder(fallback, &fallbackError)) {
        *error = messages::noDownloadFolder(preferredError, fallbackError);
        return {};
    }
    *notice = messages::savingToFallback(preferredError, fallback);
    return fallback;
}

} // namespace Disk
