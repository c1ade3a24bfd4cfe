// Progress of the running download on stderr: one updating line on a terminal, a plain line
// every few seconds otherwise, nothing when quiet.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

class ProgressReporter final
{
public:
    explicit ProgressReporter(std::FILE *stream = stderr);

    void setQuiet(bool quiet) { m_quiet = quiet; }
    // Put before the figures, e.g. "[2/5] ID"; empty for none.
    void setLabel(const QString &label) { m_label = label; }
    void begin();
    void update(qint64 received, qint64 total);
    // Ends the updating line, so that what is printed next starts on a line of its own.
    void end();

private:
    std::FILE *m_stream;
    bool m_terminal;
    bool m_quiet = false;
    QString m_label;
    bool m_lineOpen = false;
    QElapsedTimer m_started;
    qint64 m_lastPrintMs = -1;
    int m_lastWidth = 0;
};
