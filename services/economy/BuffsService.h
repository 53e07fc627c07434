#pragma once

// BuffsService: the player's active buffs and the buffs manifest. Start-up makes one on the services'
// routine host when the configuration enables buffs, and registers it in the service locator. Made so
// far: its construction with the host and the stacking rule; the stored manifest, the active buffs and
// their refresh and expiry come with the buffs work. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace ruvo {

struct CommodityDto;

class BuffsService {
public:
    BuffsService(engine::Handle<engine::Component> routineRunner, bool stackTimeBasedBuffsByType)
        : _routineRunner(std::move(routineRunner))
        , _stackTimeBasedBuffsByType(stackTimeBasedBuffsByType)
    { }

    bool StackTimeBasedBuffsByType() const { return _stackTimeBasedBuffsByType; }
    // The client credited or spent a commodity; the buffs work activates, extends or ends its buff here.
    void HandleInventoryItemQuantityChangedByClient(const CommodityDto& /*commodity*/, int /*quantityChange*/) { }

private:
    engine::Handle<engine::Component> _routineRunner;
    bool _stackTimeBasedBuffsByType = false;
};

} // namespace ruvo
