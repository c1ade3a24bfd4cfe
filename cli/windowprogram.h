// The window program, vantrel-gui, which `vantrel` without an address starts in its own place.
#pragma once

#include <QString>

inline constexpr char windowProgramName[] = "vantrel-gui";
// What the system's programs' file names end in: ".exe" on Windows, nothing elsewhere.
extern const char programSuffix[];

// Beside this program first, so that a build tree or an installation keeps its own pair together;
// else the first on the PATH. Empty when there is none.
QString findWindowProgram(const QString &ownFolder);

// Replaces this process with the window program, handing on the arguments that followed this
// program's name byte for byte. Returns only when that failed, with the cause. Windows replaces no
// process: there the window program runs as a child on the same console and this one ends with its
// exit status.
QString replaceWithWindowProgram(const QString &path, int argc, char *argv[]);
