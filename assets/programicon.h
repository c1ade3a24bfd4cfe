// The program's icon for the window and the taskbar.
#pragma once

#include <QIcon>

// Both images of :/vantrel/vantrel.ico with their transparency. Qt's ICO reader ignores the
// transparency mask of 24-bit images and would show them on a black square.
QIcon programIcon();
