#include "service/videoservice.h"

#include "service/readonlyfile.h"
#include "service/videoanswer.h"
#include "service/videobody.h"
#include "service/webtext.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>

#include <sys/socket.h>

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

void sendBody(const std::shared_ptr<VideoBody> &body, const FaultPlan &plan, httplib::Response &response)
{
    const auto writeOn = [body](std::size_t offset, httplib::DataSink &sink) {
        return body->writeFrom(offset, std::numeric_limits<std::uint64_t>::max(), sink);
    };
    if (plan.chunked) {
        response.set_chunked_content_provider(videoType, writeOn);
    } else if (plan.noLength || plan.badLength) {
        // A provider without length makes httplib write neither Content-Length nor Transfer-Encoding,
        // so a length header set here is the only one on the wire. Closing the connection is then
        // the only way the body can end, and the client has to be told so.
        if (plan.badLength)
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

} // namespace

VideoService::VideoService(const ServiceOptions &options)
    : m_options(options), m_library(options.videoDirectory), m_tokens(options.tokenLifetime),
      m_log(options.requestLog)
{
    // An idle keep-alive connection holds its worker, and stop() waits for every worker, so a short
    // idle time keeps shutting down quick.
    m_server.set_keep_alive_timeout(1);
    // Without it, the second request on a kept-alive connection waits ~40 ms for a delayed ACK.
    m_server.set_tcp_nodelay(true);
    // Each stalled or throttled body holds a worker for its whole time; the library's default of 8
    // would let a few slow tests starve the others.
    m_server.new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    // The library sets SO_REUSEPORT, which lets a second service listen on the same port and take
    // half of the connections, whose tokens the first then refuses; it is cleared here, after the
    // library's own options and before the bind. SO_REUSEADDR alone still allows a restart while the
    // last run's connections linger, and refuses a port in use.
    m_server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        const int no = 0;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &no, sizeof no);
    });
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
    const auto route = [this](const char *path, Handler handler) {
        m_routes.push_back({std::regex(path), std::move(handler)});
    };
    route("/watch", [this](const Request &request, Response &response, const std::smatch &) {
        serveWatchPage(request, response);
    });
    route("/v/(.*)", [this](const Request &request, Response &response, const std::smatch &match) {
        redirectToPlayer(match[1].str(), request, response);
    });
    route("/swf/player\\.swf", [](const Request &request, Response &response, const std::smatch &) {
        response.set_content(playerPage(request.get_param_value("video_id")), htmlType);
    });
    route("/get_video", [this](const Request &request, Response &response, const std::smatch &) {
        serveVideo(request.get_param_value("video_id"), request, response, true);
    });
    route("/videoplayback/(.*)",
          [this](const Request &request, Response &response, const std::smatch &match) {
              serveVideo(match[1].str(), request, response, false);
          });

    // Every GET comes through dispatch(), and every refusal, httplib's own included, through
    // finishRefusal(): between them they log each request once, as soon as its answer is known.
    m_server.Get(".*", [this](const Request &request, Response &response) { dispatch(request, response); });
    m_server.set_error_handler(httplib::Server::HandlerWithResponse(
        [this](const Request &request, Response &response) { return finishRefusal(request, response); }));
}

void VideoService::dispatch(const httplib::Request &request, httplib::Response &response)
{
    // httplib applies the Range it parsed to every answer by itself: it slices refusals, turns several
    // ranges into a multipart body and knows nothing of If-Range. The video routes decide about ranges
    // themselves, so its reading is dropped. The request is httplib's own non-const object, handed to
    // handlers as const.
    const_cast<httplib::Request &>(request).ranges.clear();
    std::smatch match;
    const auto route = std::find_if(m_routes.begin(), m_routes.end(), [&](const Route &candidate) {
        return std::regex_match(request.path, match, candidate.path);
    });
    if (route == m_routes.end())
        refuse(response, 404, "no such address: " + request.path);
    else
        route->handler(request, response, match);
    if (response.status == -1)
        response.status = 200;
    if (response.status < 400)
        m_log.record(request, response.status);
}

httplib::Server::HandlerResponse VideoService::finishRefusal(const httplib::Request &request,
                                                             httplib::Response &response)
{
    // httplib answers 416 to a Range it cannot read before any route sees the request; such a Range
    // is ignored instead (RFC 9110 §14.2), so the request gets its ordinary answer.
    const bool unreadableRange = response.status == 416 && request.matches.empty() &&
                                 request.has_header("Range") &&
                                 (request.method == "GET" || request.method == "HEAD");
    if (unreadableRange) {
        response = httplib::Response();
        dispatch(request, response);
    }
    if (response.status >= 400)
        m_log.record(request, response.status);
    // Handled makes httplib frame the new answer; any other refusal stays as it was made.
    return unreadableRange ? httplib::Server::HandlerResponse::Handled
                           : httplib::Server::HandlerResponse::Unhandled;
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

void VideoService::redirectToPlayer(const std::string &id, const httplib::Request &request,
                                    httplib::Response &response)
{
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

void VideoService::serveVideo(const std::string &id, const httplib::Request &request,
                              httplib::Response &response, bool atGetVideo)
{
    const auto video = findVideo(id, response);
    if (!video)
        return;
    const FaultPlan &plan = video->plan;
    if (atGetVideo && plan.failAtGet)
        return refuse(response, 500, "server error at /get_video, as asked");
    if (atGetVideo && plan.forbidAtGet)
        return refuse(response, 403, "access to /get_video refused, as asked");
    if (atGetVideo && plan.missingAtGet)
        return refuse(response, 404, "video gone from /get_video, as asked");
    const std::string token = request.get_param_value("t");
    if (!m_tokens.accepts(id, token))
        return refuse(response, 403, "token missing, wrong or expired for '" + id + "'");
    if (atGetVideo && plan.extraHop)
        return response.set_redirect("/videoplayback/" + percentEncoded(id) + "?t=" + token, 302);
    if (plan.sniffedHtml)
        return response.set_content(sniffedConsentPage(), "application/octet-stream");
    if (plan.htmlPage)
        return response.set_content(consentPage(), htmlType);
    sendVideo(*video, request, response);
}

void VideoService::sendVideo(const Video &video, const httplib::Request &request, httplib::Response &response)
{
    std::optional<ReadOnlyFile> file;
    try {
        file.emplace(video.path);
    } catch (const std::system_error &error) {
        std::cerr << "vantrel-service: " << error.what() << '\n';
        return refuse(response, 500, error.what());
    }
    FaultPlan plan = video.plan;
    const bool variesByAnswer =
        plan.replacedEachTime || plan.cutOnceAfter != std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t earlierAnswers = variesByAnswer ? m_answerCounts.count(video.id) : 0;
    if (earlierAnswers == 0)
        plan.cutAfter = std::min(plan.cutAfter, plan.cutOnceAfter);
    // A replaced video is one second newer on every answer, and its ETag follows.
    const auto modified = file->modified() + std::chrono::seconds(plan.replacedEachTime ? earlierAnswers : 0);
    const Validators validators = validatorsOf(file->size(), modified);
    const VideoAnswer answer = answerVideo(request, plan, file->size(), validators);

    response.set_header("Accept-Ranges", "bytes");
    if (answer.status == 416) {
        refuse(response, 416,
               "range not satisfiable: the video has " + std::to_string(file->size()) + " bytes");
        response.set_header("Content-Range", answer.contentRange);
        return;
    }
    response.status = answer.status;
    response.set_header("ETag", validators.etag);
    response.set_header("Last-Modified", validators.lastModified);
    if (!answer.contentRange.empty())
        response.set_header("Content-Range", answer.contentRange);
    sendBody(std::make_shared<VideoBody>(std::move(*file), plan, answer, m_stopping), plan, response);
}
