// The folder a headless run saves in, prepared once for all its addresses.
#pragma once

#include "transfer/savepolicy.h"

#include <QString>

class OutputFolder final
{
public:
    // `given` as the user named it; empty for the "download" folder beside the program, which gives
    // way to the user's downloads when it cannot be written (an installed program).
    explicit OutputFolder(const QString &given);

    // The folder, prepared at its first use; *notice tells, that once only, when it is the user's
    // downloads instead. Empty, with the cause in *error, when none can be used: the next address
    // tries again.
    QString prepare(QString *notice, QString *error);

private:
    SavePolicy m_policy;
    QString m_folder;
};
