// Reading a transfer rate as people write it for curl and wget: "500K", "1.5M", "2097152".
#pragma once

#include <QString>

#include <optional>

// Bytes a second; the suffixes K, M and G (either case) multiply by 1024, 1024^2 and 1024^3 and the
// number may have decimals. 0 (with or without a suffix) is no limit. Empty for anything else, or for
// a rate above 0 that rounds to under 1 byte a second, or one beyond 1024 G.
std::optional<qint64> parseByteRate(const QString &text);
