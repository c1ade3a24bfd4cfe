/*
 * Always answers true, with no check at run time.
 */
#include "transfer/platform/certificatefolder.h"

bool tlsTakesCertificateFolder()
{
    return true;
}
