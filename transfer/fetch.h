// The one network engine: a GET with its redirections followed by hand, and one result.
#pragma once

#include "redirectrules.h"
#include "spoolfile.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

inline constexpr std::chrono::milliseconds defaultTransferTimeout{60'000};

struct FetchRequest
{
    QUrl url;
    // Time without any progress, per hop, after which the request fails.
    std::chrono::milliseconds timeout = defaultTransferTimeout;
    // Where a successful body goes: dropped as it arrives when empty, else into a hidden spool file
    // created in this folder once the body starts.
    QString spoolFolder{};
    // Fails the request when a successful answer is a web page (by its type or its first bytes).
    bool refuseWebPage = false;
    // A partial body to continue: the bytes after it are asked for (Range), with If-Range when a
    // validator is given. `partialTotal` is the size of the whole body it belongs to; an answer for
    // another size or another start is refused without touching the partial body.
    std::unique_ptr<SpoolFile> partial{};
    QByteArray validator{};
    qint64 partialTotal = -1;
    // The highest rate at which a kept body is read, in bytes a second; 0 for no limit. Error pages
    // and the bodies of redirections are not held back.
    qint64 bytesPerSecond = 0;
};

// What became of a range request.
enum class RangeAnswer {
    NotAsked,
    Continued, // 206 at the asked start for the same whole: the bytes were appended
    Restarted, // 200: the partial body was emptied and holds this whole answer
    Refused,   // 416, or a 206 for another start or size: the partial body is untouched
};

struct FetchResult
{
    QUrl finalUrl{}; // the address of the last hop
    int status = 0;  // of the last answer; 0 when none came
    QList<QNetworkReply::RawHeaderPair> headers{};
    QString cause;        // why it failed, e.g. "HTTP 404 Not Found"; empty on success
    bool passing = false; // whether trying again later may succeed
    // The spooled body: whole after a success; after a failure, what had arrived (or the partial
    // body given), so that it can be continued. Dropping it removes the file.
    std::unique_ptr<SpoolFile> body{};
    qint64 expectedSize = -1; // of the whole body, as the server announced it; -1 when it did not
    RangeAnswer range = RangeAnswer::NotAsked;

    bool succeeded() const { return cause.isEmpty(); }
    // A response header of the last answer, the name compared without case; empty when absent.
    QByteArray header(QByteArrayView name) const;
};

class Fetch final : public QObject
{
    Q_OBJECT
public:
    explicit Fetch(QNetworkAccessManager &network, QObject *parent = nullptr);
    ~Fetch() override;
    Q_DISABLE_COPY_MOVE(Fetch)

    // Starts the request and returns at once; exactly one finished() follows unless stop() comes
    // first. An address that is not http or https finishes with its cause, from the event loop.
    void start(FetchRequest request);
    // Ends the request under way without finished(); its spool file is removed.
    void stop();
    // Ends the request under way without finished(), handing over what it has: the body so far (or the
    // partial body it was given), its announced size and the headers of the answer it came with.
    FetchResult interrupt();
    bool isRunning() const;

    // After finished(): the result, once.
    FetchResult takeResult();

Q_SIGNALS:
    // The headers of one hop arrived: for logs of what was asked and answered.
    void answered(const QUrl &url, int status);
    // Bytes of the body held so far (a continued partial body included) and its whole size, -1 when unknown.
    void progress(qint64 received, qint64 total);
    void finished();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
