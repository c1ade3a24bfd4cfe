/*
 * Tries the text as IPv4, then as IPv6, and returns how many bytes were written: 4, 16, or 0.
 */
#include "net/platform/ipaddress.h"

#include <arpa/inet.h>

int ipAddressBytes(const QByteArray &text, std::array<unsigned char, 16> *bytes)
{
    if (inet_pton(AF_INET, text.constData(), bytes->data()) == 1)
        return 4;
    if (inet_pton(AF_INET6, text.constData(), bytes->data()) == 1)
        return 16;
    return 0;
}
