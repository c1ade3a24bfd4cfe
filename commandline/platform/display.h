// Whether the window program has somewhere to show its window.
#pragma once

#include <QProcessEnvironment>

// Qt picks its platform from QT_QPA_PLATFORM before it looks for a display; without either, making
// the window would end the program with Qt's own, less helpful, message.
bool hasDisplay(const QProcessEnvironment &environment);
