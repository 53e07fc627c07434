#pragma once

// Where the realtime service is: its default host and the host pattern of a named cluster, plus the
// trust anchors of its TLS certificate. These are deployment settings, read from the environment of
// the process or installed by start-up or a test:
//
//   RUVO_REALTIME_HOST           the default host, "host" or "host:port"
//   RUVO_REALTIME_CLUSTER_HOST   the host of a named cluster, with "{0}" where the cluster name goes
//
// Without a host the client does not connect (and says so in the log). Thread-safe.

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

struct PusherEndpoint {
    std::optional<std::string> DefaultHost;
    std::optional<std::string> ClusterHostFormat;
    // Trust anchors in PEM form in place of the system's store (tests); none in the client.
    std::optional<std::string> TrustedCertificatesPem;
    // Sent in the "client" query parameter.
    std::string ClientName = "ruvo";

    static constexpr const char* DefaultHostVariable = "RUVO_REALTIME_HOST";
    static constexpr const char* ClusterHostVariable = "RUVO_REALTIME_CLUSTER_HOST";

    static PusherEndpoint FromEnvironment();
    static void Install(PusherEndpoint endpoint);
    static PusherEndpoint Current();

    // The host for the cluster: the default host for none, "" or "mt1"; none when the needed setting
    // is missing or the cluster name is not made of letters, digits and hyphens (it comes from the
    // server and must not be able to change the URL's shape).
    std::optional<std::string> HostFor(const std::optional<std::string>& cluster) const;
};

} // namespace ruvo
