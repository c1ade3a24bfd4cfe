#include "disk/platform/systemerror.h"

#include "texts/messages.h"

#include <windows.h>

namespace Disk {

QString lastSystemError()
{
    const DWORD code = ::GetLastError();
    wchar_t *text = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                              FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    if (length == 0)
        return messages::systemError(code);
    // The system's texts end in a full stop and a line break, which the messages around them add themselves.
    QString message = QString::fromWCharArray(text, length).trimmed();
    ::LocalFree(text);
    if (message.endsWith(u'.'))
        message.chop(1);
    return message;
}

} // namespace Disk
