#pragma once

// PVPGameCompletedViewModel: what a head-to-head end-of-game screen knows of the finished game and its two
// players (names, pictures, levels, scores, each player's coin reward, the defending-champion trophy) and its
// rematch command. Every game-derived property yields its empty value (none, 0, false) without a game. Server
// replies hold a weak handle to the screen and do nothing once it is gone. Main thread.

#include "core/common/messages/Error.h"
#include "features/endofgame/GameConsequenceViewModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ruvo {
struct DazuPvPStatisticsDocument;
struct EndGameRewardContext;
} // namespace ruvo

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class PVPGameCompletedViewModel : public GameConsequenceViewModel {
public:
    enum class ChampTrophy { Bronze, Silver, Gold };
    using SpritePtr = std::shared_ptr<uikit::Sprite>;

    static void Register(engine::TypeRegistry& registry);

    // The coin reward of the player with that id: the winning bonus when that player won, plus RewardAmount x
    // Multiplier x (score / Threshold) with integer division (a Threshold of 0 adds nothing). 0 without a context.
    static std::int32_t CoinRewardOf(const EndGameRewardContext* context, const GameDto& game, std::int32_t userId);
    // Gold from a streak of 3, silver for 2, bronze below.
    static ChampTrophy TrophyFor(std::int32_t streak);

    bool IsRequestingRematch() const { return _isRequestingRematch; }
    void SetIsRequestingRematch(bool requesting);
    virtual SpritePtr PlayerProfilePicture() const { return _playerProfilePicture; }
    virtual void SetPlayerProfilePicture(SpritePtr picture);
    SpritePtr OpponentProfilePicture() const { return _opponentProfilePicture; }
    void SetOpponentProfilePicture(SpritePtr picture);
    virtual std::string PlayerName() const;
    virtual std::string OpponentName() const;
    virtual std::string OpponentNameWithPresence() const;
    std::int32_t OpponentLevelInt() const;
    std::string OpponentLevel() const;
    virtual std::int32_t TotalPlayerScore() const;
    virtual std::int32_t TotalOpponentScore() const;
    std::int32_t ScratchersRewardAmount() const;
    std::int32_t OpponentRewardAmount() const;
    bool OpponentWonDiamonds() const;
    bool OpponentWonScratchers() const;
    bool OpponentWonRewards() const { return OpponentWonDiamonds() || OpponentWonScratchers(); }
    bool PlayerDefendingChamp() const;
    bool OpponentDefendingChamp() const;
    std::int32_t PlayerDefendingChampStreak() const;
    ChampTrophy DefendingChampTrophy() const { return TrophyFor(PlayerDefendingChampStreak()); }
    // The trophy's built-in picture (flat artwork drawn in code).
    SpritePtr DefendingChampTexture() const;
    bool ShowBonusDiamondsBanner() const;
    bool DevicePlayerWonDiamonds() const { return DevicePlayerRewardAmount() > 0; }
    std::int32_t DevicePlayerRewardAmount() const;
    bool DevicePlayerWonScratchers() const { return ScratchersRewardAmount() > 0; }
    bool DevicePlayerWonExtraRewards() const;
    std::int32_t ExtraRewardAmount() const;
    bool DevicePlayerWonRewards() const;
    std::int32_t DevicePlayerLevelInt() const;
    std::string DevicePlayerLevel() const;
    virtual std::int32_t NumPlayerWins() const { return _numPlayerWins; }
    virtual void SetNumPlayerWins(std::int32_t wins);
    virtual std::int32_t NumOpponentWins() const { return _numOpponentWins; }
    virtual void SetNumOpponentWins(std::int32_t wins);

    virtual void LoadImages();
    // isHighRollersV2Game: the wagering rematch; useSuggestedTier: the wagering service picks the tier.
    virtual void Rematch(bool isHighRollersV2Game, bool useSuggestedTier);

    const std::shared_ptr<DazuPvPStatisticsDocument>& PvpStats() const { return _pvpStatsData; }
    void SetPvpStats(std::shared_ptr<DazuPvPStatisticsDocument> stats);

protected:
    void Start() override;
    // A weak handle to this screen for replies that may outlive it.
    std::weak_ptr<PVPGameCompletedViewModel> Weak();
    void LoadPicture(const std::shared_ptr<PlayerDto>& player, bool forDevicePlayer);
    virtual void ShowRematchError(const ErrorPtr& error);
    // Announces the registered property with the value it now reads: a change raised without a value hands the
    // bindings no value at all (a hidden trophy, an empty picture).
    void RaiseCurrentValue(std::string_view propertyName);

    std::shared_ptr<DazuPvPStatisticsDocument> _pvpStatsData;
    std::shared_ptr<EndGameRewardContext> _endGameRewardContext;
    SpritePtr _playerProfilePicture;
    SpritePtr _opponentProfilePicture;
    bool _isRequestingRematch = false;
    bool _waitingOnRivalryRewardsClaim = false;
    std::int32_t _numPlayerWins = 0;
    std::int32_t _numOpponentWins = 0;

private:
    void RequestHeadToHeadRematch();
};

} // namespace ruvo::ui
