/*
 * On Windows, the TLS library is reported as taking no certificate folder.
 */
#include "net/platform/certificatefolder.h"

namespace Net {

bool tlsTakesCertificateFolder()
{
    return false;
}

} // namespace Net
