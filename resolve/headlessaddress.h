// What the headless program takes for a video: a bare id, or any web address that names one in
// its query. The window reads its address box in its own way (see watchaddress.h).
#pragma once

#include <QString>

struct HeadlessAddress
{
    QString videoId; // empty when refused
    QString refusal; // why the argument names no video; empty when accepted

    bool accepted() const { return refusal.isEmpty(); }
};

// An argument of letters, digits, "-" and "_" alone is an id. An http or https address (either in
// any letter case) with a host is accepted when its query holds a parameter "v" with a value: the
// first such value, up to the next "&", is the id, taken as it stands (not decoded), as the window
// takes it.
// Anything else is refused with what is expected.
HeadlessAddress parseHeadlessAddress(const QString &argument);
