// The system's reading of an IP address written as text, which Qt Core cannot do and the C library
// can: inet_pton, from <arpa/inet.h> on POSIX systems and from Winsock's <ws2tcpip.h> on Windows.
#pragma once

namespace Net {

enum class IpFamily { V4, V6 };

// Reads `text` as an address of `family` into `bytes` in network order (4 bytes for IPv4, 16 for
// IPv6); false when it is no such address.
bool readIpAddress(IpFamily family, const char *text, unsigned char *bytes);

} // namespace Net
