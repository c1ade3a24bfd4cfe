/*
 * Answers help, then version, then a usage error, so help wins over a bad option; help and version
 * give 0, an error gives 2.
 */
#include "cli/usagereply.h"

#include <cstdio>

std::optional<int> replyWithoutWork(const CommandLine &line, const char *program, const QString &usage)
{
    if (line.help) {
        std::fputs(qPrintable(usage), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("%s %s\n", program, VANTREL_VERSION);
        return 0;
    }
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(line.error));
        return 2;
    }
    return std::nullopt;
}
