/*
 * Extends the base card to stand for a tower, a tournament or the onboarding bot's game as well.
 * SetData sorts the incoming object into its kind, and the properties ask for that kind before
 * they fall back on the base. A tap in OpenGame blocks the root view's input first; either a
 * screen takes the input over or OnOpenEndedWithoutScreen gives it back. Onboarding can switch the
 * tap, the nudges and the waiting state, so Start subscribes to its changes and OnDestroy has to
 * end that subscription.
 */
#include "features/lobby/GameCellViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/competitive/LeaguesAndTournaments.h"
#include "core/competitive/Towers.h"
#include "core/games/DataTransferObjectShims.h"
#include "core/games/LocalGameData.h"
#include "features/highrollers/IPVPWageringManager.h"
#include "features/lobby/TurnCardEvents.h"
#include "features/lobby/TurnsModuleViewModel.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/tutorial/TutorialManagerVeo.h"
#include "game/gameboard/GameboardTexts.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/GamesManager.h"
#include "game/model/GameSummaryHelpers.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "services/network/ServerDateTime.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/bindings/SlidingCells.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

namespace {

ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("GameCellViewModelVeo");
    return *logger;
}

// Falls back to the English text when the lookup gives nothing, so a caption is not lost to a
// missing key.
std::string Text(const char* key, const char* english)
{
    return LocalizationManager::GetString(key, std::string(english), std::string("Turn card of the game lists"))
        .value_or(english);
}

IOnboardingManager* Onboarding()
{
    return CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
}

// Without an onboarding service the core loop counts as completed, so the nudges are not held
// back.
bool CoreLoopCompleted()
{
    const auto* onboarding = Onboarding();
    return !onboarding || onboarding->HasCompletedOnboarding(OnboardingPhase::CoreLoop);
}

} // namespace

void GameCellViewModelVeo::Register(engine::TypeRegistry& registry)
{
    using G = GameCellViewModelVeo;
    // The bindings find properties by these strings, and RaisePropertyChanged uses the same ones;
    // a name changed in one place alone stops updating its view. IsYourTurnAndHasWageringTimer is
    // bound through a separate Value reader because the method itself is not const: reading the
    // countdown can change the card.
    registry.Define<G, GameCellViewModel>("GameCellViewModelVeo")
        .Creatable()
        .Setting("isCatbotGame", &G::isCatbotGame)
        .Property("IsEnteredDms", &G::IsEnteredDms)
        .Property("IsTournamentXGame", &G::IsTournamentXGame)
        .Property("IsLocalPassAndPlay", &G::IsLocalPassAndPlay)
        .Property("IsOnboardingBot", &G::IsOnboardingBot)
        .Property("IsNonWageringPvP", &G::IsNonWageringPvP)
        .Property("BotName", &G::BotName)
        .Property("BannerColor", &G::BannerColor)
        .Property("IsYourTurnOrLocal", &G::IsYourTurnOrLocal)
        .Property("DisableInteractionDuringOnboarding", &G::DisableInteractionDuringOnboarding)
        .Property("IsYourTurnOrLocalOrGameOver", &G::IsYourTurnOrLocalOrGameOver)
        .Property("IsChallengedGame", &G::IsChallengedGame)
        .Property("CanForfeit", &G::CanForfeit)
        .Property("ShowForFeitOrDeclineButton", &G::ShowForFeitOrDeclineButton)
        .Property("ShowWageringNudge", &G::ShowWageringNudge)
        .Property("ShowWageringWaiting", &G::ShowWageringWaiting)
        .Property("IsYourTurnAndHasWageringTimer", &G::IsYourTurnAndHasWageringTimerValue)
        .Property("ShowTimerForWagering", &G::ShowTimerForWagering)
        .Property("IsWageringGameRunningOutOfTime", &G::IsWageringGameRunningOutOfTime)
        .Property("TierCardBackgroundColorVeo", &G::TierCardBackgroundColorVeo)
        .Method("NudgeWageringUser", &G::NudgeWageringUser);
}

// ---- data

void GameCellViewModelVeo::SetData(const engine::Value& data)
{
    // The bot card has no game summary, so whatever the list hands it is dropped before any state
    // changes.
    if (isCatbotGame)
        return;
    // The same object again is ignored, which spares the avatars and bindings a needless reload.
    // An empty value always passes, so a cell can be cleared repeatedly.
    if (data == CurrentData() && !data.IsNone())
        return;
    // Every kind field follows the new object: a card reused from a tower or a tournament is a plain card again.
    const auto* tower = data.TryGet<std::shared_ptr<TowerInfoModel>>();
    _tower = tower ? *tower : nullptr;
    const auto* tournament = data.TryGet<std::shared_ptr<TournamentXDto>>();
    _tournament = tournament ? *tournament : nullptr;
    // Has to come before GameInfo is read below, or the avatars would get the opponent of the
    // previous game.
    TakeData(data);
    // Done for each kind of data, because a tower or an empty card sets no player afterwards and
    // would go on showing the last opponent.
    ResetAvatars();
    if (!_tower && GameInfo()) {
        auto opponent = std::make_shared<PlayerDtoClientPlayerData>(
            DataTransferObjectShims::GameInfoOpponentToPlayerDto(GameInfo().get()));
        for (auto* avatar : GetGameObject().GetComponentsInChildren<AvatarViewModelVeo>(true))
            avatar->SetPlayer(opponent);
    }
    // Comes last, so bindings that read back at once find the kind, the game and the avatars
    // already replaced.
    RaiseAllPropertiesChanged();
}

void GameCellViewModelVeo::ResetAvatars()
{
    for (auto* avatar : GetGameObject().GetComponentsInChildren<AvatarViewModelVeo>(true))
        avatar->Reset();
}

// ---- properties

bool GameCellViewModelVeo::IsEnteredDms() const
{
    return IsDms() && GameInfo() && GameInfo()->Status == GameStatus::Playing;
}

bool GameCellViewModelVeo::IsPvP() const
{
    return GameCellViewModel::IsPvP() && !_tournament;
}

bool GameCellViewModelVeo::IsLocalPassAndPlay() const
{
    // A game with neither player record is taken as one played on this device; one record is
    // enough to make it a remote game.
    return GameInfo() && !GameInfo()->Player1 && !GameInfo()->Player2;
}

bool GameCellViewModelVeo::IsOnboardingBot() const
{
    return GameInfo() && GameInfo()->StartContext == StartContext::FTUEForcedBotPlayGame;
}

bool GameCellViewModelVeo::IsNonWageringPvP() const
{
    return IsPvP() && !IsOnboardingBot() && !IsPVPWagering() && !_tournament;
}

std::string GameCellViewModelVeo::OpponentName() const
{
    // A tower answers for itself even when its record or name is absent: the result is then empty
    // and not the base's opponent name.
    if (_tower)
        return _tower->Tower ? _tower->Tower->Name.value_or(std::string()) : std::string();
    if (_tournament)
        return {};
    return GameCellViewModel::OpponentName();
}

std::string GameCellViewModelVeo::BotName() const
{
    const auto* onboarding = Onboarding();
    return onboarding ? onboarding->OnboardingBotDisplayName() : std::string();
}

bool GameCellViewModelVeo::ShowTimeRemaining()
{
    // Hides the time for a finished tournament or sit-and-go game that has an expiration. All
    // three conditions are needed; a game still in play goes on to the base's rule.
    if (const auto& game = GameInfo();
        game && (game->TournamentId || game->SitAndGoTierId) && game->IsGameOver() && game->Expiration)
        return false;
    if (_tournament)
        return false; // the tournament record carries no end time yet
    return GameCellViewModel::ShowTimeRemaining();
}

std::string GameCellViewModelVeo::PvpActionText()
{
    // The order decides: an expiration outranks the turn. A won game with an expiration reads
    // "Results", the same game without one reads "View".
    const auto& game = GameInfo();
    if (game && game->Expiration)
        return IsEnteredDms() ? Text("Play", "Play") : Text("Results", "Results");
    if (_tower)
        return Text("SuggestedGameStart", "Start");
    if (IsGameOver() || !IsYourTurn())
        return Text("View", "View");
    return Text("Play", "Play");
}

bool GameCellViewModelVeo::IsYourTurnOrLocal() const
{
    return IsYourTurn() || (GameInfo() && GameInfoExtensions::IsLocalGame(*GameInfo()));
}

bool GameCellViewModelVeo::DisableInteractionDuringOnboarding() const
{
    const auto* onboarding = Onboarding();
    return onboarding && !onboarding->ShouldEnableInteractionWithTurnCards();
}

bool GameCellViewModelVeo::IsYourTurnOrLocalOrGameOver() const
{
    // Asked first so that onboarding overrules the rest: even a finished game is not offered while
    // the cards are disabled.
    if (DisableInteractionDuringOnboarding())
        return false;
    return IsYourTurnOrLocal() || IsGameOver();
}

bool GameCellViewModelVeo::IsChallengedGame() const
{
    // The last move date separates a received challenge from a requested game in which nothing has
    // been played yet.
    return IsPvP() && IsYourTurn() && GameInfo() && GameInfo()->Status == GameStatus::Requested
        && GameInfo()->LastMoveDate.has_value();
}

bool GameCellViewModelVeo::CanForfeit() const
{
    if (isCatbotGame)
        return true;
    const auto& game = GameInfo();
    return game && !game->IsRanked && !game->IsGameOver() && !game->IsTreeClimb();
}

bool GameCellViewModelVeo::ShowForFeitOrDeclineButton() const
{
    // Reading this property also sets the sliding cells, so a card without a forfeit or decline
    // button cannot be dragged open to an empty space. The bindings must therefore read it again
    // after the game changes.
    const bool show = CanForfeit() || IsChallengedGame();
    for (auto* drag : GetGameObject().GetComponentsInChildren<SlidingCell>(true))
        drag->SetEnabled(show);
    return show;
}

bool GameCellViewModelVeo::ShowNudge() const
{
    return CoreLoopCompleted() && GameCellViewModel::ShowNudge();
}

bool GameCellViewModelVeo::ShowWaiting() const
{
    // The opposite of having something to do. While onboarding disables the cards the first part
    // is false for the player's own turn too, so such a card can read as waiting.
    return !IsYourTurnOrLocalOrGameOver() && !ShowNudge();
}

bool GameCellViewModelVeo::ShowWageringNudge() const
{
    auto* wagering = CommonServiceFactory::GetServiceIfExists<IPVPWageringManager>();
    const auto& game = GameInfo();
    // The cheap reasons against a nudge are checked first, and they also guarantee the tier and
    // last move date that the question to the manager relies on.
    if (!wagering || !game || !game->PvPWageringTier || _nudged || game->IsGameOver() || game->IsYourTurn
        || GameInfoExtensions::IsLocalGame(*game) || !game->LastMoveDate || !CoreLoopCompleted())
        return false;
    auto* games = Games();
    // The waiting time comes from the wagering tier, so two games with equally old moves can
    // differ here.
    return games && games->HasNudgeTimeElapsed(*game, wagering->NudgeAfterMinutes(*game->PvPWageringTier));
}

bool GameCellViewModelVeo::ShowWageringWaiting() const
{
    return !IsYourTurnOrLocalOrGameOver() && !ShowWageringNudge();
}

bool GameCellViewModelVeo::IsYourTurnAndHasWageringTimer()
{
    // The countdown is read after the two cheaper checks, since reading it can stop the card's
    // tick and ask for a refresh. An ended countdown still gives a text and so still counts as a
    // timer.
    return IsPVPWagering() && IsYourTurn() && !PVPWageringTimeRemaining().empty() && !IsChallengedGame();
}

bool GameCellViewModelVeo::ShowTimerForWagering() const
{
    const auto text = LastTurnTime();
    return text && !text->empty() && IsChallengedGame() && !IsGameOver();
}

bool GameCellViewModelVeo::IsWageringGameRunningOutOfTime() const
{
    if (!IsPVPWagering() || !IsYourTurn() || IsChallengedGame())
        return false;
    const auto span = PVPWageringTimeRemainingTimespan();
    // A span of zero or less has already run out, which is a different state from running out.
    if (!span || span->Ticks() <= 0)
        return false;
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    const int threshold = config ? config->GetIntGameConfig(CloseToExpirationSetting, DefaultCloseToExpirationMinutes)
                                 : DefaultCloseToExpirationMinutes;
    // Strictly below: with a threshold of 10, a span of 9 min 0.5 s counts and exactly 10 minutes
    // does not.
    return span->TotalMinutes() < threshold;
}

// ---- commands

void GameCellViewModelVeo::OnOpenEndedWithoutScreen()
{
    // Releases just what this card's tap has blocked. A second call, or one without a tap, raises
    // nothing and so cannot lift a block held by someone else.
    if (!_tapBlockedInput)
        return;
    // Cleared before the event goes out, so a handler that leads back here finds nothing left to
    // release.
    _tapBlockedInput = false;
    DomainEvents::Raise(RootViewBlockInputEvent(false));
}

void GameCellViewModelVeo::OpenGame()
{
    if (DisableInteractionDuringOnboarding())
        return;
    // The bot's board needs no download and no input block, so this path leaves before the block
    // is set, yet still reports the click.
    if (isCatbotGame) {
        if (auto* boards = CommonServiceFactory::GetSeam<IGameboardService>())
            boards->RequestOnboardingTutorialGameboard({});
        RaiseAnalyticsEventForGameCell("view");
        return;
    }
    // Set before the opening starts, because the base can give up within the same call, for
    // example while the gate is closed, and then relies on this flag to release the input.
    _tapBlockedInput = true;
    DomainEvents::Raise(RootViewBlockInputEvent(true));
    engine::SendMessageUpwards(GetGameObject(), TurnCardSelectedMessage);
    if (_tower || _tournament) {
        // The towers' and the tournaments' managers open these cards; until they exist the tap opens nothing.
        Log().Warn(_tower ? "The showdown towers are not built: the tower card opens nothing"
                          : "Tournaments are not built: the tournament card opens nothing");
        OnOpenEndedWithoutScreen();
    } else {
        GameCellViewModel::OpenGame();
    }
    // Runs after the opening whatever its outcome, and the click is reported in the same way, so a
    // skipped tap counts as a click too.
    HideGameIfCompleteTournament();
    RaiseAnalyticsEventForGameCell("view");
}

void GameCellViewModelVeo::HideGameIfCompleteTournament()
{
    const auto& game = GameInfo();
    if (!game || !game->IsGameOver() || !game->TournamentId || !game->Expiration)
        return;
    // Compared with the server's time and not the device's. A game that expires at this very
    // moment is already hidden.
    if (*game->Expiration > ServerClock::ApproximateServerTime().UtcNow())
        return;
    // Goes by the tournament, so one tap clears all its finished games and not just this card's.
    if (auto* games = Games())
        games->HideAllFinishedTournamentGames(*game->TournamentId);
}

void GameCellViewModelVeo::RaiseAnalyticsEventForGameCell(const std::string& actionButton)
{
    UXV5AnalyticsEvent event;
    event.ScreenType = "main_lobby";
    event.ModuleName = "play_turns";
    // A finished game wins over the tower. A card that is neither, including an unfinished
    // tournament or the bot's, is reported as "pvp".
    event.CardType = IsGameOver() ? "gameover" : (_tower ? "dms" : "pvp");
    event.ActionButton = actionButton;
    event.ActionType = "click";
    DomainEvents::Raise(event);
}

void GameCellViewModelVeo::Forfeit()
{
    if (!isCatbotGame) {
        GameCellViewModel::Forfeit();
        return;
    }
    AlertEvent alert;
    alert.Title = GameboardTexts::Get("ForfeitConfirmDialogTitle", "Forfeiting", "Forfeit confirmation title");
    alert.Message = GameboardTexts::Get(
        "ForfeitConfirmDialogMessage", "Are you sure you want to forfeit the game?", "Forfeit confirmation message");
    alert.ActionLabel = Text("Yes", "Yes");
    alert.DeclineLabel = Text("No", "No");
    alert.IsConfirm = true;
    // Captures nothing of the card, so the answer still works if the card was reused or destroyed
    // while the dialog was open. The tutorial is looked up on acceptance for the same reason.
    alert.OnAccept = [] {
        auto* tutorial = CommonServiceFactory::GetServiceIfExists<TutorialManagerVeo>();
        // Without a cached bot game there is nothing to end, and accepting does nothing.
        if (!tutorial || !tutorial->CachedCatBotGameState())
            return;
        auto state = tutorial->CachedCatBotGameState();
        state->IsActive = false;
        tutorial->SaveCatBotGameState(state);
    };
    DomainEvents::Raise(alert);
}

void GameCellViewModelVeo::NudgeUser()
{
    GameCellViewModel::NudgeUser();
    RaiseAnalyticsEventForGameCell("nudge");
}

void GameCellViewModelVeo::NudgeWageringUser()
{
    auto* games = Games();
    // A copy of the shared pointer and not a reference: it stays the nudged game after the card
    // moves on, and the comparisons below depend on that.
    const auto game = GameInfo();
    if (!game || !game->GameId || !games)
        return;
    // Set before the first announce, so the button disappears with the tap and a second tap is not
    // offered while the reply is pending.
    _nudged = true;
    engine::Handle<GameCellViewModelVeo> cell(this);
    const auto announce = [cell, game] {
        auto* alive = cell.Get();
        // A card that is gone or shows another game by now is left alone; its values belong to
        // different data.
        if (!alive || alive->GameInfo() != game)
            return;
        alive->RaisePropertyChanged("ShowWageringNudge", alive->ShowWageringNudge());
        alive->RaisePropertyChanged("ShowWageringWaiting", alive->ShowWageringWaiting());
    };
    announce();
    games->NudgeUser(*game->GameId, [cell, game, announce](const Response<>& reply) {
        // The flag is taken back for the nudged game alone, as on a reused card it describes the
        // next one. The alert appears in either case, since the player did ask for the nudge.
        if (!reply.Succeeded()) {
            if (auto* alive = cell.Get(); alive && alive->GameInfo() == game)
                alive->_nudged = false;
            RaiseAlert("NudgeFailedTitle", "Nudge Failed", "NudgeFailedMessage",
                "There was a problem nudging this user, please try again later.");
        } else {
            DomainEvents::Raise(NudgeTurnCardEvent {true});
        }
        // Comes after the flag was settled, so a failed nudge brings the button back and a
        // successful one confirms that it stays hidden.
        announce();
    });
}

// ---- life cycle

void GameCellViewModelVeo::Start()
{
    GameCellViewModel::Start();
    if (auto* onboarding = Onboarding()) {
        // The callback holds the bare card, so the subscription must not outlive it; OnDestroy
        // ends it with this token.
        _onboardingToken = onboarding->SubscribePropertyChanged([this](const std::string&) {
            // A completed core loop (or all of onboarding) changes what the card offers.
            if (CoreLoopCompleted())
                RaiseAllPropertiesChanged();
        });
        // Remembers that a token exists. If the service was absent at Start and appears later,
        // OnDestroy then has nothing to unsubscribe.
        _onboardingSubscribed = true;
    }
}

void GameCellViewModelVeo::OnEnable()
{
    GameCellViewModel::OnEnable();
}

void GameCellViewModelVeo::OnEachUITimerTick()
{
    GameCellViewModel::OnEachUITimerTick();
    // Passing time alone changes this value, so no data update would announce it. Cards that are
    // hidden or culled skip the work.
    if (IsActiveAndEnabled() && IsVisibleInHierarchy() && !IsCulled())
        RaisePropertyChanged("IsWageringGameRunningOutOfTime", IsWageringGameRunningOutOfTime());
}

void GameCellViewModelVeo::OnContentVisible()
{
    GameCellViewModel::OnContentVisible();
    // Announces everything on return, as ticks were skipped while the card was out of sight and
    // its texts may be old.
    RaiseAllPropertiesChanged();
}

void GameCellViewModelVeo::OnContentHidden()
{
    GameCellViewModel::OnContentHidden();
    // Drops the avatars' players while the card is out of view, as it also does for new data and
    // on destruction.
    ResetAvatars();
}

void GameCellViewModelVeo::OnDestroy()
{
    // Done while the card's object is still there to be searched for avatars, ahead of the base's
    // own clean-up.
    ResetAvatars();
    // The service is looked up again because it may have gone before the card, in which case there
    // is nothing left to unsubscribe from.
    if (_onboardingSubscribed)
        if (auto* onboarding = Onboarding())
            onboarding->UnsubscribePropertyChanged(_onboardingToken);
    _onboardingSubscribed = false;
    GameCellViewModel::OnDestroy();
}

} // namespace ruvo::ui
