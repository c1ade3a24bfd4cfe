#include "app/fonts.h"

#include <QFile>
#include <QFontDatabase>

void loadTahoma()
{
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        return;
    // Only the regular face: Wine's bold face carries the regular outlines with the wider bold
    // advances, so text set in it is neither bold nor evenly spaced ("http:/ / 127..."). Without a
    // bold face, Qt emboldens the regular outlines itself and keeps their own advances.
    const QString regular = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(regular))
        QFontDatabase::addApplicationFont(regular);
}
