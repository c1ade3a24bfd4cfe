/*
 * Strips user details from an address before it is shown, and writes a URL's host with the port
 * that is actually used. Texts a person reads therefore carry no password, and every hop is
 * written the same way.
 */
#include "texts/addressdisplay.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

constexpr int httpPort = 80;
constexpr int httpsPort = 443;

} // namespace

QString withoutCredentials(QStringView address)
{
    const qsizetype schemeEnd = address.indexOf(u"://");
    const qsizetype authorityStart = schemeEnd < 0 ? 0 : schemeEnd + 3;
    qsizetype authorityEnd = authorityStart;
    while (authorityEnd < address.size() && !QStringView(u"/?#").contains(address.at(authorityEnd)))
        ++authorityEnd;
    const QStringView authority = address.sliced(authorityStart, authorityEnd - authorityStart);
    const qsizetype at = authority.lastIndexOf(u'@');
    if (at < 0 || (schemeEnd < 0 && !authority.first(at).contains(u':')))
        return address.toString();
    QString shown = address.first(authorityStart).toString();
    return shown.append(address.sliced(authorityStart + at + 1));
}

QString hostAndPort(const QUrl &url)
{
    const int defaultPort = url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 ? httpsPort : httpPort;
    const QString host = url.host();
    // QUrl gives an IPv6 host without brackets; they are added back so that the colon before the
    // port cannot be read as part of the host.
    const QString shownHost = host.contains(u':') ? u'[' + host + u']' : host;
    return shownHost + u':' + QString::number(url.port(defaultPort));
}
