#include "app/messages_window.h"

#include "transfer/messages.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace messages {

QString analysing()
{
    return u"Analysing URL..."_s;
}

QString downloading()
{
    return u"Downloading..."_s;
}

QString warningTitle()
{
    return u"Warning"_s;
}

QString closeWhileDownloading()
{
    return u"The program is downloading videos, Exit now?"_s;
}

QString downloadNowTip()
{
    return u"Download the Video Now!"_s;
}

QString downloadFromAddressTip()
{
    return u"Download the video from URL"_s;
}

QString exitTip()
{
    return u"Exit"_s;
}

QString downloadButtonName()
{
    return u"Download"_s;
}

QString closeButtonName()
{
    return u"Close"_s;
}

QString minimiseButtonName()
{
    return u"Minimise"_s;
}

QString addressBoxName()
{
    return u"Video address"_s;
}

QString savedAs(const QString &path)
{
    return u"The video was saved as "_s + quotedPath(QFileInfo(path).absoluteFilePath());
}

QString windowCaption()
{
    return u"Vantrel"_s;
}

QString percentCaption(int percent)
{
    return u"%1% — %2"_s.arg(percent).arg(windowCaption());
}

QString receivedCaption(qint64 wholeUnits, bool mebibytes)
{
    return u"%1 %2 — %3"_s.arg(wholeUnits).arg(mebibytes ? u"MiB"_s : u"KiB"_s, windowCaption());
}

QString openWindowKeepsItsOptions()
{
    return u"The open window keeps the options it was started with; close it to start with these"_s;
}

QString openWindowNotAnswering()
{
    return u"The open window does not answer; opening another"_s;
}

QString videoSavedSummary()
{
    return u"Video saved"_s;
}

QString downloadFailedSummary()
{
    return u"Download failed"_s;
}

QString openFolderAction()
{
    return u"Open folder"_s;
}

} // namespace messages
