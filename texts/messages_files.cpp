// The causes of failed file and folder work, in the catalogue's context "FileCauses".
#include "texts/messages_files.h"

#include "texts/messages.h"
#include "texts/translation.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace messages {

namespace {

// One whole sentence for each step on a file or a folder, so that each language orders it as it
// needs: "Cannot create the file "PATH": CAUSE".
struct StepSentence
{
    // The step name that callers pass as the action. It is compared by content with strcmp, not by
    // pointer.
    const char *action;
    // The sentence has %1 for the quoted path and %2 for the cause. QT_TRANSLATE_NOOP marks it for
    // the translation tools while keeping the English text here for the lookup at run time.
    const char *sentence;
};

// File steps that have their own sentence. Any other action falls to the generic "Cannot %1 the
// file %2: %3" form.
constexpr StepSentence fileSteps[] = {
    {"create", QT_TRANSLATE_NOOP("FileCauses", "Cannot create the file %1: %2")},
    {"lock", QT_TRANSLATE_NOOP("FileCauses", "Cannot lock the file %1: %2")},
    {"read", QT_TRANSLATE_NOOP("FileCauses", "Cannot read the file %1: %2")},
    {"use", QT_TRANSLATE_NOOP("FileCauses", "Cannot use the file %1: %2")},
    {"write to", QT_TRANSLATE_NOOP("FileCauses", "Cannot write to the file %1: %2")},
};

// Folder steps with their own sentence. For example, "create" gives the "Cannot create the folder
// "PATH": CAUSE" text that the save folder's error begins with.
constexpr StepSentence folderSteps[] = {
    {"create", QT_TRANSLATE_NOOP("FileCauses", "Cannot create the folder %1: %2")},
    {"use", QT_TRANSLATE_NOOP("FileCauses", "Cannot use the folder %1: %2")},
    {"write in", QT_TRANSLATE_NOOP("FileCauses", "Cannot write in the folder %1: %2")},
};

// Finds the action's sentence by a linear search, then fills in the path and the cause. Example:
// "lock" on /tmp/a gives "Cannot lock the file "/tmp/a": CAUSE". An action with no entry, such as
// "rename", uses otherStep instead.
template <std::size_t Count>
QString stepFailure(const StepSentence (&steps)[Count], const char *action, const char *otherStep,
                    const QString &path, const QString &cause)
{
    for (const StepSentence &step : steps) {
        if (std::strcmp(step.action, action) == 0)
            return translation::translate("FileCauses", step.sentence).arg(quotedPath(path), cause);
    }
    // The action's English word goes into %1 as Latin-1 text and is not translated; only the
    // surrounding sentence is.
    return translation::translate("FileCauses", otherStep)
        .arg(QLatin1StringView(action), quotedPath(path), cause);
}

} // namespace

QString spoolNotCreated(const QString &folder, const QString &cause)
{
    return translation::translate("FileCauses", "Cannot create a temporary file in %1: %2")
        .arg(quotedPath(folder), cause);
}

QString spoolNotWritten(const QString &path, const QString &cause)
{
    return translation::translate("FileCauses", "Cannot write the video to %1: %2")
        .arg(quotedPath(path), cause);
}

QString spoolNotReadBack(const QString &path, const QString &cause)
{
    return translation::translate("FileCauses", "Cannot read back the video from %1: %2")
        .arg(quotedPath(path), cause);
}

// The %n plural form is chosen by written, the expected count, while read fills %1. So "it ended
// after 10 of 20 bytes" follows the grammar of 20. The result is then wrapped as a read-back
// failure of the path.
QString spoolEndedEarly(const QString &path, qint64 read, qint64 written)
{
    return spoolNotReadBack(
        path,
        translation::translate("FileCauses", "it ended after %1 of %n bytes", nullptr, written).arg(read));
}

QString notSavedAs(const QString &path, const QString &cause)
{
    return translation::translate("FileCauses", "Cannot save the video as %1: %2")
        .arg(quotedPath(path), cause);
}

QString fileFailure(const char *action, const QString &path, const QString &cause)
{
    // The file form of the step sentences; folderFailure does the same with folderSteps and the
    // folder fallback.
    return stepFailure(fileSteps, action, QT_TRANSLATE_NOOP("FileCauses", "Cannot %1 the file %2: %3"), path,
                       cause);
}

QString folderFailure(const char *action, const QString &path, const QString &cause)
{
    return stepFailure(folderSteps, action, QT_TRANSLATE_NOOP("FileCauses", "Cannot %1 the folder %2: %3"),
                       path, cause);
}

QString isSymbolicLink()
{
    return translation::translate("FileCauses", "it is a symbolic link");
}

QString isNoRegularFile()
{
    return translation::translate("FileCauses", "it is not a regular file");
}

QString isFolder()
{
    return translation::translate("FileCauses", "it is a folder");
}

QString isEmptyFile()
{
    return translation::translate("FileCauses", "it is an empty file");
}

QString isAnotherUsersFile()
{
    return translation::translate("FileCauses", "it belongs to another user");
}

QString isHardLinked()
{
    return translation::translate("FileCauses", "it has another name too (a hard link)");
}

QString noFileDescriptorFree()
{
    return translation::translate("FileCauses", "no file descriptor is free");
}

QString partInUseElsewhere()
{
    return translation::translate("FileCauses", "the video is being downloaded by another process");
}

QString keepsBeingReplaced()
{
    return translation::translate("FileCauses", "it keeps being replaced");
}

// The code is shown as an unsigned decimal number, with no description of it.
QString systemError(unsigned long code)
{
    return translation::translate("FileCauses", "system error %1").arg(code);
}

QString amongSystemPrograms(const QString &folder)
{
    return translation::translate("FileCauses",
                                  "The folder %1 would lie among the system's programs and is not created")
        .arg(quotedPath(folder));
}

QString noFreeName(const QString &fileName, const QString &folder)
{
    return translation::translate("FileCauses", "No free name for %1 in the folder %2")
        .arg(quotedPath(fileName), quotedPath(folder));
}

QString noFileOpen()
{
    return translation::translate("FileCauses", "No video file is open for writing");
}

QString partialNotRemoved(const QString &cause)
{
    return translation::translate("FileCauses", " (the partial file could not be removed: %1)").arg(cause);
}

// Both errors are already whole sentences, so they are joined with "; " and not translated again.
QString noDownloadFolder(const QString &preferredError, const QString &fallbackError)
{
    return preferredError + u"; "_s + fallbackError;
}

// The preferred folder's error comes first, followed by the quoted fallback where the video goes
// instead.
QString savingToFallback(const QString &preferredError, const QString &fallback)
{
    return translation::translate("FileCauses", "%1; saving to %2 instead")
        .arg(preferredError, quotedPath(fallback));
}

QString partDetailsNotKept(const QString &path, const QString &cause)
{
    return translation::translate("FileCauses", "Cannot keep the partial video's details in %1: %2")
        .arg(quotedPath(path), cause);
}

// When nothing was kept, the part's path is not named. When kept is above 0, the size from
// byteSize and the quoted path are added. Example: 2048 bytes gives "kept 2.0 KiB in "PATH"".
QString videoNotWritten(const QString &cause, qint64 kept, const QString &partPath)
{
    if (kept > 0)
        return translation::translate("FileCauses", "Cannot write the video: %1; kept %2 in %3")
            .arg(cause, byteSize(double(kept)), quotedPath(partPath));
    return translation::translate("FileCauses", "Cannot write the video: %1; nothing was kept").arg(cause);
}

} // namespace messages
