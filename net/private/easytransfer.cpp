#include "net/private/easytransfer.h"

#include "net/network.h"
#include "net/private/curlmulti.h"

#include <algorithm>
#include <limits>

namespace Net {

EasyTransfer::EasyTransfer(Network &network, Receiver &receiver, std::chrono::milliseconds timeout,
                           qint64 minimumRate, std::shared_ptr<RateBudget> rate)
    : m_network(network), m_receiver(receiver), m_rate(std::move(rate)), m_stalls(timeout, minimumRate)
{
    m_clock.start();
    m_stallCheck.setSingleShot(true);
    m_stallCheck.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_stallCheck, &QTimer::timeout, [this] { checkStalls(); });
}

EasyTransfer::~EasyTransfer()
{
    stop();
}

bool EasyTransfer::start(EasyRequest request)
{
    stop();
    m_head = {};
    m_curlText[0] = '\0';
    m_easy.reset(curl_easy_init());
    if (!m_easy)
        return false;
    m_proxy = request.proxy;
    if (m_rate)
        m_rateTicket.emplace(m_rate, [this] { resumeBody(); });
    request.rate = m_rate.get();
    request.onHeader = &EasyTransfer::onHeader;
    request.onBody = &EasyTransfer::onBody;
    request.receiver = this;
    CURL *handle = m_easy.get();
    const bool set = setUpEasy(handle, m_headers, m_network, request) &&
                     curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, m_curlText) == CURLE_OK;
    if (!set || !m_network.multi().add(handle, [this](CURLcode code) {
            m_stallCheck.stop();
            m_rateTicket.reset();
            m_receiver.ended(code);
        })) {
        stop();
        return false;
    }
    m_stalls.restart(m_clock.elapsed());
    watchStalls();
    return true;
}

void EasyTransfer::stop()
{
    m_stallCheck.stop();
    m_rateTicket.reset();
    if (m_easy)
        m_network.multi().remove(m_easy.get());
    m_easy.reset();
    m_headers.reset();
}

TransferState EasyTransfer::observed(TransferState known) const
{
    known.proxy = m_proxy;
    known.curlText = QString::fromLatin1(m_curlText).trimmed();
    return m_easy ? observedTransfer(m_easy.get(), std::move(known)) : known;
}

size_t EasyTransfer::onHeader(char *data, size_t size, size_t count, void *self)
{
    auto *transfer = static_cast<EasyTransfer *>(self);
    // A header line alone, or an interim answer, is no progress: only the end of the final head is.
    if (!transfer->m_head.read(QByteArrayView(data, qsizetype(size * count))))
        return size * count;
    transfer->m_stalls.restart(transfer->m_clock.elapsed());
    return transfer->m_receiver.headArrived(transfer->m_head) ? size * count : 0;
}

size_t EasyTransfer::onBody(char *data, size_t size, size_t count, void *self)
{
    auto *transfer = static_cast<EasyTransfer *>(self);
    const qint64 given = qint64(size * count);
    if (transfer->m_rateTicket && !transfer->m_rateTicket->admit(given))
        return CURL_WRITEFUNC_PAUSE; // handed over again once the budget allows
    transfer->m_stalls.received(given, transfer->m_clock.elapsed());
    return transfer->m_receiver.bodyArrived(data, given) ? size * count : 0;
}

void EasyTransfer::watchStalls()
{
    m_stallCheck.start(
        int(std::clamp<qint64>(m_stalls.deadline() - m_clock.elapsed(), 0, std::numeric_limits<int>::max())));
}

// The deadline came: unless more arrived since it was set, the transfer has stalled.
void EasyTransfer::checkStalls()
{
    const StallWatch::Verdict verdict = m_stalls.verdict(m_clock.elapsed());
    if (verdict == StallWatch::Verdict::Progressing) {
        watchStalls();
        return;
    }
    m_receiver.stalled(verdict);
}

// Goes on with a body paused by the rate. curl hands the piece it held back over again at once; should
// that be refused, the transfer ends from the event loop as it would have ended within curl.
void EasyTransfer::resumeBody()
{
    CURL *handle = m_easy.get();
    const CURLcode code = resumePaused(handle);
    if (code == CURLE_OK)
        return;
    QTimer::singleShot(0, &m_stallCheck, [this, handle, code] {
        if (m_easy.get() != handle)
            return;
        m_network.multi().remove(handle);
        m_stallCheck.stop();
        m_rateTicket.reset();
        m_receiver.ended(code);
    });
}

} // namespace Net
