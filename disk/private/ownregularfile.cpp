#include "disk/private/ownregularfile.h"

#include <utility>

namespace Disk {

// Opening, closing and the checks are the system's: disk/platform/ownregularfile_posix.cpp and
// ownregularfile_windows.cpp.

OwnRegularFile::OwnRegularFile(OwnRegularFile &&other) noexcept : m_handle(std::exchange(other.m_handle, -1))
{}

OwnRegularFile &OwnRegularFile::operator=(OwnRegularFile &&other) noexcept
{
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, -1);
    }
    return *this;
}

OwnRegularFile::~OwnRegularFile()
{
    close();
}

int OwnRegularFile::release()
{
    return std::exchange(m_handle, -1);
}

} // namespace Disk
