#pragma once

// AdsEventsListener: the one object that receives the ad mediation's callbacks for the game's ads manager,
// which attaches it to the SDK's IAdsManager once when it starts. Every callback is passed on, unchanged and
// in order, to OnAdEvent. A long-lived component on its own object "AdsEventsListener". Main thread.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/sdk/Ads.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ruvo::sdk {

class AdsEventsListener final : public engine::Component {
public:
    // An existing one in the loaded scenes, else a new object that survives scene loads. Needs a world.
    static AdsEventsListener& Instance();

    engine::CallbackList<AdEvent, const AdCallback&> OnAdEvent;

    // How many touches on a showing ad open the native ad-report mail (the SDK's business; the game's ads manager
    // sets it before it starts the SDK).
    int TouchCountForAdEmailReporting = 0;

    // Listens to every kind of callback of that manager (and no longer to an earlier one's).
    void Attach(const std::shared_ptr<IAdsManager>& ads);

protected:
    void OnDestroy() override { Detach(); }

private:
    void Detach();
    std::weak_ptr<IAdsManager> _ads;
    std::vector<std::uint64_t> _tokens;
};

} // namespace ruvo::sdk
