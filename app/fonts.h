// Tahoma for the window's texts: the installed face, or the compatible one of Debian's fonts-wine.
#pragma once

void loadTahoma();
