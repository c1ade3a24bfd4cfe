// The causes of failed file and folder work, as the disk and the download folder give them.
#pragma once

#include <QString>

namespace messages {

// Causes of failed file work; `cause` is the system's text, e.g. "No space left on device".
QString spoolNotCreated(const QString &folder, const QString &cause);
QString spoolNotWritten(const QString &path, const QString &cause);
QString spoolNotReadBack(const QString &path, const QString &cause);
QString spoolEndedEarly(const QString &path, qint64 read, qint64 written);
QString notSavedAs(const QString &path, const QString &cause);
// "Cannot create the file "PATH": CAUSE", "Cannot write to the file ...".
QString fileFailure(const char *action, const QString &path, const QString &cause);
// "Cannot create the folder "PATH": CAUSE", "Cannot write in the folder ...".
QString folderFailure(const char *action, const QString &path, const QString &cause);
// Why a file in the program's way is not used as the user's own, as in "Cannot use the file "PATH":
// it is a symbolic link": what it points to, or another user's file, must not be written through.
QString isSymbolicLink();
QString isNoRegularFile();
QString isFolder();
QString isEmptyFile();
QString isAnotherUsersFile();
QString isHardLinked();
QString noFileDescriptorFree();
// A part that another process is downloading into, and a name that kept changing under the lock.
QString partInUseElsewhere();
QString keepsBeingReplaced();
// A system error without the system's words for it.
QString systemError(unsigned long code);
// A download folder that would lie among the system's programs, which is never created.
QString amongSystemPrograms(const QString &folder);
QString noFreeName(const QString &fileName, const QString &folder);
QString noFileOpen();
QString partialNotRemoved(const QString &cause);
// Neither the preferred download folder nor the fallback could be used, or only the fallback.
QString noDownloadFolder(const QString &preferredError, const QString &fallbackError);
QString savingToFallback(const QString &preferredError, const QString &fallback);
QString partDetailsNotKept(const QString &path, const QString &cause);
// The video could not be written (a full disk): the system's `cause`, and what the part kept.
QString videoNotWritten(const QString &cause, qint64 kept, const QString &partPath);

} // namespace messages
