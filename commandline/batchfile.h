// A batch of watch addresses, one a line, as for `vantrel -a FILE`: read as it comes, however long, and
// never more than a bounded stretch ahead of the downloads.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>

#include <deque>
#include <memory>

// The longest line taken for an address; a longer one is refused, and never held whole.
inline constexpr qsizetype longestBatchLine = 64 * 1024;

// One line that holds an address, or that was refused.
struct BatchEntry
{
    QString address{};  // trimmed; empty when refused
    qsizetype line = 0; // its number in the batch, from 1
    bool tooLong = false;
};

// Splits a batch's bytes into lines as they come, holding no more of it than one line's start. Each
// line is trimmed; blank lines and lines starting with "#" are skipped.
class BatchLines final
{
public:
    void add(QByteArrayView bytes, std::deque<BatchEntry> &into);
    // The batch ended: its last line may have had no line end.
    void end(std::deque<BatchEntry> &into);

private:
    void completeLine(std::deque<BatchEntry> &into);

    QByteArray m_partial;
    qsizetype m_line = 0;
    bool m_tooLong = false; // the line under way is being skipped to its end
};

class InputWatch;

// The batch file at `path`, "-" for standard input: a regular file, a pipe, a FIFO or a device alike.
class BatchFile final : public QObject
{
    Q_OBJECT
public:
    explicit BatchFile(QString path, QObject *parent = nullptr);
    ~BatchFile() override;
    Q_DISABLE_COPY_MOVE(BatchFile)

    // Opens it and reads what it has at once; false, with *error naming the file and the cause, when it
    // cannot be opened or that first read fails.
    bool open(QString *error);
    // Reads on as bytes come, while few enough are held; changed() tells of new entries or the end.
    void readOn();
    // Reads no more.
    void stop();

    const QString &path() const { return m_path; }
    // Read and not yet taken, in order.
    const std::deque<BatchEntry> &entries() const { return m_entries; }
    BatchEntry take();
    // Whether nothing more will be read: at the end, stopped, or after a failure.
    bool ended() const { return m_ended; }
    // Why reading stopped before the end; empty otherwise.
    const QString &failure() const { return m_failure; }
    // Reads, waiting for the input as long as it takes, until `count` entries are held or nothing
    // more will come. Only for a check before any download starts.
    void readWaiting(qsizetype count);

Q_SIGNALS:
    void changed();

private:
    void readAvailable();
    void readWhileAvailable();
    void readOnce();
    bool holdsEnough() const;
    void watchWhileRoom();

    QString m_path;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<InputWatch> m_watch; // gone before the file it watches
    BatchLines m_lines;
    std::deque<BatchEntry> m_entries;
    qint64 m_heldBytes = 0;
    bool m_ended = false;
    QString m_failure;
};
