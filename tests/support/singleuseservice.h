// A loopback stand-in that punishes a request sent twice: every "/v/ID" mints a new token and only the
// newest one is accepted, and every hop is counted by path.
//
//   /v/ID       303 -> /hop/a?video_id=ID&t=TOKEN  302 -> /hop/b?...  307 -> /player?video_id=ID&t=TOKEN
//   (200) /get_video?video_id=ID&t=TOKEN   302 -> /stream/ID?t=TOKEN   200, the video (403 for a stale token)
#pragma once

#include "tests/support/loopbackserver.h"

#include <QByteArray>
#include <QMap>

#include <mutex>

class SingleUseService final
{
public:
    explicit SingleUseService(QByteArray video);

    QString baseAddress() const { return m_server.baseAddress(); }
    // Requests per path (without the query), e.g. "/v/abc" -> 1.
    QMap<QString, int> requestsByPath() const;
    int forbiddenAnswers() const;

private:
    LoopbackServer m_server;
    QByteArray m_video;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_newestToken; // by id
    int m_nextToken = 0;
    int m_forbidden = 0;
};
