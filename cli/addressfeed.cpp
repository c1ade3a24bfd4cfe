/*
 * Hands out a headless run's entries in order: every batch file in turn, then the arguments. Only
 * the front batch is told to readOn(), and the next one only once the front is erased, so batches
 * are read one after another. open() comes before take(). Every entry take() returns is counted in
 * m_taken, which total() adds to what is still held.
 */
#include "cli/addressfeed.h"

#include "commandline/batchfile.h"
#include "commandline/messages_commandline.h"
#include "texts/messages.h"

// The arguments go into a deque so take() can pop from the front. Each batch's changed() is
// forwarded as the feed's own.
AddressFeed::AddressFeed(const QStringList &batchFiles, const QStringList &arguments, QObject *parent)
    : QObject(parent), m_arguments(arguments.begin(), arguments.end())
{
    for (const QString &path : batchFiles) {
        m_batches.push_back(std::make_unique<BatchFile>(path));
        connect(m_batches.back().get(), &BatchFile::changed, this, &AddressFeed::changed);
    }
}

AddressFeed::~AddressFeed() = default;

// Stops at the first batch that cannot be opened, with *error as that batch left it; the later
// batches stay unopened.
bool AddressFeed::open(QString *error)
{
    for (const auto &batch : m_batches) {
        if (!batch->open(error))
            return false;
    }
    if (!m_batches.empty())
        m_batches.front()->readOn();
    return true;
}

// A front batch with entries yields one; a batch not yet ended means wait (nullopt). An ended
// batch is dropped, and its failure, if any, comes back as one refused entry under the file's
// path. A line that is too long is refused under its batch-line name.
std::optional<FeedEntry> AddressFeed::take()
{
    while (!m_batches.empty()) {
        BatchFile &batch = *m_batches.front();
        if (!batch.entries().empty()) {
            ++m_taken;
            const BatchEntry entry = batch.take();
            if (!entry.tooLong)
                return FeedEntry{entry.address};
            return FeedEntry{messages::batchLine(batch.path(), entry.line),
                             messages::batchLineTooLong(longestBatchLine)};
        }
        if (!batch.ended())
            return std::nullopt;
        const QString failure = batch.failure();
        const QString path = batch.path();
        m_batches.erase(m_batches.begin());
        if (!m_batches.empty())
            m_batches.front()->readOn();
        if (!failure.isEmpty()) {
            ++m_taken;
            return FeedEntry{path, messages::batchFileNotRead(path, failure)};
        }
    }
    if (m_arguments.empty())
        return std::nullopt;
    ++m_taken;
    FeedEntry entry{m_arguments.front()};
    m_arguments.pop_front();
    return entry;
}

// A failure not yet handed out keeps this false, since take() still returns it as an entry.
bool AddressFeed::atEnd() const
{
    for (const auto &batch : m_batches) {
        if (!batch->ended() || !batch->entries().empty() || !batch->failure().isEmpty())
            return false;
    }
    return m_arguments.empty();
}

// For example, 2 taken, 1 argument left and one ended batch with 3 entries and a failure gives 2 +
// 1 + 3 + 1 = 7.
qsizetype AddressFeed::total() const
{
    qsizetype total = m_taken + qsizetype(m_arguments.size());
    for (const auto &batch : m_batches) {
        if (!batch->ended())
            return -1;
        total += qsizetype(batch->entries().size()) + (batch->failure().isEmpty() ? 0 : 1);
    }
    return total;
}

// Refused lines and batch failures are left out, so the count can be below total() minus m_taken.
QStringList AddressFeed::held() const
{
    QStringList addresses;
    for (const auto &batch : m_batches) {
        for (const BatchEntry &entry : batch->entries()) {
            if (!entry.tooLong)
                addresses << entry.address;
        }
    }
    return addresses + QStringList(m_arguments.begin(), m_arguments.end());
}

void AddressFeed::stop()
{
    for (const auto &batch : m_batches)
        batch->stop();
}
