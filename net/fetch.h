// One request of the network engine: a GET with its redirections followed by hand, each hop sent
// exactly once on a connection of its own, and one result pushed at its end. The body of a
// redirection or of a failure is never read: the head says all there is to know, and its connection
// is closed at once. Every hop carries the engine's User-Agent, and its added header lines where the
// hop goes to the first address's scheme, host and port.
#pragma once

#include "disk/spoolfile.h"
#include "net/webaddress.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

class Network;
class RateBudget;

inline constexpr std::chrono::milliseconds defaultTransferTimeout{60'000};
// The lowest rate, in bytes a second, that a connection may keep up for a whole time-out.
inline constexpr qint64 defaultMinimumRate = 1024;

struct FetchRequest
{
    QUrl url;
    // How long each hop may go without progress before the request fails: its final answer's whole
    // head must have arrived that long after the request (interim 1xx answers and single header lines
    // are no progress), and then its body may not bring less than `minimumRate` bytes a second over
    // any stretch of that length (nothing at all, for a rate of 0).
    std::chrono::milliseconds timeout = defaultTransferTimeout;
    qint64 minimumRate = defaultMinimumRate;
    // Where a successful body goes: into a hidden spool file created in this folder once the answer's
    // headers are in. When neither this nor `bodySink` is set, nobody keeps it: the request ends as
    // soon as the head of a successful answer is in, unread.
    QString spoolFolder{};
    // Where a successful body goes instead, when set: handed over as it arrives, and neither kept nor
    // continued (no spool, no `partial`). False, with the cause in *error, fails the request. For a
    // video written to a pipe.
    std::function<bool(QByteArrayView bytes, QString *error)> bodySink{};
    // Fails the request when a successful answer is a web page (by its type or its first bytes).
    bool refuseWebPage = false;
    // A partial body to continue: the bytes after it are asked for (Range), with If-Range when a
    // validator is given (an ETag or a date; one with a control byte, or a weak ETag, is never sent).
    // `partialTotal` is the size of the whole body it belongs to. A 206 is taken only for the start
    // asked, the same whole and, when a validator went out, the same validator; anything else leaves
    // the partial body untouched (RangeAnswer::Refused).
    std::shared_ptr<SpoolFile> partial{};
    QByteArray validator{};
    qint64 partialTotal = -1;
    // The rate a hop's answer is read under, shared with other transfers; none for no limit.
    std::shared_ptr<RateBudget> rate{};
};

// What became of a range request.
enum class RangeAnswer {
    NotAsked,
    Continued, // 206 at the asked start for the same whole: the bytes were appended
    Restarted, // 200: the partial body was emptied and holds this whole answer
    Refused,   // 416, or a 206 for another start, size or validator: the partial body is untouched
};

struct FetchResult
{
    enum class Outcome {
        Saved,     // a 2xx answer arrived whole (into `body` when a spool folder was given)
        Failed,    // see `cause` and `passing`
        Cancelled, // by Fetch::cancel(); `body` holds what had arrived
    };
    using Header = std::pair<QByteArray, QByteArray>;

    Outcome outcome = Outcome::Failed;
    QUrl finalUrl{};         // the address of the last hop
    int status = 0;          // of the last answer; 0 when none came
    QList<Header> headers{}; // of the last answer, as sent
    QString cause;           // why it failed, e.g. "HTTP 404 Not Found"; empty otherwise
    bool passing = false;    // whether trying again later may succeed
    // The spooled body: whole after a success; after a failure or a cancel, what had arrived (or the
    // partial body given), so that it can be continued. The file goes with the last holder.
    std::shared_ptr<SpoolFile> body{};
    qint64 expectedSize = -1; // of the whole body, as the server announced it; -1 when it did not
    RangeAnswer range = RangeAnswer::NotAsked;

    bool succeeded() const { return outcome == Outcome::Saved; }
    // A response header of the last answer, the name compared without case; empty when absent.
    QByteArray header(QByteArrayView name) const;
};
Q_DECLARE_METATYPE(FetchResult)

class Fetch final : public QObject
{
    Q_OBJECT
public:
    // `network` must outlive the request.
    Fetch(Network &network, FetchRequest request, QObject *parent = nullptr);
    // Ends a request under way without finished(); its spool file goes unless a result holds it.
    ~Fetch() override;
    Q_DISABLE_COPY_MOVE(Fetch)

    // Sends the first hop and returns at once; exactly one finished() follows, from the event loop,
    // even for an address that is not http or https. Once only.
    void start();
    // Ends the request under way with finished(Cancelled) before returning, handing over the body so
    // far (or the partial body it was given), its announced size and the headers it came with.
    // Nothing happens when the request has ended.
    void cancel();
    bool isRunning() const;
    // Ends a successful body at byte `end` (counted from the whole body's first byte): once it is
    // there, the request ends as Saved without reading on and without readying the body for reading,
    // as the rest of it comes from other connections. May move either way until it is reached.
    void endBodyAt(qint64 end);

Q_SIGNALS:
    // The headers of one hop arrived: for logs of what was asked and answered. Raised from within the
    // transfer: a receiver must not drop the request.
    void answered(const QUrl &url, int status);
    // Bytes of the body held so far (a continued partial body included) and its whole size, -1 when
    // unknown. Raised from within the transfer, as answered().
    void progress(qint64 received, qint64 total);
    // The head of a successful answer whose body is kept arrived: `answer` holds its status, headers,
    // whole size, range and body so far. Raised from within the transfer, as answered().
    void bodyOpened(const FetchResult &answer);
    // The one end of the request, whatever it was; the request is done and may be dropped by the
    // receiver.
    void finished(const FetchResult &result);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
