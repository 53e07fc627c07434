/*
 * Runs the board on which the tutorial is played, as the scripted first tutorial or as the bot
 * game. Show pushes the board on the view stack, OnWillTransitionIn builds the game data and the
 * script (_flow), and HandleSegueComplete starts, resumes or tears down. Starts and jumps go
 * through RestartTutorialAtTurn, which empties the board before handing the turn to the script.
 * Setters store a field and then raise the bound property, while grids and scores live in the
 * players of _game. Timed steps share one pending slot that survives the board being disabled.
 */
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/EquippedVanityItems.h"
#include "core/games/ClientGameState.h"
#include "core/games/GameStatus.h"
#include "core/games/LocalGameData.h"
#include "core/games/PlayerDto.h"
#include "core/wire/WireEnum.h"
#include "features/gameboard/GameBoardCellTutorialViewModel.h"
#include "features/gameboard/GameboardCellViewModelSpawner.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/onboarding/NewUserExperienceManager.h"
#include "features/presentation/RollPlayAnimationViewModel.h"
#include "features/tutorial/TutorialManagerVeo.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/Game.h"
#include "game/tutorial/TutorialRoll.h"
#include "platform/ui/RectTransform.h"
#include "services/account/UserEvents.h"
#include "services/account/UserService.h"
#include "services/analytics/FtueV2Event.h"
#include "services/core/DomainEvents.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/shell/IntroMovie.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/SceneLoader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace ruvo::ui {

// Static, so the script belongs to the class and not to one board object. Null means that no
// tutorial is set up, and OnWillTransitionIn takes that as the sign to build one.
std::unique_ptr<TutorialFlow> TutorialNewGameboardViewModelVeo::_flow;

namespace {

using Board = TutorialNewGameboardViewModelVeo;
// Length of a score grid. The position in the grid is the RollCategory value, so cell, lock and
// grid lookups share one index.
constexpr int CellCount = 13;
// Serves twice: as the fallback interval, and as the mark of a turn that has not chosen its own
// interval, which OnWillTransitionIn then replaces with the configured one.
constexpr float DefaultInactivityInterval = 5.0f;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("TutorialNewGameboardViewModelVeo");
}

TutorialManagerVeo* Manager()
{
    // Looked up again at each call and null when no manager is registered, so callers test the
    // result before using it.
    return CommonServiceFactory::GetServiceIfExists<TutorialManagerVeo>();
}

// Whether the intro movie comes before the first turn: when the settings want it and something can play it (the
// board's wait for its end would never end otherwise).
bool IntroMovieWillPlay(const TutorialManagerVeo& manager)
{
    return manager.IsIntroVideoEnabled() && TutorialNewGameboardViewModelVeo::PlayIntroMovie;
}

std::string Text(const char* key, const char* english, const char* context)
{
    // Falls back to the English text when the lookup gives no value, so callers get a string to
    // show in either case.
    return LocalizationManager::GetString(key, std::string(english), std::string(context), false).value_or(english);
}

std::vector<std::int32_t> EmptyGrid()
{
    // -1 marks an open cell. Zero can't be used for that, because a category may be filled with a
    // score of 0.
    return std::vector<std::int32_t>(CellCount, -1);
}

std::shared_ptr<PlayerDto> NewPlayer()
{
    auto player = std::make_shared<PlayerDto>();
    player->Score = 0;
    player->RolledDazu = std::vector<std::int32_t>(20, 0);
    player->State = std::make_shared<ClientGameState>();
    player->State->GameBoard = EmptyGrid();
    player->State->GameOver = false;
    player->State->TurnCount = 0;
    player->StateVersion = 0;
    player->EquippedVanityItems = std::make_shared<EquippedVanityItems>();
    player->GameBonusRollCount = 1;
    return player;
}

int FilledCells(const std::optional<std::vector<std::int32_t>>& grid)
{
    // A grid that was never set counts as having no filled cell.
    if (!grid)
        return 0;
    // A score of 0 counts as filled: a grid holding 0, 25 and eleven times -1 gives 2.
    // InitOrResumeCatBotGame uses this count as the index of the turn to resume at.
    return static_cast<int>(std::count_if(grid->begin(), grid->end(), [](std::int32_t v) { return v >= 0; }));
}

} // namespace

// --- Registration

void TutorialNewGameboardViewModelVeo::Register(engine::TypeRegistry& registry)
{
    using B = TutorialNewGameboardViewModelVeo;
    // The strings are the names the bindings use, and the Raise calls in the setters must spell
    // them the same way. Some of those are put together at run time, such as "ShowDie" + number +
    // "Prompt", so the compiler won't notice when a rename here leaves them behind.
    registry.Define<B, ViewModel>("TutorialNewGameboardViewModelVeo")
        .Creatable()
        .Property("HasGame", &B::HasGame)
        .Property("IsCatBotGame", &B::IsCatBotGame)
        .Property("IsSoloGameMode", &B::IsSoloGameMode)
        .Property("HasOpponent", &B::HasOpponent)
        .Property("PlayerName", &B::PlayerName)
        .Property("PlayerScore", &B::PlayerScore)
        .Property("OpponentScore", &B::OpponentScore)
        .Property("CurrentTurnIndex", &B::CurrentTurnIndex)
        .Property("EnableIntroMovie", &B::EnableIntroMovie)
        .Property("ShowDiePrompts", &B::ShowDiePrompts)
        .Property("ShowDie1Prompt", &B::ShowDie1Prompt)
        .Property("ShowDie2Prompt", &B::ShowDie2Prompt)
        .Property("ShowDie3Prompt", &B::ShowDie3Prompt)
        .Property("ShowDie4Prompt", &B::ShowDie4Prompt)
        .Property("ShowDie5Prompt", &B::ShowDie5Prompt)
        .Property("ShowDie1Arrow", &B::ShowDie1Arrow)
        .Property("ShowDie2Arrow", &B::ShowDie2Arrow)
        .Property("ShowDie3Arrow", &B::ShowDie3Arrow)
        .Property("ShowDie4Arrow", &B::ShowDie4Arrow)
        .Property("ShowDie5Arrow", &B::ShowDie5Arrow)
        .Property("ShowDieArrows", &B::ShowDieArrows)
        .Property("ShowRollArrows", &B::ShowRollArrows)
        .Property("ShowScoreArrows", &B::ShowScoreArrows)
        .Property("ShowFullWidthButtonPrompt", &B::ShowFullWidthButtonPrompt)
        .Property("ShowOtherButtonPrompt", &B::ShowOtherButtonPrompt)
        .Property("ShowPlayButtonPrompt", &B::ShowPlayButtonPrompt)
        .Property("ShowSubmitButtonPrompt", &B::ShowSubmitButtonPrompt)
        .Property("ShowTotalShade", &B::ShowTotalShade)
        .Property("ShowUpperShade", &B::ShowUpperShade)
        .Property("ShowLowerShade", &B::ShowLowerShade)
        .Property("ShowNext", &B::ShowNext)
        .Property("DisableNext", &B::DisableNext)
        .Property("NextButtonOverlay", &B::NextButtonOverlay)
        .Property("RollButtonOverlay", &B::RollButtonOverlay)
        .Property("ShowRoll", &B::ShowRoll)
        .Property("ShowPlay", &B::ShowPlay)
        .Property("ShowDazuRoll", &B::ShowDazuRoll)
        .Property("ShowLetsGo", &B::ShowLetsGo)
        .Property("ScoreboardScrolls", &B::ScoreboardScrolls)
        .Property("ShowSkipButton", &B::ShowSkipButton)
        .Property("CurrentTutorialMessage", &B::CurrentTutorialMessage)
        .Property("ShowTutorialMessage", &B::ShowTutorialMessage)
        .Property("ShowTutorialMessageGameboard", &B::ShowTutorialMessageGameboard)
        .Property("MirrorTutorialMessage", &B::MirrorTutorialMessage)
        .Property("TutorialMessageMirrorScale", &B::TutorialMessageMirrorScale)
        .Property("IdleVariant", &B::IdleVariant)
        .Property("ShowDog", &B::ShowDog)
        .Property("DogPosition", &B::DogPosition)
        .Property("ShowTutorialFooterMessage", &B::ShowTutorialFooterMessage)
        .Property("TutorialFooterMessage", &B::TutorialFooterMessage)
        .Property("IsScoreTipDisplayed", &B::IsScoreTipDisplayed)
        .Property("IsCorrectCellFilled", &B::IsCorrectCellFilled)
        .Property("CanRoll", &B::CanRoll)
        .Property("HasRolled", &B::HasRolled)
        .Property("DevicePlayerHasRolled", &B::DevicePlayerHasRolled)
        .Property("CurrentRollSequenceNumber", &B::CurrentRollSequenceNumber)
        .Property("NumberOfRollsRemaining", &B::NumberOfRollsRemaining)
        .Property("RollsRemaining", &B::RollsRemaining)
        .Property("RollState", &B::RollState)
        .Property("ShowRollCount", &B::ShowRollCount)
        .Property("DetectGameboardClick", &B::DetectGameboardClick)
        .Property("DisableProgressTutorialOnRoll", &B::DisableProgressTutorialOnRoll)
        .Property("ForceHideRoll", &B::ForceHideRoll)
        .Property("IsPlayerTurn", &B::IsPlayerTurn)
        .Property("IsFirstFiveOfKind", &B::IsFirstFiveOfKind)
        .Property("Is3dDazuEnabled", &B::Is3dDazuEnabled)
        .Property("CanSubmit", &B::CanSubmit)
        .Property("HasScored", &B::HasScored)
        .Property("SubmitTurnsDisabled", &B::SubmitTurnsDisabled)
        .Property("IsSubmittingTurn", &B::IsSubmittingTurn)
        .Property("DevicePlayerSubmitScore", &B::DevicePlayerSubmitScore)
        .Property("TotalPlayerScore", &B::TotalPlayerScore)
        .Property("TurnsRemaining", &B::TurnsRemaining)
        .Property("TurnsRemainingText", &B::TurnsRemainingText)
        .Property("PlayerUpperSubtotal", &B::PlayerUpperSubtotal)
        .Property("PlayerUpperTotal", &B::PlayerUpperTotal)
        .Property("PlayerLowerTotal", &B::PlayerLowerTotal)
        .Property("PlayerUpperBonus", &B::PlayerUpperBonus)
        .Property("UpperBonusProgress", &B::UpperBonusProgress)
        .Property("UpperBonusProgressText", &B::UpperBonusProgressText)
        .Property("DevicePlayerHasAttainedBonus", &B::DevicePlayerHasAttainedBonus)
        .Property("ShouldShowCellScoreAnimation", &B::ShouldShowCellScoreAnimation)
        .Property("WaitingForDMSTurn", &B::WaitingForDMSTurn)
        .Property("ShowHeader", &B::ShowHeader)
        .Property("ShowOpponentsRoll", &B::ShowOpponentsRoll)
        .Property("GameboardIsPlayerTurn", &B::GameboardIsPlayerTurn)
        .Property("ShowOpponentTurn", &B::ShowOpponentTurn)
        .Property("ShowOpponentAvatar", &B::ShowOpponentAvatar)
        .Property("IsGameOver", &B::IsGameOver)
        .Property("TotalOpponentScore", &B::TotalOpponentScore)
        .Property("OpponentName", &B::OpponentName)
        .Property("OpponentNameWithPresence", &B::OpponentNameWithPresence)
        .Property("OpponentUpperSubtotal", &B::OpponentUpperSubtotal)
        .Property("OpponentUpperBonus", &B::OpponentUpperBonus)
        .Property("OpponentUpperTotal", &B::OpponentUpperTotal)
        .Property("OpponentLowerTotal", &B::OpponentLowerTotal)
        .Property("OpponentHasAttainedBonus", &B::OpponentHasAttainedBonus)
        .Property("OpponentUpperBonusProgress", &B::OpponentUpperBonusProgress)
        .Property("OpponentUpperBonusProgressText", &B::OpponentUpperBonusProgressText)
        .Property("LastTurnPlayed", &B::LastTurnPlayed)
        .Property("LastOpponentTurnPlayed", &B::LastOpponentTurnPlayed)
        .Property("LastRollPoints", &B::LastRollPoints)
        .Property("DazuMasterIsPlaying", &B::DazuMasterIsPlaying)
        .Property("Die1Face", &B::Die1Face)
        .Property("IsDie1Held", &B::IsDie1Held)
        .Property("Die2Face", &B::Die2Face)
        .Property("IsDie2Held", &B::IsDie2Held)
        .Property("Die3Face", &B::Die3Face)
        .Property("IsDie3Held", &B::IsDie3Held)
        .Property("Die4Face", &B::Die4Face)
        .Property("IsDie4Held", &B::IsDie4Held)
        .Property("Die5Face", &B::Die5Face)
        .Property("IsDie5Held", &B::IsDie5Held)
        .Method("Roll", &B::Roll)
        .Method("ToggleDieHeld", &B::ToggleDieHeld)
        .Method("PlayedDazuBeforeRoll", &B::PlayedDazuBeforeRoll)
        .Method("SubmitTurn", &B::SubmitTurn)
        .Method("OnLoaded", &B::OnLoaded);
}

void TutorialNewGameboardViewModelVeo::ResetStaticState()
{
    // With the script gone, the next OnWillTransitionIn builds a new game and a new script instead
    // of reusing the old one.
    _flow.reset();
}

// Callbacks that may outlive the board keep a weak pointer to _alive and test it before they touch
// a member. Clearing the flag tells the same to a holder of a strong copy.
TutorialNewGameboardViewModelVeo::~TutorialNewGameboardViewModelVeo()
{
    *_alive = false;
}

// --- Life

void TutorialNewGameboardViewModelVeo::Awake()
{
    ViewModel::Awake();
    _shownDiePrompts.reserve(NumDazu);
}

void TutorialNewGameboardViewModelVeo::OnLoaded()
{
    // The shared pointer is built on an empty owner, so it points at the board without owning it
    // and the locator can't delete it. In return the entry has to be taken out before the board
    // dies, which OnDestroy does.
    CommonServiceFactory::Register<TutorialNewGameboardViewModelVeo>(
        std::shared_ptr<TutorialNewGameboardViewModelVeo>(std::shared_ptr<void>(), this));
    _registeredInLocator = true;
    // The cells may be made before there is a game. They then hold a null game until SetGame
    // passes the real one on through ClearAllScores.
    CreateCells();
}

void TutorialNewGameboardViewModelVeo::Start()
{
    ViewModel::Start();
    RegisterHandlers();
    // The bot game and practice mode have no introduction to wait for, so its stages count as over
    // at once. Otherwise the flag waits for the "lets_go" event handled in RegisterHandlers.
    _isIntroStagesEnded = TutorialVersion == ui::TutorialVersion::CatbotVeo || IsPracticeMode;
    _showUpperShade = false;
    _showLowerShade = false;
}

void TutorialNewGameboardViewModelVeo::RegisterHandlers()
{
    // Stores, for a handler just registered, the call that takes it off the bus again. The
    // handlers capture the board, so one left registered would be called on a destroyed object.
    auto keep = [this](auto handler) {
        _unregister.push_back([handler] { DomainEvents::UnregisterDomainEventHandler(*handler); });
    };
    // An analytics event doubles as a signal here. It sets the flag alone; the action buttons
    // follow at the next SetShowNext, which combines the flag with its own value.
    keep(DomainEvents::RegisterDomainEventHandler<FtueV2Event>([this](const FtueV2Event& event) {
        if (event.Flow == "core_onboarding" && event.Step == "lets_go")
            _isIntroStagesEnded = true;
    }));
    RegisterVersionChangeHandler(
        [this](const VersionUpdatedEvent&) { RaisePropertyChanged("OpponentNameWithPresence", OpponentName()); });
    // Only notes the skip. The routine of a timed step reads the flag on its next frame, shortens
    // its wait and clears the flag.
    keep(DomainEvents::RegisterDomainEventHandler<QuintaraSkippedEvent>(
        [this](const QuintaraSkippedEvent&) { _quintaraAnimationSkipped = true; }));
    // The game carries the name and id of the user it was built for, so a login while the board is
    // on screen drops it.
    keep(DomainEvents::RegisterDomainEventHandler<UserLoggedInEvent>([this](const UserLoggedInEvent&) {
        if (GetGameObject().ActiveInHierarchy() && IsVisible() && _game)
            SetGame(nullptr);
    }));
    // The event has two handlers: this one tells the script's current step that the tip went away,
    // the next one mirrors the tip's state in the bound properties.
    keep(DomainEvents::RegisterDomainEventHandler<ToggleSubmitToolEvent>(
        [this](const ToggleSubmitToolEvent& event) { HandleSubmitToolToggled(event.shouldDisplay); }));
    keep(DomainEvents::RegisterDomainEventHandler<ToggleSubmitToolEvent>([this](const ToggleSubmitToolEvent& event) {
        SetIsScoreTipDisplayed(event.shouldDisplay);
        SetIsCorrectCellFilled(event.shouldDisplay);
    }));
    // A submission's dice fly until the last one has landed.
    keep(DomainEvents::RegisterDomainEventHandler<PlayerDieMovedtoScoreboardEvent>(
        [this](const PlayerDieMovedtoScoreboardEvent& moved) {
            // The underway flag makes a landing count once per submission, and a landing without a
            // submission does nothing. It is cleared before CanRoll is read, so the values raised
            // and passed on are taken with the flight over.
            if (moved.IsTutorial && moved.IsLastDazu() && _submitFlightUnderway) {
                _submitFlightUnderway = false;
                RaiseBool("CanRoll", CanRoll());
                PassCanRoll();
                PassCanSubmit();
            }
        }));
    // A jump can reach any turn of the script, so it takes the same path as a fresh start and the
    // board is emptied first.
    keep(DomainEvents::RegisterDomainEventHandler<TutorialChangeTurnEventVeo>(
        [this](const TutorialChangeTurnEventVeo& event) { RestartTutorialAtTurn(event.TurnIndex); }));
    // Other half of the early return in OnEnteredFirstTutorial: when the movie is to play, nothing
    // starts there, and the first turn begins here once the movie has ended.
    keep(DomainEvents::RegisterDomainEventHandler<shell::IntroMovieFinishedEvent>(
        [this](const shell::IntroMovieFinishedEvent&) {
            SetEnableIntroMovie(false);
            RestartTutorialAtTurn(0);
        }));
    RegisterTurnHandlers();
    RegisterLeavingHandlers();
}

void TutorialNewGameboardViewModelVeo::UnregisterHandlers()
{
    for (auto& unregister : _unregister)
        unregister();
    // Emptied after the calls, so that a second call finds nothing left to unregister.
    _unregister.clear();
}

void TutorialNewGameboardViewModelVeo::OnEnable()
{
    ViewModel::OnEnable();
    // A timed step asked for while the board was inactive runs its time now that it is active again.
    StartPendingDelay();
}

// Works with StartPendingDelay: a step of 5 seconds disabled after 2 has about 3 in
// _delayRemaining, which moves to _pendingDelay and is counted from there on the next enable. A
// step already waiting (_pendingDelay not negative) keeps the time it has.
void TutorialNewGameboardViewModelVeo::OnDisable()
{
    // The board's routines stop with its object: a timed step that was counting waits, with the time it had left,
    // for the board to be active again, rather than being lost and stalling the script.
    if (_delayedCallback && _pendingDelay < 0)
        _pendingDelay = std::max(_delayRemaining, 0.0f);
    // The flag is static and read outside this object, so it must not stay set while the board is
    // inactive.
    NewUserExperienceManager::IsTutorial = false;
    ViewModel::OnDisable();
}

void TutorialNewGameboardViewModelVeo::OnDestroy()
{
    // Handlers go first, because they capture the board and an event during the rest of the
    // teardown would still reach them.
    UnregisterHandlers();
    // Another board may have registered itself since. The entry is removed only while it still
    // points at this board, otherwise the newer one would vanish from the locator.
    if (_registeredInLocator && CommonServiceFactory::GetServiceIfExists<TutorialNewGameboardViewModelVeo>() == this)
        CommonServiceFactory::Unregister<TutorialNewGameboardViewModelVeo>();
    _registeredInLocator = false;
    ViewModel::OnDestroy();
}

bool TutorialNewGameboardViewModelVeo::IsActiveAndEnabledHere() const
{
    return IsActiveAndEnabled();
}

void TutorialNewGameboardViewModelVeo::RaiseBool(const char* name, bool value)
{
    RaisePropertyChanged(name, engine::Value(value));
}

// --- Showing

void TutorialNewGameboardViewModelVeo::Show(bool, bool, bool, bool)
{
    // The arguments of both overloads are ignored; this one just forwards to the other.
    Show(false);
}

void TutorialNewGameboardViewModelVeo::Show(bool)
{
    // The routine runs on the application and not on the board, so it doesn't depend on the board
    // being active. It isn't stopped with the board either, which is why ShowRoutine checks for
    // itself whether the board still exists.
    TandriApplication::StartApplicationCoroutine(ShowRoutine(), "TutorialNewGameboardViewModelVeo.Show");
}

engine::Routine TutorialNewGameboardViewModelVeo::ShowRoutine()
{
    // Taken before the first wait. After the wait the board may be gone, so members may be used
    // only once this has been tested.
    auto alive = std::weak_ptr<bool>(_alive);
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    // Without a config service there is nothing to wait for, and with settings already present the
    // loading message is skipped.
    if (config && !config->HasSettings()) {
        auto loading = std::make_shared<IndeterminateOperation>();
        loading->Text = Text("LoadingTutorial", "Loading...",
            "Shown as an indeterminate progress message when loading data required for the tutorial.");
        DomainEvents::Raise(IndeterminateOperationChangedEvent(loading));
        // Looks the service up afresh on each test instead of trusting the captured pointer, which
        // is only compared. If the service was removed or replaced during the wait, the wait ends,
        // so a dead object is not read and the message does not hang.
        const auto settingsReady = [config] {
            auto* now = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
            return !now || now != config || now->HasSettings();
        };
        co_await engine::WaitUntil(settingsReady);
        // Completed before the test for the board's life. If the board died during the wait, the
        // message still has to go, and only the local operation is needed for that.
        loading->CurrentStatus = IndeterminateOperation::Status::Complete;
        DomainEvents::Raise(IndeterminateOperationChangedEvent(loading));
    }
    if (alive.expired())
        co_return;
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Push(this, false, true);
    SetIsVisible(true);
    DomainEvents::Raise(CloseUpperBonusTipEvent(false));
    // The upper bonus tip is closed and switched off for the script. InitOrResumeCatBotGame
    // switches it on again for the bot game.
    UpperBonusTipDisabled = true;
    RaiseBool("UpperBonusTipDisabled", true);
}

// Three cases. Without a script, a game and a script are built for the current version. With a
// script that has started, the script is kept but the game and the transient state are renewed.
// With a script that has not started, both stay as they are.
void TutorialNewGameboardViewModelVeo::OnWillTransitionIn()
{
    ViewModel::OnWillTransitionIn();
    DomainEvents::Raise(OnTutorialWillTransitionInEvent {false, false});
    _isTransitioningOut = false;
    _transitionSegueComplete = false;
    if (!_flow) {
        // The game has to exist before the set-up: SetPlayerGameboard and the other data setters
        // write into its players and do nothing to the data when there is none.
        CreateBasicGameData();
        if (TutorialVersion == ui::TutorialVersion::CatbotVeo)
            SetupCatBotGame();
        else
            SetupFirstTutorialGame();
    } else if (_flow->TutorialStarted()) {
        CreateBasicGameData();
        ResetProperties();
    }
    SetIsNavigationLocked(true);
    if (_flow) {
        auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
        // Only turns still at the default interval take the configured one; a turn that set, say,
        // 8 seconds keeps it. The comparison allows for float rounding.
        for (auto& turn : _flow->TutorialTurns())
            if (std::fabs(turn->InactivityInterval - DefaultInactivityInterval)
                <= std::numeric_limits<float>::epsilon())
                turn->InactivityInterval = config
                    ? config->GetFloatGameConfig("tutorial_inactivity_interval", DefaultInactivityInterval)
                    : DefaultInactivityInterval;
    }
}

void TutorialNewGameboardViewModelVeo::HandleSegueBegin()
{
    ViewModel::HandleSegueBegin();
    // Goes on only while the board is marked visible but is not yet active and enabled.
    if (!IsVisible() || IsActiveAndEnabledHere())
        return;
    auto* manager = Manager();
    // The movie belongs to a first visit: the scripted phase, with no turn after turn 0 started.
    // Its end event then starts the tutorial.
    if (manager && manager->CurrentTutorialPhase() == TutorialPhase::ScriptedGame
        && manager->LastTurnStartedIndex() == 0 && IntroMovieWillPlay(*manager)) {
        SetEnableIntroMovie(true);
        PlayIntroMovie();
    } else if (auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>()) {
        // Cleared here only when no movie is played; in the movie case the loader's flag is left
        // as it is.
        loader->DelayHandleFeaturesChangedSceneLoad = false;
    }
}

// Runs at the end of a transition in either direction. Whether the board is active and visible by
// now decides between starting the game and tearing down.
void TutorialNewGameboardViewModelVeo::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    _transitionSegueComplete = true;
    const bool shown = IsActiveAndEnabledHere() && IsVisible();
    if (GetGameObject().ActiveInHierarchy() && IsVisible())
        RaiseAllPropertiesChanged();
    if (!shown) {
        // The board has been left: drop the script and the board.
        _flow.reset();
        // The removal from the stack comes before the unloading of the scene, so the stack no
        // longer lists the board when its scene is asked to go.
        if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
            stack->Remove(this, false);
        if (auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>())
            loader->UnloadSceneForViewModel(*this, true, {});
    } else if (IsCatBotGame()) {
        ReplayLastDiceAndEndFinishedGame();
        // The saved game arrives through a callback, so nothing is started here. The callback may
        // come after the board has gone, hence the test before it touches members.
        if (auto* manager = Manager())
            manager->LoadCatBotGameState([this, alive = std::weak_ptr<bool>(_alive)] {
                if (!alive.expired())
                    InitOrResumeCatBotGame();
            });
    } else {
        // The first tutorial has no saved board to load: the manager's last turn index is enough
        // to decide where to go on.
        ReplayLastDiceAndEndFinishedGame();
        OnEnteredFirstTutorial();
    }
    // A new player comes here straight from the login: the loading screen is still over the board.
    if (auto* preloader = CommonServiceFactory::GetServiceIfExists<shell::PreloaderViewModel>())
        preloader->TweenOutBackground();
    // Raised on entering and on leaving alike; the first value tells listeners which of the two it
    // was.
    DomainEvents::Raise(TutorialSegueCompletedEvent {shown, TutorialVersion});
}

void TutorialNewGameboardViewModelVeo::OnWillTransitionOut()
{
    ViewModel::OnWillTransitionOut();
    _isTransitioningOut = true;
    DomainEvents::Raise(OnTutorialWillTransitionOutEvent {});
    // In the bot game the prompts are taken down as the transition begins. That includes the
    // pointers at score cells, which are removed by id and not by a property change.
    if (_isCatBotGame)
        ClearAllPrompts();
}

// --- Game data and set-up

void TutorialNewGameboardViewModelVeo::CreateBasicGameData()
{
    auto record = std::make_shared<GameDto>();
    auto player = NewPlayer();
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    // With a login the player takes the user's names and id. Without one a localized default name
    // and a fixed id stand in, so the game has a usable player in both cases.
    if (users && users->User()) {
        player->DisplayName = users->User()->DisplayName;
        player->UserId = users->User()->Id;
        player->Name = users->User()->Name;
        player->Level = 0;
    } else {
        const auto name = Text("TutorialDefaultUsername", "You", "Name of the tutorial player");
        player->DisplayName = name;
        player->Name = name;
        player->UserId = PlayerUserIdWithoutLogin;
        player->Level = 1;
    }
    player->PlayerType = PlayerType::Human;
    auto opponent = NewPlayer();
    const auto opponentName = Text("TutorialOpponentName", "Vuvu Vereradi", "Name of the opponent during the tutorial");
    opponent->DisplayName = opponentName;
    opponent->Name = opponentName;
    opponent->Level = 1;
    opponent->UserId = OpponentUserId;
    record->Player1 = player;
    record->Player2 = opponent;
    // Names the human as the player to move, so the new game opens on the human's turn.
    record->CurrentPlayerId = player->UserId;
    record->Status = GameStatus::Playing;
    auto game = std::make_shared<ruvo::Game>(record.get(), nullptr, nullptr);
    // DevicePlayer() has to resolve to the human from here on: the score, grid and turn count
    // setters reach the player through it. It is therefore set before SetGame hands the game to
    // the cells.
    game->SetDevicePlayer(game->Player1);
    SetGame(game);
    // Written once more on the player of the finished game, so that it carries this id whatever
    // its construction put there.
    if (_game && _game->Player2)
        _game->Player2->UserId = OpponentUserId;
}

void TutorialNewGameboardViewModelVeo::CommonSetup()
{
    // The script may stand before its first turn or past its last, so the index is checked on both
    // sides. The running turn cleans up before the arrows and prompts are cleared, while the old
    // script still exists.
    if (_flow && _flow->CurrentTurnIndex() >= 0
        && _flow->CurrentTurnIndex() < static_cast<int>(_flow->TutorialTurns().size()))
        _flow->TutorialTurns()[static_cast<std::size_t>(_flow->CurrentTurnIndex())]->Cleanup();
    ClearAllArrows();
    ClearAllPrompts();
    // The board listens to this event as well: its handlers inform the current step and take down
    // the tip's prompts. Callers replace the script only after this, so it is the old script's
    // step that is told.
    DomainEvents::Raise(ToggleSubmitToolEvent(false, std::nullopt));
}

void TutorialNewGameboardViewModelVeo::SetupFirstTutorialGame()
{
    CommonSetup();
    SetHasOpponent(false);
    SetPlayerGameboard(EmptyGrid());
    SetPlayerScore(0);
    SetHeldDazuArray({0, 0, 0, 0, 0});
    StopBounce(FooterButtons::ROLL);
    SetShowDazuRoll(false);
    // Hides the dice faces too, see SetForceHideRoll. A later step of the lesson has to lift it
    // before a roll can be seen.
    SetForceHideRoll(true);
    DomainEvents::Raise(CloseGameBoardMenuEvent {});
    SetIsCatBotGame(false);
    // Must precede CreateTutorialFlow, which passes this version to the script it builds.
    TutorialVersion = ui::TutorialVersion::FirstTutorialVeo;
    _flow = CreateTutorialFlow();
}

void TutorialNewGameboardViewModelVeo::SetupCatBotGame()
{
    CommonSetup();
    // With the flag off, DogPosition gives the offscreen position. The raise moves the dog there
    // at once.
    _showDog = false;
    RaisePropertyChanged("DogPosition", engine::Value(DogPosition()));
    // Set before the script is built from this board, so that a script asking for the mode while
    // it is being built finds the bot game. It is raised again after.
    SetIsCatBotGame(true);
    TutorialVersion = ui::TutorialVersion::CatbotVeo;
    _flow = CreateTutorialFlow();
    SetIsCatBotGame(true);
}

std::unique_ptr<TutorialFlow> TutorialNewGameboardViewModelVeo::CreateTutorialFlow()
{
    // The scripts keep one list each: the flow they fed before goes first.
    _flow.reset();
    // _flow stays null until the caller stores the result, so code that runs while the new script
    // is being built can't rely on it.
    return std::make_unique<TutorialFlow>(this, TutorialVersion);
}

// Puts the transient state back to its defaults when a script that has already started is shown
// again. Most fields are written directly, and the RaiseAllPropertiesChanged at the end tells the
// views about them in one go.
void TutorialNewGameboardViewModelVeo::ResetProperties()
{
    // Comes first, so that no running routine can write its state back over the defaults set
    // below.
    StopAllCoroutines();
    // A back request waiting for the bot's turn is forgotten with the routines.
    _queuedNavigateBack = {};
    _showSkipDialog = false;
    // A new generation marks earlier timed steps as outdated, so none of them can clear the
    // pending slot of a later step.
    ++*_delayGeneration;
    FreePlay = false;
    SetShowScoreArrows(false);
    SetShowRollArrows(false);
    SetShowDieArrows(false);
    _disableSubmitTurns = false;
    _showPlay = false;
    _showRoll = false;
    _ignoreBaseCanRoll = false;
    _overrideCanRoll = false;
    _forceHideRoll = false;
    _waitingForPlayerRollAnim = false;
    _disableProgressTutorialOnRoll = false;
    _rollReset = nullptr;
    _rollResetDelay = {};
    _rollAnimWait = {};
    _waitingForDMSTurn = false;
    _replayingOpponentDazu = false;
    _showNext = false;
    _disableNext = false;
    _scoreboardScrolls = true;
    _currentTutorialMessage.clear();
    _showTutorialMessageGameboard = false;
    _showDazuRoll = false;
    _showTutorialMessage = false;
    _delayedAction = {};
    _delayedCallback = nullptr;
    // -1 means that no wait is parked. Zero would be a real value: a step due at once.
    _pendingDelay = -1;
    _rollBouncing = false;
    SetLockAllCells(false);
    HideAllDieArrows();
    RaiseAllPropertiesChanged();
}

void TutorialNewGameboardViewModelVeo::OnEnteredFirstTutorial()
{
    auto* manager = Manager();
    // Without a manager the tutorial counts as not begun and starts at turn 0.
    const int k = manager ? manager->LastTurnStartedIndex() : 0;
    // An index other than 0 means that the player left partway, which opens the choice to go on,
    // start over or leave. Where no popup is bound, going on is chosen for the player.
    if (k != 0) {
        if (!ShowResumePopup) {
            // Without the popup the player goes on where the tutorial was left rather than face a blank board.
            ResumeFromStoredTurn();
            return;
        }
        auto alive = std::weak_ptr<bool>(_alive);
        // The answers come whenever the player decides, possibly after the board has gone, so each
        // tests for that first. Nothing more happens here until one of them runs.
        ShowResumePopup(
            [this, alive] {
                if (!alive.expired())
                    ResumeFromStoredTurn();
            },
            [this, alive] {
                if (!alive.expired())
                    RestartFromTheBeginning();
            },
            [this, alive] {
                if (!alive.expired())
                    LeaveTutorialEndOfFlow(*this);
            });
        return;
    }
    const bool scripted = manager && manager->CurrentTutorialPhase() == TutorialPhase::ScriptedGame;
    if (scripted && IntroMovieWillPlay(*manager))
        return; // the intro movie is on; its end starts turn 0
    // The movie may still be switched on from before; it is turned off so that turn 0 isn't
    // started beneath it.
    if (scripted)
        SetEnableIntroMovie(false);
    RestartTutorialAtTurn(0);
}

void TutorialNewGameboardViewModelVeo::ResumeFromStoredTurn()
{
    if (!_flow || _flow->TutorialTurns().empty())
        return;
    auto* manager = Manager();
    const int count = static_cast<int>(_flow->TutorialTurns().size());
    // The stored index may not fit the script at hand. With 10 turns, a stored 12 becomes 9 and a
    // negative value becomes 0; the empty script was ruled out above, so the upper bound is at
    // least 0.
    int i = std::clamp(manager ? manager->LastTurnStartedIndex() : 0, 0, count - 1);
    // A free-play sub-turn isn't an entry point, so the index walks back to the turn before the
    // run of them. Stored 7 with 6 and 7 as sub-turns resumes at 5. Turn 0 ends the walk in any
    // case.
    while (i > 0 && _flow->TutorialTurns()[static_cast<std::size_t>(i)]->IsFreePlaySubTurn)
        --i;
    RestartTutorialAtTurn(i);
}

void TutorialNewGameboardViewModelVeo::RestartFromTheBeginning()
{
    auto* manager = Manager();
    // Stored before anything starts. If the player leaves during the movie, the next visit then
    // sees index 0 and begins from the start instead of offering to resume.
    if (manager)
        manager->SetLastTurnStartedIndex(0);
    // Turn 0 isn't started here when the movie plays; the handler of the movie's end event does
    // that.
    if (manager && IntroMovieWillPlay(*manager)) {
        SetEnableIntroMovie(true);
        PlayIntroMovie();
        return;
    }
    SetEnableIntroMovie(false);
    RestartTutorialAtTurn(0);
}

void TutorialNewGameboardViewModelVeo::RestartTutorialAtTurn(int turnIndex)
{
    // The board is emptied before the script enters the turn, so that what the turn sets up isn't
    // wiped again. The index is captured by value, since the restart may run as a callback.
    auto restart = [this, turnIndex] {
        ClearTutorialData();
        if (_flow)
            _flow->Restart(this, turnIndex);
    };
    // With no bubble on the board there is nothing to take away first, and the restart runs at
    // once.
    if (!_showTutorialMessageGameboard) {
        restart();
        return;
    }
    // The bubble leaves first; until it has, nothing may be rolled or held.
    StopBounce(FooterButtons::ROLL);
    StopBounce(FooterButtons::NEXT);
    SetDisableNext(true);
    SetCanRoll(true, false);
    SetDieHoldLocks({true, true, true, true, true});
    // AnimatePopupOut calls back before it returns as things stand. The test for the board's life
    // also keeps the callback valid should it be run later.
    AnimatePopupOut(
        [this, restart, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.expired())
                return;
            SetDisableNext(false);
            // The Next button and the roll are released before the restart, so that whatever the
            // new turn sets for them has the last word.
            SetCanRoll(false, true);
            restart();
        },
        false);
}

// Empties the human's side of the board for a new turn. The opponent's grid, score and turn count
// are not touched here, which matters for a jump within the bot game.
void TutorialNewGameboardViewModelVeo::ClearTutorialData()
{
    ClearShades();
    ClearAllArrows();
    ClearAllPrompts();
    DomainEvents::Raise(ToggleSubmitToolEvent(false, std::nullopt));
    // Starts with no cell open to a tap; the turn that follows has to unlock the ones it wants.
    SetLockAllCells(true);
    SetPlayerGameboard(EmptyGrid());
    SetPlayerScore(0);
    SetPlayerTurnCount(0);
    SetRollsRemaining(3);
    SetGameboardCellsAnimated(false, {});
    SetGameboardDieAnimated(false, {1, 2, 3, 4, 5});
    SetCurrentRollSequenceNumber(-1);
    SetHeldDazuArray({0, 0, 0, 0, 0});
    FreePlay = false;
    // A jump may come after the game was marked as finished, so its status and outcome go back to
    // those of a game in progress.
    if (_game) {
        _game->Status = GameStatus::Playing;
        _game->Outcome = GameOutcome::Unknown;
    }
    // Setting the same game again is deliberate: SetGame resets the dice and roll state and hands
    // the emptied grid to the cells.
    SetGame(_game);
}

void TutorialNewGameboardViewModelVeo::InitOrResumeCatBotGame()
{
    std::vector<std::int32_t> playerGrid = EmptyGrid();
    std::vector<std::int32_t> opponentGrid = EmptyGrid();
    int r = 0;
    int o = 0;
    int playerScore = 0;
    int opponentScore = 0;
    auto* manager = Manager();
    const auto state = manager ? manager->CachedCatBotGameState() : nullptr;
    if (state) {
        if (state->PlayerGameboard)
            playerGrid = *state->PlayerGameboard;
        if (state->OpponentGameboard)
            opponentGrid = *state->OpponentGameboard;
        // The script plays one turn per cell of the player, so the filled cells give the
        // zero-based turn to resume at: four filled cells lead to turn 4, the fifth one.
        r = FilledCells(state->PlayerGameboard);
        o = FilledCells(state->OpponentGameboard);
        playerScore = state->DevicePlayerScore();
        opponentScore = state->OpponentPlayerScore();
    } else {
        // No saved game means a new one. It is stored straight away and marked active, so a player
        // who leaves before the first move has something to come back to.
        SaveCatBotGame(true);
    }
    UpperBonusTipDisabled = false;
    const int turns = _flow ? static_cast<int>(_flow->TutorialTurns().size()) : 0;
    // Turn indexes run from 0 to turns - 1, so with 13 turns a count of 13 filled cells is already
    // past the last one and must not reach RestartTutorialAtTurn.
    if (r >= turns) {
        // Every cell of the player is filled: there is no turn to resume at. The game is over; its end is
        // announced as the scripted end announces it, from the grids as saved.
        SetPlayerGameboard(playerGrid);
        SetPlayerScore(playerScore);
        SetPlayerTurnCount(r);
        SetOpponentGameboard(opponentGrid);
        SetOpponentScore(opponentScore);
        SetOpponentTurnCount(o);
        Log()->Warn("The saved bot game has no turn left to play: it ends");
        if (_flow)
            _flow->TutorialFinished();
        return;
    }
    // Must come before the saved values are written: the restart empties the player's grid and
    // sets score and turn count to 0. The other way round, the saved game would be lost.
    RestartTutorialAtTurn(r);
    SetPlayerGameboard(playerGrid);
    SetPlayerScore(playerScore);
    SetPlayerTurnCount(r);
    SetOpponentGameboard(opponentGrid);
    SetOpponentScore(opponentScore);
    SetOpponentTurnCount(o);
    // Set again after the restored values, so that the cells and the bound properties read the
    // saved grids and not the emptied ones.
    SetGame(_game);
}

void TutorialNewGameboardViewModelVeo::SaveCatBotGame(bool keepActive)
{
    // Stores the two grids and the active flag. A grid that can't be read stays unset, and
    // InitOrResumeCatBotGame then puts an empty one in its place.
    auto state = std::make_shared<CatBotGameState>();
    if (_game) {
        if (auto device = _game->DevicePlayer(); device && device->State)
            state->PlayerGameboard = device->State->GameBoard;
        if (auto opponent = _game->OpponentPlayer(); opponent && opponent->State)
            state->OpponentGameboard = opponent->State->GameBoard;
    }
    state->IsActive = keepActive;
    if (auto* manager = Manager())
        manager->SaveCatBotGameState(state);
}

std::vector<std::string> TutorialNewGameboardViewModelVeo::BuildTutorialStepNamesCollection() const
{
    // Free-play sub-turns are left out, so a position in this list is not a turn index. With turns
    // 0, 1 and 2, where 1 is a sub-turn, the second name belongs to turn 2.
    std::vector<std::string> names;
    if (_flow)
        for (const auto& turn : _flow->TutorialTurns())
            if (!turn->IsFreePlaySubTurn)
                names.push_back(turn->Name);
    return names;
}

// --- Game

void TutorialNewGameboardViewModelVeo::SetGame(std::shared_ptr<ruvo::Game> game)
{
    // Also called with the current game to reset the board, and with null to drop the game.
    // Everything below belongs to a roll or turn of the previous state and must not carry over.
    _game = std::move(game);
    _numDieUsed = 0;
    // -1 stands for no roll yet.
    _currentRollSequenceNumber = -1;
    _dazuData = {};
    _hasQuintaraBonus = false;
    _submitFlightUnderway = false;
    RaiseHeldDazuChanged();
    _scoreType.reset();
    // The roll animation is reset only while the board is active; an inactive board leaves it
    // alone.
    if (auto* prompt = ActiveRollPlayAnimationViewModel(); prompt && IsActiveAndEnabled())
        prompt->ResetAnimState();
    // The roll cache keeps nothing for a game without an id, which every scripted game is: its answer is none.
    _loadedCachedRolls = false;
    LoadGameRollData(nullptr);
    ClearAllScores();
    if (_game && IsActiveAndEnabled())
        LoadDazuSkin();
    RaiseAllPropertiesChanged();
}

std::string TutorialNewGameboardViewModelVeo::PlayerName() const
{
    // The logged-in user's name wins over the one stored in the game, and an empty display name
    // counts as missing and gives way to the plain name. Without a login the name comes from the
    // game's own player.
    if (!_game)
        return {};
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    if (users && users->User()) {
        const auto& user = *users->User();
        return user.DisplayName && !user.DisplayName->empty() ? *user.DisplayName : user.Name.value_or("");
    }
    auto device = _game->DevicePlayer();
    return device && device->DisplayName ? *device->DisplayName : std::string();
}

int TutorialNewGameboardViewModelVeo::PlayerScore() const
{
    // Reads the score from the game each time, so there is no second copy to keep in step. No game
    // or no player reads as 0.
    auto device = _game ? _game->DevicePlayer() : nullptr;
    return device ? device->Score : 0;
}

int TutorialNewGameboardViewModelVeo::OpponentScore() const
{
    auto opponent = _game ? _game->OpponentPlayer() : nullptr;
    return opponent ? opponent->Score : 0;
}

// Pattern of the plain setters: the field is stored before the property is raised, so a listener
// that reads back sees the new value. They raise even when the value is unchanged, which lets a
// caller force a refresh.
void TutorialNewGameboardViewModelVeo::SetIsCatBotGame(bool value)
{
    _isCatBotGame = value;
    RaiseBool("IsCatBotGame", value);
}

void TutorialNewGameboardViewModelVeo::SetHasOpponent(bool value)
{
    _hasOpponent = value;
    RaiseBool("HasOpponent", value);
}

void TutorialNewGameboardViewModelVeo::SetEnableIntroMovie(bool value)
{
    _enableIntroMovie = value;
    RaiseBool("EnableIntroMovie", value);
}

void TutorialNewGameboardViewModelVeo::CreateCells()
{
    _cells.clear();
    auto* grid = _grid.Get();
    // Without a grid the board stays without cells, and CellOf answers null for any category.
    if (!grid) {
        Log()->Error("Grid value not set in GameboardViewModel, this is very bad.");
        return;
    }
    for (auto* spawner : grid->GetComponentsInChildren<GameboardCellViewModelSpawner>(true)) {
        // Spawners beyond the number of turns are ignored.
        if (_cells.size() == static_cast<std::size_t>(MaxTurns))
            break;
        // The category comes from the order in which the spawners are found under the grid: the
        // first becomes category 0, the second 1. Reordering them in the scene would give the
        // cells other categories.
        const auto category = static_cast<RollCategory>(_cells.size());
        auto& cell = spawner->SpawnTutorialCellVM();
        cell.SetRollCategory(category);
        cell.SetScoreTipArrowLocation(GameBoardCellViewModel::ShouldTipArrowLocationBeTop(category)
                ? GameBoardCellTutorialViewModel::ArrowLocation::Top
                : GameBoardCellTutorialViewModel::ArrowLocation::Bottom);
        cell.SetGame(_game);
        // The score tip points at the cell's score.
        cell.SetDevicePlayerScoreLocation(cell.ScoreTargetTransform());
        // The count is read before the cell is added, so it is still this cell's own index. Locks
        // set before the cells existed take effect here.
        cell.SetPendingScoreLock(_cellLocks[_cells.size()]);
        _cells.emplace_back(&cell);
    }
    if (_cells.size() < static_cast<std::size_t>(MaxTurns))
        Log()->Error("Number of children with GameBoardCellTutorialViewModel under Grid in GameboardViewModel not "
                     "enough to cover the RollCategory values.");
    // The grid is switched on after its cells are made and set up, so it isn't shown half filled.
    if (!grid->ActiveSelf())
        grid->SetActive(true);
}

GameBoardCellTutorialViewModel* TutorialNewGameboardViewModelVeo::CellOf(RollCategory category) const
{
    // Null has two causes: a category outside the board, or a cell object that is no longer there.
    // Callers must handle it.
    const auto index = static_cast<std::size_t>(category);
    return index < _cells.size() ? _cells[index].Get() : nullptr;
}

void TutorialNewGameboardViewModelVeo::ClearAllScores()
{
    // The cells read the board's game: a new game, or new grids, reach them here.
    for (const auto& cell : _cells)
        if (auto* live = cell.Get()) {
            live->SetGame(_game);
            live->ClearScore();
        }
}

void TutorialNewGameboardViewModelVeo::CloseAllTooltips()
{
    for (const auto& cell : _cells)
        if (auto* live = cell.Get(); live && live->IsTooltipVisible())
            live->CloseTooltip();
}

bool TutorialNewGameboardViewModelVeo::HasOpponentScoredCategory(RollCategory category) const
{
    const auto opponent = _game ? _game->OpponentPlayer() : nullptr;
    if (!opponent || !opponent->State || !opponent->State->GameBoard)
        return false;
    const auto& grid = *opponent->State->GameBoard;
    const auto index = static_cast<std::size_t>(category);
    // A cell the opponent filled with 0 counts as scored; a category beyond the grid does not.
    return index < grid.size() && grid[index] >= 0;
}

void TutorialNewGameboardViewModelVeo::SetPlayerGameboard(std::vector<std::int32_t> grid)
{
    auto device = _game ? _game->DevicePlayer() : nullptr;
    if (!device)
        return;
    // A player without a state gets one here, so the grid has somewhere to go.
    if (!device->State)
        device->State = std::make_shared<ClientGameState>();
    device->State->GameBoard = std::move(grid);
    // The cells draw from the game's grid and aren't told of the change by the assignment, so they
    // are refreshed here.
    ClearAllScores();
}

void TutorialNewGameboardViewModelVeo::SetPlayerScore(int score)
{
    if (auto device = _game ? _game->DevicePlayer() : nullptr)
        device->Score = score;
    RaisePropertyChanged("PlayerScore", engine::Value(score));
}

// Raises no property. Views learn of the new count with the next RaiseAllPropertiesChanged, such
// as the one in SetGame.
void TutorialNewGameboardViewModelVeo::SetPlayerTurnCount(int count)
{
    if (auto device = _game ? _game->DevicePlayer() : nullptr; device && device->State)
        device->State->TurnCount = count;
}

void TutorialNewGameboardViewModelVeo::SetOpponentGameboard(std::vector<std::int32_t> grid)
{
    auto opponent = _game ? _game->OpponentPlayer() : nullptr;
    if (!opponent)
        return;
    if (!opponent->State)
        opponent->State = std::make_shared<ClientGameState>();
    opponent->State->GameBoard = std::move(grid);
    ClearAllScores();
}

void TutorialNewGameboardViewModelVeo::SetOpponentScore(int score)
{
    if (auto opponent = _game ? _game->OpponentPlayer() : nullptr)
        opponent->Score = score;
    RaisePropertyChanged("OpponentScore", engine::Value(score));
}

void TutorialNewGameboardViewModelVeo::SetOpponentTurnCount(int count)
{
    if (auto opponent = _game ? _game->OpponentPlayer() : nullptr; opponent && opponent->State)
        opponent->State->TurnCount = count;
}

// --- Die prompts and arrows

bool& TutorialNewGameboardViewModelVeo::DiePromptFlag(int dazuIndex)
{
    // Prompts are indexed from 0, and nothing is checked here: the caller must have made sure that
    // the index lies below NumDazu.
    return _diePrompts[static_cast<std::size_t>(dazuIndex)];
}

bool& TutorialNewGameboardViewModelVeo::DieArrowFlag(int arrowIndex)
{
    // Arrows are numbered from 1, unlike prompts: arrow 3 sits in slot 2. The range isn't checked
    // here, so 0 would reach outside the array; ShowDazuArrow tests it first.
    return _dieArrows[static_cast<std::size_t>(arrowIndex - 1)];
}

bool TutorialNewGameboardViewModelVeo::ShowDiePromptOf(int dazuIndex) const
{
    return dazuIndex >= 0 && dazuIndex < NumDazu && _diePrompts[static_cast<std::size_t>(dazuIndex)];
}

bool TutorialNewGameboardViewModelVeo::ShowDieArrowOf(int arrowIndex) const
{
    return arrowIndex >= 1 && arrowIndex <= NumDazu && _dieArrows[static_cast<std::size_t>(arrowIndex - 1)];
}

void TutorialNewGameboardViewModelVeo::SetShowDiePrompts(bool value)
{
    _showDiePrompts = value;
    RaiseBool("ShowDiePrompts", value);
}

void TutorialNewGameboardViewModelVeo::ShowDazuPrompts(const std::vector<int>& dazuIndexes)
{
    SetShowDiePrompts(true);
    // Goes through every die so that those not listed are switched off. The hide check stays off
    // during the loop: for {3} the list of shown prompts may be empty while dice 0 to 2 are
    // handled, and the group would be hidden too early.
    for (int i = 0; i < NumDazu; ++i)
        ShowDiePrompt(i, std::find(dazuIndexes.begin(), dazuIndexes.end(), i) != dazuIndexes.end(), false);
}

void TutorialNewGameboardViewModelVeo::ShowDiePrompt(int dazuIndex, bool show, bool checkToHide)
{
    // The list holds an index at most once, so one hide is enough after repeated shows. It exists
    // to tell when the last prompt has gone.
    const auto listed = std::find(_shownDiePrompts.begin(), _shownDiePrompts.end(), dazuIndex);
    if (show && listed == _shownDiePrompts.end())
        _shownDiePrompts.push_back(dazuIndex);
    else if (!show && listed != _shownDiePrompts.end())
        _shownDiePrompts.erase(listed);
    if (checkToHide && _shownDiePrompts.empty())
        SetShowDiePrompts(false);
    if (dazuIndex < 0 || dazuIndex >= NumDazu)
        return;
    DiePromptFlag(dazuIndex) = show;
    // The property name counts from 1 while the index counts from 0: index 0 raises
    // "ShowDie1Prompt".
    RaiseBool(("ShowDie" + std::to_string(dazuIndex + 1) + "Prompt").c_str(), show);
}

void TutorialNewGameboardViewModelVeo::HideAllDazuPrompts()
{
    SetShowDiePrompts(false);
    for (int i = 0; i < NumDazu; ++i) {
        DiePromptFlag(i) = false;
        RaiseBool(("ShowDie" + std::to_string(i + 1) + "Prompt").c_str(), false);
    }
    _shownDiePrompts.clear();
}

void TutorialNewGameboardViewModelVeo::SetShowDieArrows(bool value)
{
    _showDieArrows = value;
    RaiseBool("ShowDieArrows", value);
}

void TutorialNewGameboardViewModelVeo::ShowDazuArrows(const std::vector<int>& dazuIndexes)
{
    HideAllDieArrows();
    SetShowDieArrows(true);
    // Takes die indexes from 0 and turns them into arrow numbers from 1, so {0, 3} shows arrows 1
    // and 4.
    for (int index : dazuIndexes)
        ShowDazuArrow(index + 1, true);
}

void TutorialNewGameboardViewModelVeo::ShowDazuArrow(int arrowIndex, bool show)
{
    const auto listed = std::find(_shownArrow.begin(), _shownArrow.end(), arrowIndex);
    if (show && listed == _shownArrow.end())
        _shownArrow.push_back(arrowIndex);
    else if (!show && listed != _shownArrow.end())
        _shownArrow.erase(listed);
    // The group property goes off as soon as the list is empty, without a switch like the
    // checkToHide of the prompts.
    if (_shownArrow.empty())
        SetShowDieArrows(false);
    if (arrowIndex < 1 || arrowIndex > NumDazu)
        return;
    DieArrowFlag(arrowIndex) = show;
    RaiseBool(("ShowDie" + std::to_string(arrowIndex) + "Arrow").c_str(), show);
}

void TutorialNewGameboardViewModelVeo::HideAllDieArrows()
{
    SetShowDieArrows(false);
    for (int i = 1; i <= NumDazu; ++i) {
        DieArrowFlag(i) = false;
        RaiseBool(("ShowDie" + std::to_string(i) + "Arrow").c_str(), false);
    }
}

void TutorialNewGameboardViewModelVeo::SetShowRollArrows(bool value)
{
    _showRollArrows = value;
    RaiseBool("ShowRollArrows", value);
}

void TutorialNewGameboardViewModelVeo::SetShowScoreArrows(bool value)
{
    _showScoreArrows = value;
    RaiseBool("ShowScoreArrows", value);
}

void TutorialNewGameboardViewModelVeo::ClearAllArrows()
{
    SetShowRollArrows(false);
    SetShowScoreArrows(false);
    HideAllDieArrows();
}

void TutorialNewGameboardViewModelVeo::SetGameboardDieAnimated(bool animated, const std::vector<int>& slots)
{
    // Slots count from 1 here, and the trigger name is built from them: slot 3 fires "Die3Wiggle"
    // or "Die3Normal".
    for (int slot : slots)
        RaiseTrigger("Die" + std::to_string(slot) + (animated ? "Wiggle" : "Normal"));
}

// --- Button prompts

void TutorialNewGameboardViewModelVeo::SetShowFullWidthButtonPrompt(bool value)
{
    _showFullWidthButtonPrompt = value;
    RaiseBool("ShowFullWidthButtonPrompt", value);
}

void TutorialNewGameboardViewModelVeo::SetShowOtherButtonPrompt(bool value)
{
    _showOtherButtonPrompt = value;
    RaiseBool("ShowOtherButtonPrompt", value);
}

void TutorialNewGameboardViewModelVeo::SetShowPlayButtonPrompt(bool value)
{
    _showPlayButtonPrompt = value;
    RaiseBool("ShowPlayButtonPrompt", value);
}

void TutorialNewGameboardViewModelVeo::SetShowSubmitButtonPrompt(bool value)
{
    _showSubmitButtonPrompt = value;
    RaiseBool("ShowSubmitButtonPrompt", value);
}

void TutorialNewGameboardViewModelVeo::ShowRollPrompt(bool fullWidth)
{
    // An inactive board shows no new prompt. Hiding has no such test, so a prompt can be taken
    // down whatever the board's state.
    if (!IsActiveAndEnabledHere())
        return;
    if (fullWidth)
        SetShowFullWidthButtonPrompt(true);
    else
        SetShowOtherButtonPrompt(true);
}

void TutorialNewGameboardViewModelVeo::HideRollPrompt(bool fullWidth)
{
    if (fullWidth)
        SetShowFullWidthButtonPrompt(false);
    else
        SetShowOtherButtonPrompt(false);
}

void TutorialNewGameboardViewModelVeo::ShowSubmitPrompt(bool fullWidth)
{
    if (!IsActiveAndEnabledHere())
        return;
    if (fullWidth)
        SetShowFullWidthButtonPrompt(true);
    else
        SetShowPlayButtonPrompt(true);
}

void TutorialNewGameboardViewModelVeo::HideSubmitPrompt(bool fullWidth)
{
    // The full-width prompt is one property shared by roll and submit, so hiding it for one hides
    // it for the other as well. The narrow prompts are separate.
    if (fullWidth)
        SetShowFullWidthButtonPrompt(false);
    else
        SetShowPlayButtonPrompt(false);
}

void TutorialNewGameboardViewModelVeo::ClearAllPrompts()
{
    HideAllDazuPrompts();
    HideRollCategoryPrompts();
    SetShowFullWidthButtonPrompt(false);
    SetShowOtherButtonPrompt(false);
    SetShowPlayButtonPrompt(false);
    SetShowSubmitButtonPrompt(false);
}

// --- Category pointers, shades and highlights

uikit::RectTransform* TutorialNewGameboardViewModelVeo::CellRect(RollCategory category) const
{
    const auto index = static_cast<std::size_t>(category);
    // The rectangles are kept in their own array, apart from the cells. Null is returned for a
    // category beyond it or a rectangle that no longer exists.
    if (index >= _cellRects.size())
        return nullptr;
    return _cellRects[index].Get();
}

namespace {
std::string PointerId(RollCategory category)
{
    // Creation and removal both build the id here. They have to agree, or a pointer could no
    // longer be found and would stay on screen.
    return "RollCategory" + wire::EnumToString(category);
}
} // namespace

void TutorialNewGameboardViewModelVeo::ShowRollCategoryPrompt(RollCategory category)
{
    auto* cell = CellRect(category);
    if (!cell) {
        Log()->Warn("No score cell for the category of a prompt");
        return;
    }
    CreatePointer(PointerId(category), cell, _scoreCellPointerPosOffset);
}

void TutorialNewGameboardViewModelVeo::HideRollCategoryPrompt(RollCategory category)
{
    RemovePointer(PointerId(category), false);
}

void TutorialNewGameboardViewModelVeo::HideRollCategoryPrompts()
{
    // Every category, not only the thirteen of this board, so that no pointer of an earlier board stays.
    if (!RemovePointer.IsBound())
        return;
    // Removal is requested without knowing which pointers exist, so it also covers ids for which
    // none was created.
    for (std::int32_t value = 0; value < RollCategoryCount; ++value)
        RemovePointer(PointerId(static_cast<RollCategory>(value)), false);
}

void TutorialNewGameboardViewModelVeo::ShadeEntireBoard()
{
    ClearHighlight();
    _showTotalShade = true;
    RaiseBool("ShowTotalShade", true);
}

void TutorialNewGameboardViewModelVeo::ShadeUpperCategories()
{
    // Clearing first means that only this half is shaded afterwards, and an earlier highlight is
    // gone too.
    ClearShades();
    _showUpperShade = true;
    RaiseBool("ShowUpperShade", true);
}

void TutorialNewGameboardViewModelVeo::ShadeLowerCategories()
{
    ClearShades();
    _showLowerShade = true;
    RaiseBool("ShowLowerShade", true);
}

void TutorialNewGameboardViewModelVeo::ClearShades()
{
    ClearHighlight();
    _showTotalShade = _showUpperShade = _showLowerShade = false;
    RaiseBool("ShowTotalShade", false);
    RaiseBool("ShowUpperShade", false);
    RaiseBool("ShowLowerShade", false);
    // Forgets a half-finished pair of shade calls, so that the next highlight again needs both
    // SetUpperShadeRollCategory and SetLowerShadeRollCategory.
    _isUpperShadeSet = _isLowerShadeSet = false;
}

// Works as a pair with SetLowerShadeRollCategory: the highlight appears when both have been called
// since the last ClearShades, in either order, and the second call's category is the one used. A
// single call only removes the shades.
void TutorialNewGameboardViewModelVeo::SetUpperShadeRollCategory(RollCategory category)
{
    _showTotalShade = false;
    RaiseBool("ShowTotalShade", false);
    _isUpperShadeSet = true;
    if (_isLowerShadeSet)
        HighlightRollCategory(category);
    _showUpperShade = _showLowerShade = false;
    RaiseBool("ShowUpperShade", false);
    RaiseBool("ShowLowerShade", false);
}

void TutorialNewGameboardViewModelVeo::SetLowerShadeRollCategory(RollCategory category)
{
    _showTotalShade = false;
    RaiseBool("ShowTotalShade", false);
    _isLowerShadeSet = true;
    // Mirror of the upper half: highlights only if the upper call has already been made.
    if (_isUpperShadeSet)
        HighlightRollCategory(category);
    _showUpperShade = _showLowerShade = false;
    RaiseBool("ShowUpperShade", false);
    RaiseBool("ShowLowerShade", false);
}

void TutorialNewGameboardViewModelVeo::HighlightRollCategory(RollCategory category)
{
    if (auto* cell = CellRect(category))
        Highlight(cell);
    else
        Log()->Warn("No score cell for the category to highlight");
}

void TutorialNewGameboardViewModelVeo::HighlightUpperCategories()
{
    ClearShades();
    Highlight(_upperCategoryRect.Get());
}

void TutorialNewGameboardViewModelVeo::HighlightLowerCategories()
{
    ClearShades();
    Highlight(_lowerCategoryRect.Get());
}

void TutorialNewGameboardViewModelVeo::HighlightUpperBonus()
{
    ClearShades();
    Highlight(_upperBonusRect.Get());
}

void TutorialNewGameboardViewModelVeo::TestShade()
{
    // Shows the pair at work from a cleared state: the first call only notes the upper half, the
    // second finds it set and highlights Sixes.
    SetUpperShadeRollCategory(RollCategory::Sixes);
    SetLowerShadeRollCategory(RollCategory::Sixes);
}

// --- Cell locks and attention

void TutorialNewGameboardViewModelVeo::SetLockAllCells(bool isLocked)
{
    _cellLocks.fill(isLocked);
    ApplyCellLocks();
    // Raised for the whole-board change alone; the setters for single cells reach the cells
    // through ApplyCellLocks without raising it.
    RaiseBool("CellLocksChanged", isLocked);
}

void TutorialNewGameboardViewModelVeo::SetLockCell(RollCategory category, bool isLocked)
{
    const auto index = static_cast<std::size_t>(category);
    if (index < _cellLocks.size())
        _cellLocks[index] = isLocked;
    ApplyCellLocks();
}

void TutorialNewGameboardViewModelVeo::LockAllCellsExcept(const std::vector<RollCategory>& unlockedCategories)
{
    // An empty list locks the whole board. A category in the list is unlocked even if it was
    // locked before, since each lock is written anew.
    for (std::size_t i = 0; i < _cellLocks.size(); ++i)
        _cellLocks[i] = std::find(unlockedCategories.begin(), unlockedCategories.end(), static_cast<RollCategory>(i))
            == unlockedCategories.end();
    ApplyCellLocks();
}

// The cells show the step's locks and refuse a tap on a locked one.
void TutorialNewGameboardViewModelVeo::ApplyCellLocks()
{
    // Before the cells are made the loop has nothing to do; the locks wait in _cellLocks and
    // CreateCells applies them. Cells that already match are left alone.
    for (std::size_t i = 0; i < _cells.size() && i < _cellLocks.size(); ++i)
        if (auto* cell = _cells[i].Get(); cell && cell->IsPendingScoreLocked() != _cellLocks[i])
            cell->SetPendingScoreLock(_cellLocks[i]);
}

bool TutorialNewGameboardViewModelVeo::IsCellLocked(RollCategory category) const
{
    const auto index = static_cast<std::size_t>(category);
    // A category outside the board counts as not locked.
    return index < _cellLocks.size() && _cellLocks[index];
}

void TutorialNewGameboardViewModelVeo::SetGameboardCellsAnimated(
    bool animated, const std::vector<RollCategory>& categories)
{
    if (animated) {
        // Remembered so that the stop can calm exactly these cells. The list passed with a stop is
        // not read, which is why ClearTutorialData can pass an empty one.
        _animtedCells = categories;
        for (auto category : categories)
            RaiseTrigger("Cell" + std::to_string(static_cast<int>(category)) + "TriggerWiggle");
        return;
    }
    for (auto category : _animtedCells)
        RaiseTrigger("Cell" + std::to_string(static_cast<int>(category)) + "TriggerNormal");
    _animtedCells.clear();
}

void TutorialNewGameboardViewModelVeo::ScrollToScore(RollCategory category)
{
    // Kept even when the cell has no rectangle and no scroll is triggered.
    _focusCategory = category;
    if (CellRect(category))
        RaiseTrigger("ScrollToCell", engine::Value(static_cast<int>(category)));
}

// --- Footer

void TutorialNewGameboardViewModelVeo::StartBounce(FooterButtons button)
{
    switch (button) {
    case FooterButtons::NEXT:
        RaiseTrigger("NextBounce");
        break;
    case FooterButtons::PLAY:
        RaiseTrigger("PlayBounce");
        break;
    case FooterButtons::ROLL:
        // Several steps may ask for the bounce while it is running; the flag keeps the animation
        // from being triggered again. The other two buttons fire on each call.
        if (!_rollBouncing) {
            RaiseTrigger("RollBounce");
            _rollBouncing = true;
        }
        break;
    }
}

void TutorialNewGameboardViewModelVeo::StopBounce(FooterButtons button)
{
    switch (button) {
    case FooterButtons::NEXT:
        RaiseTrigger("NextNormal");
        break;
    case FooterButtons::PLAY:
        RaiseTrigger("PlayNormal");
        break;
    case FooterButtons::ROLL:
        // Goes back to normal only from a running bounce, so a stop without a start, as in the
        // set-up of the first tutorial, triggers nothing.
        if (_rollBouncing) {
            RaiseTrigger("RollNormal");
            _rollBouncing = false;
        }
        break;
    }
}

void TutorialNewGameboardViewModelVeo::SetShowNext(bool value)
{
    _showNext = value;
    RaiseBool("ShowNext", value);
    // The Next button and the player's action buttons exclude each other. Until the intro stages
    // have ended the action buttons stay hidden, even with Next off.
    RaiseBool("ShowPlayerActionButtons", !value && _isIntroStagesEnded);
}

void TutorialNewGameboardViewModelVeo::SetDisableNext(bool value)
{
    _disableNext = value;
    RaiseBool("DisableNext", value);
    // The overlay follows the disabled state, so the two can't drift apart.
    _nextButtonOverlay = value;
    RaiseBool("NextButtonOverlay", value);
}

void TutorialNewGameboardViewModelVeo::DelayNextEnable(float delayTime)
{
    SetDisableNext(true);
    // Stops an earlier countdown. Otherwise a delay of 1 second followed by one of 3 would let the
    // first enable the button after 1.
    if (_nextEnable.IsRunning())
        StopCoroutine(_nextEnable);
    if (GetGameObject().ActiveInHierarchy())
        _nextEnable = StartCoroutine(EnableNextAfter(delayTime));
}

engine::Routine TutorialNewGameboardViewModelVeo::EnableNextAfter(float delayTime)
{
    co_await engine::WaitForSeconds {delayTime};
    SetDisableNext(false);
}

void TutorialNewGameboardViewModelVeo::SetShowRoll(bool value)
{
    _showRoll = value;
    RaiseBool("ShowRoll", value);
}

void TutorialNewGameboardViewModelVeo::SetShowPlay(bool value)
{
    _showPlay = value;
    RaiseBool("ShowPlay", value);
}

void TutorialNewGameboardViewModelVeo::SetShowDazuRoll(bool value)
{
    _showDazuRoll = value;
    RaiseBool("ShowDazuRoll", value);
}

void TutorialNewGameboardViewModelVeo::SetShowLetsGo(bool value)
{
    _showLetsGo = value;
    RaiseBool("ShowLetsGo", value);
}

void TutorialNewGameboardViewModelVeo::SetForceHideRoll(bool value)
{
    _forceHideRoll = value;
    RaiseBool("ForceHideRoll", value);
    // Raised after the flag is stored, so that the value is read anew under it.
    RaiseBool("DevicePlayerHasRolled", DevicePlayerHasRolled());
    // The faces show only once the roll may be shown: the first lesson rolls before it lets the dice show.
    for (int die = 1; die <= NumDazu; ++die)
        RaisePropertyChanged("Die" + std::to_string(die) + "Face", engine::Value(DieFace(die)));
}

void TutorialNewGameboardViewModelVeo::SetScoreboardScrolls(bool value)
{
    _scoreboardScrolls = value;
    RaiseBool("ScoreboardScrolls", value);
}

void TutorialNewGameboardViewModelVeo::SetSubmitTurnsDisabled(bool value)
{
    _disableSubmitTurns = value;
    RaiseBool("SubmitTurnsDisabled", value);
    PassCanSubmit();
}

bool TutorialNewGameboardViewModelVeo::ShowSkipButton() const
{
    const auto* manager = CommonServiceFactory::GetServiceIfExists<TutorialManagerVeo>();
    // The button needs the scripted phase, a current step and a turn after LastUnskippableTurn;
    // the turn with exactly that index has no button yet.
    return manager && manager->CurrentTutorialPhase() == TutorialPhase::ScriptedGame && _flow && _flow->CurrentStep()
        && _flow->CurrentTurnIndex() > LastUnskippableTurn;
}

// --- Speech bubble

void TutorialNewGameboardViewModelVeo::SetCurrentTutorialMessage(std::string message)
{
    _currentTutorialMessage = std::move(message);
    RaisePropertyChanged("CurrentTutorialMessage", engine::Value(_currentTutorialMessage));
}

void TutorialNewGameboardViewModelVeo::SetShowTutorialMessage(bool value)
{
    _showTutorialMessage = value;
    RaiseBool("ShowTutorialMessage", value);
}

void TutorialNewGameboardViewModelVeo::SetShowTutorialMessageGameboard(bool value)
{
    _showTutorialMessageGameboard = value;
    RaiseBool("ShowTutorialMessageGameboard", value);
}

void TutorialNewGameboardViewModelVeo::SetMirrorTutorialMessage(bool value)
{
    _mirrorTutorialMessage = value;
    // Views bind to the scale and not to the flag, so the scale is what is raised.
    RaisePropertyChanged("TutorialMessageMirrorScale", engine::Value(TutorialMessageMirrorScale()));
}

engine::Vector2 TutorialNewGameboardViewModelVeo::TutorialMessageMirrorScale() const
{
    // A scale of -1 on x flips the bubble left to right and leaves its height alone.
    return _mirrorTutorialMessage ? engine::Vector2 {-1, 1} : engine::Vector2 {1, 1};
}

uikit::RectTransform* TutorialNewGameboardViewModelVeo::TutorialMessageAnchor() const
{
    if (!_flow || !_flow->CurrentStep())
        return nullptr;
    // An anchor needs an exact match of turn and step, and the first match in the list wins.
    // Without one the answer is null and the caller has to place the bubble itself.
    for (const auto& anchor : _dialogAnchorData)
        if (anchor.turnIndex == _flow->CurrentTurnIndex() && anchor.stepIndex == _flow->CurrentStepIndex())
            return anchor.transform.Get();
    return nullptr;
}

void TutorialNewGameboardViewModelVeo::SetIdleVariant(int value)
{
    _idleVariant = value;
    RaisePropertyChanged("IdleVariant", engine::Value(value));
}

engine::Vector2 TutorialNewGameboardViewModelVeo::DogPosition() const
{
    return _showDog ? engine::Vector2 {0, 0} : engine::Vector2 {DogOffscreenPosition.X, DogOffscreenPosition.Y};
}

void TutorialNewGameboardViewModelVeo::AnimatePopupIn(
    int idleVariant, std::function<void()> onAnimationComplete, bool speechBubbleOnly)
{
    SetShowTutorialMessageGameboard(true);
    SetIdleVariant(idleVariant);
    // Asking for the bubble alone skips the dog's entrance only if the dog has already entered.
    // The first bubble after an exit brings it in regardless.
    if (!(speechBubbleOnly && _dogEntered)) {
        RaiseTrigger("IdleStart");
        RaiseTrigger("IdleStartAudio");
        _dogEntered = true;
    }
    RaiseTrigger("SpeechBubbleAppear");
    if (!_showDog) {
        _showDog = true;
        RaiseBool("ShowDog", true);
        RaisePropertyChanged("DogPosition", engine::Value(DogPosition()));
    }
    // Called before this function returns, right after the triggers are fired, so it does not wait
    // for the animation to play out. A caller must be ready for the callback to run inside its own
    // call.
    if (onAnimationComplete)
        onAnimationComplete();
}

void TutorialNewGameboardViewModelVeo::AnimatePopupOut(std::function<void()> onAnimationComplete, bool speechBubbleOnly)
{
    SetShowTutorialMessageGameboard(false);
    if (!speechBubbleOnly) {
        RaiseTrigger("IdleExit");
        // Makes the next AnimatePopupIn play the entrance again, even when it asks for the bubble
        // alone.
        _dogEntered = false;
    }
    RaiseTrigger("SpeechBubbleDisappear");
    if (onAnimationComplete)
        onAnimationComplete();
}

void TutorialNewGameboardViewModelVeo::SetShowTutorialFooterMessage(bool value)
{
    _showTutorialFooterMessage = value;
    RaiseBool("ShowTutorialFooterMessage", value);
}

void TutorialNewGameboardViewModelVeo::SetTutorialFooterMessage(std::string message)
{
    _tutorialFooterMessage = std::move(message);
    RaisePropertyChanged("TutorialFooterMessage", engine::Value(_tutorialFooterMessage));
}

// --- Tips

void TutorialNewGameboardViewModelVeo::SetIsScoreTipDisplayed(bool value)
{
    if (_isScoreTipDisplayed != value) {
        _isScoreTipDisplayed = value;
        RaiseBool("IsScoreTipDisplayed", value);
    }
    // Runs even when the value was already false, so prompts shown without a tip are taken down as
    // well.
    if (!value) {
        SetShowFullWidthButtonPrompt(false);
        SetShowSubmitButtonPrompt(false);
    }
}

void TutorialNewGameboardViewModelVeo::SetIsCorrectCellFilled(bool value)
{
    if (_isCorrectCellFilled == value)
        return;
    _isCorrectCellFilled = value;
    RaiseBool("IsCorrectCellFilled", value);
}

void TutorialNewGameboardViewModelVeo::HandleSubmitToolToggled(bool display)
{
    // Only the tip going away concerns the script. The step's callback is optional, so steps
    // without one take no notice.
    if (display || !_flow)
        return;
    if (auto step = _flow->CurrentStep(); step && step->OnScoreTipDismissed)
        step->OnScoreTipDismissed();
}

// --- Timed steps

void TutorialNewGameboardViewModelVeo::DelayAction(float timeToDelay, std::function<void()> delayedCallback)
{
    // A new timed step replaces the one pending. The earlier routine still runs its own action when its time is up,
    // but forgets only its own step, not this one.
    _delayedAction = {};
    // The old routine compares its own generation with this one; after the increase it no longer
    // matches and leaves the new step's fields alone.
    ++*_delayGeneration;
    _delayedCallback = std::move(delayedCallback);
    _pendingDelay = timeToDelay;
    // On an inactive board this does nothing, and the time stays in _pendingDelay until OnEnable
    // tries again.
    StartPendingDelay();
}

void TutorialNewGameboardViewModelVeo::StartPendingDelay()
{
    if (_pendingDelay < 0 || !_delayedCallback || !IsActiveAndEnabledHere() || !GetGameObject().ActiveInHierarchy())
        return;
    const float time = _pendingDelay;
    // Taken out of the parked state before the routine starts, so that a later OnEnable doesn't
    // start the same step a second time.
    _pendingDelay = -1;
    // Filled in before the first frame is counted, so that a disable right after the start still
    // parks the full time.
    _delayRemaining = time;
    // Copied and not moved: the member must stay set while the routine counts, because
    // AdvanceDelayedAction runs it and OnDisable takes it as the sign of a pending step.
    auto callback = _delayedCallback;
    _delayedAction = StartCoroutine(Delayed(time, std::move(callback)));
}

engine::Routine TutorialNewGameboardViewModelVeo::Delayed(float timeToDelay, std::function<void()> action)
{
    const int generation = *_delayGeneration;
    double remaining = timeToDelay;
    while (true) {
        // Tested before the first wait, so a delay of 0 runs its action without waiting a frame.
        if (remaining <= 0) {
            // Only this routine's own step is forgotten: a later one that replaced it stays pending.
            if (generation == *_delayGeneration) {
                // The slot is emptied before the action runs. The action may itself call
                // DelayAction for the next step, and clearing afterwards would wipe out that new
                // step.
                _delayedCallback = nullptr;
                _delayedAction = {};
                _pendingDelay = -1;
            }
            if (action)
                action();
            co_return;
        }
        if (_quintaraAnimationSkipped && !_isCatBotGame) {
            // A skipped animation cuts the rest of the wait to the fade time but never lengthens a
            // shorter one. The flag is used up, so one skip shortens one wait.
            remaining = std::min(remaining, static_cast<double>(QuintaraFadeTimeDelay));
            _quintaraAnimationSkipped = false;
        }
        // Keeps the time left where OnDisable can find it. A routine that has been replaced must
        // not overwrite the value of its successor.
        if (generation == *_delayGeneration)
            _delayRemaining = static_cast<float>(remaining);
        co_await engine::WaitForNextFrame {};
        // Counts down by frame time: 0.5 seconds at 0.25 per frame ends after two frames. The last
        // frame may overshoot, which the test for zero or less allows for.
        remaining -= GetWorld().GetTime().DeltaTime();
    }
}

void TutorialNewGameboardViewModelVeo::AdvanceDelayedAction()
{
    if (!_delayedCallback)
        return;
    // Moved into a local first, because ClearDelayedAction empties the member. The action runs
    // last, so that a new timed step it asks for isn't cleared away.
    auto action = std::move(_delayedCallback);
    ClearDelayedAction();
    action();
}

void TutorialNewGameboardViewModelVeo::ClearDelayedAction()
{
    if (_delayedAction.IsRunning())
        StopCoroutine(_delayedAction);
    _delayedAction = {};
    _delayedCallback = nullptr;
    _pendingDelay = -1;
    // Increased here too, so that a routine from before can't take a step set later for its own.
    ++*_delayGeneration;
}

void TutorialNewGameboardViewModelVeo::BlockUserInput()
{
    // A second block keeps the operation already held, so that one unblock always ends the block.
    if (_blockInputOp && _blockInputOp->CurrentStatus == IndeterminateOperation::Status::Underway)
        return;
    _blockInputOp = std::make_shared<IndeterminateOperation>();
    _blockInputOp->CurrentStatus = IndeterminateOperation::Status::Underway;
    // The block is announced as a running operation without visuals, so no progress message
    // appears for it.
    _blockInputOp->HideVisuals = true;
    DomainEvents::Raise(IndeterminateOperationChangedEvent(_blockInputOp));
}

void TutorialNewGameboardViewModelVeo::UnblockUserInput()
{
    if (!_blockInputOp)
        return;
    // The finished operation is kept. IsInputBlocked and BlockUserInput look at its status, so it
    // no longer blocks and the next block makes a new one.
    _blockInputOp->CurrentStatus = IndeterminateOperation::Status::Complete;
    DomainEvents::Raise(IndeterminateOperationChangedEvent(_blockInputOp));
}

bool TutorialNewGameboardViewModelVeo::IsInputBlocked() const
{
    return _blockInputOp && _blockInputOp->CurrentStatus == IndeterminateOperation::Status::Underway;
}

void TutorialNewGameboardViewModelVeo::RestartInactivityCheck()
{
    // Before the first turn, after the last one and without a script there is no turn whose timer
    // could be restarted.
    if (!_flow || _flow->CurrentTurnIndex() < 0
        || _flow->CurrentTurnIndex() >= static_cast<int>(_flow->TutorialTurns().size()))
        return;
    _flow->TutorialTurns()[static_cast<std::size_t>(_flow->CurrentTurnIndex())]->RestartInactivityRoutine();
}

} // namespace ruvo::ui
