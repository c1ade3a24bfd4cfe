/*
 * Settles where a video goes and under which name. chooseFolder takes the user's folder with no
 * fallback, or lets the download-folder chooser pick one, and removes orphaned spools the first
 * time a folder comes back. place and create both name the file after a timestamp: place renames a
 * finished spool there, and create makes a new file to copy into.
 */
#include "transfer/savepolicy.h"

#include "transfer/downloadfolder.h"
#include "transfer/spoolfile.h"
#include "transfer/videofile.h"

#include <QDateTime>

SavePolicy::SavePolicy(QString preferred, bool chosenByUser)
    : m_preferred(std::move(preferred)), m_chosenByUser(chosenByUser)
{}

QString SavePolicy::chooseFolder(QString *notice, QString *error)
{
    QString folder;
    if (m_chosenByUser) {
        if (prepareFolder(m_preferred, error))
            folder = m_preferred;
    } else {
        folder = chooseDownloadFolder(m_preferred, notice, error);
    }
    // Cleans each folder at most once per policy object; an empty result, meaning no usable
    // folder, is never cleaned.
    if (!folder.isEmpty() && !m_cleanedFolders.contains(folder)) {
        m_cleanedFolders.insert(folder);
        removeOrphanedSpools(folder);
    }
    return folder;
}

bool SavePolicy::place(SpoolFile &body, const QString &folder, const QDateTime &when, QString *path,
                       QString *error)
{
    // placeFile receives the move as a callable and reports through *path where the spool ended
    // up.
    const auto moveTo = [&body](const QString &target, QString *moveError) {
        return body.moveTo(target, moveError);
    };
    return placeFile(moveTo, folder, timestampFileName(when), error, path);
}

bool SavePolicy::create(VideoFile &file, const QString &folder, const QDateTime &when, QString *error)
{
    return file.create(folder, timestampFileName(when), error);
}
