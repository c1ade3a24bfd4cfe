// An HTTP server on 127.0.0.1 and a free port, run on its own thread for one test.
#pragma once

#include "tests/support/gate.h"

#include <httplib.h>

#include <QString>
#include <QStringList>

#include <mutex>
#include <thread>

class LoopbackServer final
{
public:
    LoopbackServer();
    ~LoopbackServer();
    Q_DISABLE_COPY_MOVE(LoopbackServer)

    // Register handlers on server() first, then start().
    httplib::Server &server() { return m_server; }
    void start();

    int port() const { return m_port; }
    QString baseAddress() const; // "http://127.0.0.1:PORT"

    // Every request target ("/path?query", as sent) in order of arrival, recorded before it is answered.
    QStringList requestTargets() const;
    // Every request the server answered or refused, malformed ones included, recorded once answered.
    QStringList answeredTargets() const;
    // Runs `handler` before routing, after the request is recorded; use it instead of the server's own.
    void setPreRoutingHandler(httplib::Server::HandlerWithResponse handler);

    // The service's token step for one video: "/v/ID" redirects (303) to a player address that
    // carries "&t=TOKEN", which answers with a small page. "/get_video" is left to the test.
    void serveToken(const std::string &id, const std::string &token);
    // `path` announces a 1 GiB video, sends its first 256 KiB, then holds until `gate` opens and cuts
    // the body: a transfer that is under way and stays so while the test acts.
    void serveStalledBody(const std::string &path, const Gate &gate);

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    QStringList m_targets;
    QStringList m_answered;
};
