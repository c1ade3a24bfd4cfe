#include "resolve/watchaddress.h"

#include "resolve/videoservice.h"
#include "texts/messages.h"

namespace Resolve {

using namespace Qt::Literals::StringLiterals;

bool WatchAddress::accepted() const
{
    return refusal.isEmpty();
}

WatchAddress parseWatchAddress(const QString &boxText)
{
    // A pasted address often brings a space or a line break along; none belongs to an address.
    const QString text = boxText.trimmed();
    if (text.isEmpty())
        return {messages::enterAddress(), {}};
    // Shorter texts are compared whole, so they can never match.
    if (text.left(4).toUpper() != "HTTP"_L1)
        return {messages::notHttp(), {}};
    std::optional<QString> id = VideoService::idInWatchAddress(text);
    if (!id)
        return {messages::noVideo(), {}};
    return {{}, std::move(*id)};
}

} // namespace Resolve
