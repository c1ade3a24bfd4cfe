/*
 * Matches a host against a no_proxy list: the host, less one trailing dot, is read as an IP
 * address when it can be, then each entry is compared by address prefix or by domain name. The
 * first matching entry ends the search, and a list of "*" alone matches before the host is read.
 */
#include "net/private/noproxy.h"

#include "net/private/ipaddress.h"

#include <QRegularExpression>

#include <array>
#include <optional>

namespace Net {

using namespace Qt::StringLiterals;

namespace {

// An IPv4 or IPv6 address in its bytes; IPv4 and IPv6 never compare equal.
struct IpAddress
{
    std::array<unsigned char, 16> bytes{};
    int length = 0; // 4 or 16
};

// `text` as an IP address of either form; nothing when it is none.
std::optional<IpAddress> ipAddress(const QString &text)
{
    IpAddress address;
    address.length = ipAddressBytes(text.toLatin1(), &address.bytes);
    if (address.length == 0)
        return std::nullopt;
    return address;
}

bool samePrefix(const IpAddress &a, const IpAddress &b, int bits)
{
    // Addresses of different families, a negative prefix, or one longer than the address never
    // match.
    if (a.length != b.length || bits < 0 || bits > a.length * 8)
        return false;
    for (int i = 0; i < bits / 8; ++i) {
        if (a.bytes[i] != b.bytes[i])
            return false;
    }
    const int rest = bits % 8;
    // For bits 20 on IPv4, two whole bytes are compared, then rest 4 gives mask 0xf0 on the third
    // byte; when rest is 0 no partial byte is compared.
    const unsigned mask = (0xffU << (8 - rest)) & 0xffU;
    return rest == 0 || (a.bytes[bits / 8] & mask) == (b.bytes[bits / 8] & mask);
}

bool addressMatches(const IpAddress &address, QString entry)
{
    // "[::1]" as in an address, or "::1".
    entry.remove(u'[').remove(u']');
    const qsizetype slash = entry.indexOf(u'/');
    const std::optional<IpAddress> network = ipAddress(slash < 0 ? entry : entry.first(slash));
    if (!network)
        return false;
    // Without a slash the entry is a single address, so every bit must be equal.
    if (slash < 0)
        return samePrefix(address, *network, address.length * 8);
    bool isNumber = false;
    const int prefixLength = entry.sliced(slash + 1).toInt(&isNumber);
    return isNumber && samePrefix(address, *network, prefixLength);
}

bool nameMatches(const QString &name, QString entry)
{
    // A dot at either end of an entry changes nothing.
    if (entry.endsWith(u'.'))
        entry.chop(1);
    if (entry.startsWith(u'.'))
        entry.remove(0, 1);
    // An entry of dots alone names no domain.
    if (entry.isEmpty())
        return false;
    if (name.compare(entry, Qt::CaseInsensitive) == 0)
        return true;
    return name.endsWith(u'.' + entry, Qt::CaseInsensitive);
}

} // namespace

bool bypassesProxy(const QString &host, const QString &noProxy)
{
    const QString list = noProxy.trimmed();
    if (list == u"*"_s)
        return true;
    QString name = host;
    if (name.endsWith(u'.'))
        name.chop(1);
    // The host's form picks the matcher: an address host is only ever tested against address
    // entries, so a name entry never covers it.
    const std::optional<IpAddress> address = ipAddress(name);
    static const QRegularExpression separators(u"[,\\s]+"_s);
    for (const QString &entry : list.split(separators, Qt::SkipEmptyParts)) {
        if (address ? addressMatches(*address, entry) : nameMatches(name, entry))
            return true;
    }
    return false;
}

} // namespace Net
