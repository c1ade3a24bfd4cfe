/*
 * Reports one result per address: failures and archive skips go to stderr, and stdout gets either
 * the saved path or one compact JSON line.
 */
#include "cli/outcomereport.h"

#include "cli/addressmessage.h"
#include "transfer/addressdisplay.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

QJsonValue stringOrNull(const QString &text)
{
    // An empty id, path or error becomes JSON null, so a script can tell it apart from a value.
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

} // namespace

QByteArray outcomeJson(const AddressOutcome &outcome)
{
    const QString address = withoutCredentials(outcome.address);
    const QJsonObject object{
        {u"address"_s, address},
        {u"id"_s, stringOrNull(outcome.videoId)},
        {u"path"_s, stringOrNull(outcome.path)},
        {u"bytes"_s, outcome.bytes},
        {u"seconds"_s, outcome.seconds},
        {u"error"_s, stringOrNull(outcome.error)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void OutcomeReport::add(const AddressOutcome &outcome) const
{
    // Failures and skips go to stderr in both forms: stdout stays what a script reads.
    if (!outcome.succeeded())
        printAddressMessage(outcome.address, outcome.error);
    else if (outcome.archived)
        printAddressMessage(outcome.address, u"already in the download archive"_s);
    if (m_json)
        std::fprintf(m_out, "%s\n", outcomeJson(outcome).constData());
    else if (!outcome.path.isEmpty())
        std::fprintf(m_out, "%s\n", qPrintable(outcome.path));
    // Flushed after each address, so a script reading a pipe gets every line at once.
    std::fflush(m_out);
}
