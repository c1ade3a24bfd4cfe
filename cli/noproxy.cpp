/*
 * Decides whether a host goes around the proxy, by a list whose entries are separated by commas or
 * white space: a lone "*" matches every host, an IP address is compared with address and subnet
 * entries, and a name with domain entries.
 */
#include "noproxy.h"

#include <QHostAddress>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

bool addressMatches(const QHostAddress &address, QString entry)
{
    // "[::1]" as in an address, or "::1".
    entry.remove(u'[').remove(u']');
    if (entry.contains(u'/')) {
        const auto [network, prefixLength] = QHostAddress::parseSubnet(entry);
        // A subnet that does not parse gives a negative prefix length and matches nothing.
        return prefixLength >= 0 && address.isInSubnet(network, prefixLength);
    }
    return address.isEqual(QHostAddress(entry));
}

bool nameMatches(const QString &name, QString entry)
{
    // A dot at either end of an entry changes nothing.
    if (entry.endsWith(u'.'))
        entry.chop(1);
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
    // A trailing dot is dropped, so "host." matches the entry "host".
    if (name.endsWith(u'.'))
        name.chop(1);
    const QHostAddress address(name);
    static const QRegularExpression separators(u"[,\\s]+"_s);
    for (const QString &entry : list.split(separators, Qt::SkipEmptyParts)) {
        if (address.isNull() ? nameMatches(name, entry) : addressMatches(address, entry))
            return true;
    }
    return false;
}
