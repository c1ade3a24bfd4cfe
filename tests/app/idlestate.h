// What "back in the idle state" means for the window, shared by every test that ends a download.
#pragma once

#include "app/form1.h"

#include <QString>

// Empty when the window is idle; otherwise what still shows a download under way.
inline QString idleStateFault(const Form1 &form)
{
    if (form.Downloading != Form1::False)
        return QStringLiteral("the window is still downloading");
    if (!form.txtURL->isEnabled() || !form.imgDownload->isEnabled() || !form.imgDown1->isEnabled() ||
        !form.imgDown2->isEnabled())
        return QStringLiteral("the address box or the Download images stay disabled");
    if (!form.Shape1->isHidden() || !form.imgPB->isHidden() || !form.Label1->isHidden())
        return QStringLiteral("the progress bar or its label stays visible");
    return {};
}
