/*
 * Descriptor 0 is closed when fcntl(F_GETFD) fails on it; ignoring SIGPIPE turns a broken pipe
 * into EPIPE.
 */
#include "commandline/platform/standardstreams.h"

#include <csignal>
#include <fcntl.h>

void writeStandardStreamsAsIs() {}

bool standardInputIsClosed()
{
    return ::fcntl(0, F_GETFD) == -1;
}

void reportClosedPipesAsErrors()
{
    std::signal(SIGPIPE, SIG_IGN);
}
