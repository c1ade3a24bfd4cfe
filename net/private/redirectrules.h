// Which redirections a request of ours follows.
#pragma once

#include "net/webaddress.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace Net {

inline constexpr int maximumRedirects = 20;

// Whether an answer's status asks to be redirected: 301, 302, 303, 307 or 308.
bool isRedirection(int status);

// Where the Location of an answer from `from` leads: resolved against it, without a fragment, which
// is never sent.
QUrl redirectionTarget(const QUrl &from, const QByteArray &location);

// Why the redirection from `from` to `to`, the hop numbered `hop` (from 1), is not followed; empty
// when it is. Only http and https, never from https down to http, at most 20 hops.
QString redirectionRefusal(const QUrl &from, const QUrl &to, int hop);

} // namespace Net
