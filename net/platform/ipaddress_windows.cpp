/*
 * Maps the family onto Winsock's inet_pton, where only a result of 1 means the text was read.
 */
#include "net/platform/ipaddress.h"

#include <ws2tcpip.h>

namespace Net {

bool readIpAddress(IpFamily family, const char *text, unsigned char *bytes)
{
    return inet_pton(family == IpFamily::V4 ? AF_INET : AF_INET6, text, bytes) == 1;
}

} // namespace Net
