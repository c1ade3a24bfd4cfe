/*
 * Picks the folder for saved videos, judges a name already on disk and puts a spooled body in
 * place. Each folder is swept of orphaned spools the first time this object returns it. Placing
 * replaces what has the name, moves to the next free name through placeFile(), or tries a plain
 * move and reports NameTaken when something holds the name.
 */
#include "disk/savepolicy.h"

#include "disk/downloadfolder.h"
#include "disk/spoolfile.h"
#include "disk/videofile.h"
#include "texts/messages.h"

#include <QDateTime>
#include <QFileInfo>

namespace Disk {

SavePolicy::SavePolicy(QString preferred, bool chosenByUser)
    : m_preferred(std::move(preferred)), m_chosenByUser(chosenByUser)
{}

QString SavePolicy::chooseFolder(QString *notice, QString *error)
{
    QString folder;
    // A folder the user chose is returned only when prepareFolder() succeeds; otherwise the result
    // is empty with *error set.
    if (m_chosenByUser) {
        if (prepareFolder(m_preferred, error))
            folder = m_preferred;
    } else {
        folder = chooseDownloadFolder(m_preferred, notice, error);
    }
    // m_cleanedFolders makes the orphan sweep run once per folder for this object, however often
    // that folder is chosen.
    if (!folder.isEmpty() && !m_cleanedFolders.contains(folder)) {
        m_cleanedFolders.insert(folder);
        removeOrphanedSpools(folder);
    }
    return folder;
}

SavePolicy::Placed SavePolicy::place(SpoolFile &body, QString *path, WhenTaken whenTaken, QString *error)
{
    switch (whenTaken) {
    case WhenTaken::Replace:
        return body.keepAs(*path, error) ? Placed::Saved : Placed::Failed;
    case WhenTaken::NextFreeName: {
        const QFileInfo target(*path);
        const auto moveTo = [&body](const QString &candidate, QString *moveError) {
            return body.moveTo(candidate, moveError);
        };
        QString placed;
        if (!placeFile(moveTo, target.path(), target.fileName(), error, &placed))
            return Placed::Failed;
        // placeFile() joins with "/": a name given without a folder keeps none.
        *path = path->contains(u'/') ? placed : QFileInfo(placed).fileName();
        return Placed::Saved;
    }
    case WhenTaken::Keep:
        break;
    }
    // Keep: a plain move; when it fails and something, even a dangling link, has the name, the
    // caller learns the name is taken.
    if (body.moveTo(*path, error))
        return Placed::Saved;
    const QFileInfo target(*path);
    return target.exists() || target.isSymLink() ? Placed::NameTaken : Placed::Failed;
}

SavePolicy::ExistingFile SavePolicy::lookAtName(const QString &path, bool replace)
{
    using Verdict = ExistingFile::Verdict;
    const QFileInfo existing(path);
    // Checked before exists(), which follows the link: a dangling link would otherwise look like
    // no file at all.
    if (existing.isSymLink())
        return replace ? ExistingFile{}
                       : ExistingFile{Verdict::Refused,
                                      messages::notSavedAs(path, messages::isSymbolicLink() +
                                                                     messages::replacedByForcing())};
    if (!existing.exists())
        return {};
    if (existing.isDir())
        return {Verdict::Refused, messages::notSavedAs(path, messages::isFolder())};
    if (!existing.isFile())
        return {Verdict::Refused, messages::notSavedAs(path, messages::isNoRegularFile())};
    if (replace)
        return {};
    // An empty file under the name is not taken as an earlier save, unlike one with content.
    if (existing.size() == 0)
        return {Verdict::Refused,
                messages::notSavedAs(path, messages::isEmptyFile() + messages::replacedByForcing())};
    return {Verdict::AlreadySaved};
}

bool SavePolicy::create(VideoFile &file, const QString &folder, const QDateTime &when,
                        QLatin1StringView extension, QString *error)
{
    return file.create(folder, timestampFileName(when, extension), error);
}

} // namespace Disk
