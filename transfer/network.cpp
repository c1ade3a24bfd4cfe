#include "transfer/network.h"

#include "transfer/curlmulti.h"

#include <curl/curl.h>

struct Network::Private
{
    // curl's global state is counted: set up with the first engine, torn down with the last.
    struct CurlLibrary
    {
        CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~CurlLibrary() { curl_global_cleanup(); }
        Q_DISABLE_COPY_MOVE(CurlLibrary)
    };

    explicit Private(ProxySettings proxies) : proxies(std::move(proxies)) {}

    CurlLibrary library; // first in, last out
    ProxySettings proxies;
    RequestHeaders requestHeaders;
    CurlMulti multi;
};

Network::Network(ProxySettings proxies, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(std::move(proxies)))
{}

Network::~Network() = default;

const ProxySettings &Network::proxies() const
{
    return d->proxies;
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
