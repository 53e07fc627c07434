/*
 * Feeds the header of a game board: both totals, names, avatars, flags for the kind of game, and
 * the survivor round timer. Getters read the current board and give neutral values without one,
 * while the refresh methods announce them to bindings. Event handlers from OnLoaded and Start
 * reset the totals or wind the opponent's total back ahead of a count-up;
 * _willCountUpOpponentScore then holds off resets until the count-up finishes. OnWillTransitionIn
 * starts a coroutine that updates the timer every frame, and leaving or destroying the view stops
 * it.
 */
#include "features/gameboard/GameboardScoresViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/feast/FeastGameData.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "features/survivor/TimedJackpotGameData.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "platform/engine/Console.h"
#include "services/network/ServerDateTime.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/theming/StaticImages.h"
#include "ui/theming/ThemeManager.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

void GameboardScoresViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardScoresViewModel;
    // RaiseMany looks properties up by these names, so a name announced there has to be defined
    // here with the same spelling.
    registry.Define<VM, ViewModel>("GameboardScoresViewModel")
        .Creatable()
        .Setting("_isTutorial", &VM::_isTutorial)
        .Property("PlayerScore", &VM::PlayerScore)
        .Property("OpponentScore", &VM::OpponentScore)
        .Property("PlayerScoreColor", &VM::PlayerScoreColor)
        .Property("OpponentScoreColor", &VM::OpponentScoreColor)
        .Property("DevicePlayerName", &VM::DevicePlayerName)
        .Property("OpponentName", &VM::OpponentName)
        .Property("PlayerData", &VM::PlayerData)
        .Property("OpponentData", &VM::OpponentData)
        .Property("PlayerAvatar", &VM::PlayerAvatar)
        .Property("OpponentAvatar", &VM::OpponentAvatar)
        .Property("SoloGameOpponentAvatar", &VM::SoloGameOpponentAvatar)
        .Property("DMSAvatar", &VM::DMSAvatar)
        .Property("ShowAvatars", &VM::ShowAvatars, &VM::SetShowAvatars)
        .Property("AvatarMaskColor", &VM::AvatarMaskColor, &VM::SetAvatarMaskColor)
        .Property("IsSoloGameMode", &VM::IsSoloGameMode)
        .Property("IsPVP", &VM::IsPVP)
        .Property("IsDMS", &VM::IsDMS)
        .Property("IsZaveVirer", &VM::IsZaveVirer)
        .Property("IsFeast", &VM::IsFeast)
        .Property("IsTreeClimbGame", &VM::IsTreeClimbGame)
        .Property("IsTournamentX", &VM::IsTournamentX)
        .Property("IsJackpotRound", &VM::IsJackpotRound)
        .Property("IsObjectiveGame", &VM::IsObjectiveGame)
        .Property("ShouldShowTurnIndicator", &VM::ShouldShowTurnIndicator)
        .Property("ShouldShowSoloStandardAvatar", &VM::ShouldShowSoloStandardAvatar)
        .Property("ShowStaticAvatarFrame", &VM::ShowStaticAvatarFrame)
        .Property("ShowTreeClimbRealOpponentAvatar", &VM::ShowTreeClimbRealOpponentAvatar)
        .Property("OpponentScoreTextForTreeClimb", &VM::OpponentScoreTextForTreeClimb)
        .Property("ShowOpponentScoreTextForTreeClimb", &VM::ShowOpponentScoreTextForTreeClimb)
        .Property("SoloGameOpponentImage", &VM::SoloGameOpponentImage)
        .Property("IsGameWon", &VM::IsGameWon)
        .Property("IsGameLost", &VM::IsGameLost)
        .Property("IsGameInProgress", &VM::IsGameInProgress)
        .Property("SurvivorRoundTimeLeftNormalized", &VM::SurvivorRoundTimeLeftNormalized)
        .Property("SurvivorRoundTimeLeftText", &VM::SurvivorRoundTimeLeftText)
        .Property("SurvivorTimerColor", &VM::SurvivorTimerColor)
        .Property("DisplayProgressBarParticles", &VM::DisplayProgressBarParticles)
        .Method("OnLoaded", &VM::OnLoaded)
        .Method("OpenPlayerStats", &VM::OpenPlayerStats)
        .Method("OpenRivalStats", &VM::OpenRivalStats)
        .Method("ShowHeaderAvatars", &VM::ShowHeaderAvatars)
        .Method("HideHeaderAvatars", &VM::HideHeaderAvatars);
}

GameboardScoresViewModel::~GameboardScoresViewModel()
{
    *_alive = false;
}

// --- Totals and names ---

int GameboardScoresViewModel::PlayerScore() const
{
    // A board may be there without a device player, so both are checked before the score is read.
    const auto board = Gameboard();
    const auto player = board ? board->DevicePlayer() : nullptr;
    return player ? player->Score() : 0;
}

// A feast or survivor board has a goal in place of a rival's total, so the target score is
// returned: a milestone with a target of 500 shows 500. Without a milestone or matching data the
// result is 0, and the opponents' total is not used as a fallback.
int GameboardScoresViewModel::OpponentScore() const
{
    const auto board = Gameboard();
    if (!board)
        return 0;
    if (board->GameType() == GameType::FamilyFeast) {
        // The cast gives null both for absent game data and for data of another type, so one check
        // covers the two cases.
        const auto* feast = dynamic_cast<const FeastGameData*>(board->GameData().get());
        return feast && feast->CurrentIndividualMilestone ? feast->CurrentIndividualMilestone->TargetScore : 0;
    }
    if (board->GameType() == GameType::Survivor) {
        const auto* jackpot = dynamic_cast<const TimedJackpotGameData*>(board->GameData().get());
        return jackpot ? jackpot->TargetScore : 0;
    }
    return board->TotalOpponentPlayerScore();
}

std::string GameboardScoresViewModel::DevicePlayerName() const
{
    const auto board = Gameboard();
    return board ? board->DevicePlayerName() : std::string();
}

// The onboarding bot is tested before the game type, so its name wins whatever kind of game the
// tutorial uses. Without a board the result is a single space, not an empty string.
std::string GameboardScoresViewModel::OpponentName() const
{
    const auto board = Gameboard();
    if (!board)
        return " ";
    std::string name;
    if (board->IsOnboardingBotGame()) {
        // The tutorial is an optional service; without it the bot's name is empty.
        const auto* tutorial = CommonServiceFactory::GetSeam<IOnboardingTutorial>();
        name = tutorial ? tutorial->OnboardingBotName() : std::string();
    } else if (board->GameType() == GameType::TreeClimb) {
        name = LocalizationManager::GetString("TreeClimbOpponentName", "Prize Climb").value_or("Prize Climb");
    } else {
        name = board->OpponentPlayerName();
    }
    // When the swap returns nothing, the name found above is kept.
    return LocalizationManager::SwapSearchingText(name).value_or(name);
}

std::shared_ptr<ClientPlayerData> GameboardScoresViewModel::PlayerData() const
{
    const auto board = Gameboard();
    return board ? board->DevicePlayer() : nullptr;
}

std::shared_ptr<ClientPlayerData> GameboardScoresViewModel::OpponentData() const
{
    const auto board = Gameboard();
    return board ? board->OpponentDto() : nullptr;
}

// --- Kinds of game ---

bool GameboardScoresViewModel::IsSoloGameMode() const
{
    const auto board = Gameboard();
    return board && board->HasGameData() && board->GameData()->HasSoloWinConditionScore();
}

// Decided by exclusion: whatever is not solo, DMS, ZaveVirer, feast or objective counts as PvP. A
// new kind of game therefore lands here until it is excluded, and survivor or tree-climb boards do
// too unless one of the other tests catches them.
bool GameboardScoresViewModel::IsPVP() const
{
    const auto board = Gameboard();
    return board && !IsSoloGameMode() && board->GameType() != GameType::DMS && !IsZaveVirer() && !IsFeast()
        && !IsObjectiveGame();
}

bool GameboardScoresViewModel::IsDMS() const
{
    const auto board = Gameboard();
    return board && board->GameType() == GameType::DMS;
}

bool GameboardScoresViewModel::IsZaveVirer() const
{
    const auto board = Gameboard();
    // This kind is recognised by the event the board belongs to, not by its game type.
    return board
        && (board->EventType() == GameEventType::ZaveVirerLobby || board->EventType() == GameEventType::ZaveVirerPtr);
}

bool GameboardScoresViewModel::IsFeast() const
{
    const auto board = Gameboard();
    return board && board->GameType() == GameType::FamilyFeast;
}

bool GameboardScoresViewModel::IsTreeClimbGame() const
{
    const auto board = Gameboard();
    return board && board->GameType() == GameType::TreeClimb;
}

bool GameboardScoresViewModel::IsTournamentX() const
{
    const auto board = Gameboard();
    return board && board->EventType() == GameEventType::TournamentsX;
}

bool GameboardScoresViewModel::IsJackpotRound() const
{
    const auto board = Gameboard();
    if (!board || board->GameType() != GameType::Survivor)
        return false;
    const auto* jackpot = dynamic_cast<const TimedJackpotGameData*>(board->GameData().get());
    return jackpot && jackpot->IsJackpotRound;
}

bool GameboardScoresViewModel::IsObjectiveGame() const
{
    const auto board = Gameboard();
    return board && board->HasGameData() && board->GameData()->IsObjectiveGame();
}

bool GameboardScoresViewModel::ShouldShowTurnIndicator() const
{
    const auto board = Gameboard();
    return board && board->HasGameData() && board->GameData()->ShouldShowTurnIndicator();
}

// Also true without a board, because both tests are false then.
bool GameboardScoresViewModel::ShouldShowSoloStandardAvatar() const
{
    return !IsTournamentX() && !IsFeast();
}

bool GameboardScoresViewModel::ShowStaticAvatarFrame() const
{
    const auto board = Gameboard();
    // Having no board is treated as type None, which matches none of the three types below.
    const auto type = board ? board->GameType() : GameType::None;
    return type == GameType::DMS || type == GameType::Puzzles || type == GameType::TreeClimb;
}

bool GameboardScoresViewModel::ShowTreeClimbRealOpponentAvatar() const
{
    const auto board = Gameboard();
    // The board needs no null check of its own: IsTreeClimbGame is true just when there is one,
    // and it is evaluated first.
    return IsTreeClimbGame() && board->IsGameOver();
}

std::string GameboardScoresViewModel::OpponentScoreTextForTreeClimb() const
{
    if (!IsTreeClimbGame())
        return {};
    return LocalizationManager::GetString("Locked Difficulty", "???").value_or("???");
}

// Null means there is no special picture for this game. The tests run in order, so a tree-climb
// game inside a tournament gets the default profile picture, not the tournament avatar.
std::shared_ptr<uikit::Sprite> GameboardScoresViewModel::SoloGameOpponentImage() const
{
    if (_isTutorial || !IsSoloGameMode())
        return nullptr;
    const auto& images = CommonServiceFactory::GetService<StaticImages>();
    if (IsTreeClimbGame())
        return images.GetDefaultProfilePicture(0);
    // The tournament's trophy comes with the tournaments mode; until then its built-in avatar.
    if (IsTournamentX())
        return images.TournamentAvatarImage;
    // IsSoloGameMode has already required a board, so it can be dereferenced here.
    const auto board = Gameboard();
    if (board->EventType() == GameEventType::VictoryRush)
        return images.VictoryRushIcon;
    return nullptr;
}

// Won, lost and in progress are three separate tests on one status. All three are false when there
// is no board, no game data or no game, so "not won" must not be read as "lost".
bool GameboardScoresViewModel::IsGameWon() const
{
    const auto board = Gameboard();
    // The conditional produces a temporary, and binding it to a const reference keeps it alive
    // until the function returns.
    const auto& game = board && board->HasGameData() ? board->GameData()->Game() : nullptr;
    return game && game->Status == PvEGameStatus::Won;
}

bool GameboardScoresViewModel::IsGameLost() const
{
    const auto board = Gameboard();
    const auto& game = board && board->HasGameData() ? board->GameData()->Game() : nullptr;
    return game && game->Status == PvEGameStatus::Lost;
}

bool GameboardScoresViewModel::IsGameInProgress() const
{
    const auto board = Gameboard();
    const auto& game = board && board->HasGameData() ? board->GameData()->Game() : nullptr;
    return game && game->Status == PvEGameStatus::Playing;
}

// --- Avatars ---

void GameboardScoresViewModel::SetShowAvatars(bool show)
{
    // Stored before it is announced, so a listener that reads the property back sees the new
    // value. Setting the same value again still announces it.
    _showAvatars = show;
    RaisePropertyChanged("ShowAvatars", show);
}

void GameboardScoresViewModel::SetAvatarMaskColor(engine::Color color)
{
    _avatarMaskColor = color;
    RaisePropertyChanged("AvatarMaskColor", color);
}

void GameboardScoresViewModel::ShowHeaderAvatars()
{
    SetShowAvatars(true);
    SetAvatarMaskColor(_avatarsEnabledColor);
}

void GameboardScoresViewModel::HideHeaderAvatars()
{
    SetShowAvatars(false);
    // The Veo colour serves for every theme other than Pem.
    SetAvatarMaskColor(
        ThemeManager::CurrentTheme() == Theme::Pem ? _avatarsDisabledColorPem : _avatarsDisabledColorVeo);
}

void GameboardScoresViewModel::OpenPlayerStats()
{
    const auto board = Gameboard();
    if (!board || board->GameType() == GameType::Local || board->DisabledMenuButton())
        return;
    // Null gets past the searching check in ShowProfileForPlayer, which looks at the id of a given
    // player.
    ShowProfileForPlayer(nullptr);
}

void GameboardScoresViewModel::OpenRivalStats()
{
    const auto board = Gameboard();
    if (!board || board->DisabledMenuButton())
        return;
    if (board->GameType() == GameType::Local) {
        OpenPlayerStats();
        return;
    }
    // These boards have no rival whose profile could be opened, so a tap does nothing.
    if (board->GameType() == GameType::DMS || board->GameType() == GameType::Puzzles || IsSoloGameMode())
        return;
    ShowProfileForPlayer(board->OpponentDto());
}

void GameboardScoresViewModel::ShowProfileForPlayer(const std::shared_ptr<ClientPlayerData>& player)
{
    // A game still searching shows a placeholder opponent without an account.
    if (player && player->UserId() == -1) {
        TactileFeedbackEvent feedback;
        feedback.Message = LocalizationManager::GetString(
            "TryAgainSearching", "Try again later! We are searching for a pallo to play with!")
                               .value_or("");
        feedback.GenerateTimeAutomatically = true;
        feedback.VerticalOffset = 55;
        DomainEvents::Raise(feedback);
        return;
    }
    engine::Console::LogWarning("GameboardScoresViewModel: the player profile screen is not built yet");
}

// --- Loading, refresh and reset ---

void GameboardScoresViewModel::OnLoaded()
{
    CommonGameboardViewModel::OnLoaded();
    // Filled handlers mean an earlier call has done this work. Going on would subscribe twice, and
    // every reset would then run twice.
    if (!_loadedHandlers.Empty())
        return;
    // HandleGameboardRefreshEvent raises this event as well, so a newly opened board reaches the
    // totals through this handler.
    _loadedHandlers.Listen<ResetPlayersScoresEvent>(
        [this](const ResetPlayersScoresEvent&) { HandleResetPlayersScores(); });
    _loadedHandlers.Listen<GameboardRefreshEvent>(
        [this](const GameboardRefreshEvent& event) { HandleGameboardRefreshEvent(event.UpdateContext); });
    ShowHeaderAvatars();
}

void GameboardScoresViewModel::Start()
{
    CommonGameboardViewModel::Start();
    // OpponentScore is the full total with the last roll included, unlike the reduced figure that
    // HandleSetOpponentScore put on display.
    _startHandlers.Listen<OpponentDieMovedtoScoreboardEvent>([this](const OpponentDieMovedtoScoreboardEvent&) {
        DomainEvents::Raise(ScoreChangedEvent {false, OpponentScore(), true, false, 0});
    });
    _startHandlers.Listen<ResetOpponentGameboardScoreVisualEvent>(
        [this](const ResetOpponentGameboardScoreVisualEvent&) { HandleSetOpponentScore(); });
    if (auto* player = _playerScoreTweener.Get())
        player->OnFinishCallback = [] { DomainEvents::Raise(PlayerScoreCountUpFinishedEvent::Instance()); };
    // This callback captures the view model, which is why OnDestroy clears it.
    if (auto* opponent = _opponentScoreTweener.Get())
        opponent->OnFinishCallback = [this] { FinishOpponentCountUp(); };
}

void GameboardScoresViewModel::OnDestroy()
{
    CommonGameboardViewModel::OnDestroy();
    // The handlers capture this object, so they are dropped here along with the timer and the
    // tweener callbacks. The tweeners are separate components and could otherwise call back into a
    // destroyed view model.
    _loadedHandlers.Clear();
    _startHandlers.Clear();
    StopTimer();
    if (auto* player = _playerScoreTweener.Get())
        player->OnFinishCallback = nullptr;
    if (auto* opponent = _opponentScoreTweener.Get())
        opponent->OnFinishCallback = nullptr;
}

void GameboardScoresViewModel::OnEnable()
{
    CommonGameboardViewModel::OnEnable();
    // Catches up on a board that opened while the view was inactive. If there is still no board,
    // the flag stays set for the next enable.
    if (_missedOpeningRefresh && Gameboard()) {
        // Cleared before the call because the handler sets it again if it finds the view inactive.
        _missedOpeningRefresh = false;
        HandleGameboardRefreshEvent(GameDataUpdateContext::OpenNewGameboard);
    }
}

void GameboardScoresViewModel::HandleGameboardRefreshEvent(GameDataUpdateContext context)
{
    // Other updates to the same board are ignored, since resetting the counters then would disturb
    // totals already on display.
    if (context != GameDataUpdateContext::OpenNewGameboard)
        return;
    if (!IsActiveAndEnabled()) {
        // Otherwise the totals would stay as the last board left them (or at 0) until another board opens.
        _missedOpeningRefresh = true;
        return;
    }
    if (auto* player = _playerScoreTweener.Get())
        player->ResetCount();
    // A pending count-up keeps its starting figure, so the opponent's counter is left alone; the
    // player's is reset either way.
    if (auto* opponent = _opponentScoreTweener.Get(); opponent && !_willCountUpOpponentScore)
        opponent->ResetCount();
    // Raised as an event instead of a direct call, so other listeners reset together with this
    // view model's own handler.
    DomainEvents::Raise(ResetPlayersScoresEvent {});
}

void GameboardScoresViewModel::HandleResetPlayersScores()
{
    if (auto* player = _playerScoreTweener.Get()) {
        RaisePropertyChanged("PlayerScore", PlayerScore());
        player->SetCurrentValue(PlayerScore());
    }
    // The header is showing the opponent's total without the last roll. Announcing the full total
    // now would give the result away before the count-up.
    if (_willCountUpOpponentScore)
        return;
    RaisePropertyChanged("OpponentScore", OpponentScore());
    if (auto* opponent = _opponentScoreTweener.Get())
        opponent->SetCurrentValue(OpponentScore());
}

// Winds the opponent's total back by the last roll so that it can be counted up again. With a
// total of 120 and 25 points in the last cell, the header shows 95. Without a last roll nothing
// changes, and the flag stays as it was.
void GameboardScoresViewModel::HandleSetOpponentScore()
{
    const auto board = Gameboard();
    // No board also gives no cell, so the check below covers both and the board can be used after
    // it.
    const auto lastCell = board ? board->LastRollCellId() : std::nullopt;
    if (!lastCell)
        return;
    // Set ahead of the announcement, so a reset triggered by it already leaves the opponent's
    // figure alone. FinishOpponentCountUp clears it.
    _willCountUpOpponentScore = true;
    const auto before = OpponentScore() - static_cast<int>(board->GetOpponentPlayerScore(*lastCell));
    RaisePropertyChanged("OpponentScore", before);
    if (auto* opponent = _opponentScoreTweener.Get())
        opponent->SetCurrentValue(before);
}

// Called when the opponent's tweener finishes and also on every transition out, so the finished
// event can arrive with no count-up before it. Listeners have to accept that.
void GameboardScoresViewModel::FinishOpponentCountUp()
{
    _willCountUpOpponentScore = false;
    DomainEvents::Raise(OpponentScoreCountUpFinishedEvent::Instance());
}

void GameboardScoresViewModel::RaiseMany(std::initializer_list<const char*> names)
{
    // With their values: a binding takes what the announcement carries.
    const auto& registry = engine::TypeRegistry::Shared();
    // Every value is read just before its own announcement, so a change made by a listener shows
    // up in the names that follow.
    for (const char* name : names)
        RaisePropertyChanged(name, registry.GetProperty(*this, name));
}

// PlayerScore and OpponentScore are left out on purpose of order: they go through the reset and
// count-up handlers, and announcing the full opponent total here would overwrite the reduced one
// during a count-up.
void GameboardScoresViewModel::RefreshAllProperties()
{
    RaiseMany({"PlayerAvatar", "OpponentAvatar", "DMSAvatar", "OpponentScoreTextForTreeClimb",
        "ShowOpponentScoreTextForTreeClimb", "IsSoloGameMode", "ShouldShowTurnIndicator", "IsPVP", "IsTreeClimbGame",
        "DevicePlayerName", "OpponentName", "SoloGameOpponentImage", "OpponentScoreColor", "PlayerScoreColor", "IsDMS",
        "IsZaveVirer", "PlayerData", "OpponentData", "ShowStaticAvatarFrame", "IsTournamentX",
        "ShouldShowSoloStandardAvatar", "IsFeast", "IsJackpotRound", "IsObjectiveGame", "IsGameWon", "IsGameLost",
        "IsGameInProgress"});
}

// The shorter list for a turn: score colours, turn indicator, game status and the tree-climb text.
// Names, avatars and the kind of game are left to RefreshAllProperties.
void GameboardScoresViewModel::RefreshTurnProperties()
{
    RaiseMany({"OpponentScoreTextForTreeClimb", "ShowOpponentScoreTextForTreeClimb", "ShouldShowTurnIndicator",
        "OpponentScoreColor", "PlayerScoreColor", "IsGameWon", "IsGameLost", "IsGameInProgress"});
}

// --- Transitions and the survivor timer ---

void GameboardScoresViewModel::OnWillTransitionIn()
{
    CommonGameboardViewModel::OnWillTransitionIn();
    // Cleared first so that the end of an earlier round is not carried over when the event data
    // below is not survivor data.
    _survivorRoundEndDate = DateTime();
    const auto board = Gameboard();
    if (!board || board->GameType() != GameType::Survivor)
        return;
    if (const auto* round = dynamic_cast<const SurvivorGameEventData*>(board->GameEventData().get())) {
        _survivorRoundStartDate = round->RoundStartDate;
        _survivorRoundEndDate = round->RoundEndDate;
        _survivorRoundNumber = round->RoundNumber;
    }
    // The deferred work may run after this view model is destroyed. The handle can be tested for
    // that, where a captured pointer could not.
    const engine::Handle<GameboardScoresViewModel> self(this);
    // The second function is the condition for running the first. It also holds once the object is
    // gone, so the work does not wait for a view that cannot become active, and the first function
    // then returns at once.
    TandriApplication::Defer(
        [self] {
            if (!self)
                return;
            // Stops a timer left from an earlier transition, so two coroutines do not update the
            // same fields.
            self->StopTimer();
            self->_progressBarCoroutine = self->StartCoroutine(self->ProgressBarUpdate());
            self->RaisePropertyChanged("PlayerScore", self->PlayerScore());
            self->RaisePropertyChanged("OpponentScore", self->OpponentScore());
            self->SetDisplayProgressBarParticles(true);
        },
        [self] { return !self || self->IsActiveAndEnabled(); });
}

void GameboardScoresViewModel::OnWillTransitionOut()
{
    CommonGameboardViewModel::OnWillTransitionOut();
    StopTimer();
    // Ends a count-up that the transition cuts short. Otherwise the flag would stay set and block
    // the opponent's total when the next board resets the scores.
    FinishOpponentCountUp();
}

void GameboardScoresViewModel::StopTimer()
{
    if (_progressBarCoroutine.IsRunning()) {
        StopCoroutine(_progressBarCoroutine);
        // The emptied handle makes a second call do nothing, which matters because transition out
        // and OnDestroy both come here.
        _progressBarCoroutine = {};
    }
}

engine::Routine GameboardScoresViewModel::ProgressBarUpdate()
{
    // The first update runs before any wait, so the timer has a value straight away. The loop ends
    // for good when the view goes inactive or the round is over; the next transition in starts a
    // new one.
    while (IsActiveAndEnabled() && UpdateSurvivorTimer())
        co_await engine::WaitForNextFrame {};
}

bool GameboardScoresViewModel::UpdateSurvivorTimer()
{
    // Measured against the server's time, since the round dates come from the event data and a
    // device clock may be set wrong.
    const auto now = ServerClock::ApproximateServerTime().UtcNow();
    const double remaining = (_survivorRoundEndDate - now).TotalSeconds();
    const double length = (_survivorRoundEndDate - _survivorRoundStartDate).TotalSeconds();
    // The share of the round still left: 15 seconds of a 60 second round give 0.25. A round with
    // no length or a negative one gives 0 instead of a division by zero, and the clamp covers
    // times before the start and after the end.
    const float normalized = length > 0 ? std::clamp(static_cast<float>(remaining / length), 0.0F, 1.0F) : 0.0F;
    // Whole seconds, rounded down: 9.7 shows as 9. In the last second the text reads 0 while the
    // bar is still above empty.
    const auto seconds = static_cast<long long>(std::trunc(std::max(remaining, 0.0)));
    // The jackpot text takes the seconds alone, while the other takes the round number first and
    // the seconds second, so the argument order must match the placeholders.
    std::string text = IsJackpotRound() ? LocalizationManager::GetFormattedString(
                           "SurvivorRoundEndsInSeconds", "Round ends in: {0}s", std::nullopt, seconds)
                                              .value_or("")
                                        : LocalizationManager::GetFormattedString("SurvivorRoundNumberEndsInSeconds",
                                            "Round {0} ends in: {1}s", std::nullopt, _survivorRoundNumber, seconds)
                                              .value_or("");
    // The low limit is tested first, so it has to be below the middle one for the middle colour to
    // appear. A share exactly at a limit takes the colour of the higher band.
    const auto color = normalized < _survivorTimerLowRatio ? _survivorTimerLowColor
        : normalized < _survivorTimerMidRatio              ? _survivorTimerMidColor
                                                           : _survivorTimerFullColor;
    // Published before the end check, so the last update still puts the empty bar and 0 seconds on
    // screen.
    SetSurvivorTimeLeft(normalized, std::move(text), color);
    if (normalized <= 0) {
        SetDisplayProgressBarParticles(false);
        // False ends the loop in ProgressBarUpdate.
        return false;
    }
    return true;
}

// Runs every frame, so each part is announced only when it differs from the stored one. The share
// changes almost every frame, the text about once a second, and the colour when a limit is
// crossed.
void GameboardScoresViewModel::SetSurvivorTimeLeft(float normalized, std::string text, engine::Color color)
{
    if (normalized != _survivorRoundTimeLeftNormalized) {
        _survivorRoundTimeLeftNormalized = normalized;
        RaisePropertyChanged("SurvivorRoundTimeLeftNormalized", normalized);
    }
    if (text != _survivorRoundTimeLeftText) {
        _survivorRoundTimeLeftText = std::move(text);
        // Read from the member, because the parameter was moved from on the line above.
        RaisePropertyChanged("SurvivorRoundTimeLeftText", _survivorRoundTimeLeftText);
    }
    if (!(color == _survivorTimerColor)) {
        _survivorTimerColor = color;
        RaisePropertyChanged("SurvivorTimerColor", color);
    }
}

void GameboardScoresViewModel::SetDisplayProgressBarParticles(bool display)
{
    // Unlike the avatar setters, this one stays silent when the value is unchanged.
    if (display == _displayProgressBarParticles)
        return;
    _displayProgressBarParticles = display;
    RaisePropertyChanged("DisplayProgressBarParticles", display);
}

} // namespace ruvo::ui
