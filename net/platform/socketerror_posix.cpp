/*
 * Here the system's socket error already is an errno value, returned unchanged.
 */
#include "net/platform/socketerror.h"

namespace Net {

int errnoOfSocketError(long systemError)
{
    return int(systemError);
}

} // namespace Net
