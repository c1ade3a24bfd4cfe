/*
 * Turns --proxy or the proxy environment variables into ProxySettings, and picks each request's
 * proxy from them. readProxySettings returns as soon as --proxy is given, so no variable is read
 * then. Otherwise it reads the http variable, then the https ones, each falling back to all_proxy,
 * and it always reads no_proxy. proxyFor prefers the forced proxy, then the one for the URL's
 * scheme unless no_proxy exempts the host.
 */
#include "net/proxysettings.h"

#include "net/private/noproxy.h"
#include "texts/addressdisplay.h"
#include "texts/messages.h"

namespace Net {

using namespace Qt::StringLiterals;

namespace {

constexpr int defaultProxyPort = 1080;
constexpr int defaultTlsProxyPort = 443;

// Empty when the proxy address cannot be used, with the reason in *error.
QUrl proxyFromAddress(const QString &text, QString *error)
{
    const QString withScheme = text.contains(u"://"_s) ? text : u"http://"_s + text;
    QUrl url(withScheme, QUrl::StrictMode);
    // The text is not repeated: it may hold a password.
    if (!url.isValid() || url.host().isEmpty()) {
        *error = messages::notProxyAddress();
        return {};
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http"_s && scheme != u"https"_s && scheme != u"socks5"_s && scheme != u"socks5h"_s) {
        *error = messages::unsupportedProxyScheme(url.scheme());
        return {};
    }
    url.setScheme(scheme);
    url.setPort(url.port(scheme == u"https"_s ? defaultTlsProxyPort : defaultProxyPort));
    // Only the scheme, credentials, host and port are kept.
    url.setPath({});
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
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

QUrl proxyFromEnvironment(const QProcessEnvironment &environment, const QStringList &names, QString *error)
{
    QString name;
    // all_proxy comes after the scheme's own names, so it is used only when those are unset or
    // empty.
    const QString value = firstSet(environment, names + QStringList{u"all_proxy"_s, u"ALL_PROXY"_s}, &name);
    if (value.isEmpty())
        return {};
    QString cause;
    QUrl proxy = proxyFromAddress(value, &cause);
    // A bad value returns an empty URL, just as an unset one does; only *error tells them apart.
    if (proxy.isEmpty())
        *error = messages::badSetting(name, cause);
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
        if (settings.forced->isEmpty())
            *error = messages::badSetting(u"--proxy"_s, cause);
        return settings;
    }
    settings.http = proxyFromEnvironment(environment, {u"http_proxy"_s}, error);
    if (error->isEmpty())
        settings.https = proxyFromEnvironment(environment, {u"https_proxy"_s, u"HTTPS_PROXY"_s}, error);
    QString name;
    settings.noProxy = firstSet(environment, {u"no_proxy"_s, u"NO_PROXY"_s}, &name);
    return settings;
}

QUrl proxyFor(const ProxySettings &settings, const QUrl &url)
{
    if (settings.forced)
        return *settings.forced;
    const QUrl &byScheme =
        url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 ? settings.https : settings.http;
    // no_proxy is consulted only here, so it never exempts a host from the forced proxy.
    if (byScheme.isEmpty() || bypassesProxy(url.host(), settings.noProxy))
        return {};
    return byScheme;
}

QString proxyDisplayAddress(const QUrl &proxy)
{
    return withoutCredentials(proxy.toString());
}

} // namespace Net
