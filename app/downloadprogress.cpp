/*
 * Maps received bytes onto the first receivingShare of the bar and the copy counter onto the rest;
 * moveTo passes on only forward steps.
 */
#include "app/downloadprogress.h"

#include <algorithm>

DownloadProgress::DownloadProgress(std::shared_ptr<TaskbarProgress> taskbar) : m_taskbar(std::move(taskbar))
{}

DownloadProgress::~DownloadProgress()
{
    end();
}

void DownloadProgress::start()
{
    if (m_shown || !m_taskbar)
        return;
    m_shown = true;
    m_sent = 0;
    m_taskbar->show(0);
}

void DownloadProgress::received(qint64 received, qint64 total)
{
    if (total > 0)
        moveTo(receivingShare * std::clamp(double(received) / double(total), 0.0, 1.0));
}

void DownloadProgress::copied(const ProgressCounter &psb)
{
    if (psb.Max > 0)
        moveTo(receivingShare + (1 - receivingShare) * std::clamp(double(psb.Value) / psb.Max, 0.0, 1.0));
}

void DownloadProgress::end()
{
    if (!m_shown)
        return;
    m_shown = false;
    m_taskbar->hide();
}

// Only forward, and only by a visible step, except that a full bar is always shown.
void DownloadProgress::moveTo(double fraction)
{
    if (!m_shown || fraction <= m_sent)
        return;
    // From 0.45, a move to 0.455 is dropped, but 1.0 is always sent.
    if (fraction - m_sent < smallestStep && fraction < 1)
        return;
    m_sent = fraction;
    m_taskbar->show(fraction);
}
