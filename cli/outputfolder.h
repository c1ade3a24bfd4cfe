// The folder a headless run saves in, as curl -O and wget do: the one given with --output-dir, else the
// current folder; prepared once for all its addresses.
#pragma once

#include "disk/savepolicy.h"

#include <QString>

class OutputFolder final
{
public:
    // `given` as the user named it; empty for the current folder.
    explicit OutputFolder(const QString &given);

    // `name`, a relative path, under the folder as it is shown: without a folder given, relative to the
    // current folder ("ID.flv"), as the user would type it.
    QString pathOf(const QString &name) const;

    // Prepares the folder at its first use. False, with the cause in *error, when it cannot be used:
    // the next address tries again.
    bool prepare(QString *error);

private:
    QString m_given;
    Disk::SavePolicy m_policy;
    bool m_prepared = false;
};
