// Where the one window of a user's session listens for later starts of the window program.
#pragma once

#include <QString>

// A local server name that only this user reaches, made of `base`: on Linux a socket in the user's
// runtime folder (mode 0700), on Windows a pipe named after the user, whose server admits only that
// user. Empty when there is no such place.
QString privateServerName(const QString &base);
