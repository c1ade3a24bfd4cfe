// Reading the token out of the address the browser reached.
#include "fuzz/fuzzsupport.h"
#include "resolve/videoservice.h"

namespace {

void checkToken(const QString &address)
{
    const std::optional<QString> token = Resolve::VideoService::extractToken(address);
    // The model reads the same address apart from extractToken, so the two can be compared.
    const std::optional<std::u16string_view> modelToken = fuzz::modelValueAfter(fuzz::view(address), u"&t=");
    fuzz::require(token.has_value() == modelToken.has_value(),
                  "a token is found exactly when the first &t= has a character after it",
                  {{"address", address}});
    if (!token)
        return;
    // The model's value can never hold "&" or "=", so this check names the narrower property
    // before the exact comparison.
    fuzz::require(!token->contains(u'&') && !token->contains(u'='),
                  "the token holds no & or =", {{"address", address}, {"token", *token}});
    // Equal only when both have the same length and the same units, lone surrogates included.
    fuzz::require(fuzz::view(*token) == *modelToken,
                  "the token runs from the first &t= to the next = or & or the end",
                  {{"address", address}, {"token", *token}});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkToken(fuzz::textFromUtf8(data, size));
    // The same bytes read as raw UTF-16 units also reach lone surrogates, which UTF-8 decoding
    // never produces.
    checkToken(fuzz::textFromUtf16(data, size));
    return 0;
}
