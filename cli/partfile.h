// A download kept to be continued by a later run (--continue): the body so far as ".ID.part" in the
// output folder, and beside it ".ID.part.info" with the whole size and the validator of the answer.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// ".ID.part", with every character of the id that a file name may not hold, or that could lead out
// of the folder ("/", "\", a leading "."), percent-encoded; very long ids are shortened with a hash.
QString partFileName(const QString &videoId);
QString partInfoPath(const QString &partPath);
QString partLockPath(const QString &partPath);

struct PartInfo
{
    qint64 total = -1;    // the size of the whole body
    QByteArray validator; // the ETag, else the Last-Modified date, of the answer the body began with
};

bool writePartInfo(const QString &partPath, const PartInfo &info, QString *error);
// Empty when there is no usable information beside the part.
std::optional<PartInfo> readPartInfo(const QString &partPath);
