#include "resolve/serviceaddress.h"

#include "resolve/addresssafety.h"
#include "texts/messages.h"

#include <QUrl>

namespace Resolve {

using namespace Qt::Literals::StringLiterals;

namespace {

ServiceSetting refused(const QString &given, messages::ServiceFault fault)
{
    // The message quotes the text as given, not the rewritten address.
    return {{}, messages::unsupportedService(given, fault), {}};
}

// HOST:PORT names an http service, as it names an http proxy for --proxy.
QString withScheme(const QString &given)
{
    const QString trimmed = given.trimmed();
    return trimmed.isEmpty() || trimmed.contains(u"://"_s) ? trimmed : u"http://"_s + trimmed;
}

ServiceSetting checked(const QString &given, const QString &givenBy)
{
    const QString address = withoutTrailingSlash(withScheme(given));
    const QUrl url(address, QUrl::StrictMode);
    if (url.scheme() != "http"_L1 && url.scheme() != "https"_L1)
        return refused(given, messages::ServiceFault::NotHttp);
    if (!url.isValid() || url.host().isEmpty())
        return refused(given, messages::ServiceFault::NoHost);
    // The request paths are appended to it, so anything after the path would swallow them.
    if (url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return refused(given, messages::ServiceFault::Extras);
    return {address, {}, givenBy};
}

} // namespace

ServiceSetting serviceAddress(const std::optional<QString> &fromCommandLine,
                              const QProcessEnvironment &environment)
{
    if (fromCommandLine)
        return checked(*fromCommandLine, u"--service"_s);
    const QString fromEnvironment = environment.value(serviceEnvironmentVariable);
    if (!fromEnvironment.isEmpty())
        return checked(fromEnvironment, serviceEnvironmentVariable);
    return {defaultServiceAddress, {}, {}};
}

} // namespace Resolve
