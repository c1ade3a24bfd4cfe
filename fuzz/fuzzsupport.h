// What every fuzz target shares: turning the input into text, an independent reading of a marked
// value, and failing loudly when a property does not hold.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace fuzz {

// As UTF-8: always valid UTF-16, the way a pasted or typed address arrives.
QString textFromUtf8(const std::uint8_t *data, std::size_t size);
// As raw UTF-16 units (a last odd byte is dropped): lone surrogates too, which only a QString holds.
QString textFromUtf16(const std::uint8_t *data, std::size_t size);

// The characters after the first `marker` up to the next "=" or "&" or the end, when at least one
// character follows the marker. Written apart from the program's own reading, to check it.
std::optional<std::u16string_view> modelValueAfter(std::u16string_view text, std::u16string_view marker);

std::u16string_view view(const QString &text);

using Shown = std::initializer_list<std::pair<const char *, QString>>;

// Prints the property and the named values (non-printable characters as \uXXXX), then aborts so
// that libFuzzer saves the input and the replay test fails.
[[noreturn]] void fail(const char *property, Shown shown);

inline void require(bool holds, const char *property, Shown shown)
{
    if (!holds)
        fail(property, shown);
}

} // namespace fuzz
