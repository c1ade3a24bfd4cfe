// The video service this program downloads from, each of its facts written here once: what its watch
// addresses look like and where their id stands, its "/v/" address that leads to a token, where the
// token stands in the address reached, the address of the video file, and the kind of file it is.
// A second service would be a second type like this one.
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

namespace Resolve {

class VideoService
{
public:
    // The query parameter of a watch address that holds the video's id: SERVICE/watch?v=ID.
    static constexpr QLatin1StringView idParameter{"v"};
    // The extension of the videos the service serves, without its dot; their parts take it too.
    static constexpr QLatin1StringView videoExtension{"flv"};

    // `service` + "/watch?v=" + `videoId`, the id as it is given.
    static QString watchAddress(const QString &service, const QString &videoId);
    // How a watch address is written, as a message shows it: "http(s)://HOST/watch?v=ID".
    static QString watchAddressForm();
    // The id in a text holding a watch address: the characters after the first "watch?v=" (exact
    // case) up to the next "=" or "&" or the end; nullopt when no character follows "watch?v=".
    static std::optional<QString> idInWatchAddress(const QString &text);

    // `service` + "/v/" + the id as one path segment, without a query. The id is in address form, so
    // valid escapes stay as they are; anything that could add a segment, a query, a fragment or a
    // parent step is encoded.
    static QString videoPageAddress(const QString &service, const QString &videoId);

    // The token in the address the "/v/" address led to: the characters after the first "&t=" (exact
    // case) up to the next "=" or "&" or the end; nullopt when there is no "&t=" with at least one
    // character after it. The token itself may be empty.
    static std::optional<QString> extractToken(const QString &reportedAddress);

    // `service` + "/get_video?video_id=" + id + "&t=" + token. Both values are in address form and go
    // in as they are, except for what could change the request: "#", "&", "=", spaces, control and
    // non-ASCII characters and a stray "%" are encoded, so the query holds exactly video_id and t.
    static QString videoFileAddress(const QString &service, const QString &videoId, const QString &token);
};

} // namespace Resolve
