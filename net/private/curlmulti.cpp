#include "net/private/curlmulti.h"

#include <QSocketNotifier>

#include <memory>

namespace Net {

struct CurlMulti::SocketWatch
{
    // A notifier may be told to go from within its own activation: it falls silent at once and goes
    // once the event loop is back.
    struct DeleteLater
    {
        void operator()(QSocketNotifier *notifier) const
        {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    };
    using Notifier = std::unique_ptr<QSocketNotifier, DeleteLater>;

    Notifier read;
    Notifier write;
};

CurlMulti::CurlMulti() : m_multi(curl_multi_init())
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlMulti::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlMulti::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
}

CurlMulti::~CurlMulti()
{
    for (const auto &[easy, done] : m_completions)
        curl_multi_remove_handle(m_multi, easy);
    // Closing connections would report their sockets to an object that is going.
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, nullptr);
    curl_multi_cleanup(m_multi);
}

bool CurlMulti::add(CURL *easy, Completion done)
{
    m_completions[easy] = std::move(done);
    if (curl_multi_add_handle(m_multi, easy) == CURLM_OK)
        return true;
    m_completions.erase(easy);
    return false;
}

void CurlMulti::remove(CURL *easy)
{
    if (m_completions.erase(easy) > 0)
        curl_multi_remove_handle(m_multi, easy);
}

int CurlMulti::onSocket(CURL *, curl_socket_t socket, int what, void *self, void *)
{
    static_cast<CurlMulti *>(self)->watchSocket(socket, what);
    return 0;
}

int CurlMulti::onTimer(CURLM *, long timeoutMs, void *self)
{
    // Acting from within a callback of curl's is not allowed: even "now" goes through the event loop.
    auto *multi = static_cast<CurlMulti *>(self);
    if (timeoutMs < 0)
        multi->m_timer.stop();
    else
        multi->m_timer.start(int(timeoutMs));
    return 0;
}

void CurlMulti::watchSocket(curl_socket_t socket, int what)
{
    if (what == CURL_POLL_REMOVE) {
        m_sockets.erase(socket);
        return;
    }
    std::unique_ptr<SocketWatch> &watch = m_sockets[socket];
    if (!watch)
        watch = std::make_unique<SocketWatch>();
    const auto setUp = [this, socket](SocketWatch::Notifier &notifier, QSocketNotifier::Type type, int event,
                                      bool wanted) {
        if (!wanted) {
            if (notifier)
                notifier->setEnabled(false);
            return;
        }
        if (!notifier) {
            notifier.reset(new QSocketNotifier(socket, type));
            connect(notifier.get(), &QSocketNotifier::activated, this,
                    [this, socket, event] { act(socket, event); });
        }
        notifier->setEnabled(true);
    };
    setUp(watch->read, QSocketNotifier::Read, CURL_CSELECT_IN,
          what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    setUp(watch->write, QSocketNotifier::Write, CURL_CSELECT_OUT,
          what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
}

void CurlMulti::act(curl_socket_t socket, int events)
{
    int running = 0;
    curl_multi_socket_action(m_multi, socket, events, &running);
    handOverCompletions();
}

void CurlMulti::handOverCompletions()
{
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL *easy = message->easy_handle;
        const CURLcode code = message->data.result;
        const auto found = m_completions.find(easy);
        if (found == m_completions.end())
            continue;
        // The completion may add and remove transfers, and with them entries of the map: it is moved
        // out first.
        const Completion done = std::move(found->second);
        m_completions.erase(found);
        curl_multi_remove_handle(m_multi, easy);
        done(code);
    }
}

} // namespace Net
