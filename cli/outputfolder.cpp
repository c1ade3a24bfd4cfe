/*
 * Holds the run's output folder: pathOf shows paths as the user gave the folder, and prepare()
 * retries each time until the save policy first succeeds.
 */
#include "cli/outputfolder.h"

#include <QDir>

using namespace Qt::StringLiterals;

OutputFolder::OutputFolder(const QString &given)
    : m_given(given), m_policy(given.isEmpty() ? u"."_s : given, true)
{}

QString OutputFolder::pathOf(const QString &name) const
{
    return m_given.isEmpty() ? name : QDir(m_given).filePath(name);
}

bool OutputFolder::prepare(QString *error)
{
    if (!m_prepared) {
        QString notice; // none: a folder the user chose has no fallback
        m_prepared = !m_policy.chooseFolder(&notice, error).isEmpty();
    }
    return m_prepared;
}
