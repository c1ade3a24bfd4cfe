// One rising fraction for the taskbar from a download's two phases: the bytes received against the
// announced length while the body arrives, then the copy into the saved video.
#pragma once

#include "app/progresscounter.h"
#include "app/taskbarprogress.h"

#include <QtGlobal>

#include <memory>

class DownloadProgress
{
public:
    // Nothing is shown anywhere when `taskbar` is null.
    explicit DownloadProgress(std::shared_ptr<TaskbarProgress> taskbar);
    ~DownloadProgress();
    Q_DISABLE_COPY_MOVE(DownloadProgress)

    // A transfer starts: the bar appears, empty. Harmless while one is shown already.
    void start();
    // While the body arrives; `total` is -1 when the length is unknown, which moves nothing.
    void received(qint64 received, qint64 total);
    // After each pass of the copy; a counter without a Max moves nothing.
    void copied(const ProgressCounter &psb);
    // The transfer ended, whichever way: the bar goes.
    void end();

    // The receiving takes this much of the bar, the copy from the local spool the rest: the copy
    // is many times faster than any network.
    static constexpr double receivingShare = 0.9;
    // Smaller moves are not sent, so a long download makes at most a hundred or so signals.
    static constexpr double smallestStep = 0.01;

private:
    void moveTo(double fraction);

    std::shared_ptr<TaskbarProgress> m_taskbar;
    bool m_shown = false;
    double m_sent = 0;
};
