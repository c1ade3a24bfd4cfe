// Saved videos get the permissions any new file of the user's gets: 0666 less the umask.
#pragma once

#include <QString>

// The spool file is made private (0600) while it fills; this gives it the ordinary mode before it is
// put in place. False, with *error naming the file and the cause, when the mode cannot be set.
bool giveNewFileMode(const QString &path, QString *error);
