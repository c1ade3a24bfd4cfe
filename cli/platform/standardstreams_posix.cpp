#include "cli/platform/standardstreams.h"

#include <fcntl.h>

void writeStandardStreamsAsIs() {}

bool standardInputIsClosed()
{
    return ::fcntl(0, F_GETFD) == -1;
}
