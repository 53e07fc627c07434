#pragma once

// The prompt a Solitaire or Stars event game shows when the player runs out of turns: finish the game, get more (the
// gameboard store, offered while the player cannot pay for another draw or more turns) or a mode-specific action. The
// game-modes manager builds the record and calls Show; the prompt stays open until a finish succeeds, the custom
// action runs or its parent screen leaves, and it re-announces ShowGetMore on every inventory change while shown.
// Main thread.

#include "core/games/SolitaireDrawStatusDto.h"
#include "core/games/StarsStatusDto.h"
#include "core/live_events/GameEventType.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvo {
struct GameDtoV2;
struct InventoryUpdatedEvent;
} // namespace ruvo

namespace ruvo::ui {

struct GameModeEndGamePromptDto {
    virtual ~GameModeEndGamePromptDto() = default;
    std::string EventId;
    GameEventType EventType = GameEventType::None;
    std::function<void(std::shared_ptr<GameDtoV2>)> FinishGameAction;
    std::string CustomButtonTitle;
    std::function<void()> CustomButtonAction;
    std::string FooterDescription;
    std::string PromptTitle;
};

struct SolitaireGameModeEndGamePromptDto final : GameModeEndGamePromptDto {
    SolitaireGameModeEndGamePromptDto(std::string eventId, GameEventType eventType,
        std::shared_ptr<SolitaireDrawStatusDto> drawStatus, std::string promptTitle, std::string footerDescription,
        std::string customButtonTitle, std::function<void()> customButtonAction,
        std::function<void(std::shared_ptr<GameDtoV2>)> finishGameAction);
    std::shared_ptr<SolitaireDrawStatusDto> DrawStatus;
};

struct StarsGameModeEndGamePromptDto final : GameModeEndGamePromptDto {
    StarsGameModeEndGamePromptDto(std::string eventId, GameEventType eventType,
        std::shared_ptr<StarsStatusDto> starsStatus, std::string promptTitle, std::string footerDescription,
        std::string customButtonTitle, std::function<void()> customButtonAction,
        std::function<void(std::shared_ptr<GameDtoV2>)> finishGameAction);
    std::shared_ptr<StarsStatusDto> StarsStatus;
};

class GameModeEndGamePromptViewModel final : public ViewModel {
public:
    static constexpr const char* GameboardStorefront = "Gameboard";

    static void Register(engine::TypeRegistry& registry);
    ~GameModeEndGamePromptViewModel() override { Unsubscribe(); }

    std::string PromptTitle() const { return _promptDto ? _promptDto->PromptTitle : std::string(); }
    std::string FooterDescription() const { return _promptDto ? _promptDto->FooterDescription : std::string(); }
    std::string CustomButtonTitle() const { return _promptDto ? _promptDto->CustomButtonTitle : std::string(); }
    bool IsSolitaire() const { return SolitairePromptDto() != nullptr; }
    bool IsStars() const { return StarsPromptDto() != nullptr; }
    const SolitaireGameModeEndGamePromptDto* SolitairePromptDto() const;
    const StarsGameModeEndGamePromptDto* StarsPromptDto() const;
    bool ShowGetMore() const;
    static int OwnedCommodityCount(const std::string& commodityKey);

    void Show(std::shared_ptr<GameModeEndGamePromptDto> promptDto);
    void Dismiss();
    void ClickFinishGame();
    void ClickGetMore();
    void ClickCustomAction();

    void OnParentWillTransitionOut() override;

private:
    void Unsubscribe();
    std::shared_ptr<GameModeEndGamePromptDto> _promptDto;
    std::shared_ptr<GenericHandler<InventoryUpdatedEvent>> _inventoryUpdatedEventHandler;
};

} // namespace ruvo::ui
