// The transfer control: one HTTP GET at a time, its body spooled to a file as it arrives and read
// back in chunks once the whole response is in.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class Network;

class Inet final : public QObject
{
    Q_OBJECT
public:
    // Values of StateChanged that callers act upon.
    static constexpr short icError = 11;             // the request failed; see errorDescription()
    static constexpr short icResponseCompleted = 12; // the whole body has arrived

    explicit Inet(Network &network, QObject *parent = nullptr);
    ~Inet() override;
    Q_DISABLE_COPY_MOVE(Inet)

    void setURL(const QString &url);
    QString URL() const;

    // "Get" starts a GET of URL() and returns at once; every started Get ends in exactly one
    // StateChanged, icResponseCompleted or icError. It is refused, returning false and raising
    // nothing, while a request runs (which goes on) or when the address is not http/https (the
    // cause is then in errorDescription()). A new Get discards the previous body. "QUIT" stops any
    // request without raising StateChanged, closes its connection and removes the spool file;
    // harmless when idle. Operation names are compared without case.
    bool Execute(const QString &operation);

    // After icResponseCompleted: a response header (name compared without case), empty when absent.
    QString GetHeader(const QString &name) const;
    // After icResponseCompleted: the body's size in bytes, all that GetChunk will hand out.
    qint64 bodySize() const;
    // After icResponseCompleted: the body's next bytes in order, at most `size` (up to 1 MiB), then
    // an empty array. The spool file is removed with the last bytes handed out. Should reading the
    // spool fail, the array is empty early and errorDescription() tells why.
    QByteArray GetChunk(qint64 size);

    // After icError, or a GetChunk that failed: why, e.g. "HTTP 404 Not Found" or "Timed out after 60 s".
    QString errorDescription() const;

    bool isBusy() const;

    // Where the bodies of the next Gets are spooled (default: the system's temporary folder).
    void setSpoolFolder(const QString &folder);
    // Time without any progress after which a request fails (60 s unless changed, e.g. by tests).
    void setTimeout(std::chrono::milliseconds timeout);

Q_SIGNALS:
    void StateChanged(short State);
    // Bytes received so far and the expected total (-1 when unknown), while the body arrives.
    void progress(qint64 received, qint64 total);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
