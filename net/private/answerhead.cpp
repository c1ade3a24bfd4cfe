/*
 * Builds one answer's head from the lines curl hands over. A status line resets the status, reason
 * and fields; field lines are appended, with folded ones joined to the last field; a blank line
 * completes the head unless the status was 1xx. values() and endsAtClose() read the collected
 * fields, and once the head is complete further lines are ignored.
 */
#include "net/private/answerhead.h"

namespace Net {

bool AnswerHead::read(QByteArrayView line)
{
    if (m_complete)
        return false;
    if (line.startsWith("HTTP/")) {
        // "HTTP/1.1 206 Partial Content", "HTTP/2 200"
        const QByteArrayView statusLine = line.trimmed();
        // Any version other than 0.x or 1.x counts as framed: "HTTP/2 200" sets this, "HTTP/1.1
        // 200 OK" does not.
        m_framedByVersion = !statusLine.startsWith("HTTP/1.") && !statusLine.startsWith("HTTP/0.");
        const qsizetype codeStart = statusLine.indexOf(' ') + 1;
        const qsizetype codeEnd = codeStart > 0 ? statusLine.indexOf(' ', codeStart) : -1;
        // "HTTP/2 200" has no second space, so the code runs to the end of the line and the reason
        // stays empty.
        m_status = codeStart > 0
                       ? statusLine.sliced(codeStart, (codeEnd < 0 ? statusLine.size() : codeEnd) - codeStart)
                             .toInt()
                       : 0;
        m_reason = codeEnd < 0 ? QByteArray() : statusLine.sliced(codeEnd + 1).trimmed().toByteArray();
        m_fields.clear();
        return false;
    }
    const QByteArrayView text = line.trimmed();
    if (text.isEmpty()) {
        // A blank line after "HTTP/1.1 100 Continue" leaves the head open for the next status
        // line; one before any status line (status 0) completes it.
        m_complete = m_status < 100 || m_status > 199;
        return m_complete;
    }
    if ((line.startsWith(' ') || line.startsWith('\t')) && !m_fields.isEmpty()) {
        m_fields.last().second += ' ' + text.toByteArray(); // an obsolete folded line continues a field
        return false;
    }
    const qsizetype colon = text.indexOf(':');
    if (colon > 0)
        m_fields.append(
            {text.first(colon).trimmed().toByteArray(), text.sliced(colon + 1).trimmed().toByteArray()});
    return false;
}

QList<QByteArray> AnswerHead::values(QByteArrayView name) const
{
    QList<QByteArray> found;
    for (const auto &[fieldName, value] : m_fields) {
        if (QByteArrayView(fieldName).compare(name, Qt::CaseInsensitive) == 0)
            found << value;
    }
    return found;
}

bool AnswerHead::endsAtClose() const
{
    const bool bodiless = (m_status >= 100 && m_status <= 199) || m_status == 204 || m_status == 304;
    if (bodiless || m_framedByVersion || !values("Content-Length").isEmpty())
        return false;
    // Chunked coding, when there, is the last one applied.
    const QList<QByteArray> codings = values("Transfer-Encoding").join(',').split(',');
    return codings.last().trimmed().compare("chunked", Qt::CaseInsensitive) != 0;
}

} // namespace Net
