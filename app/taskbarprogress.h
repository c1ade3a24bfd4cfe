// A download's progress on the window's taskbar button. Each desktop puts it there its own way (the
// Unity launcher entry on Linux desktops, ITaskbarList3 on Windows); where there is none, nowhere.
#pragma once

#include <memory>

class TaskbarProgress
{
public:
    virtual ~TaskbarProgress() = default;
    // Shows the bar filled to `fraction`, from 0 to 1.
    virtual void show(double fraction) = 0;
    // Takes the bar away.
    virtual void hide() = 0;
};

// The desktop's taskbar progress: the Unity launcher entry on the session bus, ITaskbarList3 on
// Windows (app/platform/); null when there is none.
std::shared_ptr<TaskbarProgress> desktopTaskbarProgress();
