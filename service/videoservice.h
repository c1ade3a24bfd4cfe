// The stand-in video service: its addresses, tokens and fault modes on one HTTP server.
#pragma once

#include "service/answercounts.h"
#include "service/faultplan.h"
#include "service/requestlog.h"
#include "service/serviceoptions.h"
#include "service/tokenregistry.h"
#include "service/videolibrary.h"

#include <httplib.h>

#include <atomic>
#include <functional>
#include <optional>
#include <regex>
#include <vector>

class VideoService final
{
public:
    // Throws std::system_error with the cause when the request log cannot be opened.
    explicit VideoService(const ServiceOptions &options);

    // Binds the listening socket; returns the port, or -1 (errno set) when that fails.
    int bind();
    // Serves until stop(); false when the server could not run.
    bool run();
    // Safe from any thread; stalled bodies give up within a fraction of a second.
    void stop();

private:
    using Handler = std::function<void(const httplib::Request &, httplib::Response &, const std::smatch &)>;
    struct Route
    {
        std::regex path;
        Handler handler;
    };

    struct Video
    {
        std::string id; // as requested, fault flags included: tokens are bound to it
        FaultPlan plan;
        std::filesystem::path path;
    };

    void addRoutes();
    void dispatch(const httplib::Request &request, httplib::Response &response);
    httplib::Server::HandlerResponse finishRefusal(const httplib::Request &request,
                                                   httplib::Response &response);
    // The video an id names, or nothing after the response has been set to the refusal.
    std::optional<Video> findVideo(const std::string &id, httplib::Response &response) const;
    void serveWatchPage(const httplib::Request &request, httplib::Response &response) const;
    void redirectToPlayer(const std::string &id, const httplib::Request &request,
                          httplib::Response &response);
    void serveVideo(const std::string &id, const httplib::Request &request, httplib::Response &response,
                    bool atGetVideo);
    void sendVideo(const Video &video, const httplib::Request &request, httplib::Response &response);

    ServiceOptions m_options;
    VideoLibrary m_library;
    TokenRegistry m_tokens;
    AnswerCounts m_answerCounts;
    RequestLog m_log;
    std::vector<Route> m_routes;
    std::atomic<bool> m_stopping = false;
    httplib::Server m_server;
};
