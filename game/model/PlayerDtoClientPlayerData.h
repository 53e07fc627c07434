#pragma once

#include "core/games/PlayerDto.h"
#include "game/model/ClientPlayerData.h"
#include "game/model/GameState.h"

#include <memory>

namespace ruvo {

// A player of a head-to-head game over its player record: the classic game state over the record's
// score sheet and the last submitted dice from its last roll. Without a record every answer is its
// fallback (0, the empty text, none) and the state is an open classic board.
class PlayerDtoClientPlayerData : public ClientPlayerData {
public:
    explicit PlayerDtoClientPlayerData(std::shared_ptr<PlayerDto> playerDto);

    const std::shared_ptr<PlayerDto>& GetPlayerDto() const { return _playerDto; }
    const std::shared_ptr<ruvo::GameState>& GameState() const { return _gameState; }

    std::int32_t UserId() const override;
    std::optional<std::string> Name() const override;
    void SetName(std::optional<std::string> name) override;
    std::string DisplayName() const override;
    void SetDisplayName(const std::string& displayName) override;
    std::int32_t Score() const override;
    void SetScore(std::int32_t score) override;
    // The display name, or the name when the player has none.
    std::string PreferredName() const override;
    std::shared_ptr<GameStateBase> GetGameStateBase() const override { return _gameState; }
    std::optional<std::uint64_t> StateVersion() const override;
    std::shared_ptr<DoOverStatusModel> DoOverStatus() const override;
    std::int32_t Level() const override;
    std::optional<std::string> PictureUrlSmall() const override;
    std::optional<std::string> PictureUrlMedium() const override;
    std::optional<std::string> PictureUrlLarge() const override;
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems() const override;
    std::optional<std::vector<std::int32_t>> RolledDazu() const override;
    void SetRolledDazu(const std::vector<std::int32_t>& values) override;
    std::int32_t GameBonusRollCount() const override;
    void SetGameBonusRollCount(std::int32_t count) override;
    std::shared_ptr<PresenceDto> Presence() const override;
    // The upper section's points (Ones to Sixes) on the classic sheet.
    std::int64_t LeftColumnScore(const IRulesService* rulesService, bool includeQuintaraBonus) const override;
    // The points in the category of a classic cell; 0 without a layout, for a cell that is not on the
    // classic board and for an open cell. The classic sheet keeps no separate bonus flag.
    std::int64_t GetPointsByCellId(int cellId, const GameLayout* layout, const IRulesService* rulesService,
        bool includeQuintaraBonus) const override;
    bool HasScoreInCell(int cellId, const GameLayout* layout) const override;
    bool HasQuintaraBonusInCell(
        int /*cellId*/, const GameLayout* /*layout*/, const IRulesService* /*rulesService*/) const override
    {
        return false;
    }

private:
    std::shared_ptr<PlayerDto> _playerDto;
    std::shared_ptr<ruvo::GameState> _gameState;
};

} // namespace ruvo
