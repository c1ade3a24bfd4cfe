// Watch addresses listed in a file, one a line, as for `vantrel -a FILE`.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

// The addresses of `source`, each line trimmed; blank lines and lines starting with "#" are skipped.
QStringList batchAddresses(QIODevice &source);

// The addresses of the file at `path`, "-" for standard input; empty, with *error naming the file and
// the cause, when it cannot be read.
std::optional<QStringList> readBatchFile(const QString &path, QString *error);
