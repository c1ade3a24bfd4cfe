#include "resolve/serviceaddress.h"

#include "resolve/addresssafety.h"
#include "transfer/addressdisplay.h"

#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

ServiceSetting refused(const QString &given, const QString &reason)
{
    return {{}, u"Unsupported service address \"%1\": %2"_s.arg(withoutCredentials(given), reason)};
}

ServiceSetting checked(const QString &given)
{
    const QString address = withoutTrailingSlash(given.trimmed());
    const QUrl url(address, QUrl::StrictMode);
    if (url.scheme() != "http"_L1 && url.scheme() != "https"_L1)
        return refused(given, u"only http and https are accepted"_s);
    if (!url.isValid() || url.host().isEmpty())
        return refused(given, u"it names no valid host"_s);
    // The request paths are appended to it, so anything after the path would swallow them.
    if (url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return refused(given, u"it may hold neither user details, a query nor a fragment"_s);
    return {address, {}};
}

} // namespace

ServiceSetting serviceAddress(const std::optional<QString> &fromCommandLine,
                              const QProcessEnvironment &environment)
{
    if (fromCommandLine)
        return checked(*fromCommandLine);
    const QString fromEnvironment = environment.value(serviceEnvironmentVariable);
    if (!fromEnvironment.isEmpty())
        return checked(fromEnvironment);
    return {defaultServiceAddress, {}};
}
