#pragma once

#include "core/economy/EquippedVanityItems.h"
#include "core/games/DoOverStatusModel.h"
#include "core/social/PresenceDto.h"
#include "game/model/GameStateBase.h"
#include "game/model/SubmittedDazu.h"
#include "platform/engine/AssetBundle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class GameLayout;
class IRulesService;

using engine::AssetBundleLoadStrategy;

// One player of a game as the gameboard, its score sheets and the avatars see it: identity and
// looks, score and game state, the dice queue, bonus rolls and the points in each cell. Each kind of
// game record has its own form; the game data hands out two of them. Writes of the display name,
// score, dice queue and bonus rolls go into the player's record where the form has one.
class ClientPlayerData {
public:
    struct AssetBundleProfileData {
        AssetBundleProfileData(std::string dlcKey, std::string assetName, AssetBundleLoadStrategy loadStrategy)
            : DlcKey(std::move(dlcKey))
            , AssetName(std::move(assetName))
            , LoadStrategy(loadStrategy)
        { }
        std::string DlcKey;
        std::string AssetName;
        AssetBundleLoadStrategy LoadStrategy;
    };

    virtual ~ClientPlayerData() = default;

    // Show the downloadable avatar named by AssetBundleProfile instead of the player's picture.
    bool OverrideWithAssetBundleProfileAvatarSprite = false;
    std::shared_ptr<AssetBundleProfileData> AssetBundleProfile;
    // The dice that the player last submitted, with cell and points; none before a turn.
    std::shared_ptr<SubmittedDazu> LastRoll;

    virtual std::int32_t UserId() const = 0;
    virtual std::optional<std::string> Name() const = 0;
    virtual void SetName(std::optional<std::string> name) = 0;
    virtual std::string DisplayName() const = 0;
    virtual void SetDisplayName(const std::string& displayName) = 0;
    virtual std::int32_t Score() const = 0;
    virtual void SetScore(std::int32_t score) = 0;
    virtual std::string PreferredName() const = 0;
    virtual std::shared_ptr<GameStateBase> GetGameStateBase() const = 0;
    virtual bool OverrideWithStaticProfileAvatarSprite() const { return false; }
    virtual bool OverrideWithStaticVanityFrame() const { return false; }
    virtual std::optional<std::uint64_t> StateVersion() const { return std::nullopt; }
    virtual std::shared_ptr<DoOverStatusModel> DoOverStatus() const = 0;
    virtual std::int32_t Level() const { return 0; }
    virtual std::optional<std::string> PictureUrlSmall() const { return std::nullopt; }
    virtual std::optional<std::string> PictureUrlMedium() const { return std::nullopt; }
    virtual std::optional<std::string> PictureUrlLarge() const { return std::nullopt; }
    virtual std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems() const { return nullptr; }
    // A copy of the dice queue; none for a player without one.
    virtual std::optional<std::vector<std::int32_t>> RolledDazu() const { return std::nullopt; }
    virtual void SetRolledDazu(const std::vector<std::int32_t>& /*values*/) { }
    virtual std::int32_t GameBonusRollCount() const = 0;
    virtual void SetGameBonusRollCount(std::int32_t count) = 0;
    virtual std::shared_ptr<PresenceDto> Presence() const { return nullptr; }
    // The left column's points (with or without their five-of-a-kind bonuses); 0 on other boards.
    virtual std::int64_t LeftColumnScore(const IRulesService* rulesService, bool includeQuintaraBonus) const = 0;
    virtual std::int64_t GetPointsByCellId(
        int cellId, const GameLayout* layout, const IRulesService* rulesService, bool includeQuintaraBonus) const = 0;
    virtual bool HasScoreInCell(int cellId, const GameLayout* layout) const = 0;
    virtual bool HasQuintaraBonusInCell(
        int cellId, const GameLayout* layout, const IRulesService* rulesService) const = 0;
};

} // namespace ruvo
