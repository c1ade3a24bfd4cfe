#include "videoservice.h"

#include "videobody.h"
#include "webtext.h"

#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

constexpr std::size_t workerCount = 32;
constexpr const char *videoType = "video/x-flv";
constexpr const char *textType = "text/plain; charset=utf-8";
constexpr const char *htmlType = "text/html; charset=utf-8";

void refuse(httplib::Response &response, int status, const std::string &reason)
{
    response.status = status;
    response.set_content(reason + '\n', textType);
}

// The host and port the client reached us at, so that only the scheme of an address differs.
std::string authorityOf(const httplib::Request &request)
{
    if (request.has_header("Host"))
        return request.get_header_value("Host");
    return request.local_addr + ':' + std::to_string(request.local_port);
}

} // namespace

VideoService::VideoService(const ServiceOptions &options)
    : m_options(options), m_library(options.videoDirectory), m_tokens(options.tokenLifetime)
{
    // An idle keep-alive connection holds its worker, and stop() waits for every worker, so a short
    // idle time keeps shutting down quick.
    m_server.set_keep_alive_timeout(1);
    // Without it, the second request on a kept-alive connection waits ~40 ms for a delayed ACK.
    m_server.set_tcp_nodelay(true);
    // Each stalled or throttled body holds a worker for its whole time; the library's default of 8
    // would let a few slow tests starve the others.
    m_server.new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    addRoutes();
}

int VideoService::bind()
{
    if (m_options.port == 0)
        return m_server.bind_to_any_port(m_options.host);
    return m_server.bind_to_port(m_options.host, m_options.port) ? m_options.port : -1;
}

bool VideoService::run()
{
    return m_server.listen_after_bind();
}

void VideoService::stop()
{
    m_stopping = true;
    m_server.stop();
}

void VideoService::addRoutes()
{
    using httplib::Request;
    using httplib::Response;
    m_server.Get("/watch",
                 [this](const Request &request, Response &response) { serveWatchPage(request, response); });
    m_server.Get("/v/(.*)",
                 [this](const Request &request, Response &response) { redirectToPlayer(request, response); });
    m_server.Get("/swf/player\\.swf", [](const Request &request, Response &response) {
        response.set_content(playerPage(request.get_param_value("video_id")), htmlType);
    });
    m_server.Get("/get_video",
                 [this](const Request &request, Response &response) { serveVideo(request, response, true); });
    m_server.Get("/videoplayback/(.*)", [this](const Request &request, Response &response) {
        serveVideo(request, response, false);
    });
}

std::optional<VideoService::Video> VideoService::findVideo(const std::string &id,
                                                           httplib::Response &response) const
{
    try {
        Video video{id, parseFaultPlan(id), {}};
        if (const auto path = m_library.find(video.plan.videoId)) {
            video.path = *path;
            return video;
        }
        refuse(response, 404, "no video with id '" + video.plan.videoId + "'");
    } catch (const std::invalid_argument &malformed) {
        refuse(response, 400, malformed.what());
    }
    return std::nullopt;
}

void VideoService::serveWatchPage(const httplib::Request &request, httplib::Response &response) const
{
    const std::string id = request.get_param_value("v");
    if (findVideo(id, response))
        response.set_content(watchPage(id), htmlType);
}

void VideoService::redirectToPlayer(const httplib::Request &request, httplib::Response &response)
{
    const std::string id = request.matches[1].str();
    const auto video = findVideo(id, response);
    if (!video)
        return;
    const FaultPlan &plan = video->plan;
    if (plan.failAtV)
        return refuse(response, 500, "server error at /v/, as asked");
    const std::string address = percentEncoded(id);
    if (plan.redirectLoop)
        return response.set_redirect("/v/" + address, 303);

    const std::string token = m_tokens.issue(id);
    std::string query;
    if (plan.noToken)
        query = "video_id=" + address + "&fmt=flv";
    else if (plan.tokenFirst)
        query = "t=" + token + "&video_id=" + address + "&fmt=flv";
    else
        query = "video_id=" + address + "&t=" + token + "&fmt=flv";
    const std::string player = "/swf/player.swf?" + query;
    response.set_redirect(plan.otherScheme ? "ftp://" + authorityOf(request) + player : player, 303);
}

void VideoService::serveVideo(const httplib::Request &request, httplib::Response &response,
                              bool atGetVideo) const
{
    const std::string id = atGetVideo ? request.get_param_value("video_id") : request.matches[1].str();
    const auto video = findVideo(id, response);
    if (!video)
        return;
    if (atGetVideo && video->plan.failAtGet)
        return refuse(response, 500, "server error at /get_video, as asked");
    if (atGetVideo && video->plan.forbidAtGet)
        return refuse(response, 403, "access to /get_video refused, as asked");
    if (atGetVideo && video->plan.missingAtGet)
        return refuse(response, 404, "video gone from /get_video, as asked");
    const std::string token = request.get_param_value("t");
    if (!m_tokens.accepts(id, token))
        return refuse(response, 403, "token missing, wrong or expired for '" + id + "'");
    if (atGetVideo && video->plan.extraHop)
        return response.set_redirect("/videoplayback/" + percentEncoded(id) + "?t=" + token, 302);
    sendBody(*video, response);
}

void VideoService::sendBody(const Video &video, httplib::Response &response) const
{
    std::shared_ptr<VideoBody> body;
    try {
        body = std::make_shared<VideoBody>(video.path, video.plan, m_stopping);
    } catch (const std::system_error &error) {
        std::cerr << "vantrel-service: " << error.what() << '\n';
        return refuse(response, 500, error.what());
    }
    const auto writeOn = [body](std::size_t offset, httplib::DataSink &sink) {
        return body->writeFrom(offset, std::numeric_limits<std::uint64_t>::max(), sink);
    };
    if (video.plan.chunked) {
        response.set_chunked_content_provider(videoType, writeOn);
    } else if (video.plan.noLength || video.plan.badLength) {
        // A provider without length makes httplib write neither Content-Length nor Transfer-Encoding,
        // so a length header set here is the only one on the wire. Closing the connection is then
        // the only way the body can end, and the client has to be told so.
        if (video.plan.badLength)
            response.set_header("Content-Length", "abc");
        response.set_header("Connection", "close");
        response.set_content_provider(videoType, writeOn);
    } else if (body->announcedLength() == 0) {
        // httplib takes a provider of length 0 for one without a length; an empty file has Content-Length 0.
        response.set_content(std::string(), videoType);
    } else {
        response.set_content_provider(body->announcedLength(), videoType,
                                      [body](std::size_t offset, std::size_t room, httplib::DataSink &sink) {
                                          return body->writeFrom(offset, room, sink);
                                      });
    }
}
