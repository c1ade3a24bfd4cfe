#include "disk/partfile.h"

#include "disk/platform/renamefile.h"
#include "disk/private/ownregularfile.h"
#include "disk/private/partlock.h"
#include "disk/spoolfile.h"
#include "download/pieceplan.h"
#include "net/private/answerheaders.h"
#include "texts/messages.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The longest file name that common file systems take, in bytes.
constexpr qsizetype longestFileName = 255;
// The details are written at least this large from the start, so that they can later be written
// again in place, into room the disk gave them while it had some.
constexpr qsizetype reservedInfoSize = 1024;

// ".NAMESUFFIX" in the folder of `path` "…/NAME".
QString hiddenBeside(const QString &path, const QString &suffix)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return path.left(slash + 1) + u'.' + path.sliced(slash + 1) + suffix;
}

// A value that may go back into a request (If-Range): never one with a control byte.
QByteArray sendable(const QByteArray &value)
{
    return isSafeHeaderValue(value) ? value : QByteArray();
}

std::optional<QByteArray> readOwnFile(const QString &path, QString *refusal)
{
    QString cause;
    OwnRegularFile own = OwnRegularFile::open(path, OwnRegularFile::Mode::Read, &cause);
    if (!own.isOpen()) {
        if (QFileInfo(path).isSymLink() || QFileInfo::exists(path))
            *refusal = messages::fileFailure("use", path, cause);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(own.handle(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return QByteArray();
    own.release();
    // Details are small: more than this is no details of ours.
    return file.read(64 * 1024);
}

// Removes the file at `path` unless it is no regular file of the user's (which is left as it is).
void removeOwnFile(const QString &path)
{
    QString cause;
    if (OwnRegularFile::open(path, OwnRegularFile::Mode::Read, &cause).isOpen())
        QFile::remove(path);
}

// Writes `text` to `path` under a new file that then takes the name, so that a symbolic link there
// is replaced, never written through.
bool replaceFile(const QString &path, const QByteArray &text, QString *error)
{
    if (isAnotherUsersFile(path)) {
        *error = messages::partDetailsNotKept(path, messages::isAnotherUsersFile());
        return false;
    }
    // Made anew, under a name nothing else has (QSaveFile would follow a link at `path`).
    QString written;
    {
        QTemporaryFile file(path + u".XXXXXX"_s);
        if (!file.open() || file.write(text) != text.size() || !file.flush()) {
            *error = messages::partDetailsNotKept(path, file.errorString());
            if (file.isOpen())
                file.remove();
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

// Writes `text` over the details already at `path`, within the room they take: no new block is
// needed, which a full disk would refuse. Only a regular file of the user's is written.
bool overwriteInPlace(const QString &path, const QByteArray &text)
{
    QString cause;
    OwnRegularFile own = OwnRegularFile::open(path, OwnRegularFile::Mode::ReadWrite, &cause);
    if (!own.isOpen())
        return false;
    QFile file;
    if (!file.open(own.handle(), QIODevice::ReadWrite, QFileDevice::AutoCloseHandle))
        return false;
    own.release();
    const qint64 room = file.size();
    if (text.size() > room)
        return false;
    QByteArray padded = text;
    padded.append(room - text.size(), ' ');
    return file.write(padded) == padded.size() && file.flush();
}

// Whether the details tell ranges that several connections wrote, rather than one from 0 that the
// part's size ends.
bool holdsPieces(const PartInfo &info)
{
    return info.done.size() > 1 || (info.done.size() == 1 && info.done[0].first != 0);
}

// Whether a kept part can be continued: its details tell its whole, it holds a range from 0 (ended
// by its size when it is the only one), short of the whole, the file holds every range told, and it
// is recent enough.
bool continues(const SpoolFile &body, const std::optional<PartInfo> &info, const QFileInfo &part,
               std::optional<std::chrono::seconds> longestAge)
{
    if (!info || info->total <= 0 || info->done.isEmpty() || info->done[0].first != 0)
        return false;
    if (body.size() <= 0 || body.size() >= info->total)
        return false;
    if (holdsPieces(*info) &&
        (part.size() < info->done.constLast().second || info->done.constLast().second > info->total))
        return false;
    const QDateTime lastWritten = part.lastModified();
    return !longestAge || lastWritten.secsTo(QDateTime::currentDateTime()) <= longestAge->count();
}

} // namespace

QString partPathFor(const QString &videoPath)
{
    const qsizetype slash = videoPath.lastIndexOf(u'/');
    const QString name = videoPath.sliced(slash + 1) + u".part"_s;
    // The longest companion must fit too: the details' new version, ".NAME.part.info.XXXXXX".
    if (QString(u'.' + name + u".info.XXXXXX"_s).toUtf8().size() <= longestFileName)
        return videoPath.left(slash + 1) + name;
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
    return videoPath.left(slash + 1) + QString::fromLatin1(hash.left(40)) + u".part"_s;
}

QString partInfoPath(const QString &partPath)
{
    return hiddenBeside(partPath, u".info"_s);
}

QString partLockPath(const QString &partPath)
{
    return hiddenBeside(partPath, u".lock"_s);
}

QByteArray PartInfo::toJson() const
{
    QJsonArray ranges;
    for (const auto &[first, end] : done)
        ranges.append(QJsonArray{first, end});
    const QJsonObject object{{u"format"_s, format},
                             {u"name"_s, name},
                             {u"total"_s, total},
                             {u"etag"_s, QString::fromLatin1(etag)},
                             {u"last_modified"_s, QString::fromLatin1(lastModified)},
                             {u"done"_s, ranges}};
    return QJsonDocument(object).toJson();
}

std::optional<PartInfo> PartInfo::fromJson(const QByteArray &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    PartInfo info;
    info.total = object.value(u"total"_s).toInteger(-1);
    const qint64 version = object.value(u"format"_s).toInteger(1);
    if (version == 1) {
        // {"total": …, "validator": …}: the ETag, else the date, of one range from 0.
        const QByteArray validator = object.value(u"validator"_s).toString().toLatin1();
        (validator.startsWith('"') ? info.etag : info.lastModified) = validator;
        info.done = {{0, 0}};
        return info;
    }
    if (version != format)
        return std::nullopt; // a later program's: what it means is not known here
    info.name = object.value(u"name"_s).toString();
    info.etag = object.value(u"etag"_s).toString().toLatin1();
    info.lastModified = object.value(u"last_modified"_s).toString().toLatin1();
    for (const QJsonValue &range : object.value(u"done"_s).toArray()) {
        const QJsonArray pair = range.toArray();
        const qint64 first = pair.at(0).toInteger(-1);
        const qint64 end = pair.at(1).toInteger(-1);
        if (pair.size() != 2 || first < 0 || end < first)
            return std::nullopt;
        info.done.append({first, end});
    }
    return info;
}

PartFile::PartFile() = default;

PartFile::~PartFile()
{
    if (!m_path.isEmpty() && !m_done) {
        m_body.reset();
        removeInfo();
    }
}

bool PartFile::open(const QString &partPath, const Options &options, QString *note, QString *error)
{
    m_lock = PartLock::take(partPath, error);
    if (!m_lock)
        return false;
    const QString infoPath = partInfoPath(partPath);
    const QFileInfo part(partPath);
    const bool partThere = part.exists() || part.isSymLink();
    const bool infoThere = QFileInfo::exists(infoPath) || QFileInfo(infoPath).isSymLink();
    // Another program's part, or one whose details were lost: what it holds cannot be told.
    if (options.continueKept && partThere && !infoThere) {
        *error = messages::partWithoutDetails(partPath);
        m_foreignPart = true;
        return false;
    }
    m_path = partPath;
    m_keep = options.keep;
    m_info = {.name = options.name};
    if (options.continueKept && partThere) {
        QString refusal;
        const std::optional<QByteArray> text = readOwnFile(infoPath, &refusal);
        const std::optional<PartInfo> info = text ? PartInfo::fromJson(*text) : std::nullopt;
        std::unique_ptr<SpoolFile> body;
        // Pieces: the next request continues after the first range; the others stay where they are.
        const qint64 continueAt = info && holdsPieces(*info) ? info->done[0].second : -1;
        if (refusal.isEmpty())
            body = SpoolFile::open(partPath, &refusal, continueAt);
        if (!refusal.isEmpty()) {
            // Left as they are, and the download starts over.
            *note = messages::startingOver(refusal);
        } else if (continues(*body, info, part, options.longestAge)) {
            m_keptSize = body->size();
            m_body = std::move(body);
            m_info.total = info->total;
            m_info.etag = info->etag;
            m_info.lastModified = info->lastModified;
            m_info.done = holdsPieces(*info) ? PiecePlan(info->total, info->done).done()
                                             : QList<PartInfo::Range>{{0, m_keptSize}};
            m_infoOurs = true;
            return true;
        }
        // A part that cannot be continued goes with `body`, and the download starts over.
    } else if (partThere) {
        removeOwnFile(partPath);
    }
    removeInfo();
    // Written before any byte of the body, while the disk has room.
    QString ignored;
    if (options.keep)
        writeInfo(&ignored);
    return true;
}

FetchRequest PartFile::continuing(FetchRequest request)
{
    request.partial = std::move(m_body);
    request.validator = m_info.validator();
    request.partialTotal = m_info.total;
    return request;
}

void PartFile::hold(const FetchResult &video)
{
    const bool began = video.range == RangeAnswer::NotAsked || video.range == RangeAnswer::Restarted;
    const bool answered = video.status >= 200 && video.status <= 299;
    if (answered && began) {
        // A weak ETag says that the bytes may differ: such a body cannot be continued.
        const QByteArray tag = video.header("ETag");
        const bool weak = tag.startsWith("W/");
        m_info.etag = weak ? QByteArray() : sendable(tag);
        m_info.lastModified = sendable(video.header("Last-Modified"));
        m_info.total = weak ? -1 : video.expectedSize;
        m_info.done.clear();
    }
    if (!video.body || video.body->size() == 0 || m_info.total <= 0 || video.body->size() >= m_info.total) {
        m_body.reset();
        return;
    }
    m_body = video.body;
}

void PartFile::holdPieces(const FetchResult &video, const std::shared_ptr<SpoolFile> &body,
                          const QList<PartInfo::Range> &done)
{
    hold(video);
    QString ignored;
    if (!body || done.isEmpty() || done[0].first != 0 || !body->resumeAt(done[0].second, &ignored)) {
        m_body.reset();
        return;
    }
    m_info.done = done;
    m_body = body;
}

void PartFile::drop()
{
    m_body.reset();
    m_keptSize = 0;
    m_info = {.name = m_info.name};
}

bool PartFile::keep(qint64 *kept, QString *error)
{
    *kept = 0;
    if (m_path.isEmpty() || m_done)
        return true;
    if (!m_body || !m_keep) {
        m_body.reset();
        removeInfo();
        return true;
    }
    // The details first: a part without them could not be continued, and is not kept.
    // Ranges that other connections wrote stay done besides what the part's size ends.
    m_info.done = PiecePlan(m_info.total, m_info.done + QList<PartInfo::Range>{{0, m_body->size()}}).done();
    const bool done = writeInfo(error) && m_body->keepAs(m_path, error);
    if (done) {
        // What reached the disk: after a failed write, fewer bytes than were handed over.
        *kept = std::min(m_body->size(), QFileInfo(m_path).size());
        m_done = true;
    } else {
        removeInfo();
    }
    m_body.reset(); // a body not kept goes
    return done;
}

void PartFile::saved()
{
    if (m_path.isEmpty())
        return;
    removeInfo();
    m_done = true;
}

bool PartFile::writeInfo(QString *error)
{
    QByteArray text = m_info.toJson();
    // Room to write it again in place later (JSON allows the spaces after it).
    text.append(std::max<qsizetype>(0, reservedInfoSize - text.size()), ' ');
    const QString path = partInfoPath(m_path);
    if (replaceFile(path, text, error) || (m_infoOurs && overwriteInPlace(path, m_info.toJson()))) {
        m_infoOurs = true;
        return true;
    }
    return false;
}

void PartFile::removeInfo()
{
    removeOwnFile(partInfoPath(m_path));
    m_infoOurs = false;
}
