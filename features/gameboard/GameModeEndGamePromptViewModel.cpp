/*
 * Drives the end-game prompt from a record that Show stores and the bound properties read. Show
 * activates the object and listens for inventory changes; Dismiss reverses both. Finishing closes
 * the prompt only when the manager's answer arrives, the custom action closes it at once, and
 * getting more leaves it open.
 */
#include "features/gameboard/GameModeEndGamePromptViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/live_events/GameEventResponse.h"
#include "features/store/IStorefrontsManager.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "game/gameboard/IGameboardService.h"
#include "game/modes/GameModesManager.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "services/economy/InventoryEvents.h"
#include "services/economy/InventoryService.h"
#include "ui/navigation/RootViewStack.h"

namespace ruvo::ui {

// The common fields are assigned in the body because they belong to the base struct, which a
// derived constructor's initializer list cannot initialize one by one.
SolitaireGameModeEndGamePromptDto::SolitaireGameModeEndGamePromptDto(std::string eventId, GameEventType eventType,
    std::shared_ptr<SolitaireDrawStatusDto> drawStatus, std::string promptTitle, std::string footerDescription,
    std::string customButtonTitle, std::function<void()> customButtonAction,
    std::function<void(std::shared_ptr<GameDtoV2>)> finishGameAction)
    : DrawStatus(std::move(drawStatus))
{
    EventId = std::move(eventId);
    EventType = eventType;
    PromptTitle = std::move(promptTitle);
    FooterDescription = std::move(footerDescription);
    CustomButtonTitle = std::move(customButtonTitle);
    CustomButtonAction = std::move(customButtonAction);
    FinishGameAction = std::move(finishGameAction);
}

StarsGameModeEndGamePromptDto::StarsGameModeEndGamePromptDto(std::string eventId, GameEventType eventType,
    std::shared_ptr<StarsStatusDto> starsStatus, std::string promptTitle, std::string footerDescription,
    std::string customButtonTitle, std::function<void()> customButtonAction,
    std::function<void(std::shared_ptr<GameDtoV2>)> finishGameAction)
    : StarsStatus(std::move(starsStatus))
{
    EventId = std::move(eventId);
    EventType = eventType;
    PromptTitle = std::move(promptTitle);
    FooterDescription = std::move(footerDescription);
    CustomButtonTitle = std::move(customButtonTitle);
    CustomButtonAction = std::move(customButtonAction);
    FinishGameAction = std::move(finishGameAction);
}

// The names are what bindings look up; "ShowGetMore" must stay the same as the name raised by the
// inventory handler in Show.
void GameModeEndGamePromptViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameModeEndGamePromptViewModel;
    registry.Define<VM, ViewModel>("GameModeEndGamePromptViewModel")
        .Creatable()
        .Property("PromptTitle", &VM::PromptTitle)
        .Property("FooterDescription", &VM::FooterDescription)
        .Property("CustomButtonTitle", &VM::CustomButtonTitle)
        .Property("IsSolitaire", &VM::IsSolitaire)
        .Property("IsStars", &VM::IsStars)
        .Property("ShowGetMore", &VM::ShowGetMore)
        .Method("ClickFinishGame", &VM::ClickFinishGame)
        .Method("ClickGetMore", &VM::ClickGetMore)
        .Method("ClickCustomAction", &VM::ClickCustomAction);
}

// The cast gives null for a Stars record and also before the first Show, so IsSolitaire and
// IsStars can both be false.
const SolitaireGameModeEndGamePromptDto* GameModeEndGamePromptViewModel::SolitairePromptDto() const
{
    return dynamic_cast<const SolitaireGameModeEndGamePromptDto*>(_promptDto.get());
}

const StarsGameModeEndGamePromptDto* GameModeEndGamePromptViewModel::StarsPromptDto() const
{
    return dynamic_cast<const StarsGameModeEndGamePromptDto*>(_promptDto.get());
}

// A missing service or inventory counts as owning nothing, which makes any positive cost
// unaffordable.
int GameModeEndGamePromptViewModel::OwnedCommodityCount(const std::string& commodityKey)
{
    const auto* service = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto inventory = service ? service->Inventory() : nullptr;
    return inventory ? inventory->GetQuantity(commodityKey) : 0;
}

// Solitaire offers more only when the cost is not covered and no free draw is left: with a cost of
// 3, owning 2 gives true, but one free draw turns it to false. Stars compares the cost alone, so
// owning 5 for a cost of 5 gives false. A record without its status, or no record, gives true.
bool GameModeEndGamePromptViewModel::ShowGetMore() const
{
    if (const auto* solitaire = SolitairePromptDto(); solitaire && solitaire->DrawStatus) {
        const auto& draw = *solitaire->DrawStatus;
        return OwnedCommodityCount(draw.CostCommodityKey.value_or("")) < draw.CostQuantity && draw.FreeDrawsCount < 1;
    }
    const auto* stars = StarsPromptDto();
    if (!stars || !stars->StarsStatus)
        return true;
    const auto& status = *stars->StarsStatus;
    return OwnedCommodityCount(status.OutOfTurnsCostCommodityKey.value_or("")) < status.OutOfTurnsCostQuantity;
}

void GameModeEndGamePromptViewModel::Show(std::shared_ptr<GameModeEndGamePromptDto> promptDto)
{
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    auto* board = service ? dynamic_cast<ViewModel*>(service->GameboardViewModel()) : nullptr;
    // Declines when the board is not in the view stack, as after the player left while the scene
    // loaded, and when the prompt is already showing; the current record then stays and the new
    // one is dropped.
    if (!board || !stack || !stack->IsViewInStack(board)
        || (GetGameObject().ActiveInHierarchy() && IsActiveAndEnabled()))
        return;
    _promptDto = std::move(promptDto);
    GetGameObject().SetActive(true);
    subscribeToParentTransitions = true;
    // Registers only when no handler is held, so there is never a second one that Unsubscribe
    // could not reach.
    if (!_inventoryUpdatedEventHandler)
        _inventoryUpdatedEventHandler = DomainEvents::RegisterDomainEventHandler<InventoryUpdatedEvent>(
            std::function<void(const InventoryUpdatedEvent&)>([this](const InventoryUpdatedEvent&) {
                RaisePropertyChanged("ShowGetMore", engine::Value(ShowGetMore()));
            }));
    // A reused prompt may still show the texts of its previous record, so every property is
    // announced.
    RaiseAllPropertiesChanged();
}

// Leaves the record in place; the next Show replaces it.
void GameModeEndGamePromptViewModel::Dismiss()
{
    GetGameObject().SetActive(false);
    subscribeToParentTransitions = false;
    Unsubscribe();
}

void GameModeEndGamePromptViewModel::ClickFinishGame()
{
    auto* modes = CommonServiceFactory::GetServiceIfExists<GameModesManager>();
    if (!_promptDto || !modes)
        return;
    // The reply may come after the prompt is destroyed, so the callback holds a handle that can
    // turn null. It holds the record itself, so the finish action still runs then, and with the
    // record of this request. The action gets null when the reply is null.
    const engine::Handle<GameModeEndGamePromptViewModel> self(this);
    // The manager answers on success only: a failed request leaves the prompt open for another try.
    modes->EndEventGame(_promptDto->EventType, _promptDto->EventId,
        [self, prompt = _promptDto](std::shared_ptr<GameEventResponse> reply) {
            if (prompt->FinishGameAction)
                prompt->FinishGameAction(reply ? reply->Game : nullptr);
            if (auto* owner = self.Get())
                owner->Dismiss();
        });
}

// The prompt stays open behind the store; a purchase that changes the inventory then updates
// ShowGetMore through the handler.
void GameModeEndGamePromptViewModel::ClickGetMore()
{
    if (auto* store = CommonServiceFactory::GetSeam<IStorefrontsManager>())
        store->ShowStorefrontPopup(GameboardStorefront);
}

void GameModeEndGamePromptViewModel::ClickCustomAction()
{
    // The prompt closes before the action runs, so an action that shows it again is not declined
    // as already showing. The local pointer keeps the running action alive if such a Show replaces
    // the record.
    auto prompt = _promptDto;
    Dismiss();
    if (prompt && prompt->CustomButtonAction)
        prompt->CustomButtonAction();
}

void GameModeEndGamePromptViewModel::OnParentWillTransitionOut()
{
    ViewModel::OnParentWillTransitionOut();
    Dismiss();
}

// Runs from both Dismiss and the destructor; the reset makes a second call do nothing and lets the
// next Show register again.
void GameModeEndGamePromptViewModel::Unsubscribe()
{
    if (_inventoryUpdatedEventHandler)
        DomainEvents::UnregisterDomainEventHandler<InventoryUpdatedEvent>(*_inventoryUpdatedEventHandler);
    _inventoryUpdatedEventHandler.reset();
}

} // namespace ruvo::ui
