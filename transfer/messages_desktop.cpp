// The texts of the window's life on the desktop: its caption, the hand-over between two starts of
// the window program, and the notification at the end of a download.
#include "transfer/messages.h"

using namespace Qt::StringLiterals;

namespace messages {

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
