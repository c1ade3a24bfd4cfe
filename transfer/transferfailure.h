// Why a transfer that curl ended with an error failed, in words a person reads, and whether trying
// again later may help.
#pragma once

#include <QString>
#include <QUrl>

#include <curl/curl.h>

struct TransferFailure
{
    QString cause;
    bool passing = false;
};

// What is known of the hop when curl gave up.
struct TransferState
{
    QUrl url;
    QUrl proxy;                // empty when none was used
    int systemError = 0;       // errno of the last socket call, as curl kept it
    QString curlText;          // curl's error buffer, possibly empty
    long proxyAnswer = 0;      // status of the proxy's answer to CONNECT, 0 without one
    qint64 bodyReceived = 0;   // bytes of the answer's body
    qint64 bodyAnnounced = -1; // its Content-Length, -1 without one
};

TransferFailure describeTransferFailure(CURLcode code, const TransferState &state);
