#include "net/platform/socketerror.h"

int errnoOfSocketError(long systemError)
{
    return int(systemError);
}
