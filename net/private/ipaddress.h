// Reading an IP address written as text, of either family.
#pragma once

#include <QByteArray>

#include <array>

namespace Net {

// The bytes of the IPv4 ("192.0.2.1") or IPv6 ("2001:db8::1") address `text` in network order: 4 or
// 16 of *bytes, the count returned; 0 when `text` is neither.
int ipAddressBytes(const QByteArray &text, std::array<unsigned char, 16> *bytes);

} // namespace Net
