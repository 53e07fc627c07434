#pragma once

// CompositionRoot: the one place that creates the client and binds its seams. Start registers the UI classes and
// resources, the platform SDK's implementations (the headless ones of this machine), and the game's scenes, loads
// the start scene alone and runs the start-up sequence (Bootstrap) in the order of its steps; right after the
// singletons exist, the "Seams" step binds every hook and locator interface whose owner is built to its production
// implementation (BindSeams lists them); a deployment that names a push relay gets the relay as the device's push
// service (its token goes to the platform bridge, its payloads to the bridge's notification entry). A seam whose
// owner is a later subsystem stays
// unbound, is named in the seam table of docs/ARCHITECTURE.md and warns when used.
//
// ShutDown unbinds what the root bound and shuts the services down, once. Main thread; one per process at a time.

#include "app/Bootstrap.h"
#include "platform/engine/World.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::sdk {
class RelayPushService;
}

namespace ruvo::app {

class CompositionRoot {
public:
    static constexpr const char* SeamsStep = "Seams";
    // The stand-in phone store's open transactions, in the data folder.
    static constexpr const char* StoreTransactionsFileName = "StoreTransactions.json";

    CompositionRoot(engine::World& world, BootstrapOptions startUp);
    ~CompositionRoot();
    CompositionRoot(const CompositionRoot&) = delete;
    CompositionRoot& operator=(const CompositionRoot&) = delete;

    // The start-up sequence, with the seams step in it (a test may replace a step's body before Start).
    Bootstrap& StartUp() { return _bootstrap; }

    // False when the start-up sequence failed (Error()).
    bool Start();
    const std::string& Error() const { return _bootstrap.Error(); }
    void ShutDown();

    // False while a scripted player logs in for the person (developer builds): the login screen is not shown.
    bool PresentsLoginScreen = true;

private:
    void RegisterPlatformImplementations();
    void RegisterEventSoundClasses();
    void BindSeams();

    engine::World& _world;
    // Taken from the start-up options before the sequence owns them: the push relay trusts what the services trust.
    std::string _trustedCertificatesPem;
    Bootstrap _bootstrap;
    // The phone's push service on this machine, when the deployment names a relay (RelayPushService::UrlVariable).
    std::unique_ptr<sdk::RelayPushService> _pushRelay;
    // Take back what this root bound.
    std::vector<std::function<void()>> _unbind;
    bool _startedUp = false;
};

} // namespace ruvo::app
