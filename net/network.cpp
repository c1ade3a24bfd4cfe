/*
 * Keeps the engine's settings and its one curl multi handle in a private struct, whose members are
 * built in the order they are declared and torn down in reverse. As a result, curl's global setup
 * runs before the multi handle exists, and its cleanup runs only after that handle is gone. The
 * accessors return references to the stored settings, and setRequestHeaders replaces the headers
 * as a whole.
 */
#include "net/network.h"

#include "net/private/curlmulti.h"

#include <curl/curl.h>

namespace Net {

struct Network::Private
{
    // curl's global state is counted: set up with the first engine, torn down with the last.
    struct CurlLibrary
    {
        CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~CurlLibrary() { curl_global_cleanup(); }
        Q_DISABLE_COPY_MOVE(CurlLibrary)
    };

    Private(ProxySettings proxies, TrustSettings trust) : proxies(std::move(proxies)), trust(std::move(trust))
    {}

    CurlLibrary library; // first in, last out
    ProxySettings proxies;
    TrustSettings trust;
    RequestHeaders requestHeaders;
    CurlMulti multi;
};

// Delegates to the full constructor with default trust settings.
Network::Network(ProxySettings proxies, QObject *parent) : Network(std::move(proxies), {}, parent) {}

Network::Network(ProxySettings proxies, TrustSettings trust, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(std::move(proxies), std::move(trust)))
{}

Network::~Network() = default;

const ProxySettings &Network::proxies() const
{
    return d->proxies;
}

const TrustSettings &Network::trust() const
{
    return d->trust;
}

const RequestHeaders &Network::requestHeaders() const
{
    return d->requestHeaders;
}

void Network::setRequestHeaders(RequestHeaders headers)
{
    d->requestHeaders = std::move(headers);
}

CurlMulti &Network::multi()
{
    return d->multi;
}

} // namespace Net
