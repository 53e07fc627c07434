/*
 * Decides what a player sees around the first game and keeps the progress that decision needs. The
 * phase and the last started turn live in the preferences, while the bot game's state lives in a
 * file with a copy in memory. Awake registers the component and prepares a first run, Start loads
 * the bot game's state and subscribes, and the loaded main scenes then lead to the tutorial board,
 * the user name login or onboarding. It also claims the bot game's reward and announces that game
 * as over. Callbacks that may arrive late check the shared alive flag before touching the
 * component.
 */
#include "features/tutorial/TutorialManagerVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/games/DataTransferObjectShims.h"
#include "core/games/EndGameRewardsDto.h"
#include "core/games/GameDto.h"
#include "core/games/LocalGameData.h"
#include "core/games/PvPEndGameRewardDto.h"
#include "features/friends/FacebookConnectedEvent.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/onboarding/NewUserExperienceManager.h"
#include "features/tutorial/TutorialFlow.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/manager/GameOverEvents.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/account/UserService.h"
#include "services/core/DomainEvents.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"
#include "services/economy/InventoryService.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/shell/SceneLoader.h"

#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("TutorialManagerVeo");
}

// Null while no configuration service is registered; the callers then use their own defaults.
ConfigManagerV2* Config()
{
    return CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
}

// A missing user service counts as not logged in.
bool IsPlayerLoggedIn()
{
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    return users && users->IsLoggedIn();
}

} // namespace

// The load, save and network callbacks hold this flag weakly, so an answer that arrives after the
// component is gone is dropped. OnDestroy clears it too, as the object may still exist for a while
// after that.
TutorialManagerVeo::~TutorialManagerVeo()
{
    *_alive = false;
}

// --- Life

void TutorialManagerVeo::Awake()
{
    // The component owns itself: the locator only points at it while it lives.
    CommonServiceFactory::Register<TutorialManagerVeo>(
        std::shared_ptr<TutorialManagerVeo>(std::shared_ptr<void>(), this));
    // The aliasing constructor with an empty owner stores the bare pointer, so dropping the
    // registration never deletes the component.
    CommonServiceFactory::Register<ITutorialManager>(std::shared_ptr<ITutorialManager>(std::shared_ptr<void>(), this));
    CommonServiceFactory::Register<IOnboardingTutorial>(
        std::shared_ptr<IOnboardingTutorial>(std::shared_ptr<void>(), this));
    // The key is absent on the first run, which reads as 0. Setting it to 1 makes this block run
    // once per set of preferences; later runs keep the phase and turn they find.
    if (GetInt(ShowedTutorialOnPemKey, 0) == 0) {
        SetInt(ShowedTutorialOnPemKey, 1);
        SetCurrentTutorialPhase(TutorialPhase::ScriptedGame);
        SetLastTurnStartedIndex(0);
        // Held in memory for this session only. OnMainScenesLoaded uses it to tell a first run
        // from a resumed tutorial when a player is already logged in.
        SetShowTutorialOnPemThisSession = true;
    }
}

void TutorialManagerVeo::Start()
{
    // The handler stays in the scene loader's list after OnDestroy, so it has to check the flag
    // itself.
    shell::SceneLoader::OnMainScenesLoaded.push_back([this, alive = std::weak_ptr<bool>(_alive)] {
        if (auto on = alive.lock(); on && *on)
            OnMainScenesLoaded();
    });
    // No callback is needed: the load fills the cache and tells the listeners.
    LoadCatBotGameState({});
    _facebookConnected = DomainEvents::RegisterDomainEventHandler<FacebookConnectedEvent>(
        [this](const FacebookConnectedEvent&) { OnFacebookConnected(); });
}

void TutorialManagerVeo::OnDestroy()
{
    *_alive = false;
    if (_facebookConnected)
        DomainEvents::UnregisterDomainEventHandler(*_facebookConnected);
    _facebookConnected.reset();
    // Another instance may have registered itself in the meantime; its entries must stay, so only
    // this component's own are removed.
    if (CommonServiceFactory::GetServiceIfExists<TutorialManagerVeo>() == this) {
        CommonServiceFactory::Unregister<TutorialManagerVeo>();
        CommonServiceFactory::Unregister<ITutorialManager>();
        CommonServiceFactory::Unregister<IOnboardingTutorial>();
    }
}

// --- Preferences

int TutorialManagerVeo::GetInt(const char* key, int defaultValue) const
{
    return GetWorld().GetPreferences().GetInt(key, defaultValue);
}

// Saves at once, so that the phase and the resume point survive an abrupt end of the app.
void TutorialManagerVeo::SetInt(const char* key, int value)
{
    auto& preferences = GetWorld().GetPreferences();
    preferences.SetInt(key, value);
    preferences.Save();
}

TutorialPhase TutorialManagerVeo::CurrentTutorialPhase() const
{
    // Without a stored phase the tutorial counts as finished, so only the first run in Awake or a
    // later explicit change opens it.
    const int stored = GetInt(CurrentPhaseKey, static_cast<int>(TutorialPhase::Finished));
    // The known phases are matched one by one, so a stored number is cast to the enum only when it
    // is one of them.
    switch (stored) {
    case static_cast<int>(TutorialPhase::ScriptedGame):
    case static_cast<int>(TutorialPhase::EnterUserName):
    case static_cast<int>(TutorialPhase::Finished):
        return static_cast<TutorialPhase>(stored);
    default:
        // A number that is no phase is repaired on the spot.
        const_cast<TutorialManagerVeo*>(this)->SetInt(CurrentPhaseKey, static_cast<int>(TutorialPhase::Finished));
        return TutorialPhase::Finished;
    }
}

void TutorialManagerVeo::SetCurrentTutorialPhase(TutorialPhase phase)
{
    SetInt(CurrentPhaseKey, static_cast<int>(phase));
}

// Defaults to 0, the first turn. TutorialFlow::NextTurn writes it as the lesson turns begin.
int TutorialManagerVeo::LastTurnStartedIndex() const
{
    return GetInt(LastTurnStartedIndexKey, 0);
}

void TutorialManagerVeo::SetLastTurnStartedIndex(int index)
{
    SetInt(LastTurnStartedIndexKey, index);
}

// The intro video counts as enabled when there is no configuration service to ask.
bool TutorialManagerVeo::IsIntroVideoEnabled() const
{
    auto* config = Config();
    return config ? config->GetBoolGameConfig(IntroMovieEnabledSetting, true) : true;
}

float TutorialManagerVeo::OnboardingBotGameInactiveTimeForPrompt()
{
    auto* config = Config();
    // The 20 is both the default passed along with the setting and the answer when there is no
    // configuration service.
    return config ? config->GetFloatGameConfig(BotGameInactiveTimeSetting, 20.0f) : 20.0f;
}

std::string TutorialManagerVeo::CachedCatBotGameStateFilename()
{
    return IOUtility::PersistentDataPath() + "/" + CatBotGameStateFileName;
}

// --- The bot game's state

void TutorialManagerVeo::LoadCatBotGameState(std::function<void()> callback)
{
    LocalStorage::GetObjectAsync<std::shared_ptr<CatBotGameState>>(CachedCatBotGameStateFilename(),
        [this, alive = std::weak_ptr<bool>(_alive), callback = std::move(callback)](
            std::shared_ptr<CatBotGameState> state) {
            if (auto on = alive.lock(); !on || !*on)
                return;
            // The cache is replaced before the event and the callback, so both see the state just
            // loaded. Whatever the load delivers replaces it, a null state included.
            _cachedCatBotGameState = std::move(state);
            OnCachedCatBotGameStateChanged.Invoke();
            if (callback)
                callback();
        });
}

// Writes the file first and updates the cache and the listeners only when that succeeds, so until
// then readers still see the previous state. The cache then shares the object passed in, so a
// caller that changes it afterwards changes the cache as well. A null state is ignored and does
// not clear anything.
void TutorialManagerVeo::SaveCatBotGameState(std::shared_ptr<CatBotGameState> state)
{
    if (!state)
        return;
    LocalStorage::SaveObjectAsync(
        CachedCatBotGameStateFilename(), state,
        [this, alive = std::weak_ptr<bool>(_alive), state](const SaveResult& result) {
            if (auto on = alive.lock(); !on || !*on)
                return;
            // A save that could not be written leaves the file, and so the cache, as they were.
            if (!result.Ok()) {
                Log()->Warn("The bot game's state could not be saved: " + *result.Error);
                return;
            }
            _cachedCatBotGameState = state;
            OnCachedCatBotGameStateChanged.Invoke();
        },
        true);
}

void TutorialManagerVeo::OnFacebookConnected()
{
    // Connecting the social network ends the bot game.
    if (!_cachedCatBotGameState)
        return;
    // Works on a copy, because the cached state must stay unchanged until the save has succeeded.
    auto ended = std::make_shared<CatBotGameState>(*_cachedCatBotGameState);
    ended->IsActive = false;
    SaveCatBotGameState(ended);
}

// --- Entry

void TutorialManagerVeo::OnMainScenesLoaded()
{
    if (_mainScenesLoadedHandled)
        return;
    // Set before the login check, so scenes that load again do nothing, even if the player has
    // logged in since.
    _mainScenesLoadedHandled = true;
    if (!IsPlayerLoggedIn())
        return; // a new player reaches the tutorial through the login screen
    if (SetShowTutorialOnPemThisSession) {
        // The first run of this client on an installation where a player is already logged in: an existing player.
        SetOldDazuUserFirstSession = true;
        // Overwrites the ScriptedGame phase that Awake stored for the first run, so the check
        // further down does not open the tutorial.
        SetCurrentTutorialPhase(TutorialPhase::Finished);
        NewUserExperienceManager::IsTutorial = false;
        NewUserExperienceManager::CompleteBonusRollNuxAndTripleReplayNux();
        if (auto* onboarding = CommonServiceFactory::GetSeam<IOnboardingManager>()) {
            // Every phase is marked as needed and not completed, and the steps to skip are named,
            // before StartOnboarding sets the core loop going.
            onboarding->SetNeedsOnboarding(OnboardingPhase::All, true);
            onboarding->SetCompletedOnboarding(OnboardingPhase::All, false);
            onboarding->AddCoreLoopOnboardingStepToSkip(CoreLoopOnboardingStep::OnboardingBotPlayingGame);
            onboarding->AddCoreLoopOnboardingStepToSkip(CoreLoopOnboardingStep::OnboardingBotWaitForPalloTurn);
            onboarding->AddCoreLoopOnboardingStepToSkip(CoreLoopOnboardingStep::RecommendedGamesPlayCard);
            onboarding->SetIsExistingUser(true);
            onboarding->StartOnboarding(OnboardingPhase::CoreLoop);
        }
    }
    // Read only now, because the block above may just have changed it. A finished phase matches
    // neither branch and opens nothing.
    const auto phase = CurrentTutorialPhase();
    // The empty callback is spelled out with its type because two overloads differ only in the
    // callback they take.
    if (phase == TutorialPhase::ScriptedGame) {
        // A tutorial interrupted in an earlier run is reopened; its resume popup offers to go on.
        ShowTutorial(
            TutorialVersion::FirstTutorialVeo, true, std::function<void(TutorialNewGameboardViewModelVeo&)> {}, true);
    } else if (phase == TutorialPhase::EnterUserName) {
        ShowLoginForUserName();
    }
}

void TutorialManagerVeo::ShowTutorial(
    TutorialVersion version, bool showOnLoad, std::function<void()> onLoaded, bool practiceMode)
{
    // The lambda takes a board, so the call resolves to the overload with the board callback and
    // not back to this one.
    ShowTutorial(
        version, showOnLoad,
        [onLoaded = std::move(onLoaded)](TutorialNewGameboardViewModelVeo&) {
            if (onLoaded)
                onLoaded();
        },
        practiceMode);
}

void TutorialManagerVeo::ShowTutorial(std::function<void(IGameboardScreen*)> onLoaded)
{
    // The board is loaded but not shown, and the tutorial flag stays as it is; the caller receives
    // the screen and decides when to show it.
    ShowTutorial(
        TutorialVersion::CatbotVeo, false,
        [onLoaded = std::move(onLoaded)](TutorialNewGameboardViewModelVeo& board) {
            if (onLoaded)
                onLoaded(&board);
        },
        false);
}

std::string TutorialManagerVeo::OnboardingBotName() const
{
    return IOnboardingManager::OnboardingBotName;
}

// The other overloads end here. The board is configured inside the load callback, so it is not
// ready when this returns. If the scene loader is missing or the load fails, only a warning is
// logged and onLoaded is not called.
void TutorialManagerVeo::ShowTutorial(TutorialVersion version, bool showOnLoad,
    std::function<void(TutorialNewGameboardViewModelVeo&)> onLoaded, bool practiceMode)
{
    if (!TutorialFlow::CreateAllTurns) {
        // Without its script the board would have nothing to play: go on to what follows the scripted game, the
        // user name, so that a new player is never left without a way on.
        Log()->Warn("The scripted first game has no script: going on to the user name");
        if (version == TutorialVersion::FirstTutorialVeo && CurrentTutorialPhase() == TutorialPhase::ScriptedGame)
            SetCurrentTutorialPhase(TutorialPhase::EnterUserName);
        if (auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>())
            loader->DelayHandleFeaturesChangedSceneLoad = false;
        // The phase is read again, so a player who was in ScriptedGame is moved to EnterUserName
        // by the lines above and reaches the login in the same call.
        if (version == TutorialVersion::FirstTutorialVeo && CurrentTutorialPhase() == TutorialPhase::EnterUserName)
            ShowLoginForUserName();
        return;
    }
    auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>();
    if (!loader) {
        Log()->Warn("No scene loader: the tutorial board cannot be opened");
        return;
    }
    loader->LoadSceneForViewModel<TutorialNewGameboardViewModelVeo>(
        [version, showOnLoad, practiceMode, onLoaded = std::move(onLoaded)](TutorialNewGameboardViewModelVeo& board) {
            // Version and practice mode must be set before Show, so the board has them when it
            // appears; onLoaded comes last and receives the finished board.
            board.TutorialVersion = version;
            board.IsPracticeMode = practiceMode;
            if (showOnLoad) {
                board.Show(false);
                NewUserExperienceManager::IsTutorial = true;
            }
            if (onLoaded)
                onLoaded(board);
        },
        shell::SceneLoader::LoadingStyle::AllowInputNoScrim,
        [] { Log()->Warn("The tutorial board's scene could not be loaded"); });
}

// --- The bot game's reward

void TutorialManagerVeo::RedeemCatBotRewards()
{
    // Without the route catalogue no request can be built, and the game is not announced either.
    auto* routes = CommonServiceFactory::GetServiceIfExists<DuriRazorevAvireveDezuzev>();
    if (!routes) {
        Log()->Warn("No route catalogue: the bot game's reward cannot be claimed");
        return;
    }
    auto request = routes->RedeemCatBotGameCompletion(
        [this, alive = std::weak_ptr<bool>(_alive)](const Response<InventoryTransactionResponse>& response) {
            if (auto on = alive.lock(); !on || !*on)
                return;
            // Stays null after an error or an answer without adjustments; the end of the game is
            // announced in both cases.
            std::shared_ptr<EndGameRewardsDto> rewards;
            if (response.Error) {
                // The game is still announced, without rewards, so that the end screen shows.
                Log()->Error("Failed to redeem catbot completion with error " + response.Error->ToString());
            } else if (response.Data && response.Data->Adjustments && response.Data->Adjustments->Adjustments) {
                // Applies the granted amounts to the local inventory, passing over entries that
                // are null or have no commodity key. The rewards for the end screen are built even
                // when there is no inventory service.
                if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>())
                    for (const auto& item : *response.Data->Adjustments->Adjustments)
                        if (item && item->CommodityKey)
                            inventory->AdjustInventoryLocally(*item->CommodityKey, item->Quantity, std::nullopt);
                rewards = std::make_shared<EndGameRewardsDto>();
                rewards->PvPRewards = std::make_shared<PvPEndGameRewardDto>();
                rewards->PvPRewards->Rewards = response.Data->ToGrantedLineItemAdjustmentModels();
            }

            const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
            // There is no played game record at hand, so one is put together from the logged-in
            // user, the bot's name and the cached scores.
            auto game = std::make_shared<GameDto>();
            game->StartContext = StartContext::FTUEForcedBotPlayGame;
            game->Player1 = DataTransferObjectShims::DeviceUserInfoToPlayerDto(
                users && users->User() ? users->User().get() : nullptr, std::nullopt);
            // Without a cached state both scores are 0, and the game comes out as tied.
            game->Player1->Score = _cachedCatBotGameState ? _cachedCatBotGameState->DevicePlayerScore() : 0;
            game->Player2 = std::make_shared<PlayerDto>();
            game->Player2->Name = IOnboardingManager::OnboardingBotName;
            game->Player2->DisplayName = IOnboardingManager::OnboardingBotName;
            game->Player2->Score = _cachedCatBotGameState ? _cachedCatBotGameState->OpponentPlayerScore() : 0;
            game->GameMode = GameMode::PvP;
            // The result the scores give, as the scripted game's own end settles it.
            if (game->Player1->Score > game->Player2->Score) {
                // Scores of 210 to 190 make the device player the winner; the winner's id is taken
                // from the same record as the score.
                game->Status = GameStatus::Won;
                game->WinningPlayerId = game->Player1->UserId;
            } else if (game->Player2->Score > game->Player1->Score) {
                game->Status = GameStatus::Won;
                game->WinningPlayerId = game->Player2->UserId;
            } else {
                // A tie sets no winner.
                game->Status = GameStatus::Tied;
            }
            DomainEvents::Raise(GameOverEvent(game, nullptr, rewards, GameType::PvP, {}, nullptr, nullptr, false));
        });
    // Building the request sends nothing; the callback above can run only once it has been queued
    // here.
    NetworkService::QueueNetworkRequest(request);
}

} // namespace ruvo::ui
