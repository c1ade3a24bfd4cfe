#include "cli/windowprogram.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <vector>

#include <unistd.h>

const char programSuffix[] = "";

// exec, not a child process: the window program takes this one's place, so the terminal, the
// signals and the exit status are the caller's as before, and no second process waits on the window.
QString replaceWithWindowProgram(const QString &path, int argc, char *argv[])
{
    QByteArray program = QFile::encodeName(path);
    std::vector<char *> arguments{program.data()};
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    ::execv(program.constData(), arguments.data());
    return QString::fromLocal8Bit(std::strerror(errno));
}
