#include "cli/batchfile.h"

#include "cli/platform/standardstreams.h"
#include "transfer/messages.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

constexpr int standardInputHandle = 0;

} // namespace

QStringList batchAddresses(const QByteArray &contents)
{
    QStringList addresses;
    for (const QByteArray &line : contents.split('\n')) {
        const QString address = QString::fromUtf8(line).trimmed();
        if (!address.isEmpty() && !address.startsWith(u'#'))
            addresses.append(address);
    }
    return addresses;
}

std::optional<QStringList> readBatchFile(const QString &path, QString *error)
{
    const auto failure = [&](const QString &cause) {
        *error = messages::batchFileNotRead(path, cause);
        return std::nullopt;
    };
    const bool standardInput = path == u"-"_s;
    if (standardInput && standardInputIsClosed())
        return failure(messages::standardInputClosed());
    QFile file(standardInput ? QString() : path);
    const bool opened =
        standardInput ? file.open(standardInputHandle, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)
                      : file.open(QIODevice::ReadOnly);
    if (!opened)
        return failure(file.errorString());
    // A pipe or a FIFO tells no size and has nothing available before its writer sends: only a read
    // that returns nothing marks its end, so the whole is read rather than asking atEnd().
    const QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failure(file.errorString());
    return batchAddresses(contents);
}
