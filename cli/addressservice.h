// Which service a watch address of the command line is asked at: the one a full address names, as
// curl and wget ask the host an address names, unless --service or VANTREL_SERVICE chose one.
#pragma once

#include "commandline/options.h"
#include "resolve/headlessaddress.h"

#include <QString>

struct AddressService
{
    QString address;    // where the address's requests go
    QString passedOver; // the address's own service where the chosen one differs from it; else empty
};

AddressService serviceFor(const Resolve::HeadlessAddress &address, const DownloadOptions &options);
