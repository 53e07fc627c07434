#include "app/automation/ScriptedPlayer.h"

#include "app/automation/AutoplayStrategy.h"
#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "core/games/GameDto.h"
#include "core/games/GameGetResponse.h"
#include "core/games/GameInfoDto.h"
#include "core/games/RollCategory.h"
#include "core/games/ScoreSheetText.h"
#include "core/wire/WireEnum.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/GamesManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserService.h"
#include "services/core/OrvantaServices.h"
#include "ui/shell/Preloader.h"

#include <ostream>
#include <sstream>

namespace ruvo::app {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("ScriptedPlayer");
}

// How often the list of games is asked for while nothing is ours to play (the lobby's refresh).
constexpr auto RefreshInterval = std::chrono::milliseconds(500);
// A board that does not come up for a game, or a submission that does not end, is given up on and
// tried again from the list.
constexpr auto BoardLimit = std::chrono::seconds(30);

std::string Joined(const std::vector<std::int32_t>& values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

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
    Progress();
}

void ScriptedPlayer::Awake()
{
    _screen = std::make_shared<HeadlessGameboardScreen>();
    CommonServiceFactory::Register<IDynamicGameboardScreen>(_screen);
    CommonServiceFactory::Register<IClassicGameboardScreen>(_screen);
    _pregame = std::make_shared<HeadlessPregame>();
    CommonServiceFactory::Register<IPregameAnimationService>(_pregame);
}

void ScriptedPlayer::OnDestroy()
{
    *_alive = false;
    if (CommonServiceFactory::GetServiceIfExists<IDynamicGameboardScreen>() == _screen.get())
        CommonServiceFactory::Unregister<IDynamicGameboardScreen>();
    if (CommonServiceFactory::GetServiceIfExists<IClassicGameboardScreen>() == _screen.get())
        CommonServiceFactory::Unregister<IClassicGameboardScreen>();
    if (CommonServiceFactory::GetServiceIfExists<IPregameAnimationService>() == _pregame.get())
        CommonServiceFactory::Unregister<IPregameAnimationService>();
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

void ScriptedPlayer::StartGames(GamesManager& games)
{
    if (_options.Challenge.empty() || _gamesStarted >= _options.Games || _requestInFlight)
        return;
    _requestInFlight = true;
    games.CreateGame(_options.Challenge,
        [this, alive = std::weak_ptr<bool>(_alive)](
            const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& response) {
            if (alive.expired())
                return;
            _requestInFlight = false;
            if (error || !response || !response->Game || !response->Game->GameId) {
                Fail("starting a game against " + _options.Challenge + ": "
                    + (error ? error->ToString() : std::string("a reply without a game")));
                return;
            }
            ++_gamesStarted;
            _games.insert(*response->Game->GameId);
            Emit("started " + *response->Game->GameId + " against " + _options.Challenge);
            Progress();
        });
}

void ScriptedPlayer::LookForWork(GamesManager& games)
{
    const auto now = std::chrono::steady_clock::now();
    if (_requestInFlight || now < _nextRefresh)
        return;
    _nextRefresh = now + RefreshInterval;
    if (_needsSync) {
        _requestInFlight = true;
        games.UpdateGameSummaries(
            [this, alive = std::weak_ptr<bool>(_alive)] {
                if (alive.expired())
                    return;
                _requestInFlight = false;
                _needsSync = false;
            },
            true);
        return;
    }
    // First a game that is ours to play; then a finished game to report.
    for (const auto& summary : games.GameSummaries()) {
        if (!summary || !summary->GameId || _finished.contains(*summary->GameId))
            continue;
        if (!summary->IsGameOver() && summary->IsYourTurn) {
            _games.insert(*summary->GameId);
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
    // Nothing to do: synchronise the list with the server again, as the lobby's refresh does.
    _requestInFlight = true;
    games.UpdateGameSummaries(
        [this, alive = std::weak_ptr<bool>(_alive)] {
            if (!alive.expired())
                _requestInFlight = false;
        },
        true);
}

void ScriptedPlayer::Open(GamesManager& games, const std::string& gameId)
{
    _requestInFlight = true;
    games.DownloadGame(gameId,
        [this, alive = std::weak_ptr<bool>(_alive), gameId](
            const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& response) {
            if (alive.expired())
                return;
            _requestInFlight = false;
            if (error || !response || !response->Game)
                return; // the list is asked again and the game tried again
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
                if (auto board = service->CurrentGameboard();
                    board && board->GameId() == gameId && !board->IsDisposed())
                    board->Dispose();
            }
            auto* manager = CommonServiceFactory::GetServiceIfExists<GamesManager>();
            // Accepting a challenge without the question, as the player would tap "play".
            if (manager && manager->TryToOpenGame(response, {}, true)) {
                _openGame = gameId;
                _openedAt = std::chrono::steady_clock::now();
                _submitted = false;
            }
        });
}

void ScriptedPlayer::PlayStep(Gameboard& board)
{
    if (_submitted) {
        if (board.IsSubmittingTurn() && std::chrono::steady_clock::now() - _submittedAt < BoardLimit)
            return;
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
        for (std::size_t i = 0; i < roll->Ruvo.size() && i < 5; ++i)
            if (roll->Ruvo[i] && roll->Ruvo[i]->isHeld != (*choice.HoldAndRoll)[i])
                board.ToggleDieHeld(static_cast<int>(i));
        board.Roll();
        return;
    }
    board.SelectCellId(choice.CellId);
    const int turn = board.TurnCount() + 1;
    std::ostringstream line;
    line << "turn " << board.GameId() << " " << turn << " " << _options.Account << " dice " << Joined(*values)
         << " cell " << wire::EnumToString(categories.at(choice.CellId)) << " score " << board.PendingScore();
    _turnLine = line.str();
    Emit("submitting " + board.GameId() + " " + std::to_string(turn) + " " + _options.Account);
    _submittedAt = std::chrono::steady_clock::now();
    _submittedCell = choice.CellId;
    _submitted = true;
    board.TrySubmitTurn(true);
    Progress();
}

void ScriptedPlayer::Finish(const std::shared_ptr<GameGetResponse>& response)
{
    if (!response || !response->Game || !response->Game->GameId || _finished.contains(*response->Game->GameId))
        return;
    const auto& game = *response->Game;
    _finished.insert(*game.GameId);
    for (const auto& player : {game.Player1, game.Player2}) {
        if (!player)
            continue;
        Emit("sheet " + *game.GameId + " " + player->Name.value_or(std::to_string(player->UserId)) + " "
            + ScoreSheetText(player->State ? player->State->GameBoard : std::nullopt) + " total "
            + std::to_string(player->Score));
    }
    Progress();
    if (static_cast<int>(_finished.size()) >= _options.Games) {
        _phase = Phase::Done;
        Emit("done " + _options.Account + " " + std::to_string(_finished.size()));
        GetWorld().GetApplication().Quit();
    }
}

} // namespace ruvo::app
