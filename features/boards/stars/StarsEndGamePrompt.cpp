/*
 * Packs the event, the player's Stars status and the caller's texts and actions into one prompt
 * object, then has the scene loader open the end-game screen and hand it over.
 */
#include "features/boards/stars/StarsEndGamePrompt.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/gameboard/GameModeEndGamePromptViewModel.h"
#include "game/boards/StarsBoard.h"
#include "game/gameboard/GameEventData.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"

namespace ruvo::ui {

void ShowStarsEndGamePrompt(const std::shared_ptr<ruvo::StarsGameData>& gameData,
    const std::shared_ptr<ruvo::GameEventData>& gameEventData, std::string promptTitle, std::string footerDescription,
    std::string customButtonTitle, std::function<void()> customButtonAction,
    std::function<void(std::shared_ptr<GameDtoV2>)> finishGameAction)
{
    if (!gameData)
        return;
    auto log = LogManager::Instance().GetLogger("StarsEndGamePrompt");
    const auto& game = gameData->Game();
    // Missing parts are replaced, not refused: without an event the id is empty and the type None,
    // and without a game or player the status is null.
    auto prompt = std::make_shared<StarsGameModeEndGamePromptDto>(gameEventData ? gameEventData->EventId : "",
        gameEventData ? gameEventData->EventType : GameEventType::None,
        game && game->Player ? game->Player->StarsStatus : nullptr, std::move(promptTitle),
        std::move(footerDescription), std::move(customButtonTitle), std::move(customButtonAction),
        std::move(finishGameAction));
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        log->Warn("No scene loader: the Stars end-game prompt is not shown");
        return;
    }
    // The lambdas hold shared pointers to the prompt and the log, so both outlive this function if
    // the scene finishes loading later.
    loader->LoadSceneForViewModel<GameModeEndGamePromptViewModel>(
        [prompt](GameModeEndGamePromptViewModel& screen) { screen.Show(prompt); },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [log] { log->Warn("The end-game prompt could not be loaded"); });
}

} // namespace ruvo::ui
