// Whether an answer meant to be a video is a web page instead (a consent or error page answered
// with 200), by its type or by its first bytes.
#pragma once

#include <QByteArrayView>

// Whether a Content-Type names a web page: text/html or application/xhtml+xml, parameters aside.
bool isWebPageType(QByteArrayView contentType);

enum class WebPageSniff { WebPage, NotWebPage, NeedMore };
// Whether a body that begins with `head` is a web page: after an optional UTF-8 byte-order mark and
// white space, "<!DOCTYPE html" or "<html" in any letter case. NeedMore while `head` is too short to
// tell; `complete` says that `head` is the whole body, so the answer is final.
WebPageSniff sniffWebPage(QByteArrayView head, bool complete);
