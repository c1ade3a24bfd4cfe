/*
 * Throttles and prints download progress. begin() starts the clock, update() prints at most every
 * 200 ms on a terminal, rewriting one line with "\r", or a new line every 5 s otherwise, and end()
 * closes the line and silences update() until the next begin().
 */
#include "cli/progressreporter.h"

#include "cli/progressline.h"

#include <unistd.h>

namespace {

constexpr qint64 terminalIntervalMs = 200;
constexpr qint64 plainIntervalMs = 5000;

} // namespace

ProgressReporter::ProgressReporter(std::FILE *stream)
    : m_stream(stream), m_terminal(isatty(fileno(stream)) == 1)
{}

void ProgressReporter::begin()
{
    m_started.start();
    // From 0 rather than -1: the first figures wait one interval, unless they are already the
    // last.
    m_lastPrintMs = 0;
}

void ProgressReporter::update(qint64 received, qint64 total)
{
    // The timer is invalid before begin() and after end(), so late updates print nothing.
    if (m_quiet || !m_started.isValid())
        return;
    const qint64 now = m_started.elapsed();
    const bool done = total > 0 && received >= total;
    // On a terminal the finished figures always print, so the line ends at its total.
    if (now - m_lastPrintMs < (m_terminal ? terminalIntervalMs : plainIntervalMs) && !(done && m_terminal))
        return;
    m_lastPrintMs = now;
    // Avoids a division by zero when an update comes in the first millisecond.
    const double seconds = now > 0 ? double(now) / 1000.0 : 0.001;
    const QString figures = progressText(received, total, double(received) / seconds);
    const QByteArray text = (m_label.isEmpty() ? figures : m_label + u' ' + figures).toUtf8();
    if (m_terminal) {
        // Pad over the rest of a longer line printed before.
        std::fprintf(m_stream, "\r%s%*s", text.constData(), qMax(0, m_lastWidth - int(text.size())), "");
        // Counted in UTF-8 bytes, the same measure the next padding subtracts.
        m_lastWidth = int(text.size());
        m_lineOpen = true;
    } else {
        std::fprintf(m_stream, "%s\n", text.constData());
    }
    std::fflush(m_stream);
}

void ProgressReporter::end()
{
    if (m_lineOpen)
        std::fputc('\n', m_stream);
    m_lineOpen = false;
    m_lastWidth = 0;
    m_started.invalidate();
}
