#include "cli/outputfolder.h"

#include "transfer/downloadfolder.h"

#include <QCoreApplication>

OutputFolder::OutputFolder(const QString &given)
    : m_policy(given.isEmpty() ? downloadFolder(QCoreApplication::applicationDirPath()) : given,
               !given.isEmpty())
{}

QString OutputFolder::prepare(QString *notice, QString *error)
{
    if (m_folder.isEmpty())
        m_folder = m_policy.chooseFolder(notice, error);
    return m_folder;
}
