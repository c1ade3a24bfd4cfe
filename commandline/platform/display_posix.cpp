/*
 * True once DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM holds any non-empty value; an empty one
 * counts as unset.
 */
#include "commandline/platform/display.h"

bool hasDisplay(const QProcessEnvironment &environment)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!environment.value(QLatin1StringView(name)).isEmpty())
            return true;
    }
    return false;
}
