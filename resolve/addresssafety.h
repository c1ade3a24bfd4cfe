// Puts text taken from one address into another without letting it change the new address's shape.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

namespace Resolve {

// Percent-encodes what may not stand raw in a path or a query: spaces, control and non-ASCII
// characters (as UTF-8 bytes), a "%" that starts no valid escape, every other character outside
// the path and query set of RFC 3986 ("#", "\", "[", ...), and each character of `delimiters`.
// Letters, digits, the remaining punctuation and valid %XX escapes are kept as they are.
QString encodeAddressPart(QStringView part, QLatin1StringView delimiters);

// A service address with one trailing "/" removed, so that a path can be appended to it.
QString withoutTrailingSlash(const QString &address);

} // namespace Resolve
