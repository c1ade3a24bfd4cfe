// How an address appears in what a person reads: never with a password, and a hop as HOST:PORT.
#pragma once

#include <QString>
#include <QStringView>

class QUrl;

// The address without its user details (user name and password), whatever the text: a valid
// address or not, with a scheme or without. The authority runs from after the first "://" (from the
// start without one) to the first "/", "?" or "#", and its user details end at its last "@".
// Without a scheme only "user:password@" counts as user details: "name@host" alone holds no secret,
// and may not be an address at all.
QString withoutCredentials(QStringView address);

// "host:port", the port always written (80 for http, 443 for https when the address gives none);
// an IPv6 host in brackets.
QString hostAndPort(const QUrl &url);
