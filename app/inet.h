// The transfer control: one video at a time fetched through the download core from the address the
// window made of its token, read back in chunks once the whole body is in. A body cut short is tried
// again, continuing what arrived; what a download that does not finish received stays as the video's
// part in the part folder, which the next Get of the same video continues.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace Net {
class Network;
}

class Inet final : public QObject
{
    Q_OBJECT
public:
    // Values of StateChanged that callers act upon.
    static constexpr short icError = 11;             // the request failed; see errorDescription()
    static constexpr short icResponseCompleted = 12; // the whole body has arrived

    // The id of the video that the next Get fetches, as the Download action took it: it names the
    // part, and a try after a failed one resolves a fresh token for it at `service`.
    using VideoIdSource = std::function<QString()>;

    Inet(Net::Network &network, QString service, VideoIdSource videoId, QObject *parent = nullptr);
    // Stops a request under way without StateChanged, keeping what arrived as the part.
    ~Inet() override;
    Q_DISABLE_COPY_MOVE(Inet)

    void setURL(const QString &url);
    QString URL() const;

    // "Get" starts fetching URL() and returns at once; every started Get ends in exactly one
    // StateChanged, icResponseCompleted or icError. It is refused, returning false and raising
    // nothing, while a request runs (which goes on) or when the address is not http/https (the
    // cause is then in errorDescription()). A new Get discards the previous body. "QUIT" stops any
    // request without raising StateChanged and closes its connection, keeping what arrived as the
    // part; harmless when idle. Operation names are compared without case.
    bool Execute(const QString &operation);

    // After icResponseCompleted: a response header (name compared without case), empty when absent.
    // "Content-Length" is the whole body's size, also when the last answer only continued a part.
    QString GetHeader(const QString &name) const;
    // After icResponseCompleted: the body's size in bytes, all that GetChunk will hand out.
    qint64 bodySize() const;
    // After icResponseCompleted: the body's next bytes in order from its first, at most `size` (up to
    // 1 MiB), then an empty array. The body's file is removed with the last bytes handed out. Should
    // reading it fail, the array is empty early and errorDescription() tells why.
    QByteArray GetChunk(qint64 size);

    // After icError, or a GetChunk that failed: why, as the user reads it, e.g. "Could not download
    // the video file: HTTP 404 Not Found".
    QString errorDescription() const;

    bool isBusy() const;

    // Where the next Gets keep their parts and the bodies while they arrive (default: the system's
    // temporary folder).
    void setPartFolder(const QString &folder);
    // Time without any progress after which a try fails (60 s unless changed, e.g. by tests).
    void setTimeout(std::chrono::milliseconds timeout);
    // The connections the next Gets fetch the body on, where the server allows (1 unless changed).
    void setConnections(int connections);

Q_SIGNALS:
    void StateChanged(short State);
    // Bytes of the body held so far (a continued part included) and the expected total (-1 when
    // unknown), while the body arrives.
    void progress(qint64 received, qint64 total);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
