// What the headless program takes for a video: a bare id, or any web address that names one in
// its query. The window reads its address box in its own way (see watchaddress.h).
#pragma once

#include <QString>

namespace Resolve {

struct HeadlessAddress
{
    QString videoId; // empty when refused
    QString refusal; // why the argument names no video; empty when accepted
    // Of a web address: its scheme (in lower case), host and port, "http://127.0.0.1:8080", which is
    // the service that the address names; empty for a bare id.
    QString service;

    bool accepted() const { return refusal.isEmpty(); }
};

// Whitespace at either end (QChar::isSpace) is left out first. An argument of letters, digits, "-"
// and "_" alone is then an id. An http or https address (either in any letter case) with a host is
// accepted when its query holds a parameter "v" with a value: the first such value, up to the next
// "&", is the id, taken as it stands (not decoded), as the window takes it, but refused when it holds
// whitespace or a control character, which no id has and which would reach file names and the
// download archive. Anything else is refused with what is expected.
HeadlessAddress parseHeadlessAddress(const QString &argument);

} // namespace Resolve
