#pragma once

// Small widgets of what the player holds or enjoys now.
//
// ConsumableCornerViewModel: a corner badge on a button or card that shows the corner picture of the active rush buff
// (the Ruvo Master rush, the tournament rush, or whichever of them expires last); it waits for the timed consumables
// manager, follows its buff events and refreshes when enabled and when its screen is about to transition in. Every
// change is announced as a change of all its properties. The last picture stays when the buff ends (the visibility
// properties hide the badge).
//
// TicketCommodityCounterViewModel: one ticket commodity's icon, quantity (re-read on every inventory item change),
// name, description and a tooltip. Main thread.

#include "features/economy/consumables/IConsumablesManager.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Texture.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
struct InventoryItemUpdatedEvent;
} // namespace ruvo

namespace ruvo::ui {

class ITournamentsXManager;
class IOnboardingManager;

enum class CornerType { Both = 0, DaduVavuduVeda = 1, TournamentRush = 2 };

class ConsumableCornerViewModel final : public ViewModel {
public:
    // Setting: which buff the badge stands for.
    CornerType _cornerType = CornerType::Both;

    ConsumableCornerViewModel();
    ~ConsumableCornerViewModel() override { Unsubscribe(); }

    static void Register(engine::TypeRegistry& registry);

    bool IsConsumableActive() const;
    bool IsDazuMasterConsumableActive() const;
    bool IsTournamentsRushConsumableActive() const;
    bool IsAnyConsumableActive() const;
    bool ShowTournamentConsumableCorner() const;
    bool ShowConsumableCornerNewGameButton() const;
    bool IsCoreOnboardingInProgress() const;
    const std::shared_ptr<uikit::Sprite>& CornerImage() const { return _image; }
    engine::Value CornerImageValue() const { return engine::Value::Boxed(_image); }

    void UpdateCorners();
    void RefreshCorners();
    void RefreshImage(std::shared_ptr<uikit::Sprite> sprite);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnParentWillTransitionIn() override;

private:
    engine::Routine WaitForConsumables();
    void RequestImage(BuffType type);
    void Unsubscribe();

    IConsumablesManager* _consumablesManager = nullptr;
    std::shared_ptr<uikit::Sprite> _image;
    std::shared_ptr<GenericHandler<ActiveTimedConsumablesUpdatedEvent>> _activeUpdated;
    std::shared_ptr<GenericHandler<ExpiredTimeConsumablesUpdatedEvent>> _expiredUpdated;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class TicketCommodityCounterViewModel final : public ViewModel {
public:
    ~TicketCommodityCounterViewModel() override { Unsubscribe(); }

    static void Register(engine::TypeRegistry& registry);

    // A string is the ticket's commodity key; anything else leaves it without one.
    void SetData(const engine::Value& data) override;

    const std::shared_ptr<uikit::Sprite>& TicketSprite() const { return _ticketSprite; }
    engine::Value TicketSpriteValue() const { return engine::Value::Boxed(_ticketSprite); }
    std::int32_t TicketQuantity() const;
    std::optional<std::string> TicketName() const;
    std::optional<std::string> TicketDescription() const;
    engine::Value TicketNameValue() const;
    engine::Value TicketDescriptionValue() const;
    bool IsToolTipVisible() const { return _isTooltipVisible; }
    void SetIsToolTipVisible(bool visible);
    void ShowTicketTooltip() { SetIsToolTipVisible(true); }
    void DismissTicketTooltip() { SetIsToolTipVisible(false); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::optional<std::string> _ticketCommodityKey;
    std::shared_ptr<uikit::Sprite> _ticketSprite;
    bool _isTooltipVisible = false;
    std::shared_ptr<GenericHandler<InventoryItemUpdatedEvent>> _itemUpdated;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
