/*
 * Serves a chain of redirections and the video from a loopback HTTP server, with the handlers
 * registered before it starts. /v/ID mints a token for each id, and both /get_video and /stream/ID
 * check it against the newest one. A stale token gets 403 and is counted. The mutex guards the
 * tokens and the count, and both the handlers and forbiddenAnswers() take it.
 */
#include "tests/support/singleuseservice.h"

SingleUseService::SingleUseService(QByteArray video) : m_video(std::move(video))
{
    auto &routes = m_server.server();
    routes.Get(R"(/v/([^/]+))", [this](const httplib::Request &request, httplib::Response &response) {
        std::lock_guard lock(m_mutex);
        const std::string id = request.matches[1];
        // Tokens count up across all ids from tok1, so the first /v/ request a service receives
        // gets tok1.
        const std::string token = "tok" + std::to_string(++m_nextToken);
        // Replacing the entry makes every earlier token for this id stale.
        m_newestToken[id] = token;
        response.set_redirect("/hop/a?video_id=" + id + "&t=" + token, 303);
    });
    routes.Get("/hop/a", [](const httplib::Request &request, httplib::Response &response) {
        response.set_redirect("/hop/b?video_id=" + request.get_param_value("video_id") +
                                  "&t=" + request.get_param_value("t"),
                              302);
    });
    routes.Get("/hop/b", [](const httplib::Request &request, httplib::Response &response) {
        response.set_redirect("/player?video_id=" + request.get_param_value("video_id") +
                                  "&t=" + request.get_param_value("t"),
                              307);
    });
    routes.Get("/player", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("<html>player</html>", "text/html");
    });
    // Copied into both checking routes; each refusal adds one to m_forbidden.
    const auto valid = [this](const std::string &id, const std::string &token) {
        std::lock_guard lock(m_mutex);
        const auto newest = m_newestToken.find(id);
        const bool ok = newest != m_newestToken.end() && newest->second == token;
        m_forbidden += !ok;
        return ok;
    };
    routes.Get("/get_video", [valid](const httplib::Request &request, httplib::Response &response) {
        const std::string id = request.get_param_value("video_id");
        const std::string token = request.get_param_value("t");
        if (!valid(id, token)) {
            response.status = 403;
            return;
        }
        // The token travels on, so the stream request is checked against the newest token a second
        // time.
        response.set_redirect("/stream/" + id + "?t=" + token, 302);
    });
    routes.Get(R"(/stream/([^/]+))",
               [this, valid](const httplib::Request &request, httplib::Response &response) {
                   if (!valid(request.matches[1], request.get_param_value("t"))) {
                       response.status = 403;
                       return;
                   }
                   response.set_content(m_video.toStdString(), "video/x-flv");
               });
    m_server.start();
}

QMap<QString, int> SingleUseService::requestsByPath() const
{
    QMap<QString, int> counts;
    for (const QString &target : m_server.requestTargets())
        ++counts[target.section(u'?', 0, 0)];
    return counts;
}

int SingleUseService::forbiddenAnswers() const
{
    std::lock_guard lock(m_mutex);
    return m_forbidden;
}
