/*
 * Puts stdout and stderr in binary mode so that "\n" goes out unchanged; the other two calls do
 * nothing on Windows.
 */
#include "commandline/platform/standardstreams.h"

#include <cstdio>

#include <fcntl.h>
#include <io.h>

void writeStandardStreamsAsIs()
{
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

bool standardInputIsClosed()
{
    return false;
}

void reportClosedPipesAsErrors() {}
