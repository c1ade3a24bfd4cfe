/*
 * Reads the leading number of a Content-Length text by hand into an ASCII string, then converts it
 * with std::from_chars, so the result does not depend on the locale.
 */
#include "app/contentlength.h"

#include <charconv>
#include <string>
#include <system_error>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

double contentLengthValue(const QString &text)
{
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }

    // The number itself, in a form std::from_chars reads without a sign.
    std::string number;
    for (; pos < text.size() && isAsciiDigit(text[pos]); ++pos)
        number += char(text[pos].unicode());
    // A dot counts only when a digit follows: '12.' reads as 12 and '.5' as 0.5.
    if (pos + 1 < text.size() && text[pos] == u'.' && isAsciiDigit(text[pos + 1])) {
        number += '.';
        for (++pos; pos < text.size() && isAsciiDigit(text[pos]); ++pos)
            number += char(text[pos].unicode());
    }
    if (number.empty())
        return 0;

    double value = 0;
    const char *begin = number.data();
    // A number beyond a double's range fails with result_out_of_range and gives 0.
    if (std::from_chars(begin, begin + number.size(), value, std::chars_format::fixed).ec != std::errc())
        return 0;
    return negative ? -value : value;
}
