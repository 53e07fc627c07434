#pragma once

// InventoryService: the player's inventory of commodities. Start-up makes one on the services' routine
// host and registers it in the service locator. Made so far: its construction with the host and the
// reply form it is to read; the inventory itself, its refresh and its recharge tracking come with the
// inventory work. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace ruvo {

class InventoryService {
public:
    InventoryService(engine::Handle<engine::Component> routineRunner, bool useLegacyInventoryResponse)
        : _routineRunner(std::move(routineRunner))
        , _useLegacyInventoryResponse(useLegacyInventoryResponse)
    { }

    bool UseLegacyInventoryResponse() const { return _useLegacyInventoryResponse; }

private:
    engine::Handle<engine::Component> _routineRunner;
    bool _useLegacyInventoryResponse = false;
};

} // namespace ruvo
