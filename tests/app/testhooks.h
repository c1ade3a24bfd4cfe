// Hooks that answer message boxes with a canned reply and record what the window asked for.
#pragma once

#include "hooks.h"

#include <QDateTime>
#include <QStringList>

struct MessageRecord
{
    QString prompt;
    int style = 0;
    QString title;
};

class TestHooks
{
public:
    int answer = 1; // what the next message boxes return: 1 OK, 2 Cancel or closed
    QList<MessageRecord> messages;
    QStringList openedFolders;
    bool folderOpens = true; // what the folder opening reports
    QDateTime clock = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3));
    int endProgramCalls = 0;
    // Runs while a message box is "open", e.g. to look at the window at that moment.
    std::function<void()> whileMessageShown;
    std::shared_ptr<TaskbarProgress> taskbar; // none unless a test listens

    Hooks hooks()
    {
        return Hooks{
            .messageBox =
                [this](const QString &prompt, int style, const QString &title) {
                    messages.append({prompt, style, title});
                    if (whileMessageShown)
                        whileMessageShown();
                    return answer;
                },
            .openFolder =
                [this](const QString &folder) {
                    openedFolders.append(folder);
                    return folderOpens;
                },
            .now = [this] { return clock; },
            .endProgram = [this] { ++endProgramCalls; },
            .taskbar = taskbar,
        };
    }
};
