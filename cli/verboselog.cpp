#include "verboselog.h"

#include "proxysettings.h"

#include <cstdio>

using namespace Qt::StringLiterals;

QString requestLogLine(const QUrl &url, int status, const QUrl &proxy)
{
    QString line =
        u"vantrel: GET %1 -> %2"_s.arg(url.adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded))
            .arg(status);
    if (!proxy.isEmpty())
        line += u" (through the proxy %1)"_s.arg(proxyDisplayAddress(proxy));
    return line;
}

void printRequestLogLine(const QUrl &url, int status, const QUrl &proxy)
{
    std::fprintf(stderr, "%s\n", qPrintable(requestLogLine(url, status, proxy)));
    std::fflush(stderr);
}
