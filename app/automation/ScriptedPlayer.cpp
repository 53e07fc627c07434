#include "app/automation/ScriptedPlayer.h"

#include "app/automation/AutoplayStrategy.h"
#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "core/games/GameDto.h"
#include "core/games/GameExtensions.h"
#include "core/games/GameGetResponse.h"
#include "core/games/GameInfoDto.h"
#include "core/games/RollCategory.h"
#include "core/games/ScoreSheetText.h"
#include "core/wire/WireEnum.h"
#include "features/scenes/GameScenes.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/GamesManager.h"
#include "game/model/GameData.h"
#include "game/model/GameDataUpdateEvent.h"
#include "game/model/PvpGameData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserService.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/SceneLoader.h"

#include <ostream>
#include <set>
#include <sstream>
#include <type_traits>
#include <utility>

namespace ruvo::app {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("ScriptedPlayer");
}

// A board that does not come up for a game, or a submission that does not end, is given up on and
// tried again from the list.
constexpr auto BoardLimit = std::chrono::seconds(30);
// How long a submission past that limit still runs before it is given up on.
constexpr auto OverdueGrace = std::chrono::seconds(3);

template<class T> std::string Joined(const T& values)
{
    std::string text;
    for (const auto& value : values) {
        if (!text.empty())
            text += ',';
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            text += value;
        else
            text += std::to_string(value);
    }
    return text;
}

std::set<std::string> Split(const std::string& text)
{
    std::set<std::string> items;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            items.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

// The run's progress in the preferences (game ids are GUIDs: no commas).
constexpr const char* RunKey = "ScriptedPlayer.Run";
constexpr const char* StartedKey = "ScriptedPlayer.Started";
constexpr const char* GamesKey = "ScriptedPlayer.Games";
constexpr const char* FinishedKey = "ScriptedPlayer.Finished";

} // namespace

// The gameboard screen of a headless run: the board "shows" at once and never transitions, so the
// gameboard services put the board up exactly as they would for the real screen.
class HeadlessGameboardScreen final : public IDynamicGameboardScreen, public IClassicGameboardScreen {
public:
    bool IsTransitioning() const override { return false; }
    bool TransitionSegueComplete() const override { return true; }
    bool IsTransitioningToNewGame() const override { return false; }
    void Show(bool, bool, bool, bool) override { ++Shown; }
    int Shown = 0;
};

// The pre-game intro of a headless run: no animation; the board is put up at once.
class HeadlessPregame final : public IPregameAnimationService {
public:
    bool IsTransitioning() const override { return _transitioning; }
    void SetIsTransitioning(bool transitioning) override { _transitioning = transitioning; }
    void RunTransitionAnimation(PregameTransition transition) override
    {
        if (transition.ShowAction)
            transition.ShowAction(false, true);
        _transitioning = false;
    }

private:
    bool _transitioning = false;
};

void ScriptedPlayer::Configure(ScriptedPlayerOptions options, std::ostream& out)
{
    _options = std::move(options);
    _out = &out;
    Restore();
    Progress();
}

void ScriptedPlayer::Restore()
{
    auto& store = GetWorld().GetPreferences();
    const auto run = _options.Account + "|" + _options.Challenge + "|" + std::to_string(_options.Games);
    if (store.GetString(RunKey) != run) {
        // Another run's progress, or none: this one starts from the beginning.
        store.SetString(RunKey, run);
        for (const char* key : {StartedKey, GamesKey, FinishedKey})
            store.DeleteKey(key);
        store.Save();
        return;
    }
    _started = Split(store.GetString(StartedKey));
    _games = Split(store.GetString(GamesKey));
    _finished = Split(store.GetString(FinishedKey));
    if (!_started.empty() || !_games.empty())
        Emit("resumed " + _options.Account + " started " + std::to_string(_started.size()) + " finished "
            + std::to_string(_finished.size()));
}

void ScriptedPlayer::Store()
{
    auto& store = GetWorld().GetPreferences();
    store.SetString(StartedKey, Joined(_started));
    store.SetString(GamesKey, Joined(_games));
    store.SetString(FinishedKey, Joined(_finished));
    store.Save();
}

void ScriptedPlayer::Awake()
{
    _screen = std::make_shared<HeadlessGameboardScreen>();
    CommonServiceFactory::Register<IDynamicGameboardScreen>(_screen);
    CommonServiceFactory::Register<IClassicGameboardScreen>(_screen);
    _pregame = std::make_shared<HeadlessPregame>();
    CommonServiceFactory::Register<IPregameAnimationService>(_pregame);
    // The games manager downloads a game that a push announces and then tells the boards of the opponent's move: the
    // game's summary is the server's from then on, so the player looks for work at once, without asking for the list.
    auto handler = DomainEvents::RegisterDomainEventHandler<GameDataUpdateEvent>(
        [this](const GameDataUpdateEvent& update) {
            if (update.UpdateContext != GameDataUpdateContext::NewOpponentTurn || !update.GameData)
                return;
            const auto id = update.GameData->GameId().value_or("");
            Log()->Info("the opponent's move in game " + id + " arrived");
            if (const auto* pvp = dynamic_cast<const PvpGameData*>(update.GameData.get()); pvp && pvp->GameDtoRecord())
                _pushedGames[id] = pvp->GameDtoRecord();
            _needsSync = false;
            _nextRefresh = {};
        });
    _unregisterUpdates = [handler] { DomainEvents::UnregisterDomainEventHandler<GameDataUpdateEvent>(*handler); };
}

void ScriptedPlayer::OnDestroy()
{
    *_alive = false;
    if (_unregisterUpdates)
        std::exchange(_unregisterUpdates, nullptr)();
    if (CommonServiceFactory::GetServiceIfExists<IDynamicGameboardScreen>() == _screen.get())
        CommonServiceFactory::Unregister<IDynamicGameboardScreen>();
    if (CommonServiceFactory::GetServiceIfExists<IClassicGameboardScreen>() == _screen.get())
        CommonServiceFactory::Unregister<IClassicGameboardScreen>();
    if (CommonServiceFactory::GetServiceIfExists<IPregameAnimationService>() == _pregame.get())
        CommonServiceFactory::Unregister<IPregameAnimationService>();
}

// The boards' own scenes would register the real screens over the headless one while a game is open; the player
// drives the boards through its own screen, so the loader leaves those scenes out (it runs its background pass after
// the main scenes, well after the first frame).
void ScriptedPlayer::KeepTheBoardsScenesOut()
{
    if (_boardScenesFiltered)
        return;
    auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>();
    if (!loader)
        return;
    loader->AddFilter([](const shell::SceneLoadingOptions& entry) {
        return entry.sceneName != ui::scenes::SceneNames::ClassicGameboard
            && entry.sceneName != ui::scenes::SceneNames::DynamicGameboard;
    });
    _boardScenesFiltered = true;
}

void ScriptedPlayer::Emit(const std::string& line)
{
    if (_out)
        *_out << line << std::endl;
    Log()->Info(line);
}

void ScriptedPlayer::Fail(const std::string& reason)
{
    if (_phase == Phase::Failed || _phase == Phase::Done)
        return;
    _phase = Phase::Failed;
    Emit("failed " + reason);
    GetWorld().GetApplication().Quit();
}

void ScriptedPlayer::Update()
{
    KeepTheBoardsScenesOut();
    if (_phase == Phase::Done || _phase == Phase::Failed || !_out)
        return;
    if (std::chrono::steady_clock::now() - _lastProgress > _options.StallLimit) {
        Fail("nothing moved for " + std::to_string(_options.StallLimit.count()) + " s");
        return;
    }
    // A first launch shows the consent notice until someone accepts it; the player does, as a person would.
    if (auto* preloader = CommonServiceFactory::GetServiceIfExists<shell::PreloaderViewModel>();
        preloader && preloader->ShowGDPR())
        preloader->AcceptConsent();
    auto& users = UserService::Instance();
    switch (_phase) {
    case Phase::WaitingForServices:
        if (!OrvantaServices::IsInitialized)
            return;
        _phase = users.IsLoggedIn() ? Phase::WaitingForSession : Phase::CreatingAccount;
        Progress();
        return;
    case Phase::CreatingAccount:
        if (_requestInFlight)
            return;
        _requestInFlight = true;
        users.Create(
            [this, alive = std::weak_ptr<bool>(_alive)](const ErrorPtr& error) {
                if (alive.expired())
                    return;
                _requestInFlight = false;
                if (error) {
                    Fail("creating the account " + _options.Account + ": " + error->ToString());
                    return;
                }
                _phase = Phase::WaitingForSession;
                Progress();
            },
            _options.Account);
        return;
    case Phase::WaitingForSession: {
        auto* authentication = AuthenticationManager::Instance();
        if (!authentication || !users.IsLoggedIn() || !users.User())
            return;
        // What the login screens do once a login has finished or the player was logged in already.
        authentication->HasCompletedLogin = true;
        if (!authentication->IsReadyToPlay() || !authentication->IsSessionOpen())
            return;
        Emit("ready " + _options.Account + " " + std::to_string(users.User()->Id));
        _phase = Phase::Playing;
        Progress();
        return;
    }
    case Phase::Playing: {
        auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
        auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
        if (!games || !service || !games->SummariesLoaded())
            return;
        if (!_adopted) {
            // The list as the server has it now, before any game is started: a restarted run's games
            // are still there to finish.
            if (!_requestInFlight)
                Synchronise(*games, [this, games] { Adopt(*games); });
            return;
        }
        StartGames(*games);
        if (!_openGame.empty()) {
            auto board = service->CurrentGameboard();
            if (board && board->GameId() == _openGame && !board->IsDisposed()) {
                PlayStep(*board);
            } else if (std::chrono::steady_clock::now() - _openedAt > BoardLimit) {
                Log()->Warn("the board of game " + _openGame + " did not come up; back to the list");
                _openGame.clear();
                _submitted = false;
            }
            return;
        }
        LookForWork(*games);
        return;
    }
    case Phase::Done:
    case Phase::Failed:
        return;
    }
}

void ScriptedPlayer::Synchronise(GamesManager& games, std::function<void()> then)
{
    _requestInFlight = true;
    games.UpdateGameSummaries(
        [this, alive = std::weak_ptr<bool>(_alive), then = std::move(then)] {
            if (alive.expired())
                return;
            _requestInFlight = false;
            if (then)
                then();
        },
        true);
}

void ScriptedPlayer::Adopt(GamesManager& games)
{
    _adopted = true;
    if (_options.Challenge.empty())
        return;
    // An open game against the opponent belongs to this run whether or not the earlier process lived to
    // record it (it may have died between asking for the game and hearing the answer).
    for (const auto& summary : games.GameSummaries()) {
        if (!summary || !summary->GameId || summary->IsGameOver()
            || summary->OpponentName.value_or("") != _options.Challenge)
            continue;
        const auto& id = *summary->GameId;
        if (!_started.contains(id) && static_cast<int>(_started.size()) >= _options.Games)
            continue;
        _started.insert(id);
        _games.insert(id);
        Emit("continuing " + id + " against " + _options.Challenge);
    }
    Store();
    Progress();
}

void ScriptedPlayer::StartGames(GamesManager& games)
{
    if (_options.Challenge.empty() || static_cast<int>(_started.size()) >= _options.Games || _requestInFlight)
        return;
    // One open game against the same opponent at a time: the next starts once the last is over.
    for (const auto& id : _started)
        if (!_finished.contains(id))
            return;
    _requestInFlight = true;
    games.CreateGame(_options.Challenge,
        [this, alive = std::weak_ptr<bool>(_alive)](
            const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& response) {
            if (alive.expired())
                return;
            _requestInFlight = false;
            if (error && error->ErrorCode == Errors::Games::AlreadyHaveAnActiveGameWithUser()->ErrorCode) {
                // The list was behind the server: take the open game from a fresh list and play it.
                Log()->Info("a game against " + _options.Challenge + " is still open; playing it first");
                _adopted = false;
                return;
            }
            if (error || !response || !response->Game || !response->Game->GameId) {
                Fail("starting a game against " + _options.Challenge + ": "
                    + (error ? error->ToString() : std::string("a reply without a game")));
                return;
            }
            _started.insert(*response->Game->GameId);
            _games.insert(*response->Game->GameId);
            Store();
            Emit("started " + *response->Game->GameId + " against " + _options.Challenge);
            Progress();
        });
}

void ScriptedPlayer::LookForWork(GamesManager& games)
{
    const auto now = std::chrono::steady_clock::now();
    if (_requestInFlight || now < _nextRefresh)
        return;
    _nextRefresh
        = _options.ListRefresh.count() > 0 ? now + _options.ListRefresh : std::chrono::steady_clock::time_point::max();
    if (_needsSync) {
        // The fresh list is looked at at once: the turn just played may have ended the game.
        Synchronise(games, [this] {
            _needsSync = false;
            _nextRefresh = {};
        });
        return;
    }
    // First a game that is ours to play; then a finished game to report.
    for (const auto& summary : games.GameSummaries()) {
        if (!summary || !summary->GameId || _finished.contains(*summary->GameId))
            continue;
        if (!summary->IsGameOver() && summary->IsYourTurn) {
            if (_games.insert(*summary->GameId).second)
                Store();
            Open(games, *summary->GameId);
            return;
        }
    }
    for (const auto& summary : games.GameSummaries()) {
        if (summary && summary->GameId && summary->IsGameOver() && _games.contains(*summary->GameId)
            && !_finished.contains(*summary->GameId)) {
            _requestInFlight = true;
            games.DownloadGame(*summary->GameId,
                [this, alive = std::weak_ptr<bool>(_alive)](
                    const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& response) {
                    if (alive.expired())
                        return;
                    _requestInFlight = false;
                    if (!error)
                        Finish(response);
                });
            return;
        }
    }
    // A game of this run that left the list (its end-of-game screen hides a finished game) is asked for on its
    // own: once over, it is reported like the others.
    std::set<std::string> listed;
    for (const auto& summary : games.GameSummaries())
        if (summary && summary->GameId)
            listed.insert(*summary->GameId);
    for (const auto& id : _games) {
        if (_finished.contains(id) || listed.contains(id))
            continue;
        _requestInFlight = true;
        games.DownloadGame(id,
            [this, alive = std::weak_ptr<bool>(_alive)](
                const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& response) {
                if (alive.expired())
                    return;
                _requestInFlight = false;
                if (!error && response && response->Game && GameExtensions::IsGameOver(*response->Game))
                    Finish(response);
            });
        return;
    }
    // Nothing to do: synchronise the list with the server again, as the lobby's refresh does.
    Synchronise(games, {});
}

void ScriptedPlayer::Open(GamesManager& games, const std::string& gameId)
{
    // The game a push brought is the server's as of that push: it is opened without asking for it again.
    if (auto pushed = _pushedGames.find(gameId); pushed != _pushedGames.end()) {
        auto response = std::make_shared<GameGetResponse>();
        response->Game = std::make_shared<GameDto>(*pushed->second);
        _pushedGames.erase(pushed);
        OpenDownloaded(gameId, response);
        return;
    }
    _requestInFlight = true;
    games.DownloadGame(gameId,
        [this, alive = std::weak_ptr<bool>(_alive), gameId](
            const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& response) {
            if (alive.expired())
                return;
            _requestInFlight = false;
            if (error || !response || !response->Game)
                return; // the list is asked again and the game tried again
            OpenDownloaded(gameId, response);
        });
}

void ScriptedPlayer::OpenDownloaded(const std::string& gameId, const std::shared_ptr<GameGetResponse>& response)
{
    if (response->Game->Outcome != GameOutcome::Unknown) {
        Finish(response);
        return;
    }
    // The list can be a step behind the game: only a game whose turn is ours now is opened.
    const auto* user = UserService::Instance().User().get();
    if (!user || response->Game->CurrentPlayerId != user->Id) {
        _needsSync = true;
        return;
    }
    // The board of an earlier turn goes, as it does when the player leaves for the lobby.
    if (auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>()) {
        if (auto board = service->CurrentGameboard(); board && board->GameId() == gameId && !board->IsDisposed())
            board->Dispose();
    }
    auto* manager = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    // Accepting a challenge without the question, as the player would tap "play".
    if (manager && manager->TryToOpenGame(response, {}, true)) {
        _openGame = gameId;
        _openedAt = std::chrono::steady_clock::now();
        _submitted = false;
        _turnRecord.clear();
        _rollsRecorded = 0;
    }
}

void ScriptedPlayer::PlayStep(Gameboard& board)
{
    if (_submitted) {
        if (board.IsSubmittingTurn()) {
            const auto now = std::chrono::steady_clock::now();
            if (now - _submittedAt < BoardLimit)
                return;
            // A machine that stalls every process (memory short, say) wakes them past the limit with the answer
            // already on its way: a submission is given up on only once it has also run on after the limit.
            if (!_overdueSince)
                _overdueSince = now;
            if (now - *_overdueSince < OverdueGrace)
                return;
        }
        _overdueSince.reset();
        const auto rtt
            = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _submittedAt);
        // Applied: the cell is scored and the turn has passed; otherwise the server refused it (the
        // board is back as it was) and the game is tried again after the list is synchronised.
        if (board.HasDevicePlayerScore(_submittedCell) && !board.IsPlayerTurn()) {
            Emit(_turnLine + " rtt_ms " + std::to_string(rtt.count()));
            Progress();
        } else {
            Log()->Warn("turn not applied: " + _turnLine);
        }
        _openGame.clear();
        _submitted = false;
        _needsSync = true;
        _nextRefresh = {};
        return;
    }
    if (!board.IsPlayerTurn() || board.IsGameOver()) {
        _openGame.clear();
        return;
    }
    RecordRolls(board);
    if (!board.HasRolled()) {
        if (board.CanRoll())
            board.Roll();
        return;
    }
    const auto roll = board.CurrentRoll();
    const auto values = roll ? roll->RollIntArray() : std::nullopt;
    if (!values || values->size() != 5)
        return;
    std::array<std::int32_t, 5> dice {};
    std::copy(values->begin(), values->end(), dice.begin());

    std::vector<int> open;
    std::map<int, RollCategory> categories;
    for (int cell = 1; cell <= 13; ++cell) {
        const auto category = board.GetRollCategoryByCellId(cell);
        if (category && !board.HasDevicePlayerScore(cell)) {
            open.push_back(cell);
            categories[cell] = *category;
        }
    }
    if (open.empty())
        return;
    const auto choice = ChooseAutoplayMove(dice, board.CanRoll() ? board.RollsRemaining() : 0, open,
        [&](int cell) { return board.ScoreCurrentRollForCategory(categories.at(cell)); });
    if (choice.HoldAndRoll) {
        std::vector<std::int32_t> kept;
        for (std::size_t i = 0; i < roll->Ruvo.size() && i < 5; ++i) {
            if (roll->Ruvo[i] && roll->Ruvo[i]->isHeld != (*choice.HoldAndRoll)[i])
                board.ToggleDieHeld(static_cast<int>(i));
            if ((*choice.HoldAndRoll)[i])
                kept.push_back(dice[i]);
        }
        _turnRecord.push_back("keep " + (kept.empty() ? std::string("none") : Joined(kept)));
        board.Roll();
        return;
    }
    board.SelectCellId(choice.CellId);
    // Turns are counted in play order over both players: the turns each has taken, plus this one.
    const auto mine = board.DevicePlayerState();
    const int turn = (mine ? mine->TurnCount() : 0) + board.OpponentLastTurnCount() + 1;
    std::ostringstream line;
    line << "turn " << board.GameId() << " " << turn << " " << _options.Account;
    for (const auto& part : _turnRecord)
        line << " " << part;
    line << " cell " << wire::EnumToString(categories.at(choice.CellId)) << " score " << board.PendingScore();
    // The bonus goes into the scored cell on top of its points (the sheets show the sum).
    if (board.HasDevicePlayerPendingQuintaraBonus(choice.CellId))
        line << " bonus " << Gameboard::FiveOfAKindBonusScore;
    _turnLine = line.str();
    Emit("submitting " + board.GameId() + " " + std::to_string(turn) + " " + _options.Account);
    _submittedAt = std::chrono::steady_clock::now();
    _overdueSince.reset();
    _submittedCell = choice.CellId;
    _submitted = true;
    board.TrySubmitTurn(true);
    Progress();
}

void ScriptedPlayer::RecordRolls(const Gameboard& board)
{
    const auto* turn = board.TurnData();
    if (!turn)
        return;
    const auto& rolls = turn->Rolls();
    for (auto i = static_cast<std::size_t>(_rollsRecorded); i < rolls.size(); ++i) {
        const auto values = rolls[i] ? rolls[i]->RollIntArray() : std::nullopt;
        _turnRecord.push_back("roll " + (values ? Joined(*values) : std::string("?")));
    }
    _rollsRecorded = static_cast<int>(rolls.size());
}

void ScriptedPlayer::Finish(const std::shared_ptr<GameGetResponse>& response)
{
    if (!response || !response->Game || !response->Game->GameId || _finished.contains(*response->Game->GameId))
        return;
    const auto& game = *response->Game;
    _finished.insert(*game.GameId);
    Store();
    std::string opponent;
    for (const auto& player : {game.Player1, game.Player2}) {
        if (!player)
            continue;
        const auto name = player->Name.value_or(std::to_string(player->UserId));
        if (name != _options.Account)
            opponent = name;
        Emit("sheet " + *game.GameId + " " + name + " "
            + ScoreSheetText(player->State ? player->State->GameBoard : std::nullopt) + " total "
            + std::to_string(player->Score));
    }
    const std::string result = game.Outcome == GameOutcome::Won ? "won"
        : game.Outcome == GameOutcome::Lost                     ? "lost"
        : game.Outcome == GameOutcome::Tied                     ? "tied"
                                                                : wire::EnumToString(game.Outcome);
    Emit("result " + *game.GameId + " " + result + " against " + opponent);
    Progress();
    if (static_cast<int>(_finished.size()) >= _options.Games) {
        _phase = Phase::Done;
        Emit("done " + _options.Account + " " + std::to_string(_finished.size()));
        // A finished run leaves nothing to resume: the same options start a new run.
        auto& store = GetWorld().GetPreferences();
        for (const char* key : {RunKey, StartedKey, GamesKey, FinishedKey})
            store.DeleteKey(key);
        store.Save();
        GetWorld().GetApplication().Quit();
    }
}

} // namespace ruvo::app
