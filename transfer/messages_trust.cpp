// The texts of trusted certificates and of secure connections, declared in messages_network.h.
#include "transfer/messages_network.h"

using namespace Qt::StringLiterals;

namespace messages {

// Like the file causes, these texts are lower-case "it ..." clauses, in a form that can follow a
// colon as the detail of a certificate message.
QString certificateExpired()
{
    return u"it has expired"_s;
}

QString certificateNotYetValid()
{
    return u"it is not valid yet"_s;
}

QString certificateForAnotherHost()
{
    return u"it does not match the host name"_s;
}

QString certificateSelfSigned()
{
    return u"it is self-signed"_s;
}

QString certificateUnknownIssuer()
{
    return u"it was issued by an unknown authority"_s;
}

QString certificateRevoked()
{
    return u"it has been revoked"_s;
}

// A warning rather than a failure: the video was received, but nothing shows that it is complete.
QString lengthlessBodyMayBeCut()
{
    return u"The server sent no length and ended the connection; the video may be cut"_s;
}

QString noCertificateFolders()
{
    // The text names Windows and the --cacert option to point to the alternatives to a folder.
    return u"Windows takes trusted certificates from a file (--cacert) or from its own store, not from a "
           "folder"_s;
}

// Two more short causes in the same "it ..." form, for a path that is missing or is not a folder.
QString doesNotExist()
{
    return u"it does not exist"_s;
}

QString isNoFolder()
{
    return u"it is not a folder"_s;
}

} // namespace messages
