// The life of one libcurl handle, the same for a hop of a whole request (Fetch) and for a piece of a
// body (PieceFetch): its options, its callbacks, the watch on its progress, its share of the rate,
// its place on the engine and its cleanup. The request it serves decides only what the head and the
// body mean.
#pragma once

#include "net/private/answerhead.h"
#include "net/private/easyhandle.h"
#include "net/private/stallwatch.h"
#include "net/private/transferfailure.h"
#include "net/ratebudget.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace Net {

class Network;

class EasyTransfer final
{
public:
    class Receiver
    {
    public:
        virtual ~Receiver() = default;
        // The final answer's head arrived whole; false stops the transfer (ended() follows).
        virtual bool headArrived(const AnswerHead &head) = 0;
        // Bytes of the body, admitted by the rate; false stops the transfer (ended() follows).
        virtual bool bodyArrived(const char *data, qint64 size) = 0;
        // The transfer ended, the handle off the engine: CURLE_OK, or why not (a stop by headArrived()
        // or bodyArrived() included). Not called after stop().
        virtual void ended(CURLcode code) = 0;
        // The transfer went a whole time-out without progress (Idle) or below the lowest rate
        // (TooSlow); it goes on until the receiver stops it.
        virtual void stalled(StallWatch::Verdict verdict) = 0;
    };

    // `network` and `receiver` must outlive the transfer; `rate` is shared with other transfers,
    // none for no limit.
    EasyTransfer(Network &network, Receiver &receiver, std::chrono::milliseconds timeout, qint64 minimumRate,
                 std::shared_ptr<RateBudget> rate);
    // Stops a transfer under way.
    ~EasyTransfer();
    Q_DISABLE_COPY_MOVE(EasyTransfer)

    // Stops what is under way and starts `request` (its callbacks, receiver and rate are this
    // object's own). False when curl refused it: nothing runs then.
    bool start(EasyRequest request);
    // Stops the transfer without ended().
    void stop();

    const AnswerHead &head() const { return m_head; }
    // The proxy of the current request; empty for none.
    const QUrl &proxy() const { return m_proxy; }
    // What curl knows of the current request, added to what the caller knows of it.
    TransferState observed(TransferState known) const;

private:
    static size_t onHeader(char *data, size_t size, size_t count, void *self);
    static size_t onBody(char *data, size_t size, size_t count, void *self);
    void watchStalls();
    void checkStalls();
    void resumeBody();

    Network &m_network;
    Receiver &m_receiver;
    std::shared_ptr<RateBudget> m_rate;
    EasyHandle m_easy;
    HeaderList m_headers;
    std::optional<RateBudget::Ticket> m_rateTicket; // while the transfer reads under a rate
    char m_curlText[CURL_ERROR_SIZE] = {};
    AnswerHead m_head;
    QUrl m_proxy;
    // Whether the transfer still makes progress: looked at when its deadline comes, which each byte
    // pushes on without touching the timer.
    StallWatch m_stalls;
    QTimer m_stallCheck;
    QElapsedTimer m_clock;
};

} // namespace Net
