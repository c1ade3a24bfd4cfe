#include "cli/partfile.h"

#include "transfer/downloadfolder.h"
#include "transfer/messages.h"
#include "transfer/ownregularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

QString detailsNotKept(const QString &path, const QString &cause)
{
    return u"Cannot keep the partial video's details in %1: %2"_s.arg(path, cause);
}

} // namespace

QString partFileName(const QString &videoId)
{
    return u"."_s + idForFileName(videoId) + u".part"_s;
}

QString partInfoPath(const QString &partPath)
{
    return partPath + u".info"_s;
}

QString partLockPath(const QString &partPath)
{
    return partPath + u".lock"_s;
}

bool writePartInfo(const QString &partPath, const PartInfo &info, QString *error)
{
    const QString path = partInfoPath(partPath);
    if (isAnotherUsersFile(path)) {
        *error = detailsNotKept(path, u"it belongs to another user"_s);
        return false;
    }
    // Made anew, under a name nothing else has (QSaveFile would follow a link at `path`).
    QTemporaryFile file(path + u".XXXXXX"_s);
    const QJsonObject object{{u"total"_s, info.total}, {u"validator"_s, QString::fromLatin1(info.validator)}};
    if (!file.open() || file.write(QJsonDocument(object).toJson()) < 0 || !file.flush()) {
        *error = detailsNotKept(path, file.errorString());
        return false;
    }
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) !=
        0) {
        *error = detailsNotKept(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    file.setAutoRemove(false);
    return true;
}

std::optional<PartInfo> readPartInfo(const QString &partPath, QString *refusal)
{
    const QString path = partInfoPath(partPath);
    QString cause;
    OwnRegularFile own = OwnRegularFile::open(path, OwnRegularFile::Mode::Read, &cause);
    if (!own.isOpen()) {
        if (QFileInfo(path).isSymLink() || QFileInfo::exists(path))
            *refusal = messages::fileFailure("use", path, cause);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(own.handle(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return std::nullopt;
    own.release();
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const qint64 total = object.value(u"total"_s).toInteger(-1);
    if (total <= 0)
        return std::nullopt;
    return PartInfo{total, object.value(u"validator"_s).toString().toLatin1()};
}

void removePartInfo(const QString &partPath)
{
    const QString path = partInfoPath(partPath);
    QString cause;
    if (OwnRegularFile::open(path, OwnRegularFile::Mode::Read, &cause).isOpen())
        QFile::remove(path);
}

std::optional<KeptPart> takeKeptPart(const QString &partPath, QString *note)
{
    const QFileInfo part(partPath);
    const bool partThere = part.exists() || part.isSymLink();
    QString refusal;
    const std::optional<PartInfo> info = readPartInfo(partPath, &refusal);
    std::unique_ptr<SpoolFile> body;
    if (refusal.isEmpty() && partThere)
        body = SpoolFile::open(partPath, &refusal);
    if (!refusal.isEmpty()) {
        *note = refusal + u"; starting over"_s;
        return std::nullopt;
    }
    // Both are the user's own here: one without the other cannot be continued.
    if (!body || !info) {
        removePartInfo(partPath);
        return std::nullopt; // a body dropped is removed
    }
    return KeptPart{std::move(body), *info};
}
