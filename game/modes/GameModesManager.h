#pragma once

// GameModesManager: the one place where the client performs the server actions of games played inside
// live events (tournaments, Victory Rush, the Ruvo World lobby and race, Survivor, family games
// nights): fetching and starting an event's game, submitting and redoing a turn, forfeiting, ending,
// the Solitaire and Stars board actions, and reporting which dice-queue positions a roll used. Each
// operation builds its request with EventGamesNetworkRequestFactory, queues it, checks the reply,
// mirrors a paid action's debit in the cached inventory and hands the result to its caller. It also
// decides which game-mode types this client can play, keeps the player's tournaments and shows the
// event-ended alert.
//
// A long-lived component on the singletons object, registered in the service locator as itself, as
// the boards' IGameboardGameModes, the event-game submitter's IEventGameModes and the games manager's
// IGameModesRollTracking. Main thread only;
// replies arrive on the main thread. Reply handling needs nothing of the component, so a caller is
// answered even when the component has gone meanwhile.

#include "core/common/messages/Error.h"
#include "core/common/messages/Response.h"
#include "core/games/GameAutoplayMode.h"
#include "core/live_events/GameEventType.h"
#include "game/gameboard/GameboardCollaborators.h"
#include "game/gameboard/IEventGameModes.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class ClientPlayerData;
class TurnData;
struct GameDtoV2;
struct GameEventResponse;
struct GameEventStartRequest;
struct TournamentXDto;
struct TournamentXGameResponse;

class GameModesManager : public engine::Component,
                         public IGameboardGameModes,
                         public IEventGameModes,
                         public IGameModesRollTracking {
public:
    using IEventGameModes::EventReplyCallback;
    using CreateCallback = std::function<void(std::shared_ptr<GameEventResponse> data, ErrorPtr error)>;

    // The game-mode types every client plays, from the first frame on.
    static const std::vector<std::string>& AlwaysEnabledGameModeTypes();
    static constexpr const char* SolitaireGameModeType = "quintara_solitaire";
    static constexpr const char* StarsGameModeType = "quintara_stars";
    static constexpr const char* HarvestGameModeType = "harvest";
    // The server's code for a turn played out of sequence.
    static constexpr std::int32_t TurnMismatchErrorCode = 6017;

    GameModesManager();
    ~GameModesManager() override;

    // ---- event-game operations

    // The callback gets the reply's data, or none on failure.
    void GetEventGame(GameEventType eventType, const std::string& eventId, ReplyCallback callback);
    // Spends the expected entry cost locally after a valid reply.
    void CreateEventGame(GameEventType eventType, const std::string& eventId,
        std::shared_ptr<GameEventStartRequest> startGameRequest, CreateCallback callback);
    // Posts the turn (its rolls with the last roll's dice kept, the turn number the game holds). The
    // callback always runs: with the reply as it came, or with a refusal when the event id is empty or
    // the game lacks the device player's state (nothing is sent then).
    void EventGameSubmitTurn(GameEventType eventType, const std::string& eventId, const TurnData& turnData, int cellId,
        const std::shared_ptr<GameDtoV2>& game, EventReplyCallback callback, bool disableRollValidation,
        std::optional<std::vector<std::int32_t>> submittedIndices) override;
    // A paid do-over is debited locally before it is sent; when that fails nothing is sent and the
    // callback gets none. On success the do-over events are raised and the cached turn dropped.
    void DoOver(GameEventType eventType, const std::string& eventId,
        const std::shared_ptr<ClientPlayerData>& devicePlayer, EventReplyCallback callback) override;
    // The callback always runs: with the reply on success, else with the failed reply.
    void Forfeit(GameEventType eventType, const std::string& eventId, EventReplyCallback callback) override;
    // The callback runs on success only (the end-game prompt stays open otherwise).
    void EndEventGame(GameEventType eventType, const std::string& eventId, ReplyCallback callback);
    // Nothing is sent without an event id; the callback (optional) runs on success only.
    void EventGameTrackIndices(GameEventType eventType, const std::string& eventId, std::int32_t turnCount,
        std::int32_t rollCount, std::optional<std::vector<std::int32_t>> burnedIndices,
        std::optional<std::vector<std::int32_t>> seenIndices, std::function<void(const Response<>&)> callback);

    // IGameboardGameModes
    void SolitaireDraw(GameEventType eventType, const std::string& eventId, int cellId, int costQuantity,
        const std::string& costKey, ReplyCallback callback) override;
    void StarsRespin(GameEventType eventType, const std::string& eventId, ReplyCallback callback) override;
    void StarsNudge(GameEventType eventType, const std::string& eventId, int column, const std::string& costKey,
        int costQuantity, ReplyCallback callback) override;
    void StarsBuyTurns(GameEventType eventType, const std::string& eventId, const std::string& commodityKey,
        int quantity, ReplyCallback callback) override;
    // The event-ended alert; onDismissed (optional) runs when it is dismissed, or at once when no
    // alert can be shown, so that whatever waits for it is never left waiting.
    void CheckEndOfGameWarning(GameEventType eventType, std::function<void()> onDismissed) override;

    // IGameModesRollTracking: the seen and replaced positions of a tournament or Victory Rush roll.
    void EventGameTrackIndices(const TrackDevicePlayerRollEvent& roll) override;

    // ---- tournaments

    // One refresh at a time: a call while one runs is ignored and its completion never runs.
    void UpdateTournaments(std::function<void()> completion);
    // The callback runs with the reply's data, on success only.
    void AutoCompleteGame(const std::string& tournamentId, GameAutoplayMode mode,
        std::function<void(std::shared_ptr<TournamentXGameResponse>)> callback);
    const std::vector<std::shared_ptr<TournamentXDto>>& CurrentTournaments() const { return _tournaments; }
    bool IsUpdating() const { return _isUpdating; }
    std::string TestTournamentId;
    std::string TestVictoryRushId;

    // ---- game-mode types

    bool IsGameModeTypeEnabled(const std::string& gameModeTypeId) const;
    bool IsSolitaireEnabled() const { return IsGameModeTypeEnabled(SolitaireGameModeType); }
    bool IsGameModeStarsEnabled() const { return IsGameModeTypeEnabled(StarsGameModeType); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine EnableGatedGameModeTypes();

    std::vector<std::string> _enabledGameModeTypes;
    std::vector<std::shared_ptr<TournamentXDto>> _tournaments;
    bool _isUpdating = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo
