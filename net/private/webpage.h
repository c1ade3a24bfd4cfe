// Whether an answer meant to be a video is a web page instead (a consent or error page answered
// with 200), by its type or by its first bytes.
#pragma once

#include <QByteArrayView>

namespace Net {

// Whether a Content-Type names a web page: text/html or application/xhtml+xml, parameters aside.
bool isWebPageType(QByteArrayView contentType);

// How many bytes of a body's start are enough to tell; a page whose markup begins later (after a long
// comment, say) is taken for a video.
inline constexpr qsizetype webPageSniffLimit = 4096;

enum class WebPageSniff { WebPage, NotWebPage, NeedMore };
// Whether a body that begins with `head` is a web page: after a byte-order mark, white space,
// "<!-- ... -->" comments and processing instructions such as
// the "<?xml ... ?>" prolog, "<!DOCTYPE html", "<html" or "<head" in any
// letter case, in UTF-8 (or ASCII) or UTF-16 of either byte order, with or without its mark. Nothing
// about the video's own format is required: the service may send any. NeedMore while `head`, shorter
// than webPageSniffLimit, is too short to tell; `complete` says that `head` is the whole body, so the
// answer is final.
WebPageSniff sniffWebPage(QByteArrayView head, bool complete);

} // namespace Net
