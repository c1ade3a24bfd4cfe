#include "disk/platform/programfolders.h"

using namespace Qt::StringLiterals;

QStringList programInstallFolders()
{
    return {u"/usr"_s, u"/opt"_s};
}

Qt::CaseSensitivity fileNameCase()
{
    return Qt::CaseSensitive;
}
