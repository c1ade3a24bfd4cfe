// The Download action's reading of a watch-page address, and the service's "/v/" address of an id.
#pragma once

#include <QString>

struct WatchAddress
{
    QString refusal; // the message to show; empty when the address was accepted
    QString videoId; // as it stood in the address: not decoded or checked; may be empty

    bool accepted() const;
};

// Whitespace at either end (QChar::isSpace) is no part of the address and is left out first. Then
// checks in order: not empty, begins with "http" in any letter case, holds "watch?v=" (exact case)
// with at least one character after it. The id runs from there to the next "=" or "&" or the end.
WatchAddress parseWatchAddress(const QString &boxText);

// `service` + "/v/" + the id as one path segment, without a query. The id is in address form, so
// valid escapes stay as they are; anything that could add a segment, a query, a fragment or a
// parent step is encoded.
QString videoPageAddress(const QString &service, const QString &videoId);
