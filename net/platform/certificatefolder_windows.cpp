#include "net/platform/certificatefolder.h"

bool tlsTakesCertificateFolder()
{
    return false;
}
