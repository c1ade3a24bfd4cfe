/*
 * Maps each Winsock connection error that has an errno counterpart onto that errno value, so that
 * callers can test errno names on every platform; any other number passes through unchanged.
 */
#include "net/platform/socketerror.h"

#include <cerrno>

#include <winsock2.h>

namespace Net {

int errnoOfSocketError(long systemError)
{
    switch (systemError) {
    case WSAECONNREFUSED:
        return ECONNREFUSED;
    case WSAECONNRESET:
        return ECONNRESET;
    case WSAECONNABORTED:
        return ECONNABORTED;
    case WSAETIMEDOUT:
        return ETIMEDOUT;
    case WSAENETUNREACH:
        return ENETUNREACH;
    case WSAEHOSTUNREACH:
        return EHOSTUNREACH;
    case WSAEADDRNOTAVAIL:
        return EADDRNOTAVAIL;
    case WSAEACCES:
        return EACCES;
    default:
        return int(systemError);
    }
}

} // namespace Net
