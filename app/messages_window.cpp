// The window's texts, in the catalogue's context "Window". Its name, Vantrel, is the same in every
// language.
#include "app/messages_window.h"

#include "texts/messages.h"
#include "texts/translation.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace messages {

// Each function calls translate on every call and keeps nothing, under the one context "Window".
QString analysing()
{
    return translation::translate("Window", "Analysing URL...");
}

QString downloading()
{
    return translation::translate("Window", "Downloading...");
}

QString warningTitle()
{
    return translation::translate("Window", "Warning");
}

QString closeWhileDownloading()
{
    return translation::translate("Window", "The program is downloading videos, Exit now?");
}

QString downloadNowTip()
{
    return translation::translate("Window", "Download the Video Now!");
}

QString downloadFromAddressTip()
{
    return translation::translate("Window", "Download the video from URL");
}

QString exitTip()
{
    return translation::translate("Window", "Exit");
}

QString downloadButtonName()
{
    return translation::translate("Window", "Download");
}

QString closeButtonName()
{
    return translation::translate("Window", "Close");
}

QString minimiseButtonName()
{
    return translation::translate("Window", "Minimise");
}

QString addressBoxName()
{
    return translation::translate("Window", "Video address");
}

QString savedAs(const QString &path)
{
    // The path is made absolute before it is quoted, so a relative "videos/a.mp4" is shown as a
    // full path resolved against the current folder.
    return translation::translate("Window", "The video was saved as %1")
        .arg(quotedPath(QFileInfo(path).absoluteFilePath()));
}

QString windowCaption()
{
    // Left untranslated and reused by the two progress captions, so the name in the caption is the
    // same in every language.
    return u"Vantrel"_s;
}

QString percentCaption(int percent)
{
    // QString::number writes the percent without locale grouping, e.g. 41 gives "41% — " followed
    // by the window caption.
    return translation::translate("Window", "%1% — %2").arg(QString::number(percent), windowCaption());
}

QString receivedCaption(qint64 wholeUnits, bool mebibytes)
{
    // The flag picks the unit, e.g. (86, true) gives "86 MiB — " and the caption, and (300, false)
    // gives "300 KiB — ".
    return translation::translate("Window", "%1 %2 — %3")
        .arg(QString::number(wholeUnits), mebibytes ? u"MiB"_s : u"KiB"_s, windowCaption());
}

QString openWindowKeepsItsOptions()
{
    return translation::translate(
        "Window", "The open window keeps the options it was started with; close it to start with these");
}

QString openWindowNotAnswering()
{
    return translation::translate("Window", "The open window does not answer; opening another");
}

QString videoSavedSummary()
{
    return translation::translate("Window", "Video saved");
}

QString downloadFailedSummary()
{
    return translation::translate("Window", "Download failed");
}

QString openFolderAction()
{
    return translation::translate("Window", "Open folder");
}

} // namespace messages
