// The addresses of a headless run in their order: those of the batch files, read as they come, then
// those given as arguments. Only the addresses still to do are held, and a batch is read no further
// than a bounded stretch ahead of the downloads.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class BatchFile;

struct FeedEntry
{
    QString address;
    QString refusal{}; // why this line of a batch is no address; empty for an address
};

class AddressFeed final : public QObject
{
    Q_OBJECT
public:
    AddressFeed(const QStringList &batchFiles, const QStringList &arguments, QObject *parent = nullptr);
    ~AddressFeed() override;
    Q_DISABLE_COPY_MOVE(AddressFeed)

    // Opens the batch files and reads what they have at once; false, with *error naming the file and
    // the cause, when one cannot be read.
    bool open(QString *error);
    // The next address, or refused line, when one is there; changed() tells when more may be.
    std::optional<FeedEntry> take();
    // Whether nothing is left and nothing more will come.
    bool atEnd() const;
    // The entries taken and still to come; -1 while the end of a batch is not known.
    qsizetype total() const;
    // Those read and not yet taken, refused lines left out.
    QStringList held() const;
    // Reads no more.
    void stop();

Q_SIGNALS:
    void changed();

private:
    std::vector<std::unique_ptr<BatchFile>> m_batches; // the first not yet done first
    std::deque<QString> m_arguments;
    qsizetype m_taken = 0;
};
