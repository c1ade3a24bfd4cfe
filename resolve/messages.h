// The texts the Download action and the token resolution show when they refuse to go on.
#pragma once

#include <QString>

namespace messages {

// The address box is empty.
QString enterAddress();
// The address does not begin with "http" in any letter case.
QString notHttp();
// No video id in the watch address, or no token in the address the browser reached.
QString noVideo();

} // namespace messages
