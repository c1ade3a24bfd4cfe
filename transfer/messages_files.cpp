/*
 * Builds the English error texts for creating, writing, reading back and saving the downloaded
 * video, and for refusing files and folders. Most texts go through the local cannot helper, which
 * joins a step, a quoted path and a cause into "Cannot <step> <path>: <cause>". The short "it is
 * ..." and "it has ..." texts have the lower-case form of such a cause. Some texts build on
 * others: spoolEndedEarly passes a byte count into spoolNotReadBack, and noDownloadFolder and
 * savingToFallback join the errors of two folders.
 */
#include "transfer/messages_files.h"

#include "transfer/messages.h"

using namespace Qt::StringLiterals;

namespace messages {

namespace {

QString cannot(const QString &step, const QString &path, const QString &cause)
{
    // One arg call fills all three placeholders in a single pass, so a % sign inside the path or
    // the cause is never read as a placeholder itself.
    return u"Cannot %1 %2: %3"_s.arg(step, quotedPath(path), cause);
}

} // namespace

QString spoolNotCreated(const QString &folder, const QString &cause)
{
    return cannot(u"create a temporary file in"_s, folder, cause);
}

QString spoolNotWritten(const QString &path, const QString &cause)
{
    return cannot(u"write the video to"_s, path, cause);
}

QString spoolNotReadBack(const QString &path, const QString &cause)
{
    return cannot(u"read back the video from"_s, path, cause);
}

QString spoolEndedEarly(const QString &path, qint64 read, qint64 written)
{
    // With read 100 and written 250 the cause reads "it ended after 100 of 250 bytes" after the
    // usual "Cannot read back the video from" prefix.
    return spoolNotReadBack(path, u"it ended after %1 of %2 bytes"_s.arg(read).arg(written));
}

QString notSavedAs(const QString &path, const QString &cause)
{
    return cannot(u"save the video as"_s, path, cause);
}

QString fileFailure(const char *action, const QString &path, const QString &cause)
{
    // The action is a Latin-1 C string placed before " the file", so "remove" gives the step
    // "remove the file".
    return cannot(QLatin1StringView(action) + u" the file"_s, path, cause);
}

QString folderFailure(const char *action, const QString &path, const QString &cause)
{
    return cannot(QLatin1StringView(action) + u" the folder"_s, path, cause);
}

QString isSymbolicLink()
{
    return u"it is a symbolic link"_s;
}

QString isNoRegularFile()
{
    return u"it is not a regular file"_s;
}

QString isFolder()
{
    return u"it is a folder"_s;
}

QString isEmptyFile()
{
    return u"it is an empty file"_s;
}

QString isAnotherUsersFile()
{
    return u"it belongs to another user"_s;
}

QString isHardLinked()
{
    return u"it has another name too (a hard link)"_s;
}

QString noFileDescriptorFree()
{
    return u"no file descriptor is free"_s;
}

QString amongSystemPrograms(const QString &folder)
{
    return u"The folder "_s + quotedPath(folder) +
           u" would lie among the system's programs and is not created"_s;
}

QString noFreeName(const QString &fileName, const QString &folder)
{
    return u"No free name for %1 in the folder %2"_s.arg(quotedPath(fileName), quotedPath(folder));
}

QString noFileOpen()
{
    return u"No video file is open for writing"_s;
}

QString partialNotRemoved(const QString &cause)
{
    // Starts with a space and sits in parentheses, so it can be appended to the end of another
    // message.
    return u" (the partial file could not be removed: %1)"_s.arg(cause);
}

QString noDownloadFolder(const QString &preferredError, const QString &fallbackError)
{
    // The preferred folder's error comes first, then the fallback's, joined by "; ".
    return preferredError + u"; "_s + fallbackError;
}

QString savingToFallback(const QString &preferredError, const QString &fallback)
{
    return preferredError + u"; saving to "_s + quotedPath(fallback) + u" instead"_s;
}

QString partDetailsNotKept(const QString &path, const QString &cause)
{
    return u"Cannot keep the partial video's details in %1: %2"_s.arg(quotedPath(path), cause);
}

QString videoNotWritten(const QString &cause, qint64 kept, const QString &partPath)
{
    // A positive count says how much was kept and where, with byteSize formatting the size; zero
    // or a negative count gives "nothing was kept".
    const QString what = kept > 0 ? u"kept %1 in %2"_s.arg(byteSize(double(kept)), quotedPath(partPath))
                                  : u"nothing was kept"_s;
    return u"Cannot write the video: %1; %2"_s.arg(cause, what);
}

} // namespace messages
