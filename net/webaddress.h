// The only kind of address the engine requests, which the window also asks of what it is given.
#pragma once

#include <QUrl>

namespace Net {

// An absolute http or https address with a host.
bool isWebAddress(const QUrl &url);

} // namespace Net
