// A download kept to be continued by a later run (--continue): the body so far as ".ID.part" in the
// output folder, and beside it ".ID.part.info" with the whole size and the validator of the answer.
#pragma once

#include "transfer/spoolfile.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// ".ID.part", the id written as idForFileName() writes it: nothing in it can lead out of the folder.
QString partFileName(const QString &videoId);
QString partInfoPath(const QString &partPath);
QString partLockPath(const QString &partPath);

struct PartInfo
{
    qint64 total = -1;    // the size of the whole body
    QByteArray validator; // the ETag, else the Last-Modified date, of the answer the body began with
};

// Writes the details beside the part under a new file that then takes the name, so that a symbolic
// link there is replaced, never written through.
bool writePartInfo(const QString &partPath, const PartInfo &info, QString *error);
// Empty when there is no usable information beside the part; *refusal then tells why, when the file
// there is no regular file of the user's (which is left as it is).
std::optional<PartInfo> readPartInfo(const QString &partPath, QString *refusal);

// Removes the details beside the part once they are done with, unless they are no regular file of
// the user's (which is left as it is).
void removePartInfo(const QString &partPath);

struct KeptPart
{
    std::unique_ptr<SpoolFile> body; // writing goes on at its end
    PartInfo info;
};

// The part kept earlier under `partPath` and its details, to be continued. Empty when there is none;
// a part without usable details, or details without a part, are removed. Also empty, with *note
// saying why, when the part or its details are no regular file of the user's alone (a symbolic link,
// another user's file, a hard link): such a file is left untouched, and the download starts over.
std::optional<KeptPart> takeKeptPart(const QString &partPath, QString *note);
