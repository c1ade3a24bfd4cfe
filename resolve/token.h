// Reading the token out of the address the browser reached, and the address of the video file.
#pragma once

#include <QString>

#include <optional>

// The characters after the first "&t=" (exact case) up to the next "=" or "&" or the end; nullopt
// when there is no "&t=" with at least one character after it. The token itself may be empty.
std::optional<QString> extractToken(const QString &reportedAddress);

// `service` + "/get_video?video_id=" + id + "&t=" + token. Both values are in address form and go
// in as they are, except for what could change the request: "#", "&", "=", spaces, control and
// non-ASCII characters and a stray "%" are encoded, so the query holds exactly video_id and t.
QString videoFileAddress(const QString &service, const QString &videoId, const QString &token);
