// The head of one answer as curl hands it over, line by line: the status line, the fields, and the
// blank line that ends them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <utility>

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

private:
    int m_status = 0;
    QByteArray m_reason;
    QList<Field> m_fields;
    bool m_complete = false;
};
