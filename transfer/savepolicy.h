// Where a finished video is saved and how it gets there, the same for the window and the headless mode.
#pragma once

#include <QSet>
#include <QString>

class QDateTime;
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

    // Renames a finished spool, which must lie on the folder's file system, into `folder` under the
    // video's name for `when`; on success *path is where it now is.
    static bool place(SpoolFile &body, const QString &folder, const QDateTime &when, QString *path,
                      QString *error);
    // Creates the file that a body is copied into, in `folder` under the video's name for `when`.
    static bool create(VideoFile &file, const QString &folder, const QDateTime &when, QString *error);

private:
    QString m_preferred;
    bool m_chosenByUser;
    QSet<QString> m_cleanedFolders;
};
