// What the window asks of the desktop, replaceable so that tests can answer and observe it.
#pragma once

#include "app/platform/downloadnotifier.h"
#include "app/taskbarprogress.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

// The buttons of a message box, which always shows the exclamation icon.
enum class MessageBoxStyle { Ok, OkCancel };
// What the user chose; a box closed without a choice answers Cancel.
enum class MessageBoxAnswer { Ok, Cancel };

struct Hooks
{
    // A modal message box.
    std::function<MessageBoxAnswer(const QString &prompt, MessageBoxStyle style, const QString &title)>
        messageBox;
    // Shows a folder to the user; false when nothing could show it.
    std::function<bool(const QString &folder)> openFolder;
    // The local date and time.
    std::function<QDateTime()> now;
    // Ends the program once its window has agreed to close.
    std::function<void()> endProgram;
    // Where a download's progress shows outside the window: the taskbar button. None when null.
    std::shared_ptr<TaskbarProgress> taskbar;
    // Tells of a download's end while the user looks at another window. None when null.
    std::shared_ptr<DownloadNotifier> notifier;
};

// Message boxes through QMessageBox, folders through QDesktopServices, the system clock, the
// desktop's taskbar and its notifications.
Hooks desktopHooks();
