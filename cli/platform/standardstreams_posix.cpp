/*
 * On POSIX the streams need no setup, and a closed pipe makes writes fail instead of killing the
 * program.
 */
#include "cli/platform/standardstreams.h"

#include <csignal>

void writeStandardStreamsAsIs() {}

void reportClosedPipesAsErrors()
{
    std::signal(SIGPIPE, SIG_IGN);
}
