#include "batchfile.h"

#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

QStringList batchAddresses(QIODevice &source)
{
    QStringList addresses;
    while (!source.atEnd()) {
        const QString line = QString::fromUtf8(source.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            addresses.append(line);
    }
    return addresses;
}

std::optional<QStringList> readBatchFile(const QString &path, QString *error)
{
    const bool standardInput = path == u"-"_s;
    QFile file(standardInput ? QString() : path);
    const bool opened =
        standardInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    QStringList addresses;
    if (opened)
        addresses = batchAddresses(file);
    if (!opened || file.error() != QFileDevice::NoError) {
        *error = u"cannot read the batch file \"%1\": %2"_s.arg(path, file.errorString());
        return std::nullopt;
    }
    return addresses;
}
