// Checks on the addresses the program builds from a service address and values taken out of other
// addresses: the shape stays the service's, and each value reaches the service as it was given.
#pragma once

#include <QString>

#include <cstdint>

namespace fuzz {

// One of a few service addresses, http and https, with and without a port, a path or a trailing "/".
QString serviceAddress(std::uint8_t pick);

// SERVICE/v/SEGMENT: same scheme, host and port, no query or fragment, one segment that a server
// decodes into the id's bytes (a segment of dots alone arrives with its dots still escaped).
void checkVideoPageAddress(const QString &service, const QString &videoId, const QString &address);

// SERVICE/get_video?video_id=ID&t=TOKEN: same scheme, host and port, no fragment, exactly these two
// parameters in this order, each decoding into the bytes of the value given.
void checkVideoFileAddress(const QString &service, const QString &videoId, const QString &token,
                           const QString &address);

} // namespace fuzz
