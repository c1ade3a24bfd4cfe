// The texts of trusted certificates and of secure connections, declared in messages_network.h, in
// the catalogue's context "NetworkCauses".
#include "texts/messages_network.h"

#include "texts/translation.h"

namespace messages {

// Each detail begins in lower case with "it", as it follows the colon of certificateNotTrusted():
// "The server's certificate is not trusted (HOST:PORT): it has expired".
QString certificateExpired()
{
    return translation::translate("NetworkCauses", "it has expired");
}

QString certificateNotYetValid()
{
    return translation::translate("NetworkCauses", "it is not valid yet");
}

QString certificateForAnotherHost()
{
    return translation::translate("NetworkCauses", "it does not match the host name");
}

QString certificateSelfSigned()
{
    return translation::translate("NetworkCauses", "it is self-signed");
}

QString certificateUnknownIssuer()
{
    return translation::translate("NetworkCauses", "it was issued by an unknown authority");
}

QString certificateRevoked()
{
    return translation::translate("NetworkCauses", "it has been revoked");
}

QString lengthlessBodyMayBeCut()
{
    // A whole sentence rather than a detail: without a length or chunks, the bytes received have
    // nothing to be compared with.
    return translation::translate("NetworkCauses",
                                  "The server sent no length and ended the connection; the video may be cut");
}

QString noCertificateFolders()
{
    // Names Windows, --cacert and the system's own store itself, as the cause for a folder setting
    // on that system.
    return translation::translate(
        "NetworkCauses",
        "Windows takes trusted certificates from a file (--cacert) or from its own store, not from a folder");
}

QString doesNotExist()
{
    // Like the certificate details, a lower-case piece for after a colon, about a folder that was
    // given.
    return translation::translate("NetworkCauses", "it does not exist");
}

QString isNoFolder()
{
    return translation::translate("NetworkCauses", "it is not a folder");
}

} // namespace messages
