// Where videos are saved and under which names.
#pragma once

#include <QLatin1StringView>
#include <QString>

class QDateTime;

namespace Disk {

// "M_D_h_m_s", each number in decimal without leading zeros: 09:05:03 on 7 March gives
// "3_7_9_5_3". It carries no year and is unique only to the second.
QString timestampName(const QDateTime &when);
// The window's name for a video: timestampName() with `extension`, as in "3_7_9_5_3.flv" for "flv".
QString timestampFileName(const QDateTime &when, QLatin1StringView extension);

// A video id as it may stand in a file name, never two ids alike: letters, digits, "-" and "_" stay,
// the UTF-8 bytes of every other character are written "%XX" ("." too, so that no name is ".." or
// hides a second suffix, and "%" itself, so that the escape can be read back), and a leading "-" is
// written "%2D", so that no name reads as an option. Ids longer than 200 characters so written are
// shortened, with a hash of the whole id.
QString idForFileName(const QString &videoId);

// The n-th name tried for a file (n from 1): the name itself, then "-2", "-3", ... before its
// extension ("3_7_9_5_3-2.flv"), or at its end when it has none.
QString candidateFileName(const QString &fileName, int n);

// The "download" folder inside the program's folder, without a trailing separator.
QString downloadFolder(const QString &programFolder);

// For an installed program, whose own folder is not writable: "Vantrel" in the user's downloads.
QString fallbackDownloadFolder();

// Creates the folder with its parents when missing and checks that files can be created in it.
// On failure *error names the folder and the cause, e.g.
// Cannot create the folder "/x/download": Permission denied
bool prepareFolder(const QString &folder, QString *error);

// The file name of the uninstaller that the Windows installer puts beside the programs.
QString uninstallerFileName();

// Whether a folder lies among installed programs, where a folder made belongs to no package or
// installer, so that removing the program would leave it behind or take its videos away: under one
// of `installFolders` (programInstallFolders(): /usr and /opt; %LOCALAPPDATA%\Programs and Program
// Files on Windows), or inside a folder that holds uninstallerFileName(), wherever the user chose to
// install. `letterCase` says whether "C:/Programs" and "c:/programs" differ.
bool liesAmongSystemPrograms(const QString &folder, const QStringList &installFolders,
                             Qt::CaseSensitivity letterCase);
// The same among this system's program folders.
bool liesAmongSystemPrograms(const QString &folder);

// The folder to save in: `preferred` when it can be prepared and lies outside the system's programs, else the
// fallback folder, in which case *notice says so, naming both. Empty, with *error from the preferred folder
// and the fallback's cause, when neither can be used.
QString chooseDownloadFolder(const QString &preferred, QString *notice, QString *error);

} // namespace Disk
