// Draws the window's pictures into a folder: vantrel-drawassets <folder>.
#include "assets/iconfile.h"
#include "assets/pictures.h"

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

// The skin, the hover picture, the fill and the hand at one density; the 2× files carry "@2x" before
// the extension, the name Qt's own loaders look for.
bool writeDensity(const QDir &folder, int scale, const QString &suffix)
{
    const QImage backdrop = paintBackdrop(scale);
    return writeImage(drawSkin(backdrop, scale), folder.filePath(u"skin%1.jpg"_s.arg(suffix)), 95) &&
           writeImage(drawHover(backdrop, scale), folder.filePath(u"hover%1.jpg"_s.arg(suffix)), 95) &&
           writeImage(drawFill(scale), folder.filePath(u"fill%1.jpg"_s.arg(suffix)), 100) &&
           writeImage(drawHand(scale), folder.filePath(u"hand%1.png"_s.arg(suffix)), -1);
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

    const QImage hand = drawHand(1);
    const bool written =
        writeDensity(folder, 1, u""_s) && writeDensity(folder, 2, u"@2x"_s) &&
        writeBytes(iconFile({drawIcon(48), drawIcon(32)}), folder.filePath(u"vantrel.ico"_s)) &&
        writeBytes(cursorFile(hand, handPalette(), handHotSpot), folder.filePath(u"hand.cur"_s)) &&
        writeThemeIcons(folder);
    return written ? 0 : 1;
}
