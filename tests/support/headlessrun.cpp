/*
 * Runs the program named by VANTREL_BINARY with the caller's environment, minus VANTREL_SERVICE,
 * waits for it, and splits what it printed into stdout lines, stderr text and failure causes.
 */
#include "tests/support/headlessrun.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

HeadlessRun runHeadlessProgram(QProcess &process, const QStringList &arguments, const QString &failurePrefix,
                               int waitMs)
{
    QProcessEnvironment environment = process.processEnvironment();
    if (environment.isEmpty())
        environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"VANTREL_SERVICE"_s);
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("VANTREL_BINARY"), arguments);
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished();
    }
    HeadlessRun run;
    // An exit through a crash or through the kill above is recorded as -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.stdoutLines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.stderrText = QString::fromUtf8(process.readAllStandardError());
    // Lines that start with the prefix become causes once the prefix is cut off; retry notices
    // ending like "; trying again in 1.5 s" are left out. For example, "vantrel: ADDRESS: HTTP 404
    // Not Found" gives "HTTP 404 Not Found".
    static const QRegularExpression tryingAgain(u"; trying again in [0-9.]+ s$"_s);
    for (const QString &line : run.stderrText.split(u'\n')) {
        if (line.startsWith(failurePrefix) && !line.contains(tryingAgain))
            run.causes << line.mid(failurePrefix.size());
    }
    return run;
}
