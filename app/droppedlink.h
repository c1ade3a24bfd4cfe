// What a drop on the window carries that the address box can take.
#pragma once

#include <QString>

#include <optional>

class QMimeData;

// The one http or https address that `data` holds: a link dragged from a browser comes as
// text/uri-list, an address selected in a text as plain text. Nothing for files, for several links,
// and for text that is anything but one such address.
std::optional<QString> droppedLink(const QMimeData &data);
