/*
 * Wraps a read-only descriptor whose size and modification time come from fstat on that same
 * descriptor, so both describe the file that was opened even if the path later names another.
 * readAt reads at absolute offsets with pread, which uses no shared file position, so reads need
 * no seeking.
 */
#include "service/readonlyfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path &path)
    : m_descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
{
    struct stat status = {};
    // Covers both a failed open and a failed fstat; errno is saved first because close may
    // overwrite it.
    if (m_descriptor < 0 || ::fstat(m_descriptor, &status) != 0) {
        const int cause = errno;
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        throw std::system_error(cause, std::generic_category(), "cannot open " + path.string());
    }
    m_size = static_cast<std::uint64_t>(status.st_size);
    m_modified =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
    // Bodies are read front to back; a larger read-ahead keeps the disk ahead of the socket.
    ::posix_fadvise(m_descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
}

// The source is left holding -1, so its destructor closes nothing.
ReadOnlyFile::ReadOnlyFile(ReadOnlyFile &&other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_size(other.m_size), m_modified(other.m_modified)
{}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool ReadOnlyFile::readAt(std::uint64_t offset, char *buffer, std::size_t length) const
{
    while (length > 0) {
        const ssize_t got = ::pread(m_descriptor, buffer, length, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // A return of 0 means the file ended before length bytes arrived; ENODATA gives the
            // caller a cause to print.
            if (got == 0)
                errno = ENODATA;
            return false;
        }
        buffer += got;
        offset += static_cast<std::uint64_t>(got);
        length -= static_cast<std::size_t>(got);
    }
    return true;
}
