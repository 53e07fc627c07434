/*
 * Lets gameboard tests run with no server, clock or dialogs behind them. MakeGame builds a record,
 * HeadToHeadGame exposes it to the board, and FakeSubmitter changes that same record, so a
 * submitted turn shows in the game data at once. FakeGamesManager answers cache reads and
 * downloads inside the call, but holds turn, forfeit and triple replay callbacks until the test
 * answers them, as FakeScheduler holds delayed work. The presenter and the event log only record
 * what reaches them. Several doubles are reached through raw pointers or a captured this, so they
 * must outlive whatever can still call them.
 */
#pragma once

// Test doubles of the gameboard's neighbours, shared by the gameboard tests.

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/RandomGenerator.h"
#include "core/games/GameGetResponse.h"
#include "game/gameboard/Gameboard.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "services/network/LoggedInUser.h"

#include <cctype>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace ruvo::testing_gameboard {

class FixedUser final : public ILoggedInUser {
public:
    explicit FixedUser(std::int32_t id)
        : _id(id)
    { }
    std::optional<std::int32_t> LoggedInUserId() const override { return _id; }

private:
    std::int32_t _id;
};

// A head-to-head game over its record, on the default layout.
class HeadToHeadGame final : public DefaultGameData {
public:
    // The base is initialized before the members, so it receives the raw pointer while the
    // parameter still owns the record; only then does Record take the ownership over.
    explicit HeadToHeadGame(std::shared_ptr<GameDto> game, ruvo::GameType type = GameType::PvP,
        ruvo::StartContext context = StartContext::Unknown)
        : DefaultGameData(game.get())
        , Record(std::move(game))
        , _type(type)
        , _context(context)
    { }
    // Reads through to Record on each call, as do the other record-backed getters, so a change a
    // test or FakeSubmitter makes to the record is visible without rebuilding the game. The type
    // and the start context are fixed at construction.
    std::optional<std::string> GameId() const override { return Record->GameId; }
    std::int32_t CurrentPlayerId() const override { return Record->CurrentPlayerId; }
    ruvo::GameType GameType() const override { return _type; }
    std::optional<DateTime> LastMoveDate() const override { return Record->LastMoveDate; }
    bool ShouldAlwaysShowInventory() const override { return false; }
    bool HasSoloWinConditionScore() const override { return false; }
    ruvo::GameOutcome GameOutcome() const override { return Record->Outcome; }
    ruvo::GameStatus GameStatus() const override { return Record->Status; }
    ruvo::StartContext StartContext() const override { return _context; }
    bool IsPhantom() const override { return Record->IsPhantom(); }

    std::shared_ptr<GameDto> Record;

private:
    ruvo::GameType _type;
    ruvo::StartContext _context;
};

inline constexpr std::int32_t DeviceUserId = 10;
inline constexpr std::int32_t OpponentUserId = 20;

// The name follows from the id: DeviceUserId gives "ann", and any other id gives "bob". Each
// player gets a state object of its own.
inline std::shared_ptr<PlayerDto> MakePlayer(std::int32_t id)
{
    auto player = std::make_shared<PlayerDto>();
    player->UserId = id;
    player->Name = id == DeviceUserId ? "ann" : "bob";
    player->State = std::make_shared<ClientGameState>(ClientGameState::Initial());
    return player;
}

// A roll of the given dice, none held.
inline std::shared_ptr<RollData> FixedRoll(const std::vector<std::int32_t>& values)
{
    // Dice keep the order of the values, so {3, 3, 5} gives three dice in that order, and an empty
    // list gives a roll without dice.
    auto roll = std::make_shared<RollData>();
    for (auto value : values) {
        roll->Ruvo.push_back(std::make_shared<Die>(value));
    }
    return roll;
}

// The device user is Player1 and also the current player, so the game starts on the device's turn.
// FakeSubmitter writes to Player1 and relies on this placement.
inline std::shared_ptr<GameDto> MakeGame(std::vector<std::int32_t> deviceQueue, const char* id = "game-1")
{
    auto game = std::make_shared<GameDto>();
    game->GameId = id;
    game->Status = GameStatus::Playing;
    game->Outcome = GameOutcome::Unknown;
    game->CurrentPlayerId = DeviceUserId;
    game->Player1 = MakePlayer(DeviceUserId);
    game->Player2 = MakePlayer(OpponentUserId);
    // Only the device player receives a dice queue; the opponent's is left as MakePlayer made it.
    game->Player1->RolledDazu = std::move(deviceQueue);
    return game;
}

// The games manager's turn cache and downloads, in memory.
class FakeGamesManager final : public IGameboardGamesManager {
public:
    void GetGameTurnDto(const std::string& gameId, std::function<void(std::shared_ptr<GameTurnDto>)> callback) override
    {
        auto found = Cache.find(gameId);
        // The callback runs before this method returns, with null when no turn is cached for the
        // game.
        callback(found == Cache.end() ? nullptr : found->second);
    }
    void UpdateCachedGameTurnDtos(std::shared_ptr<GameTurnDto> turn) override
    {
        ++Saves;
        // std::move is only a cast here, and the pointer is emptied inside the assignment, after
        // the key has been read from it. A turn without a game id is stored under the empty key.
        // The turn itself must not be null.
        Cache[turn->gameId.value_or("")] = std::move(turn);
    }
    void DownloadGame(const std::string& /*gameId*/, std::function<void(const GameDownloadResult&)> callback) override
    {
        // Counted before the answer, so NextDownload receives 1 for the first download, 2 for the
        // second, and can script a failure followed by a success. With no NextDownload set, the
        // caller gets the "offline" result.
        ++Downloads;
        callback(NextDownload ? NextDownload(Downloads) : GameDownloadResult {"offline", nullptr, false, nullptr});
    }
    void UpdateGameSummary(const GameDownloadResult&) override { ++SummaryUpdates; }
    void CheckGameOutcomeOnCurrentGameboard(const GameDownloadResult&) override { ++OutcomeChecks; }
    void GameModeGameOver(const std::shared_ptr<GameDtoV2>&, const std::shared_ptr<GameEventResponse>&,
        const std::string& eventId, GameEventType eventType) override
    {
        GameOvers.push_back({eventId, eventType});
    }
    int UnreadMessages(const std::string& gameId) const override
    {
        auto found = Unread.find(gameId);
        return found == Unread.end() ? 0 : found->second;
    }
    // Erasing the entry makes UnreadMessages fall back to 0 for this game.
    void MarkMessagesRead(const std::string& gameId) override { Unread.erase(gameId); }
    // The turn actions are kept for the test to answer.
    void SubmitTurn(const DefaultGameData& /*gameData*/, bool declined, bool resigned, bool usedBonusRoll,
        bool disableRollValidation, TurnHandler handler) override
    {
        // Flags is filled by position, so these four values must stay in the order of its fields.
        // They are all bools, and a swapped pair would still compile.
        SubmittedFlags.push_back({declined, resigned, usedBonusRoll, disableRollValidation});
        PendingTurns.push_back(std::move(handler));
    }
    void ForfeitGame(const std::string& gameId, TurnHandler handler) override
    {
        Forfeited.push_back(gameId);
        // Forfeits share one queue with submitted turns, so Answer serves both kinds in the order
        // they were made. Triple replays have a queue of their own, which Answer does not touch.
        PendingTurns.push_back(std::move(handler));
    }
    void ActivatePvPTripleReplay(const std::string& gameId, const std::shared_ptr<ClientPlayerData>& /*devicePlayer*/,
        TripleReplayCallback callback) override
    {
        TripleReplays.push_back(gameId);
        PendingTripleReplays.push_back(std::move(callback));
    }
    void RemoveCachedGameTurnDtos(const std::string& gameId) override
    {
        ++TurnDropped;
        Cache.erase(gameId);
    }
    void UpdateCachedLocalGame(const GameDto& game, bool forfeit) override
    {
        StoredLocalGames.push_back({game, forfeit});
    }
    // Answers the oldest pending turn or forfeit.
    void Answer(const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply)
    {
        // The handler is taken out of the queue before it runs, so it may submit another turn,
        // which appends to PendingTurns, without disturbing this call. At least one turn or
        // forfeit must be pending, because front() on an empty vector is undefined.
        auto handler = std::move(PendingTurns.front());
        PendingTurns.erase(PendingTurns.begin());
        handler(error, reply);
    }

    struct Flags {
        bool Declined, Resigned, UsedBonusRoll, DisableRollValidation;
    };
    std::vector<Flags> SubmittedFlags;
    std::vector<TurnHandler> PendingTurns;
    std::vector<std::string> Forfeited;
    std::vector<std::string> TripleReplays;
    std::vector<TripleReplayCallback> PendingTripleReplays;
    std::vector<std::pair<GameDto, bool>> StoredLocalGames;
    int TurnDropped = 0;

    std::map<std::string, std::shared_ptr<GameTurnDto>> Cache;
    int Saves = 0;
    int Downloads = 0;
    int SummaryUpdates = 0;
    int OutcomeChecks = 0;
    std::vector<std::pair<std::string, GameEventType>> GameOvers;
    std::map<std::string, int> Unread;
    std::function<GameDownloadResult(int)> NextDownload;
};

class FakePresenter final : public IGameboardPresenter {
public:
    void ShowAlert(const std::string& title, const std::string& message) override
    {
        Alerts.push_back(title + "|" + message);
    }
    void ShowAlert(const GameboardAlert& alert) override
    {
        Full.push_back(alert);
        // Forwards to the two-string overload, so Alerts lists both kinds of alert in order as
        // "title|message", while Full holds only those that came as a whole GameboardAlert.
        ShowAlert(alert.Title, alert.Message);
    }
    std::function<void()> ReserveBusyIndicator(const std::string& /*text*/) override
    {
        ++BusyShown;
        // Each call of the returned function counts, so equal BusyShown and BusyReleased mean
        // balanced use, and a second release of one reservation pushes BusyReleased ahead. The
        // function captures this and must not be called after the presenter is gone.
        return [this] { ++BusyReleased; };
    }
    void ShowStorefrontWithMessage(std::int32_t shortfall, const std::string& commodityKey,
        const std::string& actionText, const std::string& context) override
    {
        Stores.push_back(std::to_string(shortfall) + "|" + commodityKey + "|" + actionText + "|" + context);
    }
    std::vector<std::string> Alerts;
    std::vector<GameboardAlert> Full;
    std::vector<std::string> Stores;
    int BusyShown = 0;
    int BusyReleased = 0;
};

// The shared random source, seeded.
class SeededRandom final : public IRandom {
public:
    // Hands out a reference to the one generator, so each draw moves the sequence on for every
    // user of this source.
    RandomGenerator& Random() override { return _random; }

private:
    // The fixed seed makes the draws repeat from run to run. Changing it changes the numbers that
    // tests may depend on.
    RandomGenerator _random {7};
};

// Runs scheduled work when the test says so, keeping the delays asked for.
class FakeScheduler final : public IGameboardScheduler {
public:
    void ScheduleAfter(double seconds, std::function<void()> action) override
    {
        // Delays is a history that RunNext does not shorten, so after the first run its indices no
        // longer match those of Pending.
        Delays.push_back(seconds);
        Pending.push_back(std::move(action));
    }
    // Runs the oldest entry whatever its delay: work scheduled with 3.0 and then 0.5 seconds runs
    // in that order. The false on an empty queue lets a test drain it with a loop, provided the
    // work does not keep scheduling itself.
    bool RunNext()
    {
        if (Pending.empty()) {
            return false;
        }
        auto action = std::move(Pending.front());
        // Removed before it runs, so the action may schedule more work, which lands at the end of
        // Pending.
        Pending.erase(Pending.begin());
        action();
        return true;
    }
    std::vector<double> Delays;
    std::vector<std::function<void()>> Pending;
};

// A submitter that plays the server: writes the turn into the device player's sheet, issues the next
// turn's queue, drops the cached turn and announces the new game data, as the head-to-head submitter
// does before its request goes out.
class FakeSubmitter final : public ITurnSubmitter {
public:
    struct Submitted {
        int CellId;
        int Score;
        int Bonus;
        int Rolls;
        std::optional<std::vector<std::int32_t>> Indices;
    };

    // Reports the flag as the test set it; SubmitTurn does not change it.
    bool IsSubmittingTurn() const override { return Submitting; }
    void SubmitTurn(const TurnData& turnData, int cellId, int score, int bonus,
        const std::optional<std::vector<std::int32_t>>& indices) override
    {
        // Recorded first, so a submitter without a Game still logs the turn and then stops,
        // raising no events.
        Turns.push_back({cellId, score, bonus, turnData.CurrentRollSequence(), indices});
        if (!Game) {
            return;
        }
        auto& player = *Game->Record->Player1;
        // Cell ids count from 1 and the sheet from 0, so cell 13 is written at index 12. The sheet
        // gets the sum, for example 50 + 100 = 150, while Turns keeps score and bonus apart.
        player.State->GameBoard->at(cellId - 1) = score + bonus;
        ++player.State->TurnCount;
        // Once the scripted queues run out, the player is left with an empty dice queue.
        player.RolledDazu = NextQueues.empty() ? std::vector<std::int32_t> {} : NextQueues.front();
        if (!NextQueues.empty()) {
            NextQueues.erase(NextQueues.begin());
        }
        if (Games) {
            // Dropped before the events go out, so a handler that looks up the cached turn does
            // not find the one just submitted.
            Games->Cache.erase(*Game->GameId());
        }
        // The data update is raised between the start and the end of the submission, and handlers
        // see the sheet, turn count and queue already changed.
        DomainEvents::Raise(TurnSubmitStartEvent::GetInstance(*Game->GameId()));
        DomainEvents::Raise(GameDataUpdateEvent(Game, GameDataUpdateContext::PreTurnSubmitted));
        DomainEvents::Raise(TurnSubmitEndEvent::GetInstance(*Game->GameId()));
    }
    void SubmitForfeit() override { ++Forfeits; }
    // Replaces the dice queue and drops the cached turn, but leaves the score sheet and the turn
    // count alone. No submit start or end event surrounds its data update.
    void SubmitTripleReplay() override
    {
        ++TripleReplays;
        if (!Game) {
            return;
        }
        Game->Record->Player1->RolledDazu = NextQueues.empty() ? std::vector<std::int32_t> {} : NextQueues.front();
        if (Games) {
            Games->Cache.erase(*Game->GameId());
        }
        DomainEvents::Raise(GameDataUpdateEvent(Game, GameDataUpdateContext::TripleReplay));
    }
    void SubmitFreshStart() override { ++FreshStarts; }
    void DisableRollValidation() override { ++RollValidationDisabled; }

    std::shared_ptr<HeadToHeadGame> Game;
    // Not owned, and may stay null when a test has no turn cache to clear.
    FakeGamesManager* Games = nullptr;
    std::vector<std::vector<std::int32_t>> NextQueues;
    std::vector<Submitted> Turns;
    bool Submitting = false;
    int Forfeits = 0;
    int TripleReplays = 0;
    int FreshStarts = 0;
    int RollValidationDisabled = 0;
};

// Records the names of the events raised, in order.
class EventLog {
public:
    // Registers the types from left to right, each logged under its short type name. Use Add
    // directly to log a type under a chosen name.
    template<class... T> void Listen() { (Add<T>(), ...); }
    // The registered handlers capture this, so they must be removed before Names goes away.
    ~EventLog()
    {
        for (auto& step : _unregister) {
            step();
        }
    }
    std::vector<std::string> Names;

    template<class T> void Add(std::string name = {})
    {
        auto handler = DomainEvents::RegisterDomainEventHandler<T>(std::function<void(const T&)>(
            [this, name = name.empty() ? ShortName<T>() : name](const T&) { Names.push_back(name); }));
        // Keeps the registration together with its event type, since the list of steps is untyped
        // and unregistering needs both.
        _unregister.push_back([handler] { DomainEvents::UnregisterDomainEventHandler<T>(*handler); });
    }

private:
    template<class T> static std::string ShortName()
    {
        std::string name = typeid(T).name();
        // Itanium names: "N4ruvo<len><name>E"; keep the last identifier.
        auto end = name.size() - (name.back() == 'E' ? 1 : 0);
        auto pos = end;
        // Walks back from the end to the nearest digit, which closes the length prefix:
        // "N4ruvo18TurnSubmitEndEventE" gives "TurnSubmitEndEvent". The cast is needed because
        // isdigit is undefined for negative char values.
        while (pos > 0 && !std::isdigit(static_cast<unsigned char>(name[pos - 1]))) {
            --pos;
        }
        return name.substr(pos, end - pos);
    }
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::testing_gameboard
