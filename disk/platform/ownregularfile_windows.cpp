#include "disk/private/ownregularfile.h"

#include "disk/platform/systemerror.h"
#include "texts/messages.h"

#include <utility>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace Disk {

// Windows gives a file's owner no say over who may replace it, as its access lists do: a file is
// refused here for being a reparse point (a symbolic link or a junction), a device or pipe, or for
// having another name, and the owner is left to the access lists.

namespace {

const wchar_t *nativeName(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

// Why the file open as `file` is no regular file with one name; empty when it is one.
QString refusal(HANDLE file)
{
    if (::GetFileType(file) != FILE_TYPE_DISK)
        return messages::isNoRegularFile();
    BY_HANDLE_FILE_INFORMATION information = {};
    if (!::GetFileInformationByHandle(file, &information))
        return lastSystemError();
    if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return messages::isSymbolicLink();
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return messages::isNoRegularFile();
    if (information.nNumberOfLinks != 1)
        return messages::isHardLinked();
    return {};
}

// The volume and the file's index on it, which together name one file whatever its names.
bool identify(HANDLE file, BY_HANDLE_FILE_INFORMATION *information)
{
    return file != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(file, information);
}

} // namespace

OwnRegularFile OwnRegularFile::open(const QString &path, Mode mode, QString *cause)
{
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself rather than what it points to; it is refused
    // below before anything is read or written. FILE_SHARE_DELETE lets the file be renamed into place
    // or removed while open, as on POSIX systems.
    const DWORD access = mode == Mode::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const DWORD disposition = mode == Mode::CreateReadWrite ? OPEN_ALWAYS : OPEN_EXISTING;
    const HANDLE file =
        ::CreateFileW(nativeName(path), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *cause = lastSystemError();
        return OwnRegularFile(-1);
    }
    *cause = refusal(file);
    if (!cause->isEmpty()) {
        ::CloseHandle(file);
        return OwnRegularFile(-1);
    }
    const int handle =
        ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY | (mode == Mode::Read ? _O_RDONLY : 0));
    if (handle == -1) {
        *cause = messages::noFileDescriptorFree();
        ::CloseHandle(file);
    }
    return OwnRegularFile(handle);
}

bool isNamedBy(int handle, const QString &path)
{
    if (handle == -1)
        return false;
    BY_HANDLE_FILE_INFORMATION opened = {};
    BY_HANDLE_FILE_INFORMATION named = {};
    // No access asked: only the file's identity is read, whatever shares others allow.
    const HANDLE byName =
        ::CreateFileW(nativeName(path), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool same = identify(reinterpret_cast<HANDLE>(::_get_osfhandle(handle)), &opened) &&
                      identify(byName, &named) && opened.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
                      opened.nFileIndexHigh == named.nFileIndexHigh &&
                      opened.nFileIndexLow == named.nFileIndexLow;
    if (byName != INVALID_HANDLE_VALUE)
        ::CloseHandle(byName);
    return same;
}

void OwnRegularFile::close()
{
    if (m_handle != -1)
        ::_close(std::exchange(m_handle, -1));
}

bool isAnotherUsersFile(const QString &path)
{
    // See above: the access lists decide whether a file may be replaced.
    Q_UNUSED(path)
    return false;
}

} // namespace Disk
