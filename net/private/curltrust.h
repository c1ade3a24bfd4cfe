// The trusted certificate authorities handed to curl for one request.
#pragma once

#include "net/trustsettings.h"

#include <curl/curl.h>

namespace Net {

// For the server and for an https proxy alike; what is empty keeps libcurl's own default. False when
// curl refused a setting.
bool setTrust(CURL *handle, const TrustSettings &trust);

} // namespace Net
