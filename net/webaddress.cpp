/*
 * Accepts a valid QUrl whose scheme is http or https, with a host.
 */
#include "net/webaddress.h"

namespace Net {

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

} // namespace Net
