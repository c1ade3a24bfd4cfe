// Hooks that answer message boxes with a canned reply and record what the window asked for.
#pragma once

#include "app/hooks.h"

#include <QDateTime>
#include <QStringList>
#include <QtGlobal>

struct MessageRecord
{
    QString prompt;
    MessageBoxStyle style = MessageBoxStyle::Ok;
    QString title;
};

[[noreturn]] inline void stopAtUnsetHook(const char *name)
{
    qFatal("The window called the %s hook, which this test left unset", name);
}

// Every hook left unset in `hooks` stops the test where the window calls it, naming the hook. The
// window goes on past a hook that fails, so an unset one would otherwise pass unnoticed, for
// instance as a question nobody answered. A null taskbar or notifier is no hook: it means there is none.
// Tests that put hooks together themselves pass them through here.
inline Hooks reportUnsetHooks(Hooks hooks)
{
    if (!hooks.messageBox)
        hooks.messageBox = [](const QString &, MessageBoxStyle, const QString &) -> MessageBoxAnswer {
            stopAtUnsetHook("messageBox");
        };
    if (!hooks.openFolder)
        hooks.openFolder = [](const QString &) -> bool { stopAtUnsetHook("openFolder"); };
    if (!hooks.now)
        hooks.now = []() -> QDateTime { stopAtUnsetHook("now"); };
    if (!hooks.endProgram)
        hooks.endProgram = [] { stopAtUnsetHook("endProgram"); };
    return hooks;
}

class TestHooks
{
public:
    MessageBoxAnswer answer = MessageBoxAnswer::Ok; // what the next message boxes return
    QList<MessageRecord> messages;
    QStringList openedFolders;
    bool folderOpens = true; // what the folder opening reports
    QDateTime clock = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3));
    int endProgramCalls = 0;
    // Runs while a message box is "open", e.g. to look at the window at that moment; may stay unset.
    std::function<void()> whileMessageShown;
    // Runs while the download folder is being opened; may stay unset.
    std::function<void()> whileFolderOpens;
    std::shared_ptr<TaskbarProgress> taskbar;   // none unless a test listens
    std::shared_ptr<DownloadNotifier> notifier; // none unless a test listens

    Hooks hooks()
    {
        return Hooks{
            .messageBox =
                [this](const QString &prompt, MessageBoxStyle style, const QString &title) {
                    messages.append({prompt, style, title});
                    if (whileMessageShown)
                        whileMessageShown();
                    return answer;
                },
            .openFolder =
                [this](const QString &folder) {
                    openedFolders.append(folder);
                    if (whileFolderOpens)
                        whileFolderOpens();
                    return folderOpens;
                },
            .now = [this] { return clock; },
            .endProgram = [this] { ++endProgramCalls; },
            .taskbar = taskbar,
            .notifier = notifier,
        };
    }
};
