/*
 * Keeps the ids of saved videos in a set read from the archive file, and holds that file open so
 * that each id added is written as a line and flushed before it joins the set. open() has to
 * succeed before add() is used, and contains() answers only from the set; every failure names the
 * action, the file and the file's own error text.
 */
#include "cli/downloadarchive.h"

#include "commandline/messages_commandline.h"

using namespace Qt::StringLiterals;

bool DownloadArchive::open(const QString &path, QString *error)
{
    m_file.setFileName(path);
    // With Append every write goes to the end, and the file is created when missing, so the seek
    // below only moves where reading starts.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Append)) {
        *error = failure("open");
        return false;
    }
    m_file.seek(0);
    QByteArray last;
    while (!m_file.atEnd()) {
        last = m_file.readLine();
        // Trimming drops the line end, including a carriage return, and blank lines add nothing.
        const QString id = QString::fromUtf8(last).trimmed();
        if (!id.isEmpty())
            m_ids.insert(id);
    }
    if (m_file.error() != QFileDevice::NoError) {
        *error = failure("read");
        return false;
    }
    // A last line without its end would run into the first id added.
    if (!last.isEmpty() && !last.endsWith('\n') && !m_file.putChar('\n')) {
        *error = failure("write to");
        return false;
    }
    return true;
}

bool DownloadArchive::add(const QString &videoId, QString *error)
{
    const QByteArray line = videoId.toUtf8() + '\n';
    if (m_file.write(line) != line.size() || !m_file.flush()) {
        *error = failure("write to");
        return false;
    }
    // The set grows only after the write and the flush succeeded, so a failed add leaves
    // contains() false for that id.
    m_ids.insert(videoId);
    return true;
}

QString DownloadArchive::failure(const char *action) const
{
    return messages::archiveFailure(action, m_file.fileName(), m_file.errorString());
}
