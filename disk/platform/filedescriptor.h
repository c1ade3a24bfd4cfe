// Writing a file through its descriptor, and the disk space behind it: QFile reports a write cut short
// (a full disk, a size limit) as "Unknown error", and cannot set space aside or give it back.
#pragma once

#include <QString>

namespace Disk {

// Writes all of `data`, going on after short writes; false, with the system's cause in *cause, at the
// first failure.
bool writeAll(int handle, const char *data, qint64 size, QString *cause);
// Forces what was written through `handle` onto the disk (its data, and the size that reads it back),
// so that a crash or a power cut after it returns loses none of it. False, with the cause, when not.
bool syncData(int handle, QString *cause);
// Closes the descriptor; a failure (a delayed write error) is a failed write, with its cause.
bool closeDescriptor(int handle, QString *cause);

// Sets aside `bytes` on disk for writes to come, keeping the file's size, so that the file system
// allocates them at once rather than write by write. Only a hint: false where the system cannot.
bool reserveSpace(int handle, qint64 bytes);
// Gives back what reserveSpace() set aside past the end of what was written; false when it could not.
bool releaseReserve(int handle);
// Gives the space of `length` bytes from `offset` back to the file system, the file's size kept, for
// bytes that are no longer needed. Only a hint: where holes cannot be punched, the bytes stay.
void releaseSpace(int handle, qint64 offset, qint64 length);

} // namespace Disk
