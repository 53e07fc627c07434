#pragma once

// Bootstrap: the client's start-up sequence. It runs a fixed list of named steps, once per process, and
// ends with the long-lived managers on the "Singletons" object: the server environment, the services
// library's configuration and start, the analytics hook, the services' worker and the route catalogue in the
// service locator, the feature service's version table, the singletons, app-open tracking, the notification
// sound, and the forced aspect ratio of developer builds.
//
// A step that fails (throws) is logged with its name and the sequence stops there with a clear error
// (Failed(), Error()); nothing after it runs, and ShutDown takes down what the earlier steps started.
// Steps whose owners are not in the tree yet are kept in the list under their own names and log their
// seam's warning (see UnbuiltSteps).
//
// Server overrides (the preference "ServerOverride" naming another environment, plain HTTP) and the
// impersonation token exist only in developer builds (RUVO_DEVELOPER); a release build talks HTTPS only
// and refuses any other base URL at start-up.
//
// Main thread; one per process at a time.

#include "core/common/LogLevel.h"
#include "platform/engine/Component.h"
#include "platform/engine/World.h"
#include "services/app/AppConfig.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ruvo {
namespace net {
class CurlHttpClient;
class IHttpTransport;
} // namespace net
class DeviceUserDto;
class Serializers;
} // namespace ruvo

namespace ruvo::app {

struct BootstrapOptions {
    bool UnitTests = false; // test mode: a fresh disk-cache suffix, a 180 s network time-out
    bool LoadAssetBundlesFromStreamingAssets = false;
    ruvo::LogLevel LogLevel = ruvo::LogLevel::Info;
    bool PreferBots = false;
    // A base URL given by the host (its --server option); replaces the environment's URL. It must pass
    // AppConfig::IsAllowedServerUrl.
    std::string ServerUrl;
    // The HTTP transport of the services; empty: the libcurl client, polled each frame.
    std::shared_ptr<net::IHttpTransport> Transport;
    // Developer builds: trust anchors (PEM) in place of the system's store, for the libcurl client and
    // the realtime channel (a development server's own certificate authority). Empty: the system's.
    std::string TrustedCertificatesPem;
};

// A class that start-up creates on the "Singletons" object, with its feature gate and bundle.
struct RegisteredSingleton {
    std::string Name;
    std::string FeatureGate; // empty: no gate
    std::string BundleName; // empty: any bundle
    std::function<void(engine::GameObject&)> Add;
};

class Bootstrap {
public:
    struct Step {
        std::string Name;
        std::function<void()> Run;
    };

    // The steps whose subsystem is not built: each keeps its place and name, is a seam of its own
    // (UnbuiltStepSeam) and logs the seam's warning when it runs.
    static const std::vector<std::string>& UnbuiltSteps();
    static std::string UnbuiltStepSeam(const std::string& step);

    static constexpr const char* Bundle = "davovovaviv";
    static constexpr const char* ServerOverrideKey = "ServerOverride";
    static constexpr const char* ClientVersionKey = "ClientVersion";
    static constexpr const char* ForcedAspectRatioWidthKey = "ForcedAspectRatioWidth";
    static constexpr const char* ForcedAspectRatioHeightKey = "ForcedAspectRatioHeight";
    static constexpr const char* ImpersonateSessionTokenKey = "ImpersonateSessionToken";
    static constexpr const char* ImpersonateUserIdKey = "ImpersonateUserId";
    static constexpr const char* CacheVersionSuffix = "v4";

    // Process-wide values.
    static inline bool IsCriticalSection = false;
    static inline bool IsRunningTests = false;
    static inline bool HasClientVersionChanged = false;
    static inline bool LoadAssetBundlesFromStreamingAssets = false;
    static inline std::string EnvironmentUrl;

    Bootstrap(engine::World& world, BootstrapOptions options);
    ~Bootstrap();
    Bootstrap(const Bootstrap&) = delete;
    Bootstrap& operator=(const Bootstrap&) = delete;

    // The sequence, in order (a test may replace a step's body before Run).
    std::vector<Step>& Steps() { return _steps; }
    std::vector<std::string> StepNames() const;

    // Runs every step in order; false when one failed (the sequence stopped there). Each step's time is logged at
    // Debug ("Start-up step NAME took N us").
    bool Run();
    bool Failed() const { return !_error.empty(); }
    // "Start-up step <name> failed: <reason>", or empty.
    const std::string& Error() const { return _error; }

    // Stops the services once; later calls do nothing.
    void ShutDown();

    // The classes start-up may create, in creation order; Singletons() adds to it.
    static std::vector<RegisteredSingleton>& Registry();
    static bool ShouldInstantiateSingleton(const RegisteredSingleton& singleton, const std::string& bundle);
    // Names of the gated classes not created yet.
    const std::set<std::string>& SkippedFeatureGatedSingletons() const { return _skipped; }
    engine::GameObject* SingletonsObject() const;
    // The features-updated routine's one step: creates every skipped class whose gate now passes.
    void OnFeaturesUpdated();

    // The minimum client version of each gated feature.
    static const std::map<std::string, ClientVersion>& FeatureVersions();

    // Developer commands: take effect at the next start.
    static void StoreForcedAspectRatio(int width, int height);
    static void ClearForcedAspectRatio();

    ServerConfig ServerConfigValue() const { return _serverConfig; }
    const std::shared_ptr<DeviceUserDto>& InitialUser() const { return _initialUser; }

private:
    class RoutineHost;
    void BuildSteps();
    void ApplyForcedAspectRatio();

    engine::World& _world;
    BootstrapOptions _options;
    std::vector<Step> _steps;
    std::string _error;
    ServerConfig _serverConfig = ServerConfig::Auto;
    std::string _bundle;
    std::shared_ptr<DeviceUserDto> _initialUser;
    std::shared_ptr<Serializers> _serializer;
    std::shared_ptr<net::CurlHttpClient> _http;
    engine::PhaseHook _poll;
    engine::GameObject* _servicesObject = nullptr;
    engine::Handle<engine::GameObject> _singletons;
    std::set<std::string> _skipped;
    // Take the handlers this start-up put on the bus off it again.
    std::vector<std::function<void()>> _unregister;
    bool _running = false;
};

} // namespace ruvo::app
