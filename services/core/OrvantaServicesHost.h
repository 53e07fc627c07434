#pragma once

// OrvantaServicesHost: what a host process does around the services' start-up, so that the `ruvo`
// executable starts and stops the services with one object. It puts a long-lived "OrvantaServices" object
// into the world's persistent scene (the routine host and the end-of-frame flusher of the request queue),
// installs the libcurl transport polled once per frame, builds the configuration and the device facts of
// this host, starts the services and registers their worker; ShutDown (or the destructor) takes them down.
//
// The base URL is the given one, else the deployment setting RUVO_SERVER_URL (an environment variable, as
// the other deployment settings); without either the services still start, and every request fails. Main thread; one at
// a time per process.

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

#include <memory>
#include <string>

namespace ruvo {

namespace net {
class CurlHttpClient;
}
class DeviceInfo;

class OrvantaServicesHost {
public:
    // The bundle identifier that the device facts report for this host.
    static constexpr const char* BundleIdentifier = "ruvo";
    static constexpr const char* ServerUrlVariable = "RUVO_SERVER_URL";
    // The cache version of this game's disk-cache files.
    static constexpr const char* CacheVersionSuffix = "v4";

    OrvantaServicesHost(engine::World& world, std::string serverUrl);
    ~OrvantaServicesHost();
    OrvantaServicesHost(const OrvantaServicesHost&) = delete;
    OrvantaServicesHost& operator=(const OrvantaServicesHost&) = delete;

    // Shuts the services down once; later calls do nothing.
    void ShutDown();

    const std::string& ServerUrl() const { return _serverUrl; }

    // The device facts of a desktop host: this build's version and type, Linux, the machine, the locale of
    // the environment.
    static std::shared_ptr<DeviceInfo> MakeDeviceInfo(engine::World& world);

private:
    class RoutineHost final : public engine::Component { };

    std::string _serverUrl;
    std::shared_ptr<net::CurlHttpClient> _http;
    engine::PhaseHook _poll;
    bool _running = false;
};

} // namespace ruvo
