/*
 * Turns --proxy or the proxy variables of the environment into ProxySettings, and picks each
 * request's proxy from them. readProxySettings parses every address through proxyFromAddress;
 * proxyFor takes the forced proxy, else the one of the request's scheme unless no_proxy sends the
 * host direct. ProxyFactory hands that choice to Qt for every query, and proxyDisplayAddress
 * rebuilds only scheme, host and port for messages.
 */
#include "proxysettings.h"

#include "noproxy.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

constexpr quint16 defaultProxyPort = 1080;

// Empty when the proxy address cannot be used, with the reason in *error.
std::optional<QNetworkProxy> proxyFromAddress(const QString &text, QString *error)
{
    const QString withScheme = text.contains(u"://"_s) ? text : u"http://"_s + text;
    // StrictMode makes a malformed address invalid rather than repaired.
    const QUrl url(withScheme, QUrl::StrictMode);
    // The text is not repeated: it may hold a password.
    if (!url.isValid() || url.host().isEmpty()) {
        *error = u"not a proxy address"_s;
        return std::nullopt;
    }
    const QString scheme = url.scheme().toLower();
    QNetworkProxy proxy;
    if (scheme == u"http"_s) {
        proxy.setType(QNetworkProxy::HttpProxy);
    } else if (scheme == u"socks5"_s || scheme == u"socks5h"_s) {
        proxy.setType(QNetworkProxy::Socks5Proxy);
        // socks5 names the address it resolved itself; socks5h leaves the name to the proxy.
        if (scheme == u"socks5"_s)
            proxy.setCapabilities(proxy.capabilities() & ~QNetworkProxy::HostNameLookupCapability);
    } else {
        *error = u"unsupported proxy scheme '%1' (http, socks5 or socks5h)"_s.arg(url.scheme());
        return std::nullopt;
    }
    proxy.setHostName(url.host());
    proxy.setPort(quint16(url.port(defaultProxyPort)));
    // Decoded, so a written "p%40ss" reaches the proxy as "p@ss".
    proxy.setUser(url.userName(QUrl::FullyDecoded));
    proxy.setPassword(url.password(QUrl::FullyDecoded));
    return proxy;
}

// The first of `names` that is set and not empty; its name in *name.
QString firstSet(const QProcessEnvironment &environment, const QStringList &names, QString *name)
{
    for (const QString &candidate : names) {
        const QString value = environment.value(candidate);
        if (!value.isEmpty()) {
            *name = candidate;
            return value;
        }
    }
    return {};
}

std::optional<QNetworkProxy> proxyFromEnvironment(const QProcessEnvironment &environment,
                                                  const QStringList &names, QString *error)
{
    QString name;
    // all_proxy comes after the scheme's own names, so it is used only when all of them are unset
    // or empty.
    const QString value = firstSet(environment, names + QStringList{u"all_proxy"_s, u"ALL_PROXY"_s}, &name);
    // Nothing set means no proxy, and *error is left untouched.
    if (value.isEmpty())
        return std::nullopt;
    QString cause;
    std::optional<QNetworkProxy> proxy = proxyFromAddress(value, &cause);
    if (!proxy)
        *error = u"%1: %2"_s.arg(name, cause);
    return proxy;
}

} // namespace

ProxySettings readProxySettings(const std::optional<QString> &proxyOption,
                                const QProcessEnvironment &environment, QString *error)
{
    ProxySettings settings;
    if (proxyOption) {
        QString cause;
        settings.forced = proxyFromAddress(*proxyOption, &cause);
        if (!settings.forced)
            *error = u"--proxy: "_s + cause;
        // With --proxy neither the environment nor no_proxy is read.
        return settings;
    }
    settings.http = proxyFromEnvironment(environment, {u"http_proxy"_s}, error);
    // *error must come in empty: here it tells whether http_proxy failed, and after that failure
    // https_proxy is not read, so the first cause stands.
    if (error->isEmpty())
        settings.https = proxyFromEnvironment(environment, {u"https_proxy"_s, u"HTTPS_PROXY"_s}, error);
    QString name;
    // no_proxy is read even after a bad proxy variable.
    settings.noProxy = firstSet(environment, {u"no_proxy"_s, u"NO_PROXY"_s}, &name);
    return settings;
}

QNetworkProxy proxyFor(const ProxySettings &settings, const QUrl &url)
{
    if (settings.forced)
        return *settings.forced;
    const std::optional<QNetworkProxy> &byScheme =
        url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 ? settings.https : settings.http;
    // NoProxy, as a proxy of its own, tells Qt to connect directly.
    if (!byScheme || bypassesProxy(url.host(), settings.noProxy))
        return QNetworkProxy::NoProxy;
    return *byScheme;
}

QString proxyDisplayAddress(const QNetworkProxy &proxy)
{
    QUrl url;
    // Every type but SOCKS5 shows as http, the only other type proxyFromAddress makes.
    if (proxy.type() != QNetworkProxy::Socks5Proxy)
        url.setScheme(u"http"_s);
    else
        url.setScheme(proxy.capabilities() & QNetworkProxy::HostNameLookupCapability ? u"socks5h"_s
                                                                                     : u"socks5"_s);
    url.setHost(proxy.hostName());
    url.setPort(proxy.port());
    // No user or password was set on the url, so none can appear here.
    return url.toString();
}

QList<QNetworkProxy> ProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    // Always a single proxy per query; NoProxy in it means a direct connection.
    return {proxyFor(m_settings, query.url())};
}
