/*
 * Drives one pooled card of a game list: it turns the current GameInfoDto into texts, flags,
 * colours and images, and carries out the card's buttons. SetData swaps the game in and raises all
 * properties; a shared timer then refreshes the time texts while the card can be seen. Commands
 * run asynchronously through the games manager, and since the card may be destroyed or given
 * another game meanwhile, their callbacks hold a handle to it and often a copy of the game
 * pointer. An opening marks the card busy until its callback ends that state, and an opening that
 * leads to no screen reports so.
 */
#include "features/lobby/GameCellViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/StringExtensions.h"
#include "core/games/GameExtensions.h"
#include "core/games/GameGetResponse.h"
#include "features/highrollers/IPVPWageringManager.h"
#include "features/lobby/TurnCardEvents.h"
#include "features/lobby/TurnsModuleViewModel.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "game/gameboard/GameboardTexts.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManager.h"
#include "game/manager/GamesManagerEvents.h"
#include "game/model/Game.h"
#include "game/model/GameSummaryHelpers.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "services/core/Entities.h"
#include "services/core/OrvantaServices.h"
#include "services/device/DeviceQualityManager.h"
#include "services/network/LoggedInUser.h"
#include "services/network/ServerDateTime.h"
#include "ui/bindings/SlidingCells.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/RollCategoryLocalizedNames.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/TimeSpanExtensions.h"

namespace ruvo::ui {

namespace {

ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("GameCellViewModel");
    return *logger;
}

// The English text is both the default given to the lookup and the fallback for an empty result,
// so callers always get a string.
std::string Text(const char* key, const char* english)
{
    return LocalizationManager::GetString(key, std::string(english), std::string("Turn card of the game lists"))
        .value_or(english);
}

template<class... Args> std::string Lean(const char* key, const char* english, const Args&... values)
{
    return StringExtensions::LeanFormatValues(Text(key, english), values...);
}

// Deadlines are measured against the approximate server time, so a wrongly set device clock does
// not shift the countdowns.
DateTime Now()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

bool IsLocal(const GameInfoDto& game)
{
    return GameInfoExtensions::IsLocalGame(game);
}

// False when the id is missing or nobody is logged in. Callers that choose between two wordings
// then fall to the one for the other player.
bool IsCurrentUser(std::optional<std::int32_t> id)
{
    const auto current = ILoggedInUser::Current();
    return id && current && *id == *current;
}

bool OpponentIsPlayer(const std::shared_ptr<PlayerInfoDto>& player, const GameInfoDto& game)
{
    return player && player->UserId == game.OpponentUserId;
}

std::string OpponentDisplayName(const GameInfoDto& game)
{
    return GameInfoExtensions::OpponentPreferredName(game).value_or(std::string());
}

// Without a tree climb manager no game counts as unfinalized, and OpponentName then treats a climb
// like other games.
bool IsTreeClimbUnfinalized(const GameInfoDto& game)
{
    const auto* treeClimb = CommonServiceFactory::GetServiceIfExists<ITreeClimbManager>();
    return treeClimb && treeClimb->IsUnfinalizedTreeClimbGame(game);
}

// A card that is gone gives an empty handle, so a late callback can still fill in the source
// object of the event it raises.
engine::Handle<engine::GameObject> ObjectOf(const engine::Handle<GameCellViewModel>& cell)
{
    auto* alive = cell.Get();
    return alive ? engine::Handle<engine::GameObject>(&alive->GetGameObject()) : engine::Handle<engine::GameObject>();
}

} // namespace

GameCellViewModel::GameCellViewModel() = default;
GameCellViewModel::~GameCellViewModel() = default;

void GameCellViewModel::Register(engine::TypeRegistry& registry)
{
    using G = GameCellViewModel;
    // Some registered names differ from the member behind them, such as "TimeRemaining" for
    // TimeRemainingText. The RaisePropertyChanged calls below use the registered names, so a
    // rename has to be made in both places.
    registry.Define<G, ViewModel>("GameCellViewModel")
        .Creatable()
        .Property("IsRanked", &G::IsRanked)
        .Property("IsPVPWagering", &G::IsPVPWagering)
        .Property("IsGameOver", &G::IsGameOver)
        .Property("IsYourTurn", &G::IsYourTurn)
        .Property("HasOpponent", &G::HasOpponent)
        .Property("IsPvP", &G::IsPvP)
        .Property("IsDms", &G::IsDms)
        .Property("IsTreeClimb", &G::IsTreeClimb)
        .Property("IsGiftGame", &G::IsGiftGame)
        .Property("IsRecipientPlayer", &G::IsRecipientPlayer)
        .Property("IsRecipientGiftGameNotStarted", &G::IsRecipientGiftGameNotStarted)
        .Property("IsGiftGameNormalCell", &G::IsGiftGameNormalCell)
        .Property("GiftingGameRecipientSubtitle", &G::GiftingGameRecipientSubtitle)
        .Property("ShowLevel", &G::ShowLevel)
        .Property("NewChatMessage", &G::NewChatMessage)
        .Property("OpponentName", &G::OpponentName)
        .Property("LocalizedTurnString", &G::LocalizedTurnString)
        .Property("GameOverSummary", &G::GameOverSummary)
        .Property("FinalScore", &G::FinalScore)
        .Property("TurnsRemaining", &G::TurnsRemaining)
        .Property("Score", &G::Score)
        .Property("Rank", &G::Rank)
        .Property("TierName", &G::TierName)
        .Property("FastPlayName", &G::FastPlayName)
        .Property("FastPlayImage", &G::FastPlayImage)
        .Property("TournamentImage", &G::TournamentImage)
        .Property("TreeClimbFinishedText", &G::TreeClimbFinishedText)
        .Property("TurnClock", &G::TurnClock)
        .Property("IsRankedTimerCountdown", &G::IsRankedTimerCountdown)
        .Property("TimeRemaining", &G::TimeRemainingText)
        .Property("ShowTimeRemaining", &G::ShowTimeRemainingValue)
        .Property("PvpActionText", &G::PvpActionTextValue)
        .Property("ActionButtonAlpha", &G::ActionButtonAlpha)
        .Property("BackdropColor", &G::BackdropColor)
        .Property("LastTurnTime", &G::LastTurnTimeText)
        .Property("ShowTimer", &G::ShowTimer)
        .Property("ShowNudge", &G::ShowNudge)
        .Property("ShowWaiting", &G::ShowWaiting)
        .Property("ShowForfeitButton", &G::ShowForfeitButton)
        .Property("IsLoading", &G::IsLoading)
        .Property("PVPWageringTimeRemaining", &G::PVPWageringTimeRemainingText)
        .Property("PVPWageringGameSummary", &G::PVPWageringGameSummary)
        .Property("WageringResults", &G::WageringResults)
        .Property("IsWageringGameRequested", &G::IsWageringGameRequested)
        .Property("IsOnKeepPlayingTab", &G::IsOnKeepPlayingTab)
        .Method("OpenGame", &G::OpenGame)
        .Method("NudgeUser", &G::NudgeUser)
        .Method("Decline", &G::Decline)
        .Method("Forfeit", &G::Forfeit)
        .Method("Rematch", &G::Rematch)
        .Method("HideGame", &G::HideGame);
}

// ---- data

bool GameCellViewModel::TakeData(const engine::Value& data)
{
    // Setting the same data again keeps the timer and the nudge state, and the false result spares
    // SetData a full refresh. An empty value is let through even when repeated, so the card is
    // cleared anyway.
    if (data == _currentData && !data.IsNone())
        return false;
    _currentData = data;
    ViewModel::SetData(data);
    const auto* game = data.TryGet<std::shared_ptr<GameInfoDto>>();
    // Data of another type leaves the game null, which is why the getters below test _gameInfo
    // before they read it.
    _gameInfo = game ? *game : nullptr;
    // Everything the cell knew of its previous game goes with it: a pooled cell starts afresh.
    _nudged = false;
    // TimeRemaining compares signs with the span stored here; left over from the previous game, it
    // could report a sign change that the new game never had.
    _timeRemaining.reset();
    UnregisterTimer();
    // Allows the new game one refresh request when its wagering time is found to have run out.
    _tickedOver = true;
    const bool hasDeadline
        = ExpirationDate().has_value() || (_gameInfo && _gameInfo->TimeLimitLastTurnDate.has_value());
    const bool timed = _gameInfo ? (_gameInfo->IsRanked || _gameInfo->PvPWageringTier != nullptr) : false;
    const bool over = _gameInfo && _gameInfo->IsGameOver();
    // For a card with a game, the timer runs when there is a deadline, the game is ranked or has a
    // wagering tier, and it is not over. An ordinary game with an Expiration gets no ticks: its
    // texts change when properties are raised for another reason.
    if (hasDeadline && (timed || !_gameInfo) && !over)
        RegisterTimer();
    return true;
}

void GameCellViewModel::SetData(const engine::Value& data)
{
    if (TakeData(data))
        RaiseAllPropertiesChanged();
}

void GameCellViewModel::RegisterTimer()
{
    auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>();
    if (!timer)
        return;
    // Kept as a handle so UnregisterTimer can tell whether the timer still exists.
    _timer = engine::Handle<engine::Component>(timer);
    // Slow devices refresh every five seconds instead of every two, trading precision of the
    // countdown for less work.
    auto& tick = DeviceQualityManager::IsSlowDevice() ? timer->OnFiveSecondTick : timer->OnTwoSecondTick;
    tick.Subscribe(this, [this] { OnEachUITimerTick(); });
    _tickRegistered = true;
}

void GameCellViewModel::UnregisterTimer()
{
    // Which of the two ticks was chosen is not recorded, so the subscription is removed from both.
    if (auto* timer = dynamic_cast<CentralTimer*>(_timer.Get())) {
        timer->OnFiveSecondTick.Unsubscribe(this);
        timer->OnTwoSecondTick.Unsubscribe(this);
    }
    _tickRegistered = false;
}

void GameCellViewModel::OnEachUITimerTick()
{
    // A tick costs nothing for a card nobody can see; it catches up on the first tick after it
    // shows again.
    if (!IsActiveAndEnabled() || !IsVisibleInHierarchy() || IsCulled())
        return;
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    auto* top = stack ? stack->GetViewModelOnTop() : nullptr;
    // Another view on top of the root covers the list, so its cards are left alone too.
    if (!dynamic_cast<ApplicationRootViewModelVeo*>(top) && !IsOnKeepPlayingTab())
        return;
    RaisePropertyChanged("TurnClock", TurnClock());
    // This call does more than read: when the remaining time has changed sign since the last call
    // it also raises PvpActionText. A missing expiration is published as an empty string.
    RaisePropertyChanged("TimeRemaining", TimeRemaining().value_or(std::string()));
    // Once the time is up this call removes the tick subscription that is running right now and
    // may ask for a refresh of the games.
    RaisePropertyChanged("PVPWageringTimeRemaining", PVPWageringTimeRemaining());
}

// ---- simple properties

bool GameCellViewModel::IsRanked() const
{
    return _gameInfo && _gameInfo->IsRanked;
}

bool GameCellViewModel::IsPVPWagering() const
{
    return _gameInfo && _gameInfo->PvPWageringTier;
}

bool GameCellViewModel::IsGameOver() const
{
    return _gameInfo && _gameInfo->IsGameOver();
}

bool GameCellViewModel::IsYourTurn() const
{
    // A local game counts as the player's turn even when it is over, so callers that care about
    // the end must test IsGameOver first.
    return _gameInfo && ((!_gameInfo->IsGameOver() && _gameInfo->IsYourTurn) || IsLocal(*_gameInfo));
}

bool GameCellViewModel::HasOpponent() const
{
    // A second player with the id -1 counts as nobody, so such a game has an opponent only if it
    // is local.
    return _gameInfo && ((_gameInfo->Player2 && _gameInfo->Player2->UserId != -1) || IsLocal(*_gameInfo));
}

bool GameCellViewModel::IsPvP() const
{
    // Without a game only the Showdown flag decides, so an empty card counts as player versus
    // player unless it is one of those.
    if (!_gameInfo)
        return !IsDms();
    return !_gameInfo->IsRanked && !_gameInfo->IsGiftingGame() && !_gameInfo->IsTreeClimb() && !IsDms();
}

bool GameCellViewModel::IsTreeClimb() const
{
    return _gameInfo && _gameInfo->IsTreeClimb();
}

bool GameCellViewModel::IsGiftGame() const
{
    return _gameInfo && _gameInfo->IsGiftingGame();
}

bool GameCellViewModel::IsRecipientPlayer() const
{
    // The player is the recipient when someone else holds the first seat. With nobody logged in
    // this is true as well, since IsCurrentUser then answers false.
    return _gameInfo && _gameInfo->Player1 && !IsCurrentUser(_gameInfo->Player1->UserId);
}

bool GameCellViewModel::IsRecipientGiftGameNotStarted() const
{
    // IsGiftGame has to stay first: it proves that _gameInfo is set before the status is read.
    return IsGiftGame() && IsRecipientPlayer() && IsYourTurn() && _gameInfo->Status == GameStatus::Requested;
}

bool GameCellViewModel::IsGiftGameNormalCell() const
{
    return IsGiftGame() && !IsRecipientGiftGameNotStarted();
}

std::string GameCellViewModel::GiftingGameRecipientSubtitle() const
{
    // The sprite tag is appended after the lookup, so a translation neither contains it nor can
    // lose it.
    return Text("RChallengeGiftGameCellRecipientSubtitle", "Sent you ") + "<sprite name=\"MisteryDazu\">";
}

bool GameCellViewModel::ShowLevel() const
{
    if (!_gameInfo)
        return true;
    if (IsLocal(*_gameInfo))
        return false;
    return !_gameInfo->IsRanked;
}

bool GameCellViewModel::NewChatMessage() const
{
    return _gameInfo && _gameInfo->UnreadMessageCount > 0;
}

std::string GameCellViewModel::OpponentName() const
{
    if (!_gameInfo)
        return {};
    std::string name;
    // The order decides: an unfinalized climb shows no name even if the game has a tier, a
    // wagering game shows the plain name, and the remaining games get the presence text in front.
    if (_gameInfo->IsTreeClimb() && IsTreeClimbUnfinalized(*_gameInfo))
        name = {}; // the tree's name, once the tree climb's manager exists
    else if (_gameInfo->PvPWageringTier)
        name = OpponentDisplayName(*_gameInfo);
    else
        name = GameInfoExtensions::GetOpponentPresenceString(*_gameInfo) + OpponentDisplayName(*_gameInfo);
    return LocalizationManager::SwapSearchingText(name).value_or(name);
}

std::string GameCellViewModel::CreateStringFromLastRoll() const
{
    if (!_gameInfo || !_gameInfo->LastRoll)
        return {};
    const auto& roll = *_gameInfo->LastRoll;
    return GameboardTexts::LastRollText(roll.Points, RollCategoryLocalizedNames::GetLocalizedName(roll.Category));
}

std::string GameCellViewModel::LocalizedTurnString() const
{
    if (!_gameInfo)
        return {};
    const auto& game = *_gameInfo;
    // The checks run from the least known to the most: no move at all, a local game with its
    // stored text, a roll with its time, a roll alone. The climb's waiting text is reached only
    // when a last move exists without a last roll.
    if (!game.LastMove) {
        if (game.Status == GameStatus::Searching)
            return Text("FindingOpponent", "Currently finding you an opponent");
        return Text("NoTurns", "No turns have been made");
    }
    if (IsLocal(game))
        return *game.LastMove;
    if (game.LastMoveDate && game.LastRoll)
        return Lean("GameLastMoveSummaryV2", "~, ~", CreateStringFromLastRoll(),
            DateTimeTexts::LocalizedTimeSince(*game.LastMoveDate));
    if (game.LastRoll)
        return CreateStringFromLastRoll();
    if (game.IsTreeClimb() && game.Status == GameStatus::Finalizing)
        return Text("TreeClimbConsequencePendingStatusDesc", "Waiting for your opponent's game result.");
    return Text("NoTurns", "No turns have been made");
}

std::string GameCellViewModel::GameOverSummary() const
{
    // Without a logged-in player the comparisons below would answer false and a won game would
    // read "You lost!", so nothing is shown instead.
    if (!_gameInfo || !ILoggedInUser::Current())
        return {};
    const auto& game = *_gameInfo;
    switch (game.Status) {
    case GameStatus::Rejected:
        // The second player is the one who can decline, so the wording turns on whether that seat
        // is the current user's.
        return game.Player2 && IsCurrentUser(game.Player2->UserId) ? Text("GameOverYouDeclined", "You declined")
                                                                   : Text("GameOverTheyDeclined", "You were declined");
    case GameStatus::Won:
        return IsCurrentUser(game.WinningPlayerId) ? Text("GameOverYouWon", "You won!")
                                                   : Text("GameOverTheyWon", "You lost!");
    case GameStatus::Tied:
        return Text("GameOverTied", "You tied!");
    case GameStatus::Resigned:
        // When the other side gave up, the card reuses the text of a win.
        return IsCurrentUser(game.ResigningPlayerId) ? Text("GameOverYouForfeited", "You forfeited")
                                                     : Text("GameOverYouWon", "You won!");
    default:
        return {};
    }
}

std::string GameCellViewModel::FinalScore() const
{
    if (!_gameInfo || !_gameInfo->Player1 || !_gameInfo->Player2)
        return {};
    // The first player's score comes first, whichever seat the current user has: 210 and 185 read
    // "210 to 185".
    return Lean("FinalScore", "~ to ~", _gameInfo->Player1->Score, _gameInfo->Player2->Score);
}

std::string GameCellViewModel::TurnsRemaining() const
{
    if (!_gameInfo || !_gameInfo->Player1)
        return {};
    // Counts the first player's turns only: with a TurnCount of 5 the text says 8 turns are left.
    return Lean("TurnsRemainingV2", "~ Turns left to play!", 13 - _gameInfo->Player1->TurnCount);
}

std::string GameCellViewModel::Score() const
{
    // An empty card shows a score of 0, unlike FinalScore, which stays blank without both players.
    const int score = _gameInfo && _gameInfo->Player1 ? _gameInfo->Player1->Score : 0;
    return Lean("ScoreV2", "Score: ~", score);
}

std::string GameCellViewModel::FastPlayName() const
{
    return Lean("FastPlayNameV2", "~ Fast Play", TierName());
}

GameCellViewModel::SpritePtr GameCellViewModel::FastPlayImage() const
{
    // No fast-play tier art ships yet; the tournament icon stands for every tier.
    return CommonServiceFactory::GetService<StaticImages>().DefaultTournamentIconSprite;
}

GameCellViewModel::SpritePtr GameCellViewModel::TournamentImage() const
{
    return CommonServiceFactory::GetService<StaticImages>().DefaultTournamentIconSprite;
}

std::string GameCellViewModel::TreeClimbFinishedText() const
{
    if (!_gameInfo)
        return {};
    // Whoever did not win is named second and not a loser; statuses other than Won and Tied give
    // no text.
    if (_gameInfo->Status == GameStatus::Won)
        return IsCurrentUser(_gameInfo->WinningPlayerId)
            ? Text("GameOverYouWon", "You won!")
            : Text("TreeClimbConsequenceResultSecondPlaceTitle", "Second place");
    if (_gameInfo->Status == GameStatus::Tied)
        return Text("GameOverTied", "You tied!");
    return {};
}

std::string GameCellViewModel::TurnClock() const
{
    if (!_gameInfo)
        return {};
    if (_gameInfo->Status == GameStatus::Searching)
        return Text("FindingOpponent", "Currently finding you an opponent");
    if (!_gameInfo->TimeLimitLastTurnDate || !_gameInfo->TurnTimeLimitMinutes)
        return {};
    // The deadline is the last turn plus the limit. With a last turn at 10:00 and a limit of 1440
    // minutes, at 08:00 the next day two hours remain.
    const auto remaining
        = *_gameInfo->TimeLimitLastTurnDate + TimeSpan::FromMinutes(*_gameInfo->TurnTimeLimitMinutes) - Now();
    if (remaining.Ticks() <= 0)
        return Text("RankedTimerExpired", "Expired");
    return Lean("RankedTimer", "Turn Clock: <b>~</b>", TimeSpanExtensions::FriendlyText(remaining, 0));
}

bool GameCellViewModel::IsRankedTimerCountdown() const
{
    // IsRanked also proves that the game exists, so it must stay ahead of the reads that follow
    // it.
    if (!IsRanked() || IsDms() || _gameInfo->Status == GameStatus::Searching || !_gameInfo->TimeLimitLastTurnDate
        || !_gameInfo->TurnTimeLimitMinutes)
        return false;
    const auto remaining
        = *_gameInfo->TimeLimitLastTurnDate + TimeSpan::FromMinutes(*_gameInfo->TurnTimeLimitMinutes) - Now();
    // Zero is no longer a countdown, which matches TurnClock: the flag drops at the same moment
    // the text turns to "Expired".
    return remaining.Ticks() > 0;
}

std::optional<DateTime> GameCellViewModel::ExpirationDate() const
{
    return _gameInfo ? _gameInfo->Expiration : std::nullopt;
}

std::string GameCellViewModel::FormattedTimeRemaining(const std::string& text)
{
    return Lean("CellEndTimerV3", "~", text);
}

std::optional<std::string> GameCellViewModel::TimeRemaining()
{
    const auto expiration = ExpirationDate();
    if (!expiration)
        return std::nullopt;
    const auto remaining = *expiration - Now();
    // The first call after new data has nothing to compare with and raises nothing. If one call
    // finds a second left and the next finds a second overdue, the signs differ and the action
    // text is raised; exactly zero still counts as time left.
    const bool signChanged = _timeRemaining && ((_timeRemaining->Ticks() < 0) != (remaining.Ticks() < 0));
    _timeRemaining = remaining;
    if (signChanged)
        RaisePropertyChanged("PvpActionText", PvpActionText());
    if (remaining.Ticks() < 0)
        return Text("Results", "Results");
    // An empty string and not an absent value, so ShowTimeRemaining still answers true for a
    // climb.
    if (IsTreeClimb())
        return std::string(); // the climb's own time left, once the tree climb's manager exists
    return FormattedTimeRemaining(TimeSpanExtensions::FriendlyText(remaining, 2));
}

bool GameCellViewModel::ShowTimeRemaining()
{
    // Not a plain read: it runs TimeRemaining, which stores the span and can raise PvpActionText.
    return TimeRemaining().has_value();
}

std::string GameCellViewModel::PvpActionText()
{
    // An expiration outranks the turn: such a card shows its time left or "Ended", and never
    // "Play" or "View".
    if (_gameInfo && _gameInfo->Expiration) {
        const auto remaining = *_gameInfo->Expiration - Now();
        if (remaining.Ticks() <= 0)
            return Text("GameCellTimeRemainingPast", "Ended");
        return FormattedTimeRemaining(TimeSpanExtensions::FriendlyText(remaining, 0));
    }
    if (IsGameOver())
        return Text("View", "View");
    return IsYourTurn() ? Text("Play", "Play") : Text("View", "View");
}

engine::Color GameCellViewModel::BackdropColor() const
{
    // The end is tested before the turn because a finished local game still answers true to
    // IsYourTurn and would get the wrong colour.
    if (IsGameOver())
        return {0.36f, 0.85f, 0.10f, 1};
    if (IsYourTurn())
        return {0.22f, 0.42f, 0.78f, 1};
    return {0, 0, 0, 1};
}

std::string GameCellViewModel::FormattedLastTurnTime(const DateTime& lastMove)
{
    auto distance = Now() - lastMove;
    // The server time is approximate, so a move made just now can appear to lie in the future; the
    // sign is dropped to keep the text sensible.
    if (distance.Ticks() < 0)
        distance = -distance;
    auto text = TimeSpanExtensions::FriendlyText(distance, 0);
    // Only the part before the first space is kept, so a text such as "2d 5h" becomes "2d".
    if (const auto space = text.find(' '); space != std::string::npos)
        text.resize(space);
    return FormattedTimeRemaining(text);
}

std::optional<std::string> GameCellViewModel::LastTurnTime() const
{
    if (!_gameInfo || !_gameInfo->LastMoveDate)
        return std::nullopt;
    return FormattedLastTurnTime(*_gameInfo->LastMoveDate);
}

bool GameCellViewModel::ShowTimer() const
{
    const auto text = LastTurnTime();
    return text && !text->empty();
}

bool GameCellViewModel::ShowNudge() const
{
    // A nudge sent from this card hides the button at once, without waiting for the manager's
    // interval to say so.
    if (!_gameInfo || _nudged)
        return false;
    const auto& game = *_gameInfo;
    if (game.IsTreeClimb() || game.IsRanked || IsDms() || game.IsGameOver() || IsYourTurn() || IsLocal(game)
        || !game.LastMoveDate)
        return false;
    // Even a waiting opponent can be nudged only after the interval has passed since the manager's
    // reference time; without a manager the button stays hidden.
    auto* games = Games();
    return games && games->HasNudgeTimeElapsed(game, TurnsModuleViewModel::RegularNudgeIntervalMinutes);
}

bool GameCellViewModel::ShowForfeitButton() const
{
    const bool show = _gameInfo && !_gameInfo->IsRanked && HasOpponent() && IsYourTurn() && !_gameInfo->IsTreeClimb();
    // Reading this property also switches the card's sliding on or off, so the drag follows the
    // button each time the binding asks.
    if (auto* drag = GetComponent<SlidingCell>())
        drag->SetEnabled(show);
    return show;
}

void GameCellViewModel::SetIsLoading(bool loading)
{
    // The flag is set before the raises because IsWageringGameRequested reads it: a busy card
    // hides its request state, and shows it again when loading ends.
    _loading = loading;
    RaisePropertyChanged("IsWageringGameRequested", IsWageringGameRequested());
    RaisePropertyChanged("IsLoading", _loading);
}

std::optional<TimeSpan> GameCellViewModel::PVPWageringTimeRemainingTimespan() const
{
    if (!_gameInfo)
        return std::nullopt;
    const auto& game = *_gameInfo;
    // A game without its own limit gets one second less than a full day.
    const auto span = game.TurnTimeLimitMinutes
        ? TimeSpan::FromMinutes(*game.TurnTimeLimitMinutes)
        : TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59);
    const bool yourTurn = IsYourTurn();
    const auto sinceLastMove = [&]() -> std::optional<TimeSpan> {
        if (!game.LastMoveDate)
            return std::nullopt;
        return *game.LastMoveDate + span - Now();
    };
    switch (game.Status) {
    case GameStatus::Searching:
        return yourTurn ? std::nullopt : sinceLastMove();
    // Four cases, tested in order. The player's turn against an opponent in the second seat has no
    // clock. An opponent in the first seat who has moved starts the clock at the game's creation:
    // created at 09:00 with 120 minutes, it has 30 left at 10:30. Otherwise the player's turn
    // shows the full span, not yet running, and the rest count from the last move.
    case GameStatus::Requested: {
        if (yourTurn && OpponentIsPlayer(game.Player2, game))
            return std::nullopt;
        if (OpponentIsPlayer(game.Player1, game) && game.LastMoveDate)
            return game.CreatedDate + span - Now();
        if (yourTurn)
            return span;
        return sinceLastMove();
    }
    case GameStatus::Playing:
        return sinceLastMove();
    default:
        return std::nullopt;
    }
}

std::string GameCellViewModel::PVPWageringTimeRemaining()
{
    const auto span = PVPWageringTimeRemainingTimespan();
    if (!span)
        return {};
    if (span->Ticks() > 0) {
        // While time is left the flag stays set, so the first call that finds the time over is the
        // one that asks for a refresh.
        _tickedOver = true;
        return TimeSpanExtensions::FriendlyText(*span, 2);
    }
    // The text no longer changes after this, so the ticks stop until TakeData registers them for
    // another game.
    UnregisterTimer();
    if (_tickedOver) {
        _tickedOver = false;
        // One expiry seen running asks for one refresh: the rewards first, then the games list.
        DomainEvents::Raise(UpdateGamesEvent {[] {
            // Neither this function nor the one around it captures the card, so the refresh can
            // run after the card is gone. It goes to the inbox as a callback, or runs directly
            // when there is no inbox.
            auto refresh = [] {
                if (auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>())
                    games->RefreshGames(nullptr, true);
            };
            if (auto* inbox = CommonServiceFactory::GetSeam<IRewardInbox>())
                inbox->UpdateRewards(refresh);
            else
                refresh();
        }});
    }
    return Text("GameCellTimeRemainingPast", "Ended");
}

std::string GameCellViewModel::PVPWageringGameSummary() const
{
    if (!_gameInfo || !_gameInfo->PvPWageringTier)
        return {};
    const auto& game = *_gameInfo;
    const auto noTurns = Text("NoTurns", "No turns have been made");
    const bool yourTurn = IsYourTurn();
    const auto opponent = OpponentDisplayName(game);
    std::string summary;
    // This first switch words the states of an unfinished game; the second returns the final
    // states itself and falls back to this summary for the rest.
    switch (game.Status) {
    case GameStatus::Searching:
        summary = !yourTurn && game.LastMoveDate && game.LastRoll ? CreateStringFromLastRoll() : noTurns;
        break;
    case GameStatus::Requested:
        // A challenge needs the opponent's move. On the player's own turn without one, the neutral
        // text is used, and off turn the card says whom it is waiting for.
        if (yourTurn && game.LastMoveDate)
            summary = Lean("PvpWageringOpponentRequesting", "~ is challenging you to a ~ Match", opponent, TierName());
        else if (!yourTurn)
            summary
                = Lean("PvpWageringPlayerRequesting", "Awaiting for ~ to join, or your bet will be returned", opponent);
        else
            summary = noTurns;
        break;
    case GameStatus::Playing:
        summary = game.LastMoveDate && game.LastRoll ? CreateStringFromLastRoll() : noTurns;
        break;
    default:
        break;
    }
    switch (game.Status) {
    case GameStatus::Rejected:
        return (game.Player2 && IsCurrentUser(game.Player2->UserId) ? Text("GameOverYouDeclined", "You declined")
                                                                    : Text("GameOverTheyDeclined", "You were declined"))
            + "\n" + Text("WageringTieBet", "Your bet has been returned.");
    case GameStatus::Won:
        return IsCurrentUser(game.WinningPlayerId)
            ? Text("PvpWageringGameOverYouWon", "Way to go, you won!")
            : Lean("PvpWageringGameOverTheyWon", "~ won, Good luck next match!", opponent);
    case GameStatus::Tied:
        return Lean("PvpWageringGameOverTied", "It's a draw Challenge ~ to a Rematch?", opponent);
    case GameStatus::Resigned:
        // The mirror image of Won: here the matching id is the loser's, so the two texts change
        // places.
        return IsCurrentUser(game.ResigningPlayerId)
            ? Lean("PvpWageringGameOverTheyWon", "~ won, Good luck next match!", opponent)
            : Text("PvpWageringGameOverYouWon", "Way to go, you won!");
    default:
        return summary;
    }
}

GameCellViewModel::SpritePtr GameCellViewModel::WageringResults() const
{
    return _gameInfo ? GameInfoExtensions::GetWageringResultsSprite(*_gameInfo) : nullptr;
}

bool GameCellViewModel::IsWageringGameRequested() const
{
    // The test of IsChallenge narrowed to games with a tier, and hidden while the card is busy.
    return IsPVPWagering() && _gameInfo->Status == GameStatus::Requested && _gameInfo->LastMoveDate && !_loading;
}

bool GameCellViewModel::IsOnKeepPlayingTab() const
{
    // The in-game keep-playing tab lists the Victory Rush; its cards are not built yet, so no card is on it.
    return false;
}

void GameCellViewModel::RaisePvPWageringPropertiesChanged()
{
    // Games without a tier have nothing to refresh, and skipping them also avoids the refresh
    // request that reading the remaining time can trigger.
    if (!IsPVPWagering())
        return;
    RaisePropertyChanged("PVPWageringTimeRemaining", PVPWageringTimeRemaining());
    RaisePropertyChanged("PVPWageringGameSummary", PVPWageringGameSummary());
    RaisePropertyChanged("WageringResults", engine::Value::Boxed(WageringResults()));
    RaisePropertyChanged("IsWageringGameRequested", IsWageringGameRequested());
}

std::optional<std::int32_t> GameCellViewModel::GetCurrentPlayerID()
{
    return ILoggedInUser::Current();
}

// ---- services

GamesManager* GameCellViewModel::Games() const
{
    return CommonServiceFactory::GetServiceIfExists<GamesManager>();
}

TurnsModuleViewModel* GameCellViewModel::TurnsModule() const
{
    return CommonServiceFactory::GetServiceIfExists<TurnsModuleViewModel>();
}

bool GameCellViewModel::IsOpeningGuarded() const
{
    // Any one of three blocks an opening: the turns module refusing input, this card being busy,
    // or a transition under way. A missing module blocks nothing.
    const auto* turns = TurnsModule();
    return (turns && turns->IsInputBlocked()) || _loading || IsTransitioningInHierarchy();
}

void GameCellViewModel::BeginBusy()
{
    // Marks both the card and the turns module, so other cards are held back as well; a later
    // EndBusy has to release the two.
    SetIsLoading(true);
    if (auto* turns = TurnsModule())
        turns->StartIndeterminateOperation();
}

void GameCellViewModel::EndBusy(engine::Handle<GameCellViewModel> cell)
{
    // Works from a handle because the card may be gone by now. The module is looked up afresh and
    // released even then, otherwise its operation would stay open.
    if (auto* alive = cell.Get())
        alive->SetIsLoading(false);
    if (auto* turns = CommonServiceFactory::GetServiceIfExists<TurnsModuleViewModel>())
        turns->EndIndeterminateOperation(GateReleaseDelay);
}

void GameCellViewModel::RaiseAlert(
    const char* titleKey, const char* titleDefault, const char* messageKey, const char* messageDefault)
{
    // Needs no card, so a failure can be reported to the player even after the card that asked has
    // been destroyed.
    AlertEvent alert;
    alert.Title = Text(titleKey, titleDefault);
    alert.Message = Text(messageKey, messageDefault);
    alert.IsError = true;
    DomainEvents::Raise(alert);
}

void GameCellViewModel::DismissWaitAnim(const std::shared_ptr<IndeterminateOperation>& operation)
{
    if (!operation)
        return;
    // The status changes before the event goes out, so that handlers reading the operation find it
    // complete.
    operation->CurrentStatus = IndeterminateOperation::Status::Complete;
    DomainEvents::Raise(IndeterminateOperationChangedEvent(operation));
}

void GameCellViewModel::HandleDownloadGameError(const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply)
{
    // An empty reply without an error is logged because it is unexpected, but the player sees the
    // same alert in both cases.
    if (!error && (!reply || !reply->Game))
        Log().Warn("Null received for GetGame even though there was no error reported");
    RaiseAlert("OpenGameErrorTitle", "Unable to Open Game", "OpenGameErrorMessage",
        "We ran into an error while opening your game. Please try again in a moment.");
}

// ---- commands

void GameCellViewModel::EndedWithoutScreen(const engine::Handle<GameCellViewModel>& cell)
{
    // A living card reports through its own hook; for a dead one the input block is lifted by an
    // event, so the player does not stay locked out.
    if (auto* alive = cell.Get())
        alive->OnOpenEndedWithoutScreen();
    else
        DomainEvents::Raise(RootViewBlockInputEvent(false));
}

void GameCellViewModel::OpenGame()
{
    // The refused tap must report its end too, since nothing further will. Busy has not begun
    // here, so there is nothing to release.
    if (!_gameInfo || IsOpeningGuarded()) {
        OnOpenEndedWithoutScreen();
        return;
    }
    BeginBusy();
    // Keeps the tapped game alive and fixed, even if the card is given other data before the reply
    // comes.
    auto game = _gameInfo;
    if (GameInfoExtensions::CanShowAcceptPvpWageringGamePopUp(*game) && game->GameId) {
        engine::Handle<GameCellViewModel> cell(this);
        Games()->DownloadGame(*game->GameId,
            GamesManager::DownloadHandler([cell](const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
                // Busy ends before the outcome is examined, so the error path and the dialog path
                // share this one release.
                EndBusy(cell);
                if (error || !reply || !reply->Game) {
                    if (auto* alive = cell.Get())
                        alive->HandleDownloadGameError(error, reply);
                    EndedWithoutScreen(cell);
                    return;
                }
                auto* wagering = CommonServiceFactory::GetSeam<ruvo::IPVPWageringManager>();
                if (wagering)
                    wagering->ShowAcceptOrDeclineChallengeDialog(std::make_shared<Game>(*reply));
                else
                    EndedWithoutScreen(cell);
            }));
        return;
    }
    // The busy state stays on across this call; the callbacks started there end it.
    DownloadAndTransitionToGame(game->GameId.value_or(std::string()), game);
}

void GameCellViewModel::DownloadAndTransitionToGame(const std::string& gameId)
{
    DownloadAndTransitionToGame(gameId, _gameInfo);
}

void GameCellViewModel::DownloadAndTransitionToGame(const std::string& gameId, std::shared_ptr<GameInfoDto> game)
{
    auto* games = Games();
    if (!game || !games) {
        Log().Error("Cannot DownloadAndTransitionToGame: _gameInfo is null.");
        SetIsLoading(false);
        OnOpenEndedWithoutScreen();
        return;
    }
    auto operation = std::make_shared<IndeterminateOperation>();
    // The wait indicator appears only if the download outlasts this delay. Both callbacks below
    // begin with DismissWaitAnim, which completes this same operation.
    operation->WaitIndicatorDelay = GameEntryWaitIndicatorDelay;
    operation->CurrentStatus = IndeterminateOperation::Status::Underway;
    DomainEvents::Raise(IndeterminateOperationChangedEvent(operation));
    engine::Handle<GameCellViewModel> cell(this);
    // Read once and captured, so the reply is handled by the mode that was in force when the game
    // was asked for.
    const bool legacy = games->CurrentGameBoardMode() == GamesManager::GameboardMode::legacyGameboard;
    if (IsLocal(*game)) {
        games->GetLocalGame(gameId, [cell, operation, gameId, legacy](std::shared_ptr<Game> local) {
            DismissWaitAnim(operation);
            auto* manager = CommonServiceFactory::GetServiceIfExists<GamesManager>();
            // A local game that already has an outcome announces its end first, and the attempt to
            // open it still follows. The mode is set before ToGameDto builds the summary for the
            // event.
            if (local && local->Outcome != GameOutcome::Unknown) {
                local->GameMode = GameMode::PvP;
                DomainEvents::Raise(GameOverEvent(
                    local->ToGameDto(), nullptr, nullptr, GameType::PvP, ObjectOf(cell), nullptr, {}, false));
            }
            // Short-circuiting matters here: TryToOpenGame has the effect of opening, and it is
            // not reached for a legacy board or without a manager.
            if (legacy || !manager || !manager->TryToOpenGame(gameId)) {
                if (legacy)
                    Log().Error("Legacy gameboard is no longer supported");
                EndedWithoutScreen(cell);
            }
            EndBusy(cell);
        });
        return;
    }
    games->DownloadGame(gameId,
        GamesManager::DownloadHandler([cell, operation, game, legacy](
                                          const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
            DismissWaitAnim(operation);
            // Looked up again instead of capturing the pointer from above, which may not outlive
            // the download.
            auto* manager = CommonServiceFactory::GetServiceIfExists<GamesManager>();
            if (error || !reply || !reply->Game || !manager) {
                if (auto* alive = cell.Get())
                    alive->HandleDownloadGameError(error, reply);
                EndedWithoutScreen(cell);
                EndBusy(cell);
                return;
            }
            if (legacy) {
                Log().Error("Legacy gameboard is no longer supported");
                EndedWithoutScreen(cell);
            } else if (game->IsTreeClimb()) {
                // A climb is opened without a source object, so unlike the branch below it does
                // not need the card to be alive.
                if (!manager->TryToOpenGame(reply, {}, false))
                    EndedWithoutScreen(cell);
            } else {
                // The reply belongs to the game it was asked for, whatever the card shows now.
                const auto opponent = GameExtensions::GetOpponentPlayer(reply->Game.get(), ILoggedInUser::Current());
                game->OpponentName = opponent ? opponent->Name.value_or(std::string()) : std::string();
                game->OpponentDisplayName = opponent ? opponent->DisplayName.value_or(std::string()) : std::string();
                auto* alive = cell.Get();
                // The names were written into the captured game; the card raises its name only if
                // it still shows that very object.
                if (alive && alive->_gameInfo == game)
                    alive->RaisePropertyChanged("OpponentName", alive->OpponentName());
                // The manager learns which wagering game is in progress before the game opens;
                // games without a tier leave that id alone.
                if (game->PvPWageringTier)
                    if (auto* wagering = CommonServiceFactory::GetSeam<IPVPWageringManager>())
                        wagering->SetCurrentNotCompletedGameID(game->GameId);
                // If the card vanished during the download, the game is not opened and only the
                // input is given back.
                if (!alive || !manager->TryToOpenGame(reply, ObjectOf(cell), false))
                    EndedWithoutScreen(cell);
            }
            EndBusy(cell);
        }));
}

void GameCellViewModel::NudgeUser()
{
    auto* games = Games();
    if (!_gameInfo || !_gameInfo->GameId || !games)
        return;
    auto game = _gameInfo;
    // Set before the request, so that the announce at the end of this method hides the button
    // without waiting for the reply.
    _nudged = true;
    engine::Handle<GameCellViewModel> cell(this);
    // A card that was destroyed or given another game is skipped, because these flags would then
    // describe the wrong game.
    const auto announce = [cell, game] {
        auto* alive = cell.Get();
        if (!alive || alive->_gameInfo != game)
            return;
        alive->RaisePropertyChanged("ShowNudge", alive->ShowNudge());
        alive->RaisePropertyChanged("ShowWaiting", alive->ShowWaiting());
    };
    games->NudgeUser(*game->GameId, [cell, game, announce](const Response<>& reply) {
        if (!reply.Succeeded()) {
            // A failed nudge may be tried again, so the flag is taken back before announce raises
            // the button's state; a reused card keeps its own flag.
            if (auto* alive = cell.Get(); alive && alive->_gameInfo == game)
                alive->_nudged = false;
            RaiseAlert("NudgeFailedTitle", "Nudge Failed", "NudgeFailedMessage",
                "There was a problem nudging this user, please try again later.");
        } else {
            DomainEvents::Raise(NudgeTurnCardEvent {false});
        }
        announce();
    });
    announce();
}

void GameCellViewModel::Decline()
{
    auto* games = Games();
    if (!_gameInfo || !_gameInfo->GameId || !games)
        return;
    engine::Handle<GameCellViewModel> cell(this);
    games->DeclineGameRequest(
        *_gameInfo->GameId, [cell](const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
            // The id is not needed here, only the game itself, since the event below carries the
            // whole reply.
            if (error || !reply || !reply->Game) {
                RaiseAlert("DeclineMatchError", "Unable to Decline Game", "DeclineMatchErrorMEssage",
                    "We ran into an error while declining the game. Please try again in a moment.");
                return;
            }
            // Raised whether or not the card survived; a dead one only leaves the source object
            // empty.
            DomainEvents::Raise(GameOverEvent(reply->Game, reply->EndGameRewardContext, reply->EndGameRewards,
                GameType::PvP, ObjectOf(cell), reply->Rivalry, {}, false));
        });
}

void GameCellViewModel::Forfeit()
{
    if (_gameInfo)
        DownloadAndForfeitGame(_gameInfo, false);
}

void GameCellViewModel::DownloadAndForfeitGame(const std::shared_ptr<GameInfoDto>& game, bool /*giftRecipientFirst*/)
{
    auto* games = Games();
    if (!game || !game->GameId || !games)
        return;
    engine::Handle<GameCellViewModel> cell(this);
    // Local games come from the manager's own store, so this path has no download and no error
    // reply; a missing game just ends it.
    if (IsLocal(*game)) {
        games->GetLocalGame(*game->GameId, [cell](std::shared_ptr<Game> local) {
            if (auto* alive = cell.Get())
                alive->SetIsLoading(false);
            if (auto* manager = CommonServiceFactory::GetServiceIfExists<GamesManager>(); manager && local)
                manager->ForfeitGame(local, nullptr, nullptr);
        });
        return;
    }
    games->DownloadGame(*game->GameId,
        GamesManager::DownloadHandler([cell](const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
            auto* alive = cell.Get();
            if (alive)
                alive->SetIsLoading(false);
            if (error || !reply || !reply->Game) {
                // The alert depends on the card still being there: if it is gone, a failed
                // download ends silently.
                if (alive)
                    alive->HandleDownloadGameError(error, reply);
                return;
            }
            if (auto* manager = CommonServiceFactory::GetServiceIfExists<GamesManager>())
                manager->ForfeitGame(std::make_shared<Game>(*reply), nullptr, nullptr);
        }));
}

void GameCellViewModel::Rematch()
{
    auto* games = Games();
    if (!_gameInfo || !games)
        return;
    // A local rematch skips the loading state and CreateGame; it asks the manager to open with an
    // empty id.
    if (IsLocal(*_gameInfo)) {
        games->TryToOpenGame(std::string());
        return;
    }
    // A second tap while the first is under way must not create a second game, and a running game
    // has no rematch.
    if (_loading || !_gameInfo->IsGameOver())
        return;
    SetIsLoading(true);
    engine::Handle<GameCellViewModel> cell(this);
    games->CreateGame(
        _gameInfo->OpponentUserId, StartContext::PostGameRematch,
        [cell](const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
            auto* alive = cell.Get();
            // The new id is checked along with the rest because it is dereferenced when the game
            // is opened below.
            if (error || !reply || !reply->Game || !reply->Game->GameId) {
                if (!error)
                    Log().Error("Null received for CreateGame even though there was no error reported");
                if (alive)
                    alive->SetIsLoading(false);
                return;
            }
            // The new game exists by now, but without a card to open it from, the flow stops here.
            if (!alive)
                return;
            // The new game's own summary: the old card's game is not the one being opened.
            alive->DownloadAndTransitionToGame(
                *reply->Game->GameId, std::make_shared<GameInfoDto>(GameInfoDto(*reply->Game)));
        },
        OpponentDisplayName(*_gameInfo));
}

void GameCellViewModel::HideGame()
{
    auto* games = Games();
    if (!_gameInfo || !_gameInfo->GameId || !games)
        return;
    // The callback captures nothing and speaks only on failure; a success makes no change to the
    // card here.
    games->HideGame(*_gameInfo->GameId, [](const Response<>& reply) {
        if (reply.Error)
            RaiseAlert("HidingGameErrorTitle", "Sorry!", "HidingGameErrorMessage",
                "We could not hide this game. Please try again in a moment.");
    });
}

// ---- life cycle

void GameCellViewModel::Start()
{
    ViewModel::Start();
    auto entity = DomainEvents::RegisterDomainEventHandler<DomainEntityReceivedEvent<GameInfoDto>>(
        std::function<void(const DomainEntityReceivedEvent<GameInfoDto>&)>(
            [this](const DomainEntityReceivedEvent<GameInfoDto>& event) {
                // Compared by pointer, not by id: the card refreshes when the object it holds is
                // the one announced, as happens with updates made in place.
                if (event.Entity && event.Entity == _gameInfo)
                    RaiseAllPropertiesChanged();
            }));
    auto version
        = DomainEvents::RegisterDomainEventHandler<VersionUpdatedEvent>(std::function<void(const VersionUpdatedEvent&)>(
            [this](const VersionUpdatedEvent&) { RaisePropertyChanged("OpponentName", OpponentName()); }));
    // The undo actions hold the registration tokens, so OnDestroy can remove both handlers, which
    // capture this object, without knowing their types.
    _unregister.push_back(
        [entity] { DomainEvents::UnregisterDomainEventHandler<DomainEntityReceivedEvent<GameInfoDto>>(*entity); });
    _unregister.push_back([version] { DomainEvents::UnregisterDomainEventHandler<VersionUpdatedEvent>(*version); });
}

void GameCellViewModel::OnEnable()
{
    ViewModel::OnEnable();
    // Ticks pass over an inactive card, so its wagering texts may be out of date by the time it is
    // enabled.
    RaisePvPWageringPropertiesChanged();
}

void GameCellViewModel::OnDisable()
{
    ViewModel::OnDisable();
}

void GameCellViewModel::OnDestroy()
{
    // The tick callback captures this object, so it has to be removed before the card goes away.
    UnregisterTimer();
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
    ViewModel::OnDestroy();
}

} // namespace ruvo::ui
