// Reading a watch address: which refusal, which id, and the "/v/" address built from an accepted one.
#include "fuzz/addresschecks.h"
#include "fuzz/fuzzsupport.h"
#include "resolve/videoservice.h"
#include "resolve/watchaddress.h"
#include "texts/messages.h"

namespace {

// Compares only the first four units in either case: "HTTP" and "hTtP" pass, "ftp" fails. Nothing
// after them, such as "://", is checked.
bool beginsWithHttpInAnyCase(std::u16string_view text)
{
    constexpr std::u16string_view http = u"http";
    if (text.size() < http.size())
        return false;
    for (std::size_t at = 0; at < http.size(); ++at) {
        const char16_t c = text[at];
        // http[at] - 'a' + 'A' is the upper-case form of that ASCII letter.
        if (c != http[at] && c != http[at] - u'a' + u'A')
            return false;
    }
    return true;
}

void checkWatchAddress(const QString &text, const QString &service)
{
    // White space around the address is no part of it.
    const QString address = text.trimmed();
    // The model reads the trimmed text while parseWatchAddress gets the untrimmed one, so the
    // property also checks that the parser ignores surrounding white space.
    const std::u16string_view chars = fuzz::view(address);
    const std::optional<std::u16string_view> modelId = fuzz::modelValueAfter(chars, u"watch?v=");
    QString refusal;
    // The order of the checks sets which refusal wins: "  ftp" trims to "ftp" and gets notHttp,
    // while "   " trims to empty and gets enterAddress.
    if (address.isEmpty())
        refusal = messages::enterAddress();
    else if (!beginsWithHttpInAnyCase(chars))
        refusal = messages::notHttp();
    else if (!modelId)
        refusal = messages::noVideo();

    const Resolve::WatchAddress parsed = Resolve::parseWatchAddress(text);
    // Both the refusal text and accepted() must match, so an acceptance that still carries a
    // refusal fails.
    fuzz::require(parsed.refusal == refusal && parsed.accepted() == refusal.isEmpty(),
                  "refused for the first of: empty, not http, no watch?v= with a character after it, white "
                  "space around it aside",
                  {{"text", text}, {"refusal", parsed.refusal}, {"expected", refusal}});
    if (!parsed.accepted())
        return;
    fuzz::require(fuzz::view(parsed.videoId) == *modelId,
                  "the id runs from the first watch?v= to the next = or & or the end",
                  {{"text", text}, {"id", parsed.videoId}});
    fuzz::checkVideoPageAddress(service, parsed.videoId,
                                Resolve::VideoService::videoPageAddress(service, parsed.videoId));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The service address is picked from the input's size, so inputs of different lengths exercise
    // different services.
    checkWatchAddress(fuzz::textFromUtf8(data, size), fuzz::serviceAddress(std::uint8_t(size)));
    // The size plus one gives the UTF-16 reading of the same bytes a different service from the
    // UTF-8 reading.
    checkWatchAddress(fuzz::textFromUtf16(data, size), fuzz::serviceAddress(std::uint8_t(size + 1)));
    return 0;
}
