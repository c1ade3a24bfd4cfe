#include "app/platform/singlewindowname.h"

#include <QtGlobal>

QString privateServerName(const QString &base)
{
    // Pipes share one name space for all users: the user's name keeps each user's apart, and the
    // server's access option keeps others out.
    QString user = qEnvironmentVariable("USERNAME");
    for (QChar &c : user) {
        if (!c.isLetterOrNumber())
            c = u'_';
    }
    return user.isEmpty() ? QString() : base + u'-' + user;
}
