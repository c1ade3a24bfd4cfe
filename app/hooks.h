// What the window asks of the desktop, replaceable so that tests can answer and observe it.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

struct Hooks
{
    // A modal message box; style as the classic MsgBox values (48 = exclamation + OK,
    // 49 = exclamation + OK/Cancel, 64 = information + OK). Returns 1 for OK, 2 for Cancel or a box closed
    // without a choice.
    std::function<int(const QString &prompt, int style, const QString &title)> messageBox;
    // Shows a folder to the user; false when nothing could show it.
    std::function<bool(const QString &folder)> openFolder;
    // The local date and time.
    std::function<QDateTime()> now;
    // Ends the program once its window has agreed to close.
    std::function<void()> endProgram;
};

// Message boxes through QMessageBox, folders through QDesktopServices, the system clock.
Hooks desktopHooks();
