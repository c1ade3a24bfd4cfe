#include "commandline/platform/display.h"

// A Windows session always has its desktop to show the window on.
bool hasDisplay(const QProcessEnvironment &environment)
{
    Q_UNUSED(environment)
    return true;
}
