#include "app/platform/singlewindowname.h"

#include <QDir>
#include <QStandardPaths>

QString privateServerName(const QString &base)
{
    // Qt checks that the folder is the user's own and closed to others, and makes one when
    // XDG_RUNTIME_DIR is not set.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : QDir(runtime).filePath(base);
}
