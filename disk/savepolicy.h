// Where a finished video is saved and how it gets there, the same for the window and the headless mode.
#pragma once

#include <QLatin1StringView>
#include <QSet>
#include <QString>

class QDateTime;

namespace Disk {

class SpoolFile;
class VideoFile;

class SavePolicy final
{
public:
    // `preferred` is where videos go when it can be used. A folder the user named has no fallback:
    // saving somewhere else would surprise them.
    explicit SavePolicy(QString preferred, bool chosenByUser = false);

    // The folder to save in, prepared: the preferred one, else the user's downloads, in which case
    // *notice says so, naming both. Empty, with the cause in *error, when none can be used. Spools that
    // dead processes left in the folder are removed the first time it is chosen.
    QString chooseFolder(QString *notice, QString *error);

    // What to do when the name a finished video is to take is taken.
    enum class WhenTaken {
        Keep,         // the file there stays, and the video is not saved
        NextFreeName, // "-2", "-3"... before the extension, as the window names its files
        Replace,      // the file there is replaced, at once, by the whole video
    };
    enum class Placed { Saved, NameTaken, Failed };
    // Renames a finished spool, which must lie on the same file system, to `path`; on success *path
    // is where it now is. Failed, with the cause in *error, when it cannot be moved.
    static Placed place(SpoolFile &body, QString *path, WhenTaken whenTaken, QString *error);
    // What lies at the name a video is to take, looked at before it is downloaded. Only a regular file
    // with something in it is the video saved before; anything else there (a folder, an empty file, a
    // symbolic link, a device) is no video, and the download fails naming it, unless `replace` is given
    // and it may be replaced: a regular file or a link, never a folder and what it holds.
    struct ExistingFile
    {
        enum class Verdict { Free, AlreadySaved, Refused };
        Verdict verdict = Verdict::Free;
        QString refusal{}; // Refused: the whole failure, naming the file and what it is
    };
    static ExistingFile lookAtName(const QString &path, bool replace);
    // Creates the file that a body is copied into, in `folder` under the video's name for `when`, with
    // the service's `extension`.
    static bool create(VideoFile &file, const QString &folder, const QDateTime &when,
                       QLatin1StringView extension, QString *error);

private:
    QString m_preferred;
    bool m_chosenByUser;
    QSet<QString> m_cleanedFolders;
};

} // namespace Disk
