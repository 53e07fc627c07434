#pragma once

// EndGameManager: the games manager's side of the end-of-game screens. It holds the finished head-to-head
// game, turns its end-of-game rewards into reward cards, applies the rewards, starts a rematch, opens the
// scratchers and tells which game types use the new end-of-game overlay.
//
// Applying the rewards mirrors the ones the server granted straight away (not through the reward inbox)
// into the cached inventory, summed per commodity in 64 bits, and claims the game's inbox entry. The mirror
// is done once per game: the ids of the games whose rewards were applied are kept in a local file, so a game
// whose end arrives again (a retried reply, a result screen shown again after a restart) is not paid twice.
// The claim is owed until the inbox confirms it: the owed ids are kept in a second file, and a claim that
// failed is tried again when the game's end is applied again and at every start.
//
// A long-lived singleton component; found in the service locator. Main thread.

#include "core/games/EndGameRewardsDto.h"
#include "core/games/GameDto.h"
#include "core/games/GameGetResponse.h"
#include "core/games/GameType.h"
#include "core/games/PlayerDto.h"
#include "game/rewards/RewardCardData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo {

class EndOfGameRewardFactory;
class IEventManager;

class EndGameManager : public engine::Component {
public:
    static constexpr const char* GrantedRewardsFileName = "EndGameRewardsGranted-v1.dat";
    static constexpr const char* OwedClaimsFileName = "EndGameRewardClaims-v1.dat";
    // The newest ids kept in the file; a game ends long before that many more have ended.
    static constexpr std::size_t MaxRememberedGames = 500;

    // Opens a game the rematch created (start-up wires it to the games manager's opening with
    // confirmation).
    static inline std::function<void(const std::shared_ptr<GameGetResponse>&)> OpenGame;

    std::shared_ptr<GameDto> FinishedGame;
    std::shared_ptr<PlayerDto> DevicePlayer;
    std::shared_ptr<PlayerDto> OpponentPlayer;
    bool IsMultiCardDisplay = false;
    std::vector<RewardCardData> RewardCardsData;
    std::optional<RewardCardData> SummaryCardData;
    std::map<GameType, bool> NewEogoFeatureActivation;

    // A pass-and-play game (player 2 is user -1); false without a game.
    bool IsLocalGame() const;
    // True without a finished game or without the event manager.
    bool IsGameUnclaimed() const;

    void HandleGameOver(std::shared_ptr<GameDto> game);
    void HandlePvpRewards(std::shared_ptr<EndGameRewardsDto> rewards);
    void ApplyRewards();
    void PvpRematch();
    void OpenScratchersOverlay();

    // Whether the rewards of that game have been applied on this device.
    bool HasAppliedRewards(const std::string& gameId) const { return _appliedGameIds.contains(gameId); }
    // Whether the reward-inbox claim of that game has yet to be confirmed.
    bool OwesClaim(const std::string& gameId) const;

    // The value for that type in the registered manager; false when absent.
    static bool IsNewEogoActive(GameType gameType);
    // The names of all game types, in declaration order.
    static std::vector<std::string> ToggleEogoAutoComplete();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartRoutine();
    engine::Routine ApplyWhenLoaded();
    engine::Routine ClaimOwedWhenReady();
    void ReadAppliedGames();
    void Claim(const std::string& gameId);
    void ForgetClaim(const std::string& gameId);
    void Apply();
    void GrantDirectRewards(const EndGameRewardsDto& rewards) const;
    void HandleRematchReply(const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& data);
    void ShowError(const std::string& titleKey, const std::string& title, const std::string& messageKey,
        const std::string& message) const;

    EndOfGameRewardFactory* _rewardFactory = nullptr;
    IEventManager* _eventManager = nullptr;
    std::shared_ptr<EndGameRewardsDto> _finishedRewards;
    bool _isRequestingRematch = false;
    // Both files have been read.
    bool _appliedGamesLoaded = false;
    int _filesToRead = 2;
    bool _applyPending = false;
    // Applied ids, and the same in the order they were applied (the file keeps the newest).
    std::set<std::string> _appliedGameIds;
    std::vector<std::string> _appliedOrder;
    // Games whose inbox claim is not confirmed yet, oldest first, and the claims on their way.
    std::vector<std::string> _owedClaims;
    std::set<std::string> _claimsInFlight;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo
