/*
 * Turns an output name template into a list of pieces, runs of literal text and fields, and
 * expands them into a path for each video. parse() scans one character at a time and merges
 * neighbouring literal characters into one Text piece. It also builds a shape string in which each
 * field counts as one character, used to check that the last path component names a file. expand()
 * joins the pieces, passing the id and the timestamp through the Disk helpers.
 */
#include "commandline/outputtemplate.h"

#include "commandline/messages_commandline.h"
#include "disk/downloadfolder.h"

#include <QStringView>

#include <algorithm>

using namespace Qt::StringLiterals;

// Exact, case-sensitive names: "ID" is unknown.
std::optional<OutputTemplate::Field> OutputTemplate::fieldNamed(QStringView name)
{
    if (name == u"id")
        return Field::Id;
    if (name == u"timestamp")
        return Field::Timestamp;
    if (name == u"date")
        return Field::Date;
    if (name == u"ext")
        return Field::Extension;
    return std::nullopt;
}

std::optional<OutputTemplate> OutputTemplate::parse(const QString &text, QString *error)
{
    // error must point to a string; it is written without a check on every refusal.
    if (text.isEmpty()) {
        *error = messages::emptyOutputTemplate();
        return std::nullopt;
    }
    OutputTemplate parsed;
    // The template's shape, each field standing as one character: what its components are made of.
    QString shape;
    const auto addText = [&parsed, &shape](QStringView piece) {
        shape += piece;
        if (!parsed.m_pieces.isEmpty() && parsed.m_pieces.last().field == Field::Text)
            parsed.m_pieces.last().text += piece;
        else
            parsed.m_pieces.append({Field::Text, piece.toString()});
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at) != u'%') {
            addText(text.sliced(at, 1));
            continue;
        }
        // "%%" is tested before a field, so "%%(id)s" gives a literal "%(id)s".
        if (text.sliced(at).startsWith(u"%%")) {
            addText(u"%");
            ++at;
            continue;
        }
        // ")s" is searched from this "%" onward, so in "%(a/b)s" the name is "a/b", which is
        // refused as unknown.
        const qsizetype close = text.indexOf(u")s"_s, at);
        if (!text.sliced(at).startsWith(u"%(") || close < 0) {
            *error = messages::outputTemplateRefused(text, messages::TemplateFault::StrayPercent);
            return std::nullopt;
        }
        // For "%(id)s" at 0, close is 4, and the name is the two characters from 2: "id".
        const QStringView name = QStringView(text).sliced(at + 2, close - at - 2);
        const std::optional<Field> field = fieldNamed(name);
        if (!field) {
            *error =
                messages::outputTemplateRefused(text, messages::TemplateFault::UnknownField, name.toString());
            return std::nullopt;
        }
        parsed.m_pieces.append({*field, {}});
        shape += u'x';
        // Points at the "s" of ")s"; the loop's ++at then moves past it, to 6 for "%(id)s".
        at = close + 1;
    }
    // The user's own text may lead anywhere, as curl's and wget's names do; only what the fields put
    // in is made safe (see expand()).
    const QString last = shape.section(u'/', -1);
    // The last component of the shape: "videos/" and "%(date)s/" leave it empty, and "a/.." leaves
    // "..", so all three are refused. "%(id)s" has the shape "x" and passes.
    if (last.isEmpty() || last == u"."_s || last == u".."_s) {
        *error = messages::outputTemplateRefused(text, messages::TemplateFault::NamesFolder);
        return std::nullopt;
    }
    return parsed;
}

OutputTemplate OutputTemplate::standard()
{
    OutputTemplate standard;
    // The same pieces parse() makes from defaultText: Id, Text ".", Extension.
    standard.m_pieces = {{Field::Id, {}}, {Field::Text, u"."_s}, {Field::Extension, {}}};
    return standard;
}

bool OutputTemplate::namesEachVideo() const
{
    return std::any_of(m_pieces.cbegin(), m_pieces.cend(), [](const Piece &piece) {
        return piece.field == Field::Id || piece.field == Field::Timestamp || piece.field == Field::Date;
    });
}

bool OutputTemplate::namesTime() const
{
    return std::any_of(m_pieces.cbegin(), m_pieces.cend(), [](const Piece &piece) {
        return piece.field == Field::Timestamp || piece.field == Field::Date;
    });
}

// Text pieces and the extension are inserted as they are; only the id and the timestamp go through
// the Disk helpers.
QString OutputTemplate::expand(const QString &videoId, const QDateTime &when, const QString &extension) const
{
    QString path;
    for (const Piece &piece : m_pieces) {
        switch (piece.field) {
        case Field::Text:
            path += piece.text;
            break;
        case Field::Id:
            path += Disk::idForFileName(videoId);
            break;
        case Field::Timestamp:
            path += Disk::timestampName(when);
            break;
        case Field::Date:
            path += when.toString(u"yyyy-MM-dd_HH-mm-ss"_s);
            break;
        case Field::Extension:
            path += extension;
            break;
        }
    }
    return path;
}
