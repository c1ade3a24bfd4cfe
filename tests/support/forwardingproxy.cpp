/*
 * Makes a LoopbackServer act as a forward proxy through one catch-all GET handler. The handler
 * splits an absolute-form target into origin and path, fetches the path from that origin with a
 * new httplib client, and copies the status, the headers and the body into its own reply.
 */
#include "tests/support/forwardingproxy.h"

#include <QByteArrayView>

#include <regex>

namespace {

// Hop-by-hop fields and those the server writes itself from the body it is given.
bool passedOn(const std::string &name)
{
    // These fields are dropped because set_content writes the length and type itself from the body
    // it is given; Content-Type is passed on through set_content instead.
    for (const char *own :
         {"Content-Length", "Transfer-Encoding", "Connection", "Keep-Alive", "Content-Type"}) {
        if (QByteArrayView(name.data(), qsizetype(name.size())).compare(own, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

void forward(const httplib::Request &request, httplib::Response &response)
{
    static const std::regex absoluteForm(R"(^(http://[^/]+)(/.*)$)");
    std::smatch parts;
    if (!std::regex_match(request.target, parts, absoluteForm)) {
        response.status = 400; // an origin-form request: this is no web server
        return;
    }
    httplib::Client client(parts[1].str());
    const httplib::Result answer = client.Get(parts[2].str());
    // An origin that cannot be reached, or that gives no answer, results in a 502.
    if (!answer) {
        response.status = 502;
        return;
    }
    response.status = answer->status;
    for (const auto &[name, value] : answer->headers) {
        if (passedOn(name))
            response.set_header(name, value);
    }
    response.set_content(answer->body, answer->get_header_value("Content-Type"));
}

} // namespace

ForwardingProxy::ForwardingProxy()
{
    m_server.server().Get(".*", forward);
    m_server.start();
}
