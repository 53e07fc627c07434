#pragma once

#include "core/games/ClientGameStateDto.h"
#include "core/games/GamePlayerBaseDto.h"
#include "core/games/GamePlayerDto.h"
#include "core/games/StarsColumnNudgeStatusDto.h"
#include "game/model/ClientPlayerData.h"

#include <memory>
#include <vector>

namespace ruvo {

class DefaultReusableGameModesGameState;

// A player of a game-mode game over its record and the board layout (the opponent's form). The game
// state is made once, for the layout; the own name and bonus-roll count live only in this object.
// Without a record every answer is its fallback (0, the empty text, none).
class GamePlayerBaseDtoClient : public ClientPlayerData {
public:
    // The default opponents pass neither record nor layout.
    GamePlayerBaseDtoClient(
        std::shared_ptr<GamePlayerBaseDto> gamePlayerBaseDto, std::shared_ptr<const GameLayout> gameLayout);

    std::int32_t UserId() const override;
    std::optional<std::string> Name() const override { return _name; }
    void SetName(std::optional<std::string> name) override { _name = std::move(name); }
    std::string DisplayName() const override;
    void SetDisplayName(const std::string& displayName) override;
    std::int32_t Score() const override;
    void SetScore(std::int32_t score) override;
    std::string PreferredName() const override { return DisplayName(); }
    std::shared_ptr<GameStateBase> GetGameStateBase() const override { return _gameState; }
    std::shared_ptr<DoOverStatusModel> DoOverStatus() const override;
    std::int32_t Level() const override;
    std::optional<std::string> PictureUrlSmall() const override;
    std::optional<std::string> PictureUrlMedium() const override;
    std::optional<std::string> PictureUrlLarge() const override;
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems() const override;
    std::int32_t GameBonusRollCount() const override { return _gameBonusRollCount; }
    void SetGameBonusRollCount(std::int32_t count) override { _gameBonusRollCount = count; }
    std::int64_t LeftColumnScore(const IRulesService* rulesService, bool includeQuintaraBonus) const override;
    // The cell's points (a missing cell as 0), without the five-of-a-kind bonus when asked so and the
    // player has a layout and rules (which may leave a negative number for a cell with too few points).
    std::int64_t GetPointsByCellId(int cellId, const GameLayout* layout, const IRulesService* rulesService,
        bool includeQuintaraBonus) const override;
    bool HasScoreInCell(int cellId, const GameLayout* layout) const override;
    bool HasQuintaraBonusInCell(int cellId, const GameLayout* layout, const IRulesService* rulesService) const override;

    // The state when it is the default cell-board state (or a subclass), else null.
    std::shared_ptr<ruvo::DefaultReusableGameModesGameState> DefaultReusableGameModesGameState() const;
    // The cell's points, -1 without an entry; "Not supported game state" (Info) and -1 for a state of
    // another kind or none.
    int GetRawPointsByCellId(int cellId) const;
    std::int64_t GetPointsSumByCellIds(
        const std::vector<int>* cellIds, const IRulesService* rulesService, bool includeQuintaraBonus) const;

protected:
    const std::shared_ptr<GamePlayerBaseDto>& Record() const { return _gamePlayerBaseDto; }
    const std::shared_ptr<const GameLayout>& Layout() const { return _gameLayout; }

private:
    std::shared_ptr<GamePlayerBaseDto> _gamePlayerBaseDto;
    std::shared_ptr<const GameLayout> _gameLayout;
    std::shared_ptr<GameStateBase> _gameState;
    std::optional<std::string> _name;
    std::int32_t _gameBonusRollCount = 0;
};

// The device player of a game-mode game: the opponent's form plus the dice queue, the bonus rolls
// (kept in the record) and the stars and solitaire statuses.
class GamePlayerDtoClient final : public GamePlayerBaseDtoClient {
public:
    GamePlayerDtoClient(std::shared_ptr<GamePlayerDto> gamePlayerDto, std::shared_ptr<const GameLayout> gameLayout);

    // A copy; none without a record or queue.
    std::optional<std::vector<std::int32_t>> RolledDazu() const override;
    void SetRolledDazu(const std::vector<std::int32_t>& values) override;
    std::int32_t GameBonusRollCount() const override;
    void SetGameBonusRollCount(std::int32_t count) override;

    std::shared_ptr<StarsColumnNudgeStatusDto> GetColumnNudgeStatusForColumn(int columnIndex) const;
    int FreeNudgeCountOfColumn(int columnIndex) const;
    bool NudgeAvailableForColumn(int columnIndex) const;
    std::string NudgeCostCommodityKeyForColumn(int columnIndex) const;
    int NudgeCostQuantityForColumn(int columnIndex) const;
    bool SolitaireDrawAvailable() const;
    std::string SolitaireDrawCostCommodityKey() const;
    int SolitaireDrawCostQuantity() const;
    int SolitaireFreeDrawsCount() const;
    int StarsTurnsRemaining() const;
    int StarsCompletedCombos() const;

private:
    std::shared_ptr<GamePlayerDto> _gamePlayerDto;
};

namespace ClientGameStateDtoExtensions {
// The first entry of the board for the cell; null without a list or entry.
const GameCellStateDto* GetGameCellStateDtoByCellId(const ClientGameStateDto* state, int cellId);
} // namespace ClientGameStateDtoExtensions

} // namespace ruvo
