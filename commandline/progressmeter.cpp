#include "commandline/progressmeter.h"

#include "commandline/messages_commandline.h"

#include <algorithm>

ProgressMeter::ProgressMeter(qint64 resumedFrom) : m_resumedFrom(resumedFrom) {}

QString ProgressMeter::figures(qint64 received, qint64 total, qint64 elapsedMs)
{
    if (received < m_resumedFrom)
        m_resumedFrom = 0;
    // A first report within the same millisecond still needs a finite speed.
    const double seconds = double(std::max<qint64>(elapsedMs, 1)) / 1000.0;
    return messages::progress(received, total, double(received - m_resumedFrom) / seconds);
}
