// What the programs print on their standard output and error.
#pragma once

// Makes "\n" go out as it is: the Windows C library would write "\r\n" for it, which scripts reading
// the saved paths and the messages would have to strip. POSIX systems write bytes as they are.
void writeStandardStreamsAsIs();

// Whether the program was started with its standard input closed (`<&-`): there is no descriptor 0 at
// all then, and reading it would only tell "Bad file descriptor". Windows gives every program one.
bool standardInputIsClosed();
// Makes a write to a pipe whose reader is gone fail with its cause (EPIPE), which the program tells
// and ends on cleanly, rather than end the program by SIGPIPE with its files left behind. Windows
// has no such signal.
void reportClosedPipesAsErrors();
