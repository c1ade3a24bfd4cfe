// The headless program (VANTREL_BINARY) run to its end, and what it printed.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

struct HeadlessRun
{
    int exitCode = -1; // -1 when it crashed or had to be killed
    QStringList stdoutLines;
    QStringList
        causes; // of the failure lines starting with the address's prefix, without "trying again" ones
    QString stderrText;
};

// Starts `process` with `arguments` (its environment, when set, is kept, but for VANTREL_SERVICE) and
// waits up to `waitMs`, killing it after that. `failurePrefix` is how the failure lines of the address
// start ("vantrel: ADDRESS: ").
HeadlessRun runHeadlessProgram(QProcess &process, const QStringList &arguments, const QString &failurePrefix,
                               int waitMs);
