#include "disk/platform/programfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace Disk {

using namespace Qt::StringLiterals;

QStringList programInstallFolders()
{
    QStringList folders;
    // On Windows the generic data location is %LOCALAPPDATA%, whose Programs folder holds the
    // programs installed for one user.
    const QString localData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!localData.isEmpty())
        folders << localData + u"/Programs"_s;
    for (const char *variable : {"ProgramFiles", "ProgramFiles(x86)"}) {
        const QString programFiles = qEnvironmentVariable(variable);
        if (!programFiles.isEmpty())
            folders << QDir::fromNativeSeparators(programFiles);
    }
    return folders;
}

Qt::CaseSensitivity fileNameCase()
{
    return Qt::CaseInsensitive;
}

} // namespace Disk
