#include "disk/partfile.h"

#include "disk/platform/filedescriptor.h"
#include "disk/platform/renamefile.h"
#include "disk/private/ownregularfile.h"
#include "disk/private/partlock.h"
#include "disk/spoolfile.h"
#include "texts/messages.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>

namespace Disk {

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
    const bool safe = std::none_of(value.begin(), value.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    return safe ? value : QByteArray();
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
        QString unsynced;
        if (!file.open() || file.write(text) != text.size() || !file.flush() ||
            !syncData(int(file.handle()), &unsynced)) {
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
    QString unsynced;
    return file.write(padded) == padded.size() && file.flush() && syncData(int(file.handle()), &unsynced);
}

// The ranges a kept part holds, when it can be continued: its details tell its whole, it holds its
// first byte on and not all of it, the file holds every range told, and it is recent enough. Format 1
// told one range from 0 that the part's size ended. Bytes past the ranges told may not have reached
// the disk: they count for nothing.
std::optional<RangeSet> continuable(const SpoolFile &body, const std::optional<PartInfo> &info,
                                    const QFileInfo &part, std::optional<std::chrono::seconds> longestAge)
{
    if (!info || info->total <= 0 || info->done.isEmpty())
        return std::nullopt;
    const bool sizeEndsIt = info->done == QList<PartInfo::Range>{{0, 0}};
    const RangeSet done = sizeEndsIt ? RangeSet({{0, body.size()}}) : RangeSet(info->done);
    if (done.isEmpty() || done.heldFromStart() == 0 || done.bytes() >= info->total ||
        done.ranges().constLast().second > info->total || part.size() < done.ranges().constLast().second)
        return std::nullopt;
    const QDateTime lastWritten = part.lastModified();
    if (longestAge && lastWritten.secsTo(QDateTime::currentDateTime()) > longestAge->count())
        return std::nullopt;
    return done;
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
    if (!m_path.isEmpty() && !m_finished) {
        m_file.reset(); // a part not kept goes
        removeInfo();
    }
}

bool PartFile::open(const QString &partPath, const Options &options, QString *note, QString *error)
{
    m_lock = PartLock::take(partLockPath(partPath), error);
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
    m_detailsInterval = options.detailsInterval;
    m_info = {.name = options.name};
    if (options.continueKept && partThere) {
        QString refusal;
        const std::optional<QByteArray> text = readOwnFile(infoPath, &refusal);
        const std::optional<PartInfo> info = text ? PartInfo::fromJson(*text) : std::nullopt;
        std::unique_ptr<SpoolFile> body;
        if (refusal.isEmpty())
            body = SpoolFile::open(partPath, &refusal);
        std::optional<RangeSet> done;
        if (!refusal.isEmpty()) {
            // Left as they are, and the download starts over in a hidden spool beside them; keeping
            // it puts files of this download's own in their place, never writing through them.
            *note = messages::startingOver(refusal);
            removeInfo();
            QString ignored;
            if (m_keep)
                writeInfo(&ignored);
            m_file = SpoolFile::create(part.path(), error);
            m_sinceFlush.start();
            return m_file != nullptr;
        }
        if ((done = continuable(*body, info, part, options.longestAge))) {
            m_file = std::move(body);
            m_done = *done;
            m_keptSize = m_done.bytes();
            m_info.total = info->total;
            m_info.etag = info->etag;
            m_info.lastModified = info->lastModified;
            m_info.done = m_done.ranges();
            m_infoOurs = true;
            m_sinceFlush.start();
            return true;
        }
        // A part that cannot be continued goes with `body`, and the download starts over.
    } else if (partThere) {
        removeOwnFile(partPath);
    }
    return makeAfresh(error);
}

bool PartFile::makeAfresh(QString *error)
{
    m_file.reset();
    m_done.clear();
    m_keptSize = 0;
    m_info = {.name = m_info.name};
    removeInfo();
    // Written before any byte of the body, while the disk has room.
    QString ignored;
    if (m_keep)
        writeInfo(&ignored);
    m_file = SpoolFile::createAt(m_path, error);
    m_sinceFlush.start();
    return m_file != nullptr;
}

PartFile::Range PartFile::firstGap() const
{
    if (m_done.isEmpty() || m_info.total <= 0)
        return {0, -1};
    return m_done.gapFrom(0, m_info.total);
}

void PartFile::begin(qint64 total, const QByteArray &etag, const QByteArray &lastModified)
{
    const bool weak = etag.startsWith("W/");
    m_info.etag = weak ? QByteArray() : sendable(etag);
    m_info.lastModified = sendable(lastModified);
    m_info.total = weak ? -1 : total;
    m_done.clear();
    m_info.done.clear();
    QString ignored;
    if (m_keep)
        writeInfo(&ignored);
}

bool PartFile::write(qint64 offset, QByteArrayView bytes, QString *error)
{
    if (!m_file)
        return false;
    if (!m_file->writeAt(offset, bytes.data(), bytes.size(), error)) {
        // What the disk took before it refused the rest is held all the same, and can be kept.
        if (m_file->position() > offset)
            m_done.add({offset, std::min(m_file->position(), offset + bytes.size())});
        return false;
    }
    m_done.add({offset, offset + bytes.size()});
    if (m_keep)
        flushSoon();
    return true;
}

bool PartFile::startOver(QString *error)
{
    m_done.clear();
    m_info.done.clear();
    // The details first: they must never name bytes of the body that went.
    QString ignored;
    if (m_keep)
        writeInfo(&ignored);
    return m_file && m_file->clear(error);
}

QString PartFile::writeFailure() const
{
    return m_file ? m_file->writeFailure() : QString();
}

void PartFile::drop()
{
    QString ignored;
    begin(-1, {}, {});
    if (m_file)
        m_file->clear(&ignored);
    m_keptSize = 0;
}

void PartFile::flushSoon()
{
    const qint64 left = m_detailsInterval.count() - m_sinceFlush.elapsed();
    if (left <= 0) {
        QString ignored; // the details stay as they were: what they name is on the disk
        flush(&ignored);
        return;
    }
    if (!m_flushTimer) {
        m_flushTimer = std::make_unique<QTimer>();
        m_flushTimer->setSingleShot(true);
        QObject::connect(m_flushTimer.get(), &QTimer::timeout, m_flushTimer.get(), [this] {
            QString ignored;
            if (m_file && !m_finished)
                flush(&ignored);
        });
    }
    if (!m_flushTimer->isActive())
        m_flushTimer->start(std::chrono::milliseconds(left));
}

bool PartFile::flush(QString *error)
{
    if (m_flushTimer)
        m_flushTimer->stop();
    m_sinceFlush.start();
    if (!m_file->syncData(error))
        return false;
    m_info.done = m_done.ranges();
    return writeInfo(error);
}

bool PartFile::keep(qint64 *kept, QString *error)
{
    *kept = 0;
    if (m_path.isEmpty() || m_finished)
        return true;
    if (!m_file || !m_keep || m_done.isEmpty() || m_info.total <= 0) {
        m_file.reset();
        removeInfo();
        return true;
    }
    // The details name only what is on the disk: a part without them could not be continued.
    const bool done = flush(error) && m_file->keepAs(m_path, error);
    if (done) {
        *kept = m_done.bytes();
        m_finished = true;
    } else {
        removeInfo();
    }
    m_file.reset(); // a body not kept goes
    return done;
}

std::unique_ptr<SpoolFile> PartFile::takeWhole(QString *error)
{
    if (!m_file) {
        *error = messages::spoolNotReadBack(m_path, {});
        return nullptr;
    }
    m_file->markWritten(std::max(m_info.total, m_done.bytes()));
    if (!m_file->finishWriting(error))
        return nullptr;
    removeInfo();
    m_finished = true;
    return std::move(m_file);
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

} // namespace Disk
