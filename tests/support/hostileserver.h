// A raw HTTP/1.1 server on 127.0.0.1 and a free port that answers with exactly the bytes a test
// scripts: framing no honest server sends, a reset or a close after N bytes, answers nobody asked for.
// It records every request it reads, with its header fields as they were sent. Over TLS, it speaks
// HTTP/1.1 only, and can end a connection with or without close_notify.
#pragma once

#include "tests/support/testcertificates.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSslConfiguration>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class QThread;

// One answer as it goes on the wire.
struct HostileAnswer
{
    // What the server does once the bytes are out.
    enum class End {
        KeepAlive,   // reads the next request on the same connection
        Close,       // an orderly close (FIN): the client reads the end of the stream; over TLS without
                     // close_notify, as when the connection is cut
        CloseNotify, // over TLS, close_notify first, then as Close; over plain TCP the same as Close
        Reset,       // an abortive close (RST): the client reads an error, not an end
    };

    QByteArray bytes;     // status line, header fields and body
    qint64 sendOnly = -1; // only the first this many of `bytes` go out; -1 for all
    End end = End::Close;
    // When not empty, an answer without end: after `bytes`, this goes out again and again, `every`
    // apart (as fast as the client reads when zero), until the client goes or the server stops.
    QByteArray repeat{};
    std::chrono::milliseconds every{0};
    // When not zero, `bytes` go out in slices of this size, `every` apart: a server of its own pace.
    qsizetype slice = 0;
};
Q_DECLARE_METATYPE(HostileAnswer)

// "STATUS-LINE CRLF (FIELD CRLF)* CRLF BODY": `fields` one "Name: value" each, without line ends.
QByteArray httpMessage(QByteArrayView statusLine, const QByteArrayList &fields, QByteArrayView body = {});
// `body` in chunks of `chunkSize` bytes ("SIZE CRLF DATA CRLF" in hex), without the last chunk.
QByteArray chunks(QByteArrayView body, qsizetype chunkSize);
// The last chunk and the end of a chunked body: "0 CRLF CRLF".
inline constexpr char lastChunk[] = "0\r\n\r\n";

struct HostileRequest
{
    QByteArray method;
    QByteArray target;                                 // as sent, the query included
    QList<std::pair<QByteArray, QByteArray>> fields{}; // in order; values without the spaces around them
    int connection = 0;                                // 1 for the first connection accepted, and so on

    QByteArray path() const; // the target without its query
    // The first field of that name, compared without case; nothing when it was not sent.
    std::optional<QByteArray> field(QByteArrayView name) const;
};

// Rows of a table of answers that never end: informational answers, header lines or a body trickled
// or flooded without end, where the token step or the video expects an answer. It adds the columns
// "path"
// (QByteArray: where the answer goes, in place of what serveToken(id, token) and a whole video answer
// there), "answer" (HostileAnswer), "cause" (QString: a pattern of the failure's cause, whatever the
// time-out; empty when the video is saved).
void addEndlessAnswerRows(const QByteArray &id, const QByteArray &token);

class HostileServer final
{
public:
    // Picks the answer to `request`; `earlier` counts the requests for its path that came before it.
    // Runs on the connection's own thread.
    using Responder = std::function<HostileAnswer(const HostileRequest &request, int earlier)>;

    // Listening when it returns, speaking TLS with `tls` when given. Throws std::runtime_error with the
    // cause when it cannot listen.
    explicit HostileServer(const std::optional<ServerIdentity> &tls = std::nullopt);
    // Ends every connection, whatever it was doing, and waits for their threads.
    ~HostileServer();
    Q_DISABLE_COPY_MOVE(HostileServer)

    QString baseAddress() const; // "http://127.0.0.1:PORT", "https://127.0.0.1:PORT" over TLS

    // How requests for `path` (the query left out) are answered from now on; any other path gets a 404
    // and a close.
    void answer(const QByteArray &path, Responder responder);
    void answer(const QByteArray &path, const HostileAnswer &always);

    // The service's token step for one video: "/v/ID" redirects (303, an empty body) to a player
    // address carrying "&t=TOKEN", which answers with a small page. `afterRedirect` ends the
    // redirection's connection: a Close without "Connection: close" drops a connection that the
    // client believes kept alive, so its next request on it dies.
    void serveToken(const QByteArray &id, const QByteArray &token,
                    HostileAnswer::End afterRedirect = HostileAnswer::End::KeepAlive);

    // Every request read, in order of arrival, recorded before it is answered.
    QList<HostileRequest> requests() const;
    QList<HostileRequest> requestsFor(const QByteArray &path) const;
    // Connections accepted and not yet ended, on either side.
    int openConnections() const { return m_open; }

private:
    void acceptConnections(std::promise<quint16> &listening);
    void serveConnection(qintptr descriptor, int number);
    HostileAnswer respond(HostileRequest request);

    std::optional<QSslConfiguration> m_tls;
    std::atomic<bool> m_stopping = false;
    std::atomic<int> m_open = 0;
    quint16 m_port = 0;
    std::unique_ptr<QThread> m_acceptor;
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<QThread>> m_connections;
    QMap<QByteArray, Responder> m_responders;
    QList<HostileRequest> m_requests;
};
