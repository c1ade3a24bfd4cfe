// The texts a download shows when it cannot go on.
#pragma once

#include <QString>

namespace messages {

// The address box is empty.
QString enterAddress();
// The address does not begin with "http" in any letter case.
QString notHttp();
// No video id in the watch address, or no token in the address the browser reached.
QString noVideo();
// The request for the video file failed; `cause` as the transfer control describes it.
QString downloadFailed(const QString &cause);

} // namespace messages
