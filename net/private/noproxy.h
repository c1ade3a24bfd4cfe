// The no_proxy list, matched the way curl matches it.
#pragma once

#include <QString>

namespace Net {

// Whether `host` (as QUrl::host() gives it) is reached without a proxy under `noProxy`: "*" alone
// names every host; otherwise entries are separated by commas or white space. A host name matches an
// entry that is the name itself or a domain it lies in ("example.com" and ".example.com" both cover
// "www.example.com", never "badexample.com"), without regard to case. An IP address matches an
// entry that is the same address, or a network holding it ("10.0.0.0/8", "::1/128"). Loopback has
// no exception: 127.0.0.1 goes through the proxy unless the list names it.
bool bypassesProxy(const QString &host, const QString &noProxy);

} // namespace Net
