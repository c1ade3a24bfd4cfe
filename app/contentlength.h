// The expected body length, read from the text of a Content-Length header.
#pragma once

#include <QString>

// Like Val on the header text: skips leading spaces and tabs, then reads [+|-]digits[.digits] or
// [+|-].digits in ASCII; any other start, the empty text, or a number beyond a double gives 0.
double contentLengthValue(const QString &text);
