#include "partfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Well within the 255 bytes a file name may have, with room for the dots and the suffix.
constexpr qsizetype longestEncodedId = 200;

} // namespace

QString partFileName(const QString &videoId)
{
    // Only letters, digits, "-" and "_" stay as they are: "." too is encoded, so no name is ".." or
    // hides a second suffix, and "%" is, so that names of different ids never meet.
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(videoId, "-_", ".~"));
    if (encoded.size() > longestEncodedId)
        encoded =
            encoded.left(longestEncodedId - 41) + u'-' +
            QString::fromLatin1(QCryptographicHash::hash(videoId.toUtf8(), QCryptographicHash::Sha1).toHex());
    return u"."_s + encoded + u".part"_s;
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
    QSaveFile file(partInfoPath(partPath));
    const QJsonObject object{{u"total"_s, info.total}, {u"validator"_s, QString::fromLatin1(info.validator)}};
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(object).toJson()) < 0 ||
        !file.commit()) {
        *error =
            u"Cannot keep the partial video's details in %1: %2"_s.arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

std::optional<PartInfo> readPartInfo(const QString &partPath)
{
    QFile file(partInfoPath(partPath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const qint64 total = object.value(u"total"_s).toInteger(-1);
    if (total <= 0)
        return std::nullopt;
    return PartInfo{total, object.value(u"validator"_s).toString().toLatin1()};
}
