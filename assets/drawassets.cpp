// Draws the window's pictures into a folder: vantrel-drawassets <folder>.
#include "iconfile.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void loadTahoma()
{
    for (const QString &file :
         {u"/usr/share/wine/fonts/tahoma.ttf"_s, u"/usr/share/wine/fonts/tahomabd.ttf"_s}) {
        if (QFile::exists(file) && QFontDatabase::addApplicationFont(file) < 0)
            std::fprintf(stderr, "Cannot load the font %s; using the default sans-serif face\n",
                         qPrintable(file));
    }
}

bool fail(const QString &path, const QString &cause)
{
    std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(path), qPrintable(cause));
    return false;
}

bool writeImage(const QImage &image, const QString &path, int quality)
{
    QImageWriter writer(path);
    writer.setQuality(quality);
    return writer.write(image) || fail(path, writer.errorString());
}

bool writeBytes(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(path, file.errorString());
    return true;
}

// Desktop environments take PNG icons, not ICO: these go with the desktop entry, one per size of
// the icon theme they are installed into.
bool writeThemeIcons(const QDir &folder)
{
    for (const int size : {48, 128, 256}) {
        if (!writeImage(drawIcon(size), folder.filePath(u"vantrel-%1.png"_s.arg(size)), -1))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a GUI application, yet no screen: drawing happens off-screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "Usage: vantrel-drawassets <folder>\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(u"."_s)) {
        std::fprintf(stderr, "Cannot create the folder %s\n", qPrintable(folder.path()));
        return 1;
    }
    loadTahoma();

    const QImage backdrop = paintBackdrop();
    const QImage hand = drawHand();
    const bool written =
        writeImage(drawSkin(backdrop), folder.filePath(u"skin.jpg"_s), 95) &&
        writeImage(drawHover(backdrop), folder.filePath(u"hover.jpg"_s), 95) &&
        writeImage(drawFill(), folder.filePath(u"fill.jpg"_s), 100) &&
        writeBytes(iconFile({drawIcon(48), drawIcon(32)}), folder.filePath(u"vantrel.ico"_s)) &&
        writeBytes(cursorFile(hand, handPalette(), handHotSpot), folder.filePath(u"hand.cur"_s)) &&
        writeImage(hand, folder.filePath(u"hand.png"_s), -1) && writeThemeIcons(folder);
    return written ? 0 : 1;
}
