#pragma once

// CentralTimer: the one shared tick of the countdowns and carousels, so that a screen full of timers wakes once a
// second rather than each on its own routine. OnOneSecondTick runs its handlers once per second of unscaled time, in
// Update (a frame that covers several seconds ticks once). A registered singleton: it is in the service locator from
// Awake until it is destroyed. Main thread.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace ruvo::ui {

class CentralTimer final : public engine::Component {
public:
    // Subscribe once per handler (the token leaves it again).
    engine::CallbackList<> OnOneSecondTick;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    double _elapsed = 0;
};

} // namespace ruvo::ui
