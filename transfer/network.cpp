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

CurlMulti &Network::multi()
{
    return d->multi;
}
