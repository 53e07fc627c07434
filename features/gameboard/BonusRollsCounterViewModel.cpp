/*
 * Publishes the number of bonus rolls in the inventory and opens the store on request. The count
 * is not cached: BonusRolls reads the inventory at each call, and the refreshes announce what it
 * then returns. Start subscribes to inventory updates and OnDestroy ends that, so the subscription
 * is kept while the counter is disabled.
 */
#include "features/gameboard/BonusRollsCounterViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/store/IStorefrontsManager.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/IGameboardService.h"
#include "services/economy/CommodityDefinitions.h"
#include "services/economy/InventoryEvents.h"
#include "services/economy/InventoryService.h"

#include <string>

namespace ruvo::ui {

void BonusRollsCounterViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = BonusRollsCounterViewModel;
    registry.Define<VM, ViewModel>("BonusRollsCounterViewModel")
        .Creatable()
        .Property("BonusRolls", &VM::BonusRolls)
        .Property("ShowBonusRollsButton", &VM::ShowBonusRollsButton)
        .Method("ShowStore", &VM::ShowStore);
}

int BonusRollsCounterViewModel::BonusRolls() const
{
    // Without the service or an inventory the count reads 0.
    auto* service = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto inventory = service ? service->Inventory() : nullptr;
    return inventory ? inventory->GetQuantity(std::string(CommodityDefinitions::CommodityKeyBonusRolls)) : 0;
}

void BonusRollsCounterViewModel::Start()
{
    ViewModel::Start();
    // The handler captures this, so it must not outlive the counter; OnDestroy clears it. It
    // announces on any item's update, not just on bonus rolls.
    _handlers.Listen<InventoryItemUpdatedEvent>(
        [this](const InventoryItemUpdatedEvent&) { RaiseAllPropertiesChanged(); });
    RefreshBonusRolls();
}

void BonusRollsCounterViewModel::OnEnable()
{
    ViewModel::OnEnable();
    RefreshBonusRolls();
}

void BonusRollsCounterViewModel::OnDestroy()
{
    _handlers.Clear();
    ViewModel::OnDestroy();
}

// Only a dynamic board that is on top and visible can block the store. A missing service, another
// kind of screen or board, or a covered one all leave it open.
bool BonusRollsCounterViewModel::IsStoreBlocked() const
{
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    if (!service)
        return false;
    auto* screen = dynamic_cast<DynamicGameboardViewModel*>(service->GameboardViewModel());
    if (!screen || !screen->IsOnTopOfViewStack() || !screen->IsVisible())
        return false;
    const auto board = std::dynamic_pointer_cast<ruvo::DynamicGameboard>(service->CurrentGameboard());
    if (!board)
        return false;
    // A board without game data does not disable the store, though a turn being submitted still
    // blocks it.
    const bool storeDisabled = board->HasGameData() && board->GameData()->DisableGameboardBonusRollStore();
    return board->IsSubmittingTurn() || storeDisabled;
}

void BonusRollsCounterViewModel::ShowStore()
{
    // A press during a transition is dropped, not kept for later.
    if (IsTransitioning() || IsStoreBlocked())
        return;
    if (auto* storefronts = CommonServiceFactory::GetServiceIfExists<IStorefrontsManager>())
        storefronts->ShowStorefrontPopup(IStorefrontsManager::MainStoreFrontName, /*showIncentivizedAdButton=*/true);
    else
        LogManager::Instance().GetLogger("BonusRollsCounterViewModel")->Warn("No store fronts to open the store");
}

} // namespace ruvo::ui
