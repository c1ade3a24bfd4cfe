// The texts of the window and of its life on the desktop.
#pragma once

#include <QString>

namespace messages {

// The label under the address box while the token is sought, and while the video arrives.
QString analysing();
QString downloading();
// The title of every message box of the window.
QString warningTitle();
// Asked before the window closes during a download.
QString closeWhileDownloading();
// Tooltips of the Download button, of the skin's small Download picture and of its Exit picture.
QString downloadNowTip();
QString downloadFromAddressTip();
QString exitTip();
// What screen readers announce of the window's parts.
QString downloadButtonName();
QString closeButtonName();
QString minimiseButtonName();
QString addressBoxName();
// Shown when the download folder cannot be opened, so the user still learns where the video is.
QString savedAs(const QString &path);
// The window's caption, which names its taskbar button,
// and the caption while a video's body arrives: "41% — Vantrel", or "86 MiB — Vantrel" while its
// size is unknown.
QString windowCaption();
QString percentCaption(int percent);
QString receivedCaption(qint64 wholeUnits, bool mebibytes);
// A later start of the window program that found a window open: its own options are not used, and
// a window that does not answer is left alone.
QString openWindowKeepsItsOptions();
QString openWindowNotAnswering();
// The desktop notification at the end of a download made while the user looked elsewhere.
QString videoSavedSummary();
QString downloadFailedSummary();
QString openFolderAction();

} // namespace messages
