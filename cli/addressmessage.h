// The stderr lines about one address: "vantrel: ADDRESS: text".
#pragma once

#include <QString>

// The address as given, with its middle replaced by "..." when longer than 100 characters, so that
// both its start (the service) and its end (the id) stay readable.
QString shortenedAddress(const QString &address);

// "vantrel: ADDRESS: text", the address shortened.
QString addressMessage(const QString &address, const QString &text);

// Writes addressMessage() and a line end to stderr at once.
void printAddressMessage(const QString &address, const QString &text);
