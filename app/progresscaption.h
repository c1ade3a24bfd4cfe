// The window's caption while a video's body arrives, so that its taskbar button and its entry in the
// task switcher show the progress that the window's own fill only shows during the copy.
#pragma once

#include <QString>
#include <QtGlobal>

// "41% — Vantrel" of `total` bytes; "86 MiB — Vantrel" (or "300 KiB" below a mebibyte) while the
// size is unknown (`total` < 0). Rounded down, so that 100% means all of it is in.
QString progressCaption(qint64 received, qint64 total);
