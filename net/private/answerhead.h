// The head of one answer as curl hands it over, line by line: the status line, the fields, and the
// blank line that ends them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <utility>

namespace Net {

class AnswerHead final
{
public:
    using Field = std::pair<QByteArray, QByteArray>;

    // Takes one line; true when it was the blank line that ends the final answer's head. An interim
    // 1xx answer starts over at the next status line; lines after the end (a chunked body's trailers)
    // change nothing.
    bool read(QByteArrayView line);

    bool isComplete() const { return m_complete; }
    int status() const { return m_status; } // 0 before a status line
    const QByteArray &reason() const { return m_reason; }
    const QList<Field> &fields() const { return m_fields; }
    // Every value of the fields named `name` (compared without case), in order.
    QList<QByteArray> values(QByteArrayView name) const;
    // Whether its body ends only where the connection does: an HTTP/1.x answer that may have a body and
    // has neither a Content-Length nor chunked coding. Nothing but the close tells where it ends.
    bool endsAtClose() const;

private:
    int m_status = 0;
    bool m_framedByVersion = false; // HTTP/2 and later end every body with their own framing
    QByteArray m_reason;
    QList<Field> m_fields;
    bool m_complete = false;
};

} // namespace Net
