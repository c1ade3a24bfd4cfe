// Building the "/v/" and the get_video addresses from a service address, an id and a token.
#include "fuzz/addresschecks.h"
#include "fuzz/fuzzsupport.h"
#include "resolve/videoservice.h"

#include <algorithm>

namespace {

// The first byte picks the service address; the rest is the id, up to the first 0xFF byte (never
// part of UTF-8 text), then the token.
constexpr std::uint8_t separator = 0xFF;

void checkAddresses(const QString &service, const QString &videoId, const QString &token)
{
    fuzz::checkVideoPageAddress(service, videoId, Resolve::VideoService::videoPageAddress(service, videoId));
    fuzz::checkVideoFileAddress(service, videoId, token,
                                Resolve::VideoService::videoFileAddress(service, videoId, token));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString service = fuzz::serviceAddress(data[0]);
    const std::uint8_t *id = data + 1;
    const std::uint8_t *end = data + size;
    const std::uint8_t *idEnd = std::find(id, end, separator);
    const std::uint8_t *token = idEnd == end ? end : idEnd + 1;

    checkAddresses(service, fuzz::textFromUtf8(id, idEnd - id), fuzz::textFromUtf8(token, end - token));
    checkAddresses(service, fuzz::textFromUtf16(id, idEnd - id), fuzz::textFromUtf16(token, end - token));
    return 0;
}
