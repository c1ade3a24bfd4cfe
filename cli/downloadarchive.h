// The ids of videos saved before, one a line in a file, as for `vantrel --download-archive FILE`.
#pragma once

#include <QFile>
#include <QSet>
#include <QString>

class DownloadArchive final
{
public:
    // Reads the ids in `path`, creating the file when missing, and keeps it open for adding. False,
    // with *error naming the file and the cause, when it cannot be read or written.
    bool open(const QString &path, QString *error);

    bool contains(const QString &videoId) const { return m_ids.contains(videoId); }
    // Appends the id at once, so that an interrupted run keeps what it saved.
    bool add(const QString &videoId, QString *error);

private:
    QString failure(const char *action) const;

    QFile m_file;
    QSet<QString> m_ids;
};
