/*
 * Tries IPv4 first, then IPv6, with the platform reader; the first that reads decides the count
 * returned.
 */
#include "net/private/ipaddress.h"

#include "net/platform/ipaddress.h"

namespace Net {

int ipAddressBytes(const QByteArray &text, std::array<unsigned char, 16> *bytes)
{
    if (readIpAddress(IpFamily::V4, text.constData(), bytes->data()))
        return 4;
    if (readIpAddress(IpFamily::V6, text.constData(), bytes->data()))
        return 16;
    return 0;
}

} // namespace Net
