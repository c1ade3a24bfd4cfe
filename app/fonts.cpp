#include "fonts.h"

#include <QFile>
#include <QFontDatabase>

void loadTahoma()
{
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        return;
    for (const char *face : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const QString path = QString::fromLatin1(face);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}
