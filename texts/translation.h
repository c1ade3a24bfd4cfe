// The message catalogues in the user's language: this library's own and that of each library or
// program above it with texts of its own, each built into the target it belongs to. The texts are
// looked up without the application object, so that what the programs say before they make one
// (--help, a usage error) is translated too.
#pragma once

#include <QString>

namespace translation {

// The catalogues' text for `source` in `context`, in the system's language as QLocale::system() reads
// it (LANGUAGE, LC_ALL, LC_MESSAGES and LANG on Linux; the user's interface language on Windows),
// else `source` itself: English is the catalogues' own language. %n becomes `n`, whose value also
// picks the plural form; a byte count may pass the range of int.
QString translate(const char *context, const char *source, const char *disambiguation = nullptr,
                  qint64 n = -1);

// The language whose catalogues are in use, as its file names it ("de", "pt_BR"); empty for English.
QString language();

// Qt's own texts (the OK and Cancel of a message box) in the same language, installed on the
// application, from the "translations" folder beside the program, else from Qt's. Once a program.
void installQtTexts(const QString &programFolder);

} // namespace translation
