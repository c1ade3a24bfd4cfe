/*
 * Chooses where an address's requests go, and names the address's own service when a chosen
 * service overrides a different one.
 */
#include "cli/addressservice.h"

#include <QUrl>

namespace {

// Without an explicit port, "https" counts as 443 and any other scheme as 80.
int portOf(const QUrl &url)
{
    return url.port(url.scheme() == QLatin1StringView("https") ? 443 : 80);
}

// "http://h" and "http://h:80" are one service; "http://h/base" is another.
bool sameService(const QString &a, const QString &b)
{
    const QUrl first(a);
    const QUrl second(b);
    return first.scheme() == second.scheme() && first.host() == second.host() &&
           portOf(first) == portOf(second) && first.path() == second.path();
}

} // namespace

// An address naming no service takes the options' service. When no option or variable chose one,
// the address's own service is used.
AddressService serviceFor(const Resolve::HeadlessAddress &address, const DownloadOptions &options)
{
    if (address.service.isEmpty())
        return {options.service, {}};
    if (options.serviceGivenBy.isEmpty())
        return {address.service, {}};
    return {options.service, sameService(options.service, address.service) ? QString() : address.service};
}
