/*
 * Decides which redirections a request follows: which statuses redirect, where a Location leads,
 * and why a hop is refused.
 */
#include "net/private/redirectrules.h"

#include "texts/messages.h"

namespace Net {

bool isRedirection(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QUrl redirectionTarget(const QUrl &from, const QByteArray &location)
{
    QUrl target = from.resolved(QUrl::fromEncoded(location.trimmed()));
    target.setFragment(QString());
    return target;
}

QString redirectionRefusal(const QUrl &from, const QUrl &to, int hop)
{
    if (to.scheme() != u"http" && to.scheme() != u"https")
        return messages::unsupportedRedirection(to.toDisplayString());
    if (!isWebAddress(to))
        return messages::unsupportedAddress(to.toDisplayString());
    if (from.scheme() == u"https" && to.scheme() == u"http")
        return messages::unsafeRedirection(to.toDisplayString());
    // Checked last, so a bad scheme, address or downgrade is reported first; hop 21 is the first
    // refused.
    if (hop > maximumRedirects)
        return messages::tooManyRedirections(maximumRedirects);
    return {};
}

} // namespace Net
