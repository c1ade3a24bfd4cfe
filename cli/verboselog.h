// What -v prints: every request and redirection hop, e.g. "vantrel: GET http://host/v/ID -> 303".
#pragma once

#include <QString>
#include <QUrl>

// Never a secret: the address loses any user name and password, the proxy is named by its address
// alone, and no header (cookies least of all) is shown.
QString requestLogLine(const QUrl &url, int status, const QUrl &proxy);

void printRequestLogLine(const QUrl &url, int status, const QUrl &proxy);
