/*
 * Picks the prompt record that fits the game's mode, then hands it to the scene loader, which
 * shows it once the prompt's view model is available. Failures along the way end in a warning in
 * the log and are not reported to the caller.
 */
#include "features/gameboard/GameModeEndGamePrompt.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/GameDtoV2.h"
#include "features/gameboard/GameModeEndGamePromptViewModel.h"
#include "game/gameboard/GameEventData.h"
#include "game/model/GameData.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"

namespace ruvo::ui {

void ShowGameModeEndGamePrompt(const std::shared_ptr<GameData>& gameData,
    const std::shared_ptr<GameEventData>& gameEventData, std::string promptTitle, std::string footerDescription,
    std::string customButtonTitle, std::function<void()> customButtonAction,
    std::function<void(std::shared_ptr<GameDtoV2>)> finishGameAction)
{
    if (!gameData)
        return;
    auto log = LogManager::Instance().GetLogger("GameModesManager");
    const auto& game = gameData->Game();
    // A missing game or player does not stop the prompt: the record then carries a null status,
    // and a missing event gives an empty id and type None.
    const auto* player = game ? game->Player.get() : nullptr;
    const auto eventId = gameEventData ? gameEventData->EventId : std::string();
    const auto eventType = gameEventData ? gameEventData->EventType : GameEventType::None;
    // Only one branch runs, so each may move the texts and actions into its record.
    std::shared_ptr<GameModeEndGamePromptDto> dto;
    if (gameData->IsSolitaire()) {
        dto = std::make_shared<SolitaireGameModeEndGamePromptDto>(eventId, eventType,
            player ? player->SolitaireDrawStatus : nullptr, std::move(promptTitle), std::move(footerDescription),
            std::move(customButtonTitle), std::move(customButtonAction), std::move(finishGameAction));
    } else if (gameData->IsStars()) {
        dto = std::make_shared<StarsGameModeEndGamePromptDto>(eventId, eventType,
            player ? player->StarsStatus : nullptr, std::move(promptTitle), std::move(footerDescription),
            std::move(customButtonTitle), std::move(customButtonAction), std::move(finishGameAction));
    } else {
        log->Warn("End game prompt for this game mode is not supported");
        return;
    }
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        log->Warn("No scene loader: the end game prompt cannot show");
        return;
    }
    // The callback holds the record by shared pointer, which keeps it alive until loading ends,
    // after this function has returned. Show can still decline, for example when the board is no
    // longer in the view stack.
    loader->LoadSceneForViewModel<GameModeEndGamePromptViewModel>(
        [dto](GameModeEndGamePromptViewModel& prompt) { prompt.Show(dto); },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [log] { log->Warn("The end game prompt could not be loaded"); });
}

} // namespace ruvo::ui
