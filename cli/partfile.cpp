#include "cli/partfile.h"

#include "cli/partlock.h"
#include "transfer/answerheaders.h"
#include "transfer/messages.h"
#include "transfer/ownregularfile.h"
#include "transfer/platform/renamefile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace {

// ".NAMESUFFIX" in the folder of `path` "…/NAME".
QString hiddenBeside(const QString &path, const QString &suffix)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return path.left(slash + 1) + u'.' + path.sliced(slash + 1) + suffix;
}

struct KeptPart
{
    std::unique_ptr<SpoolFile> body; // writing goes on at its end
    PartInfo info;
};

// What tells, when the rest of a body is asked for, that it belongs to the same video: the ETag, or
// the Last-Modified date when the answer had no ETag; empty when neither came, or when the value
// holds a control byte, which never goes back into a request. Nothing when the body cannot be
// continued at all: a weak ETag says that the bytes may differ.
std::optional<QByteArray> validatorOf(const FetchResult &answer)
{
    const QByteArray tag = answer.header("ETag");
    if (tag.startsWith("W/"))
        return std::nullopt;
    const QByteArray validator = tag.isEmpty() ? answer.header("Last-Modified") : tag;
    return isSafeHeaderValue(validator) ? validator : QByteArray();
}

// Writes the details beside the part under a new file that then takes the name, so that a symbolic
// link there is replaced, never written through.
bool writePartInfo(const QString &partPath, const PartInfo &info, QString *error)
{
    const QString path = partInfoPath(partPath);
    if (isAnotherUsersFile(path)) {
        *error = messages::partDetailsNotKept(path, messages::isAnotherUsersFile());
        return false;
    }
    // Made anew, under a name nothing else has (QSaveFile would follow a link at `path`).
    QString written;
    {
        QTemporaryFile file(path + u".XXXXXX"_s);
        const QJsonObject object{{u"total"_s, info.total},
                                 {u"validator"_s, QString::fromLatin1(info.validator)}};
        if (!file.open() || file.write(QJsonDocument(object).toJson()) < 0 || !file.flush()) {
            *error = messages::partDetailsNotKept(path, file.errorString());
            return false;
        }
        file.setAutoRemove(false);
        written = file.fileName();
    } // Only the destructor lets go of the handle (close() keeps it), and Windows renames no open file.
    // One step that replaces what has the name, a link itself rather than the file it points to.
    QString cause;
    if (!renameReplacing(written, path, &cause)) {
        QFile::remove(written);
        *error = messages::partDetailsNotKept(path, cause);
        return false;
    }
    return true;
}

// Empty when there is no usable information beside the part; *refusal then tells why, when the file
// there is no regular file of the user's (which is left as it is).
std::optional<PartInfo> readPartInfo(const QString &partPath, QString *refusal)
{
    const QString path = partInfoPath(partPath);
    QString cause;
    OwnRegularFile own = OwnRegularFile::open(path, OwnRegularFile::Mode::Read, &cause);
    if (!own.isOpen()) {
        if (QFileInfo(path).isSymLink() || QFileInfo::exists(path))
            *refusal = messages::fileFailure("use", path, cause);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(own.handle(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return std::nullopt;
    own.release();
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const qint64 total = object.value(u"total"_s).toInteger(-1);
    if (total <= 0)
        return std::nullopt;
    return PartInfo{total, object.value(u"validator"_s).toString().toLatin1()};
}

// Removes the details beside the part once they are done with, unless they are no regular file of
// the user's (which is left as it is).
void removePartInfo(const QString &partPath)
{
    const QString path = partInfoPath(partPath);
    QString cause;
    if (OwnRegularFile::open(path, OwnRegularFile::Mode::Read, &cause).isOpen())
        QFile::remove(path);
}

// The part kept earlier under `partPath` and its details, to be continued. Empty when there is none;
// a part without usable details, or details without a part, are removed. Also empty, with *note
// saying why, when the part or its details are no regular file of the user's alone (a symbolic link,
// another user's file, a hard link): such a file is left untouched, and the download starts over.
std::optional<KeptPart> takeKeptPart(const QString &partPath, QString *note)
{
    const QFileInfo part(partPath);
    const bool partThere = part.exists() || part.isSymLink();
    QString refusal;
    const std::optional<PartInfo> info = readPartInfo(partPath, &refusal);
    std::unique_ptr<SpoolFile> body;
    if (refusal.isEmpty() && partThere)
        body = SpoolFile::open(partPath, &refusal);
    if (!refusal.isEmpty()) {
        *note = messages::startingOver(refusal);
        return std::nullopt;
    }
    // Both are the user's own here: one without the other cannot be continued.
    if (!body || !info) {
        removePartInfo(partPath);
        return std::nullopt; // a body dropped is removed
    }
    return KeptPart{std::move(body), *info};
}

// Starting over: the part and its details go, unless they are no regular file of the user's (which
// are left as they are).
void removeKeptPart(const QString &partPath)
{
    removePartInfo(partPath);
    QString cause;
    if (OwnRegularFile::open(partPath, OwnRegularFile::Mode::Read, &cause).isOpen())
        QFile::remove(partPath);
}

} // namespace

QString partPathFor(const QString &videoPath)
{
    return videoPath + u".part"_s;
}

QString partInfoPath(const QString &partPath)
{
    return hiddenBeside(partPath, u".info"_s);
}

QString partLockPath(const QString &partPath)
{
    return hiddenBeside(partPath, u".lock"_s);
}

PartFile::PartFile() = default;

PartFile::~PartFile() = default;

bool PartFile::open(const QString &videoPath, bool continueKept, QString *note, QString *error)
{
    const QString path = partPathFor(videoPath);
    m_lock = PartLock::take(path, error);
    if (!m_lock)
        return false;
    if (!continueKept) {
        removeKeptPart(path);
        return true;
    }
    m_path = path;
    std::optional<KeptPart> kept = takeKeptPart(path, note);
    if (kept) {
        m_body = std::move(kept->body);
        m_info = kept->info;
    }
    return true;
}

FetchRequest PartFile::continuing(FetchRequest request)
{
    request.partial = std::move(m_body);
    request.validator = m_info.validator;
    request.partialTotal = m_info.total;
    return request;
}

void PartFile::hold(const FetchResult &video)
{
    const bool began = video.range == RangeAnswer::NotAsked || video.range == RangeAnswer::Restarted;
    const bool answered = video.status >= 200 && video.status <= 299;
    if (answered && began) {
        const std::optional<QByteArray> validator = validatorOf(video);
        m_info.validator = validator.value_or(QByteArray());
        m_info.total = validator ? video.expectedSize : -1;
    }
    if (!video.body || video.body->size() == 0 || m_info.total <= 0 || video.body->size() >= m_info.total) {
        m_body.reset();
        return;
    }
    m_body = video.body;
}

void PartFile::drop()
{
    m_body.reset();
    m_info = {};
}

bool PartFile::keep(qint64 *kept, QString *error)
{
    *kept = 0;
    if (m_path.isEmpty() || !m_body)
        return true;
    const bool done = m_body->keepAs(m_path, error) && writePartInfo(m_path, m_info, error);
    if (done)
        *kept = m_body->size();
    m_body.reset();
    return done;
}

void PartFile::saved()
{
    if (!m_path.isEmpty())
        removePartInfo(m_path);
}
