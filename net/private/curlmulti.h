// libcurl's multi interface driven by the Qt event loop, as curl's own event-loop examples drive it:
// a socket notifier for every socket curl watches, one single-shot timer for curl's time-outs, and a
// completion handed to whoever added each transfer.
#pragma once

#include <QObject>
#include <QTimer>

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <unordered_map>

namespace Net {

class CurlMulti final : public QObject
{
public:
    // Called once a transfer has ended, after its handle left the multi handle: CURLE_OK or why not.
    using Completion = std::function<void(CURLcode)>;

    CurlMulti();
    ~CurlMulti() override;
    Q_DISABLE_COPY_MOVE(CurlMulti)

    // Starts `easy`; false when curl refuses it.
    bool add(CURL *easy, Completion done);
    // Stops `easy` without its completion; harmless for one that ended or was never added.
    void remove(CURL *easy);

private:
    struct SocketWatch;

    static int onSocket(CURL *easy, curl_socket_t socket, int what, void *self, void *watch);
    static int onTimer(CURLM *multi, long timeoutMs, void *self);
    void watchSocket(curl_socket_t socket, int what);
    void act(curl_socket_t socket, int events);
    void handOverCompletions();

    CURLM *m_multi;
    QTimer m_timer;
    std::unordered_map<CURL *, Completion> m_completions;
    std::unordered_map<curl_socket_t, std::unique_ptr<SocketWatch>> m_sockets;
};

} // namespace Net
