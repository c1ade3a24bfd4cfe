// Tahoma for the window's texts: the installed face, or the compatible regular one of Debian's fonts-wine.
#pragma once

void loadTahoma();
