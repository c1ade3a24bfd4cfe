// Why a transfer that curl ended with an error failed, in words a person reads, and whether trying
// again later may help.
#pragma once

#include <QString>
#include <QUrl>

#include <curl/curl.h>

#include <chrono>

namespace Net {

struct TransferFailure
{
    QString cause;
    bool passing = false;
};

// What is known of the hop when curl gave up.
struct TransferState
{
    QUrl url{};
    QUrl proxy{};              // empty when none was used
    bool connected = false;    // to the server, or to the proxy when there is one
    int systemError = 0;       // errno of the last socket call, as curl kept it
    QString curlText{};        // curl's error buffer, possibly empty
    long proxyAnswer = 0;      // status of the proxy's answer to CONNECT, 0 without one
    long answer = 0;           // status of the server's answer, 0 before one
    qint64 headBytes = 0;      // bytes of the answers' heads read, those of a proxy included
    long proxyError = 0;       // CURLproxycode of a SOCKS proxy's failure, 0 without one
    qint64 bodyReceived = 0;   // bytes of the answer's body
    qint64 bodyAnnounced = -1; // its Content-Length, -1 without one
    // OpenSSL's verdict on the server's chain (an X509_V_* code), 0 when it gave none
    long certificateVerdict = 0;
};

// What curl knows of a hop's connection and answer, added to what its caller knows (`known`: the
// address, the proxy, curl's text and the body's bytes).
TransferState observedTransfer(CURL *easy, TransferState known);

// Every code curl can end an HTTP(S) transfer with has a cause; a failure to reach the server or
// the proxy names the HOST:PORT that was tried, and never a password.
TransferFailure describeTransferFailure(CURLcode code, const TransferState &state);

// The hop went `timeout` without progress: while connecting, that is a failure to reach its host.
TransferFailure describeTimeOut(std::chrono::milliseconds timeout, const TransferState &state);

} // namespace Net
