// The expected body length, read from the text of a Content-Length header.
#pragma once

#include <QString>

// The number at the start of the header text: leading spaces and tabs are skipped, then the longest
// [+|-]digits[.digits] or [+|-].digits in ASCII digits is read and whatever follows it ignored, so
// "1024 bytes" is 1024 and "12.5" is 12.5. A text that starts any other way, the empty text, or a
// number beyond the range of a double gives 0.
double contentLengthValue(const QString &text);
