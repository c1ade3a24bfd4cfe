// Which proxy each request goes through: --proxy, else http_proxy, https_proxy, all_proxy and
// no_proxy read the way curl reads them. The decision is ours and final: every request hands curl
// the proxy it chose, or none, so that messages can name it.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

#include <optional>

namespace Net {

// A proxy is an address "SCHEME://[USER:PASSWORD@]HOST:PORT" with the scheme http, https (the
// connection to the proxy itself goes over TLS), socks5 (the name of the host asked for is resolved
// here) or socks5h (the proxy resolves it). An empty address means no proxy.
struct ProxySettings
{
    std::optional<QUrl> forced; // --proxy: every request, whatever no_proxy says
    QUrl http;                  // for http addresses
    QUrl https;                 // for https addresses
    QString noProxy;            // hosts reached directly, see bypassesProxy()
};

// `proxyOption` is --proxy when given. As curl does, the environment is read in lower case first, then
// in upper case, except HTTP_PROXY, which is never read (a web server's CGI programs get a client's
// "Proxy:" header under that name); all_proxy stands in for a missing scheme's variable, and an
// empty variable counts as unset. A proxy address without a scheme is an http proxy; one without a
// port uses 1080 (443 for an https proxy). On a bad address, *error names where it came from and
// what is wrong.
ProxySettings readProxySettings(const std::optional<QString> &proxyOption,
                                const QProcessEnvironment &environment, QString *error);

// The proxy a request for `url` goes through; empty for none.
QUrl proxyFor(const ProxySettings &settings, const QUrl &url);

// "http://host:port", never with the user name or password, for messages.
QString proxyDisplayAddress(const QUrl &proxy);

} // namespace Net
