#include "app/taskbarprogress.h"

#include <QGuiApplication>
#include <QWindow>

#include <shobjidl.h>
#include <windows.h>

namespace {

// The bar on the taskbar button of the program's window, through the shell's ITaskbarList3. Qt has
// initialised COM on the window's thread, where the progress is reported.
class ShellTaskbarProgress final : public TaskbarProgress
{
public:
    explicit ShellTaskbarProgress(ITaskbarList3 *list) : m_list(list) {}
    ~ShellTaskbarProgress() override { m_list->Release(); }
    ShellTaskbarProgress(const ShellTaskbarProgress &) = delete;
    ShellTaskbarProgress &operator=(const ShellTaskbarProgress &) = delete;

    void show(double fraction) override
    {
        if (const HWND window = programWindow()) {
            constexpr ULONGLONG steps = 1000;
            m_list->SetProgressState(window, TBPF_NORMAL);
            m_list->SetProgressValue(window, ULONGLONG(fraction * steps), steps);
        }
    }

    void hide() override
    {
        if (const HWND window = programWindow())
            m_list->SetProgressState(window, TBPF_NOPROGRESS);
    }

private:
    // The program shows one window; the bar is asked for only while it is up.
    static HWND programWindow()
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *window : windows) {
            if (window->isVisible())
                return reinterpret_cast<HWND>(window->winId());
        }
        return nullptr;
    }

    ITaskbarList3 *m_list;
};

} // namespace

std::shared_ptr<TaskbarProgress> desktopTaskbarProgress()
{
    ITaskbarList3 *list = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                  reinterpret_cast<void **>(&list))))
        return nullptr;
    if (FAILED(list->HrInit())) {
        list->Release();
        return nullptr;
    }
    return std::make_shared<ShellTaskbarProgress>(list);
}
