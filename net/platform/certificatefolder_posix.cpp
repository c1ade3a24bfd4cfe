/*
 * On these systems, the TLS library is reported as taking a certificate folder.
 */
#include "net/platform/certificatefolder.h"

namespace Net {

bool tlsTakesCertificateFolder()
{
    return true;
}

} // namespace Net
