/*
 * Finds the window program's executable: an executable file beside this program wins, else the
 * PATH search, which is empty when there is none.
 */
#include "cli/windowprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString findWindowProgram(const QString &ownFolder)
{
    const QString name = QString::fromLatin1(windowProgramName) + QString::fromLatin1(programSuffix);
    const QFileInfo beside(QDir(ownFolder).filePath(name));
    if (beside.isFile() && beside.isExecutable())
        return beside.filePath();
    return QStandardPaths::findExecutable(name);
}

// Starting it is the system's own: cli/platform/windowprogram_posix.cpp and windowprogram_windows.cpp.
