// Which web address of the video service the program talks to.
#pragma once

#include <QLatin1StringView>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace Resolve {

inline constexpr QLatin1StringView defaultServiceAddress{"http://www.youtube.com"};
inline constexpr QLatin1StringView serviceEnvironmentVariable{"VANTREL_SERVICE"};

struct ServiceSetting
{
    QString address; // http(s)://host[:port][/path] without a trailing "/"; empty on error
    QString error;   // why the given address cannot be used; empty when it can
    // "--service" or "VANTREL_SERVICE" when one of them chose the address; empty for the default.
    QString givenBy;
};

// The address given on the command line wins over VANTREL_SERVICE in `environment`, which wins over
// the default. Only http and https addresses with a host and no query or fragment are accepted; one
// without a scheme ("HOST:PORT") is an http address.
ServiceSetting serviceAddress(const std::optional<QString> &fromCommandLine,
                              const QProcessEnvironment &environment);

} // namespace Resolve
