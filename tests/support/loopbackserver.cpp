/*
 * Runs a cpp-httplib server on its own thread and records every request target twice, under one
 * mutex, because handlers run on the server's threads. The pre-routing wrapper records before
 * routing, and the logger records after the answer. The constructor installs both, routes are
 * added on server(), and start() binds and then launches the accept thread. The destructor stops
 * and joins it.
 */
#include "tests/support/loopbackserver.h"

#include <stdexcept>

LoopbackServer::LoopbackServer()
{
    // An empty handler still installs the recording wrapper, so requests are listed even when a
    // test never sets its own.
    setPreRoutingHandler({});
    m_server.set_logger([this](const httplib::Request &request, const httplib::Response &) {
        std::lock_guard lock(m_mutex);
        m_answered.append(QString::fromStdString(request.target));
    });
}

LoopbackServer::~LoopbackServer()
{
    m_server.stop();
    if (m_thread.joinable())
        m_thread.join();
}

void LoopbackServer::start()
{
    // bind_to_any_port() already listens, so connections queue until the thread accepts them.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    // A failed bind gives a port below one.
    if (m_port <= 0)
        throw std::runtime_error("cannot bind a loopback port");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // stop() does nothing before the accept loop runs, so an early stop would leave the join hanging.
    while (!m_server.is_running())
        std::this_thread::yield();
}

QString LoopbackServer::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void LoopbackServer::setPreRoutingHandler(httplib::Server::HandlerWithResponse handler)
{
    // Recorded before the answer goes out, so that a client that has its answer finds the request listed.
    m_server.set_pre_routing_handler(
        [this, handler = std::move(handler)](const httplib::Request &request, httplib::Response &response) {
            {
                std::lock_guard lock(m_mutex);
                m_targets.append(QString::fromStdString(request.target));
            }
            // Unhandled lets routing go on to the handlers registered with Get.
            return handler ? handler(request, response) : httplib::Server::HandlerResponse::Unhandled;
        });
}

QStringList LoopbackServer::answeredTargets() const
{
    std::lock_guard lock(m_mutex);
    return m_answered;
}

QStringList LoopbackServer::requestTargets() const
{
    std::lock_guard lock(m_mutex);
    return m_targets;
}

void LoopbackServer::serveToken(const std::string &id, const std::string &token)
{
    // The id and token go in unescaped: id "abc" and token "xyz" give
    // "/player?video_id=abc&t=xyz&fmt=flv".
    const std::string player = "/player?video_id=" + id + "&t=" + token + "&fmt=flv";
    m_server.Get("/v/" + id, [player](const httplib::Request &, httplib::Response &response) {
        response.set_redirect(player, 303);
    });
    // The route ignores the query, so every player address gets the same page.
    m_server.Get("/player", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("<html></html>", "text/html");
    });
}

void LoopbackServer::serveStalledBody(const std::string &path, const Gate &gate)
{
    constexpr size_t announced = 1024 * 1024 * 1024;
    constexpr size_t sentBeforeStall = 256 * 1024;
    constexpr size_t piece = 64 * 1024;
    m_server.Get(path, [wait = gate.waiter()](const httplib::Request &, httplib::Response &response) {
        response.set_content_provider(announced, "video/x-flv",
                                      [wait](size_t offset, size_t, httplib::DataSink &sink) {
                                          // Each call at offsets 0, 64 Ki, 128 Ki and 192 Ki
                                          // writes one 64 KiB piece, four in all, 256 KiB. The
                                          // call at 256 Ki blocks on the gate, then returns false,
                                          // which ends the body far short of the announced 1 GiB.
                                          if (offset >= sentBeforeStall) {
                                              wait();
                                              return false;
                                          }
                                          return sink.write(patternBody(piece).constData(), piece);
                                      });
    });
}
