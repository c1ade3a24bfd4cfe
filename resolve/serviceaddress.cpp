#include "serviceaddress.h"

#include "addresssafety.h"

#include <QUrl>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr auto serviceOption = "--service"_L1;
constexpr auto serviceOptionWithValue = "--service="_L1;

ServiceSetting refused(const QString &given, const QString &reason)
{
    return {{}, u"Unsupported service address \"%1\": %2"_s.arg(given, reason)};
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

ServiceSetting serviceAddress(const QStringList &arguments, const QProcessEnvironment &environment)
{
    std::optional<QString> fromOption;
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString &argument = arguments.at(at);
        if (argument == serviceOption) {
            if (at + 1 == arguments.size())
                return {{}, u"Missing address after %1"_s.arg(serviceOption)};
            fromOption = arguments.at(++at);
        } else if (argument.startsWith(serviceOptionWithValue)) {
            fromOption = argument.mid(serviceOptionWithValue.size());
        }
    }
    if (fromOption)
        return checked(*fromOption);

    const QString fromEnvironment = environment.value(serviceEnvironmentVariable);
    if (!fromEnvironment.isEmpty())
        return checked(fromEnvironment);
    return {defaultServiceAddress, {}};
}
