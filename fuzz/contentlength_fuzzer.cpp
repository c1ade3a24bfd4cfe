// Reading the expected body length out of the Content-Length header text.
#include "app/contentlength.h"
#include "fuzz/fuzzsupport.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// The same reading written another way: the leading [+|-]digits[.digits] or [+|-].digits after blanks,
// collected character by character and read with strtod in place of the program's std::from_chars.
double modelValue(std::u16string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    std::string number;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        number += char(text[at++]);
    const std::size_t signLength = number.size();
    while (at < text.size() && isDigit(text[at]))
        number += char(text[at++]);
    // A dot counts only with a digit after it: "5." reads as 5, ".5" as 0.5 and "." as 0.
    if (at + 1 < text.size() && text[at] == u'.' && isDigit(text[at + 1])) {
        number += '.';
        for (++at; at < text.size() && isDigit(text[at]); ++at)
            number += char(text[at]);
    }
    // Nothing but an optional sign was collected, as for "-", "abc" or an empty text, so the value
    // is 0.
    if (number.size() == signLength)
        return 0;
    const double value = std::strtod(number.c_str(), nullptr);
    // A number too large for a double, such as 400 nines, becomes infinity in strtod and is taken
    // as 0.
    return std::isinf(value) ? 0 : value;
}

// Blanks, then digits alone: short enough, their value is exact as an integer first.
std::optional<double> plainDigitsValue(std::u16string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    // Trailing blanks or any other character make the text not plain digits. 19 digits reach at
    // most 9999999999999999999, which is below 2^64, so the uint64 cannot overflow.
    const std::size_t digits = text.size() - at;
    if (digits == 0 || digits > 19)
        return std::nullopt;
    std::uint64_t value = 0;
    for (; at < text.size(); ++at) {
        if (!isDigit(text[at]))
            return std::nullopt;
        value = value * 10 + (text[at] - u'0');
    }
    return double(value);
}

bool startsLikeNumber(std::u16string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at < text.size() &&
           (isDigit(text[at]) || text[at] == u'+' || text[at] == u'-' || text[at] == u'.');
}

void requireOf(bool holds, const char *property, const QString &text, double value)
{
    if (!holds)
        fuzz::fail(property, {{"text", text}, {"value", QString::number(value, 'g', 17)}});
}

void checkContentLength(const QString &text)
{
    const std::u16string_view chars = fuzz::view(text);
    const double value = contentLengthValue(text);
    requireOf(std::isfinite(value), "the length is a finite number", text, value);
    // A text starting with a letter, or with a blank followed by nothing, must give 0 however it
    // continues.
    if (!startsLikeNumber(chars))
        requireOf(value == 0, "a text not starting with blanks and a sign, dot or digit gives 0", text,
                  value);
    if (const std::optional<double> digits = plainDigitsValue(chars))
        requireOf(value == *digits, "blanks and digits give the digits' value", text, value);
    requireOf(value == modelValue(chars), "the value is that of the leading [+|-]digits[.digits]", text,
              value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The same bytes are read once as UTF-8 and once as UTF-16, so each input yields two different
    // texts to check.
    checkContentLength(fuzz::textFromUtf8(data, size));
    checkContentLength(fuzz::textFromUtf16(data, size));
    return 0;
}
