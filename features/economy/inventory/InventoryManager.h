#pragma once

// InventoryManager: decides when the player's inventory and the commodity manifest are fetched again from the
// game server, and what follows a fetch: the reload of the player's vanity items (and then the caller's callback),
// the equipping of the social-connect vanity items after a connect award, and CommoditiesUpdatedEvent after a
// manifest. It waits for the services and a player ready to play, and for the first-run critical section to end,
// then loads both and starts hearing the logins, connect awards, gacha rewards and reward unlocks that call for a
// refresh. Every refresh queues one more High-priority fetch (no de-duplication; the inventory service keeps the
// newest answer). A failed fetch is logged and otherwise counts as an answer for the flags.
//
// A callback given to UpdateUserInventory runs exactly once: after the vanity reload when one is asked for, at
// once after the fetch otherwise, and also when a later fetch's reload replaces the reload it was waiting for (the
// callbacks then run in order once the replacing reload is done).
//
// A component of the long-lived singletons object, in the service locator from Awake. Main thread.

#include "core/economy/VanityItems.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
struct LineItemAdjustmentDto;
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ui {

// The vanity items as the inventory manager drives them; the vanity item manager answers.
class IVanityItemUpdates {
public:
    virtual ~IVanityItemUpdates() = default;
    // Fetches the vanity catalogue, the equipped items and the shiny-dice configuration again.
    virtual void UpdateVanityItems() = 0;
    // True while any of those fetches runs.
    virtual bool IsUpdating() const = 0;
    virtual bool IsClassicDieEquipped() const = 0;
    virtual bool IsClassicFrameEquipped() const = 0;
    // Equips the social network's item of the kind.
    virtual void EquipFacebookItem(VanityItemType type) = 0;
};

// Whether the social network's account is connected; the social network's manager answers.
class ISocialConnection {
public:
    virtual ~ISocialConnection() = default;
    virtual bool IsConnected() const = 0;
};

class InventoryManager final : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Whether the first-run flow holds the critical section; bound by the host.
    static inline engine::Hook<bool()> IsCriticalSection {"InventoryManager::IsCriticalSection"};

    void UpdateUserInventory(bool shouldUpdateVanityItems, Callback callback, bool shouldUpdateAchievements = true);
    // An inventory fetch with the vanity reload, and a manifest fetch.
    void Load();
    void ForceUpdate() { Load(); }
    // One adjustment of the commodity on the server; nothing is sent for 0 or a decrease the local inventory
    // cannot cover.
    void Credit(const std::string& commodityKey, std::int32_t amount);

    // A fetch of this manager has answered, the inventory service holds an inventory and the commodity service a
    // manifest.
    bool IsLoaded() const;
    bool IsUpdating() const { return _isUpdating; }
    void SetIsUpdating(bool updating) { _isUpdating = updating; }

    void HandleFacebookConnectIncentivizes(const std::vector<std::shared_ptr<LineItemAdjustmentDto>>* lineItems);
    void EquipFacebookVanityItemsIfAppropriate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartRoutine();
    engine::Routine UpdateVanityItemsRoutine();
    void RunPendingCallbacks();
    void OnInventoryFetched(bool shouldUpdateVanityItems, Callback callback);
    void RegisterHandlers();

    bool _isLoaded = false;
    bool _isUpdating = false;
    engine::Coroutine _updateVanCor;
    // The callbacks the running vanity reload will run, carried over to the reload that replaces it.
    std::vector<Callback> _pendingCallbacks;
    std::vector<std::function<void()>> _unregister;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
