// The stand-in video service: its addresses, tokens and fault modes on one HTTP server.
#pragma once

#include "faultplan.h"
#include "serviceoptions.h"
#include "tokenregistry.h"
#include "videolibrary.h"

#include <httplib.h>

#include <atomic>
#include <optional>

class VideoService final
{
public:
    explicit VideoService(const ServiceOptions &options);

    // Binds the listening socket; returns the port, or -1 (errno set) when that fails.
    int bind();
    // Serves until stop(); false when the server could not run.
    bool run();
    // Safe from any thread; stalled bodies give up within a fraction of a second.
    void stop();

private:
    struct Video
    {
        std::string id; // as requested, fault flags included: tokens are bound to it
        FaultPlan plan;
        std::filesystem::path path;
    };

    void addRoutes();
    // The video an id names, or nothing after the response has been set to the refusal.
    std::optional<Video> findVideo(const std::string &id, httplib::Response &response) const;
    void serveWatchPage(const httplib::Request &request, httplib::Response &response) const;
    void redirectToPlayer(const httplib::Request &request, httplib::Response &response);
    void serveVideo(const httplib::Request &request, httplib::Response &response, bool atGetVideo) const;
    void sendBody(const Video &video, httplib::Response &response) const;

    ServiceOptions m_options;
    VideoLibrary m_library;
    TokenRegistry m_tokens;
    std::atomic<bool> m_stopping = false;
    httplib::Server m_server;
};
