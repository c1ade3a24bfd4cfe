#include "resolve/markedvalue.h"

namespace Resolve {

std::optional<QString> valueAfterMarker(const QString &text, QStringView marker)
{
    // The first occurrence is the only candidate: if nothing follows it, nothing follows a later one.
    const qsizetype at = text.indexOf(marker);
    if (at < 0 || at + marker.size() >= text.size())
        return std::nullopt;

    const qsizetype start = at + marker.size();
    qsizetype end = start;
    while (end < text.size() && text.at(end) != u'=' && text.at(end) != u'&')
        ++end;
    return text.mid(start, end - start);
}

} // namespace Resolve
