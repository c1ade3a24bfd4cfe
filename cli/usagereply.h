// Help, version and usage errors, answered alike by both programs before either starts its work.
#pragma once

#include "cli/commandline.h"

#include <optional>

// When `line` asks for the help text or the version, or holds a usage error: prints it under
// `program`'s name and gives the exit status. Nothing when the line asks for work.
std::optional<int> replyWithoutWork(const CommandLine &line, const char *program, const QString &usage);
