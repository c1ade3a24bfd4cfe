/*
 * Decides whether a host is reached without the proxy by matching it against a no-proxy list whose
 * entries are separated by commas or white space. A host that reads as an IPv4 or IPv6 address is
 * compared by bytes with address entries, optionally with a /prefix length. Any other host is
 * compared by name with name entries, and each name entry also covers its subdomains. A list that
 * is exactly "*" after trimming covers every host.
 */
#include "transfer/noproxy.h"

#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#endif

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// An IPv4 or IPv6 address in its bytes; IPv4 and IPv6 never compare equal.
struct IpAddress
{
    std::array<unsigned char, 16> bytes{};
    // Only the first length bytes are filled; the rest stay zero.
    int length = 0; // 4 or 16
};

// Qt Core cannot read an IP address; the C library can, in both forms.
std::optional<IpAddress> ipAddress(const QString &text)
{
    const QByteArray latin = text.toLatin1();
    IpAddress address;
    if (inet_pton(AF_INET, latin.constData(), address.bytes.data()) == 1)
        address.length = 4;
    else if (inet_pton(AF_INET6, latin.constData(), address.bytes.data()) == 1)
        address.length = 16;
    else
        return std::nullopt;
    return address;
}

bool samePrefix(const IpAddress &a, const IpAddress &b, int bits)
{
    // Different families, or a bit count outside 0 to length*8, never match.
    if (a.length != b.length || bits < 0 || bits > a.length * 8)
        return false;
    for (int i = 0; i < bits / 8; ++i) {
        if (a.bytes[i] != b.bytes[i])
            return false;
    }
    const int rest = bits % 8;
    const unsigned mask = (0xffU << (8 - rest)) & 0xffU;
    // rest == 0 is tested first, so with all 128 bits the out-of-range byte 16 is never read.
    return rest == 0 || (a.bytes[bits / 8] & mask) == (b.bytes[bits / 8] & mask);
}

bool addressMatches(const IpAddress &address, QString entry)
{
    // "[::1]" as in an address, or "::1".
    entry.remove(u'[').remove(u']');
    const qsizetype slash = entry.indexOf(u'/');
    // Without a slash the whole entry must parse and must equal the host's address in every bit.
    const std::optional<IpAddress> network = ipAddress(slash < 0 ? entry : entry.first(slash));
    if (!network)
        return false;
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
    // ".example.com" and "example.com." both become "example.com", while an entry of just "."
    // becomes empty and matches nothing.
    if (entry.startsWith(u'.'))
        entry.remove(0, 1);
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
    // The trailing dot of a fully qualified name is dropped, so "example.com." is treated the same
    // as "example.com".
    if (name.endsWith(u'.'))
        name.chop(1);
    // Whether the host parses as an address decides the kind of comparison, so name entries never
    // match an address host.
    const std::optional<IpAddress> address = ipAddress(name);
    static const QRegularExpression separators(u"[,\\s]+"_s);
    for (const QString &entry : list.split(separators, Qt::SkipEmptyParts)) {
        if (address ? addressMatches(*address, entry) : nameMatches(name, entry))
            return true;
    }
    return false;
}
