#include "commandline/batchfile.h"

#include "commandline/messages_commandline.h"
#include "commandline/platform/inputwatch.h"
#include "texts/messages.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int standardInputHandle = 0;
// The addresses read ahead of the downloads: enough for any list written by hand to be known whole,
// and little enough memory whatever the input.
constexpr qint64 heldBytesAhead = 1024 * 1024;
constexpr qint64 readSize = 64 * 1024;

qint64 heldSize(const BatchEntry &entry)
{
    return qint64(sizeof(BatchEntry)) + entry.address.size() * qint64(sizeof(QChar));
}

} // namespace

void BatchLines::add(QByteArrayView bytes, std::deque<BatchEntry> &into)
{
    while (!bytes.isEmpty()) {
        const qsizetype lineEnd = bytes.indexOf('\n');
        const QByteArrayView piece = lineEnd < 0 ? bytes : bytes.first(lineEnd);
        if (!m_tooLong && m_partial.size() + piece.size() > longestBatchLine) {
            m_tooLong = true;
            m_partial = QByteArray(); // its memory too
        }
        if (!m_tooLong)
            m_partial.append(piece);
        if (lineEnd < 0)
            return;
        completeLine(into);
        bytes = bytes.sliced(lineEnd + 1);
    }
}

void BatchLines::end(std::deque<BatchEntry> &into)
{
    if (!m_partial.isEmpty() || m_tooLong)
        completeLine(into);
}

void BatchLines::completeLine(std::deque<BatchEntry> &into)
{
    ++m_line;
    if (m_tooLong) {
        into.push_back({.line = m_line, .tooLong = true});
    } else {
        const QString address = QString::fromUtf8(m_partial).trimmed();
        if (!address.isEmpty() && !address.startsWith(u'#'))
            into.push_back({.address = address, .line = m_line});
    }
    m_partial.clear();
    m_tooLong = false;
}

BatchFile::BatchFile(QString path, QObject *parent) : QObject(parent), m_path(std::move(path)) {}

BatchFile::~BatchFile() = default;

bool BatchFile::open(QString *error)
{
    const bool standardInput = m_path == u"-"_s;
    m_file = std::make_unique<QFile>(standardInput ? QString() : m_path);
    const bool opened = standardInput
                            ? m_file->open(standardInputHandle, QIODevice::ReadOnly | QIODevice::Unbuffered,
                                           QFileDevice::DontCloseHandle)
                            : m_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (!opened) {
        *error = messages::batchFileNotRead(m_path, m_file->errorString());
        return false;
    }
    // What cannot be read at all is told before anything starts: a folder, a device that fails. A
    // regular file is read to its end here, unless it is long, so that its count is known.
    readWhileAvailable();
    if (!m_failure.isEmpty()) {
        *error = messages::batchFileNotRead(m_path, m_failure);
        return false;
    }
    return true;
}

void BatchFile::readOn()
{
    if (!m_watch && !m_ended) {
        m_watch = std::make_unique<InputWatch>(m_file->handle());
        connect(m_watch.get(), &InputWatch::readable, this, &BatchFile::readAvailable);
    }
    watchWhileRoom();
}

// The watch may be what called: it falls silent now and goes with the batch.
void BatchFile::stop()
{
    if (m_watch)
        m_watch->setEnabled(false);
    m_file.reset();
    m_ended = true;
}

BatchEntry BatchFile::take()
{
    BatchEntry entry = std::move(m_entries.front());
    m_entries.pop_front();
    m_heldBytes -= heldSize(entry);
    watchWhileRoom();
    return entry;
}

void BatchFile::readWaiting(qsizetype count)
{
    while (!m_ended && qsizetype(m_entries.size()) < count)
        readOnce();
}

// Reads what the input has now, without waiting for more, until enough is held.
void BatchFile::readAvailable()
{
    readWhileAvailable();
    watchWhileRoom();
    Q_EMIT changed();
}

void BatchFile::readWhileAvailable()
{
    while (!m_ended && !holdsEnough() && hasInputNow(m_file->handle()))
        readOnce();
}

void BatchFile::readOnce()
{
    QByteArray buffer(readSize, Qt::Uninitialized);
    QString cause;
    const qint64 count = readSome(m_file->handle(), buffer.data(), readSize, &cause);
    const size_t before = m_entries.size();
    if (count > 0) {
        m_lines.add(QByteArrayView(buffer).first(count), m_entries);
    } else {
        if (count < 0)
            m_failure = cause;
        else
            m_lines.end(m_entries);
        stop();
    }
    for (size_t added = before; added < m_entries.size(); ++added)
        m_heldBytes += heldSize(m_entries[added]);
}

bool BatchFile::holdsEnough() const
{
    return m_heldBytes >= heldBytesAhead;
}

void BatchFile::watchWhileRoom()
{
    if (m_watch)
        m_watch->setEnabled(!m_ended && !holdsEnough());
}
