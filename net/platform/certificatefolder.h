// Whether the system's TLS library takes trusted certificates from a folder: OpenSSL does (CAPATH);
// Windows' Schannel knows only a bundle file and the system's certificate store.
#pragma once

namespace Net {

bool tlsTakesCertificateFolder();

} // namespace Net
