#include "cli/verboselog.h"

#include "transfer/addressdisplay.h"
#include "transfer/proxysettings.h"

#include <cstdio>

using namespace Qt::StringLiterals;

QString requestLogLine(const QUrl &url, int status, const QUrl &proxy)
{
    // Joined, not formatted: an encoded address is full of "%" followed by digits ("%0D", "%2F"),
    // which a further QString::arg would take for its own markers.
    QString line = u"vantrel: GET "_s + withoutCredentials(url.toString(QUrl::FullyEncoded)) + u" -> "_s +
                   QString::number(status);
    if (!proxy.isEmpty())
        line += u" (through the proxy "_s + proxyDisplayAddress(proxy) + u')';
    return line;
}

void printRequestLogLine(const QUrl &url, int status, const QUrl &proxy)
{
    std::fprintf(stderr, "%s\n", qPrintable(requestLogLine(url, status, proxy)));
    std::fflush(stderr);
}
