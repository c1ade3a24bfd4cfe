// The system's number for why a connection failed, as curl reports it (CURLINFO_OS_ERRNO).
#pragma once

namespace Net {

// The errno value that means the same as `systemError`: Winsock numbers its errors apart from errno
// (WSAECONNREFUSED for ECONNREFUSED), and the failures are told by errno everywhere. POSIX systems
// report errno itself.
int errnoOfSocketError(long systemError);

} // namespace Net
