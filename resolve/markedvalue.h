// Both the video id and the token are read the same way: the run of characters after a marker.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Resolve {

// The characters after the first `marker` in `text` up to the next "=" or "&" or the end; the
// comparison is exact, letter case included. The marker counts only when at least one character
// follows it, so a text that merely ends with it has no value. The value itself may be empty.
std::optional<QString> valueAfterMarker(const QString &text, QStringView marker);

} // namespace Resolve
