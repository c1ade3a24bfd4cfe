/*
 * Builds and prints the stderr lines about one address. The address loses its credentials before
 * it is shortened.
 */
#include "cli/addressmessage.h"

#include "transfer/addressdisplay.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype longestAddress = 100;
const QString ellipsis = u"..."_s;

} // namespace

QString shortenedAddress(const QString &address)
{
    if (address.size() <= longestAddress)
        return address;
    const qsizetype kept = longestAddress - ellipsis.size();
    // Of the 97 characters kept, the head takes 49 and the tail 48, so a 150-character address
    // becomes 49 + "..." + 48 = 100.
    const qsizetype head = (kept + 1) / 2;
    return address.left(head) + ellipsis + address.right(kept - head);
}

QString addressMessage(const QString &address, const QString &text)
{
    return u"vantrel: %1: %2"_s.arg(shortenedAddress(withoutCredentials(address)), text);
}

void printAddressMessage(const QString &address, const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(addressMessage(address, text)));
    std::fflush(stderr);
}
