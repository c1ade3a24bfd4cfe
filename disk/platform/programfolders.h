// Where this system keeps installed programs: a folder made there belongs to no package or installer,
// so removing the program would leave it behind, or take the videos in it away with the program.
#pragma once

#include <QStringList>

namespace Disk {

// The folders programs are installed in, with "/" separators: /usr and /opt on Linux; on Windows the
// user's own programs folder (%LOCALAPPDATA%\Programs, where per-user installers such as ours put
// programs) and the machine's Program Files folders.
QStringList programInstallFolders();

// Whether letter case tells this system's file names apart: on Linux, not on Windows.
Qt::CaseSensitivity fileNameCase();

} // namespace Disk
