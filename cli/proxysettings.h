// Which proxy each request goes through: --proxy, else http_proxy, https_proxy, all_proxy and
// no_proxy read the way curl reads them.
#pragma once

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

struct ProxySettings
{
    std::optional<QNetworkProxy> forced; // --proxy: every request, whatever no_proxy says
    std::optional<QNetworkProxy> http;   // for http addresses
    std::optional<QNetworkProxy> https;  // for https addresses
    QString noProxy;                     // hosts reached directly, see bypassesProxy()
};

// `proxyOption` is --proxy when given. As curl does, the environment is read in lower case first, then
// in upper case, except HTTP_PROXY, which is never read (a web server's CGI programs get a client's
// "Proxy:" header under that name); all_proxy stands in for a missing scheme's variable, and an
// empty variable counts as unset. A proxy address without a scheme is an http proxy; one without a
// port uses 1080. On a bad address, *error names where it came from and what is wrong.
ProxySettings readProxySettings(const std::optional<QString> &proxyOption,
                                const QProcessEnvironment &environment, QString *error);

QNetworkProxy proxyFor(const ProxySettings &settings, const QUrl &url);

// "http://host:port", never with the user name or password, for messages.
QString proxyDisplayAddress(const QNetworkProxy &proxy);

// Qt's own reading of the environment skips loopback addresses and ignores most of the above, so the
// network manager asks this one.
class ProxyFactory final : public QNetworkProxyFactory
{
public:
    explicit ProxyFactory(ProxySettings settings) : m_settings(std::move(settings)) {}

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override;

private:
    ProxySettings m_settings;
};
