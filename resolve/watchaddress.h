// The Download action's reading of a watch-page address.
#pragma once

#include <QString>

namespace Resolve {

struct WatchAddress
{
    QString refusal; // the message to show; empty when the address was accepted
    QString videoId; // as it stood in the address: not decoded or checked; may be empty

    bool accepted() const;
};

// Whitespace at either end (QChar::isSpace) is no part of the address and is left out first. Then
// checks in order: not empty, begins with "http" in any letter case, holds an id where a watch
// address has it (VideoService::idInWatchAddress()).
WatchAddress parseWatchAddress(const QString &boxText);

} // namespace Resolve
