// The name a video is saved under, relative to the output folder, from a template such as
// "%(id)s.%(ext)s" or "%(date)s/%(id)s.%(ext)s".
#pragma once

#include <QDateTime>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class OutputTemplate
{
public:
    static constexpr QLatin1StringView defaultText{"%(id)s.%(ext)s"};

    // Fields: %(id)s, %(timestamp)s (the window's "M_D_h_m_s"), %(date)s ("YYYY-MM-DD_HH-MM-SS"),
    // %(ext)s, and %% for a "%". A "/" makes sub-folders; the text may be an absolute path and hold
    // "..", as the user wrote it. Empty, with *error saying why, when the template is empty, has an
    // unknown field or a "%" that starts none, or names no file (ends in "/", "." or ".."); the
    // caller puts the option's name before *error.
    static std::optional<OutputTemplate> parse(const QString &text, QString *error);
    // "%(id)s.%(ext)s".
    static OutputTemplate standard();

    // Whether two videos get two names: the template holds %(id)s, %(timestamp)s or %(date)s.
    bool namesEachVideo() const;
    // Whether names come from the clock (%(timestamp)s, %(date)s): such a name says nothing of the
    // video, so a name taken is no video saved before, and the next free one ("-2", "-3") is used.
    bool namesTime() const;

    // The path of the video under the output folder, folders joined with "/". The id is written as
    // idForFileName() writes it, with a leading "-" as "%2D" too, so that no name reads as an
    // option: distinct ids give distinct names, and no id leads to another folder.
    QString expand(const QString &videoId, const QDateTime &when, const QString &extension) const;

private:
    enum class Field { Text, Id, Timestamp, Date, Extension };
    struct Piece
    {
        Field field;
        QString text; // of a Text piece
    };

    static std::optional<Field> fieldNamed(QStringView name);

    QList<Piece> m_pieces;
};
