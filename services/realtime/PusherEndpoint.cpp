/*
 * Works out the realtime host from settings kept in one process-wide slot. Current returns a copy
 * of what was installed, or reads the environment on first use and keeps the result, so later
 * changes to the variables have no effect.
 */
#include "services/realtime/PusherEndpoint.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

namespace ruvo {

namespace {

std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

// Read or write it only with Lock() held.
std::optional<PusherEndpoint>& Installed()
{
    static std::optional<PusherEndpoint> installed;
    return installed;
}

// An empty variable counts as unset.
std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

bool IsClusterName(std::string_view cluster)
{
    if (cluster.size() > 63)
        return false;
    for (char c : cluster) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // may hold.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-')
            return false;
    }
    return true;
}

} // namespace

PusherEndpoint PusherEndpoint::FromEnvironment()
{
    PusherEndpoint endpoint;
    endpoint.DefaultHost = Variable(DefaultHostVariable);
    endpoint.ClusterHostFormat = Variable(ClusterHostVariable);
    return endpoint;
}

void PusherEndpoint::Install(PusherEndpoint endpoint)
{
    std::lock_guard lock(Lock());
    Installed() = std::move(endpoint);
}

PusherEndpoint PusherEndpoint::Current()
{
    std::lock_guard lock(Lock());
    if (!Installed())
        Installed() = FromEnvironment();
    return *Installed();
}

std::optional<std::string> PusherEndpoint::HostFor(const std::optional<std::string>& cluster) const
{
    if (!cluster || cluster->empty() || *cluster == "mt1")
        return DefaultHost;
    if (!ClusterHostFormat || !IsClusterName(*cluster))
        return std::nullopt;
    std::string host = *ClusterHostFormat;
    const auto mark = host.find("{0}");
    // A pattern without the mark would ignore the cluster, so it yields no host. With it,
    // "rt-{0}:443" and "eu" give "rt-eu:443"; only the first mark is replaced.
    if (mark == std::string::npos)
        return std::nullopt;
    host.replace(mark, 3, *cluster);
    return host;
}

} // namespace ruvo
