// Watch addresses listed in a file, one a line, as for `vantrel -a FILE`.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The addresses of a batch file's contents, each line trimmed; blank lines and lines starting with
// "#" are skipped.
QStringList batchAddresses(const QByteArray &contents);

// The addresses of the file at `path`, "-" for standard input, read to its end: a regular file, a
// pipe, a FIFO or a device alike. Empty, with *error naming the file and the cause, when it cannot be
// opened or read, or when standard input is closed.
std::optional<QStringList> readBatchFile(const QString &path, QString *error);
