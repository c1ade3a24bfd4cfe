// One request of the network engine: a GET with its redirections followed by hand, each hop sent
// exactly once on a connection of its own, and one result pushed at its end. The body of a
// redirection or of a failure is never read: the head says all there is to know, and its connection
// is closed at once. Every hop carries the engine's User-Agent, and its added header lines where the
// hop goes to the first address's scheme, host and port.
#pragma once

#include "net/webaddress.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace Net {

class BodySink;
class Network;
class RateBudget;

// What a request continues of a body held in part: the bytes from `from` on are asked for (Range),
// with If-Range when a validator is given (an ETag or a date; one with a control byte, or a weak
// ETag, is never sent). `total` is the size of the whole body. A 206 is taken only for the start
// asked, the same whole and, when a validator went out, the same validator; anything else leaves the
// sink untouched (RangeAnswer::Refused).
struct BodyContinuation
{
    qint64 from = 0; // 0: the whole body, no range
    QByteArray validator{};
    qint64 total = -1;
};

struct FetchRequest
{
    QUrl url;
    // How long each hop may go without progress before the request fails: its final answer's whole
    // head must have arrived that long after the request (interim 1xx answers and single header lines
    // are no progress), and then its body may not bring less than `minimumRate` bytes a second over
    // any stretch of that length (nothing at all, for a rate of 0).
    std::chrono::milliseconds timeout{};
    qint64 minimumRate = 0;
    // Where a successful body goes, handed over as it arrives; it must outlive the request. None:
    // nobody keeps it, and the request ends as soon as the head of a successful answer is in, unread.
    BodySink *sink = nullptr;
    // Fails the request when a successful answer is a web page (by its type or its first bytes).
    bool refuseWebPage = false;
    BodyContinuation resume{};
    // The rate a hop's answer is read under, shared with other transfers; none for no limit.
    std::shared_ptr<RateBudget> rate{};
};

// What became of a range request.
enum class RangeAnswer {
    NotAsked,
    Continued, // 206 at the asked start for the same whole: the bytes went on from there
    Restarted, // 200: the sink started over and holds this whole answer
    Refused,   // 416, or a 206 for another start, size or validator: the sink is untouched
};

struct FetchResult
{
    enum class Outcome {
        Saved,     // a 2xx answer arrived whole (into the sink when one was given)
        Failed,    // see `cause` and `passing`
        Cancelled, // by Fetch::cancel(); the sink holds what had arrived
    };
    using Header = std::pair<QByteArray, QByteArray>;

    Outcome outcome = Outcome::Failed;
    QUrl finalUrl{};         // the address of the last hop
    int status = 0;          // of the last answer; 0 when none came
    QList<Header> headers{}; // of the last answer, as sent
    QString cause;           // why it failed, e.g. "HTTP 404 Not Found"; empty otherwise
    bool passing = false;    // whether trying again later may succeed
    // Where the body handed to the sink ends, counted from the whole body's first byte (a continued
    // start included); 0 when nothing was.
    qint64 bodyEnd = 0;
    // The sink refused a write: `cause` says why.
    bool sinkFailed = false;
    qint64 expectedSize = -1; // of the whole body, as the server announced it; -1 when it did not
    RangeAnswer range = RangeAnswer::NotAsked;

    bool succeeded() const { return outcome == Outcome::Saved; }
    // A response header of the last answer, the name compared without case; empty when absent.
    QByteArray header(QByteArrayView name) const;
};

class Fetch final : public QObject
{
    Q_OBJECT
public:
    // `network` must outlive the request.
    Fetch(Network &network, FetchRequest request, QObject *parent = nullptr);
    // Ends a request under way without finished().
    ~Fetch() override;
    Q_DISABLE_COPY_MOVE(Fetch)

    // Sends the first hop and returns at once; exactly one finished() follows, from the event loop,
    // even for an address that is not http or https. Once only.
    void start();
    // Ends the request under way with finished(Cancelled) before returning, with what the sink was
    // handed so far, the body's announced size and the headers it came with.
    // Nothing happens when the request has ended.
    void cancel();
    bool isRunning() const;
    // Ends a successful body at byte `end` (counted from the whole body's first byte): once it is
    // there, the request ends as Saved without reading on, as the rest of it comes from other
    // connections or is held already. May move either way until it is reached; set before start() on
    // a continued body, the range asked for ends there.
    void endBodyAt(qint64 end);

Q_SIGNALS:
    // The headers of one hop arrived: for logs of what was asked and answered. Raised from within the
    // transfer: a receiver must not drop the request.
    void answered(const QUrl &url, int status);
    // Where the body handed to the sink ends (a continued start included) and its whole size, -1 when
    // unknown. Raised from within the transfer, as answered().
    void progress(qint64 received, qint64 total);
    // The head of a successful answer whose body goes to a sink arrived: `answer` holds its status,
    // headers, whole size and range; the sink has started over when it says Restarted. Raised from within the
    // transfer, as answered().
    void bodyOpened(const FetchResult &answer);
    // The one end of the request, whatever it was; the request is done and may be dropped by the
    // receiver.
    void finished(const FetchResult &result);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Net

Q_DECLARE_METATYPE(Net::FetchResult)
