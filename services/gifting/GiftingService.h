#pragma once

// GiftingService: the gifting cooldowns of the player. Start-up makes one on the services' routine host
// when the configuration enables gifting, and registers it in the service locator. Made so far: its
// construction; the cooldowns and their refresh come with the gifting work. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace ruvo {

class GiftingService {
public:
    explicit GiftingService(engine::Handle<engine::Component> routineRunner)
        : _routineRunner(std::move(routineRunner))
    { }

private:
    engine::Handle<engine::Component> _routineRunner;
};

} // namespace ruvo
