/*
 * Finds or creates the listener in the current world and relays an ads manager's events through
 * it, using one subscription per event kind.
 */
#include "services/sdk/AdsEventsListener.h"

#include "platform/engine/World.h"

#include <stdexcept>

namespace ruvo::sdk {

AdsEventsListener& AdsEventsListener::Instance()
{
    auto* world = engine::World::Current();
    if (!world)
        throw std::logic_error("AdsEventsListener needs a world");
    if (auto* existing = world->FindObjectOfType<AdsEventsListener>(true))
        return *existing;
    auto& object = world->CreateGameObject("AdsEventsListener");
    world->DontDestroyOnLoad(object);
    return object.AddComponent<AdsEventsListener>();
}

void AdsEventsListener::Detach()
{
    // The manager is held weakly, so if it is already gone only the stored tokens are dropped.
    if (auto ads = _ads.lock())
        for (const auto token : _tokens)
            ads->Unsubscribe(token);
    _tokens.clear();
    _ads.reset();
}

void AdsEventsListener::Attach(const std::shared_ptr<IAdsManager>& ads)
{
    // Comes before the null check, so attaching null still ends the old subscriptions.
    Detach();
    if (!ads)
        return;
    _ads = ads;
    // A kind numbered above Dismissed would not be heard.
    for (int kind = 0; kind <= static_cast<int>(AdEvent::Dismissed); ++kind) {
        const auto event = static_cast<AdEvent>(kind);
        _tokens.push_back(
            ads->Subscribe(event, [this, event](const AdCallback& callback) { OnAdEvent.Invoke(event, callback); }));
    }
}

} // namespace ruvo::sdk
