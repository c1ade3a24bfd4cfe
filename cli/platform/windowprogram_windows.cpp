#include "cli/windowprogram.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

const char programSuffix[] = ".exe";

// Windows has no exec: the window program runs as a child that shares this program's console and
// standard handles, and this program ends with its status when it ends, as the caller would see
// after an exec.
QString replaceWithWindowProgram(const QString &path, int argc, char *argv[])
{
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    // The arguments as the system gave them, in UTF-16, rather than argv in the local code page.
    QProcess window;
    window.setProcessChannelMode(QProcess::ForwardedChannels);
    window.setInputChannelMode(QProcess::ForwardedInputChannel);
    window.start(path, QCoreApplication::arguments().mid(1));
    if (!window.waitForStarted(-1))
        return window.errorString();
    window.waitForFinished(-1);
    std::fflush(nullptr);
    // As after an exec, nothing of this program runs on: no destructors, no handlers.
    std::_Exit(window.exitCode());
}
