#include "cli/windowprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <vector>

#include <unistd.h>

QString findWindowProgram(const QString &ownFolder)
{
    const QString name = QString::fromLatin1(windowProgramName);
    const QFileInfo beside(QDir(ownFolder).filePath(name));
    if (beside.isFile() && beside.isExecutable())
        return beside.filePath();
    return QStandardPaths::findExecutable(name);
}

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
