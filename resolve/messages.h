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
// The hidden browser could not load the token address; `cause` as it describes the failure.
QString noVideo(const QString &cause);
// The request for the video file failed; `cause` as the transfer control describes it.
QString downloadFailed(const QString &cause);

} // namespace messages
