/*
 * Answers whether the device is online and, if not, hands the callback to a polling coroutine;
 * each offline call starts its own, so two callers raise both events twice.
 */
#include "services/network/NetworkServiceUtility.h"

#include "core/common/LogManager.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "services/network/ConnectivityChangedEvent.h"
#include "services/network/NetworkConnectivity.h"

namespace ruvo {

// On true the callback is dropped uncalled, so the caller must carry on itself.
bool NetworkServiceUtility::CheckAndWaitOnNetworkConnectivity(std::function<void()> connectivityRegainedCallback)
{
    if (NetworkConnectivity::HasNetworkConnectivity())
        return true;
    if (auto* world = engine::World::Current())
        (void)world->StartCoroutine(WaitForNetworkConnectivity(std::move(connectivityRegainedCallback)));
    else
        LogManager::Instance().GetLogger("NetworkServiceUtility")->Error("No world to wait for connectivity on");
    // Also reached without a world, in which case the callback never runs.
    return false;
}

engine::Routine NetworkServiceUtility::WaitForNetworkConnectivity(std::function<void()> callback)
{
    DomainEvents::Raise(ConnectivityChangedEvent {false, nullptr, std::nullopt});
    // Tested before the first suspension, so a connection already back costs no frame.
    while (!NetworkConnectivity::HasNetworkConnectivity())
        co_await engine::WaitForNextFrame {};
    DomainEvents::Raise(ConnectivityChangedEvent {true, nullptr, std::nullopt});
    if (callback)
        callback();
}

} // namespace ruvo
