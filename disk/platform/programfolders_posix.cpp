/*
 * On POSIX systems the install folders are fixed and file names are case-sensitive.
 */
#include "disk/platform/programfolders.h"

namespace Disk {

using namespace Qt::StringLiterals;

QStringList programInstallFolders()
{
    return {u"/usr"_s, u"/opt"_s};
}

Qt::CaseSensitivity fileNameCase()
{
    return Qt::CaseSensitive;
}

} // namespace Disk
