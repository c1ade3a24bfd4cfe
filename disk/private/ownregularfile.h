// A file descriptor of a regular file of the user's own, opened by a name that is no symbolic link:
// what a download keeps between runs is never written, cut or read through a link that someone
// else put in its place, nor into a file that also has another name.
#pragma once

#include <QString>

namespace Disk {

// Whether `path` names the file open as the descriptor `handle` (never through a symbolic link), rather
// than one made after it was removed or renamed, or nothing.
bool isNamedBy(int handle, const QString &path);

class OwnRegularFile final
{
public:
    enum class Mode {
        Read,           // an existing file
        ReadWrite,      // an existing file
        CreateReadWrite // made when missing, with the mode 0600
    };

    // Opens `path` itself, never the target of a symbolic link there, and keeps the file only when
    // it is a regular file owned by the user with no other name (no hard link). Otherwise the result
    // is not open and *cause tells why, e.g. "it is a symbolic link" or the system's text.
    static OwnRegularFile open(const QString &path, Mode mode, QString *cause);

    OwnRegularFile(OwnRegularFile &&other) noexcept;
    OwnRegularFile &operator=(OwnRegularFile &&other) noexcept;
    OwnRegularFile(const OwnRegularFile &) = delete;
    OwnRegularFile &operator=(const OwnRegularFile &) = delete;
    ~OwnRegularFile();

    bool isOpen() const { return m_handle != -1; }
    int handle() const { return m_handle; }
    // Whether `path` still names this file, rather than one made after it was removed or renamed.
    bool isNamed(const QString &path) const { return isNamedBy(m_handle, path); }
    // Hands the descriptor over, e.g. to a QFile that closes it; this object no longer does.
    int release();

private:
    explicit OwnRegularFile(int handle) : m_handle(handle) {}
    void close();

    int m_handle = -1;
};

// Whether `path` itself (not what a symbolic link there points to) is a file of another user's, which
// a file renamed to that name would delete.
bool isAnotherUsersFile(const QString &path);

} // namespace Disk
