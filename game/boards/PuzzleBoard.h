#pragma once

#include "core/live_events/PuzzleLayoutDto.h"
#include "game/model/GameLayout.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "game/model/ReusableGameModesGameData.h"
#include "game/rules/GameboardScoring.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

// One puzzle element of one player (ice, a multiplier, a looping category ...) over its record. Every
// property answers its fallback without a record.
class PuzzleElement {
public:
    static constexpr int IceElementAnimationOrderWeight = 1000;
    static constexpr int MultiplierElementAnimationOrderWeight = 2000;
    static constexpr int MultiplierBubblePipElementAnimationOrderWeight = 3000;

    PuzzleElement(std::shared_ptr<PuzzleElementDto> dto, std::string gameId, bool isPlayer);
    // The other element's record and game, for the given side: the opponent's board mirrors the
    // device player's while a new game's intro plays.
    PuzzleElement(const PuzzleElement& wrapper, bool isPlayer);

    std::shared_ptr<PuzzleElementDto> Dto;
    std::string GameId;
    bool IsPlayer = false;

    std::string PuzzleType() const;
    bool HasData() const { return Dto != nullptr; }
    int CellId() const { return Dto ? Dto->CellId : -1; }
    // Where the element is drawn: a flying multiplier away from the cell that holds it.
    int DisplayCellId() const { return Dto ? Dto->DisplayCellId : -1; }
    PuzzleElementStatus Status() const { return Dto ? Dto->Status : PuzzleElementStatus::Inactive; }
    std::optional<float> Multiplier() const { return Dto ? Dto->Multiplier : std::nullopt; }
    std::optional<float> DisplayMultiplier() const { return Dto ? Dto->DisplayMultiplier : std::nullopt; }
    std::optional<float> NextMultiplier() const { return Dto ? Dto->NextMultiplier : std::nullopt; }
    std::optional<RollCategory> Category() const { return Dto ? Dto->Category : std::nullopt; }
    std::optional<RollCategory> NextCategory() const { return Dto ? Dto->NextCategory : std::nullopt; }
    bool BlocksCell() const { return Dto && Dto->BlocksCell; }
    int PuzzleElementId() const { return Dto ? Dto->PuzzleElementId : -1; }
    std::optional<std::int32_t> TurnPlayedOn() const { return Dto ? Dto->TurnPlayedOn : std::nullopt; }
    std::optional<std::int32_t> CreatedByCellId() const { return Dto ? Dto->CreatedByCellId : std::nullopt; }
    bool IsActive() const { return Status() == PuzzleElementStatus::Active; }
    bool IsInactive() const { return Status() == PuzzleElementStatus::Inactive; }
    bool IsType(std::string_view type) const { return Dto && Dto->PuzzleType && *Dto->PuzzleType == type; }
    // A fixed, flying, looping or bubble-pip multiplier (the bubble itself is not).
    bool IsMultiplierPuzzle() const;
    // The intro plays elements in ascending weight: ice, then multipliers and bubbles, then bubble
    // pips; within one kind the higher cell ids first. 0, with a warning, for other kinds.
    int AnimationOrderWeight() const;
};

using PuzzleElementPtr = std::shared_ptr<PuzzleElement>;
using PuzzleElementMap = std::map<int, PuzzleElementPtr>;
using PuzzleElementList = std::vector<PuzzleElementPtr>;

// Equality of elements for sets and look-ups: the same game, element id and side. Also the hash.
struct PuzzleElementComparer {
    static bool Equals(const PuzzleElement* x, const PuzzleElement* y);
    static std::size_t GetHashCode(const PuzzleElement* element);

    bool operator()(const PuzzleElementPtr& x, const PuzzleElementPtr& y) const { return Equals(x.get(), y.get()); }
    std::size_t operator()(const PuzzleElementPtr& element) const { return GetHashCode(element.get()); }
};

namespace PuzzleUtilities {
// The first element (by id) on the cell of that type; null when none or no map.
PuzzleElementPtr GetPuzzleElementForCell(const PuzzleElementMap* elements, int cellId, std::string_view elementType);
// The category a looping cell scores now. An active element wins, the device player's first; else
// the side that played the cell later (by its played-turn positions on the board), a tie going to
// the opponent. None when neither element has a category.
std::optional<RollCategory> GetCurrentLoopingPuzzleCategory(const PuzzleElement* playerLoopingCategoryPuzzle,
    const PuzzleElement* opponentLoopingCategoryPuzzle, int cellId, const IGameboardScoring* gameboard);
} // namespace PuzzleUtilities

// The board open on screen, for the layouts that score through its state (the gameboard service
// registers it in the service locator). Without it, or without an open board, a puzzle layout
// answers each cell's own category.
class ICurrentGameboardScoring {
public:
    virtual ~ICurrentGameboardScoring() = default;
    virtual const IGameboardScoring* CurrentGameboard() const = 0;
};

// A two-column board whose cells carry each player's puzzle elements. The columns are the puzzle
// record's; the elements are indexed once, by element id (a later element with a repeated id wins).
class PuzzleGameLayout : public TwoColumnGameLayout {
public:
    PuzzleGameLayout(const std::shared_ptr<GameLayoutDto>& dto, const std::string& gameId);

    const std::shared_ptr<const PuzzleLayoutDto>& PuzzleLayout() const { return _puzzleLayout; }
    PuzzleElementMap PlayerPuzzleElements;
    PuzzleElementMap OpponentPuzzleElements;

    std::shared_ptr<const ColumnGameLayoutDto> ColumnLayout() const override { return _columns; }
    // The current looping category on the open board, else the cell's own category.
    std::optional<RollCategory> GetRollCategoryByCellId(int cellId) const override;

    bool ContainsElement(std::string_view element) const;
    bool ContainsFlyingMultiplier() const { return ContainsElement(PuzzleType::FlyingMultiplier); }
    bool ContainsIce() const { return ContainsElement(PuzzleType::Ice); }
    bool ContainsLoopingCategory() const { return ContainsElement(PuzzleType::LoopingCategory); }
    bool ContainsLoopingMultiplier() const { return ContainsElement(PuzzleType::LoopingMultiplier); }
    bool ContainsMultiplierBubble() const { return ContainsElement(PuzzleType::MultiplierBubble); }

private:
    std::shared_ptr<const PuzzleLayoutDto> _puzzleLayout;
    std::shared_ptr<const ColumnGameLayoutDto> _columns;
};

// One cell of a puzzle board with each side's elements on it. The puzzle screens keep the lists up to
// date; the cell's category follows its looping category through UpdateCategory.
class PuzzleCategoryCellInfo : public RegularCategoryCellInfo {
public:
    PuzzleCategoryCellInfo(const IGameboardScoring* gameboard, std::shared_ptr<const GameCellDto> cellDto, int x, int y,
        PuzzleElementList playerPuzzleElements, PuzzleElementList opponentPuzzleElements);

    PuzzleElementList PlayerPuzzleElements;
    PuzzleElementList OpponentPuzzleElements;
    std::shared_ptr<const GameCellDto> CellAbove;
    std::shared_ptr<const GameCellDto> CellBelow;

    bool IsPuzzleCell() const override { return true; }
    // The first device-player element that is an active multiplier, or a fixed multiplier in any
    // status, decides (its value, 1 when it has none); 1 without one. The opponent's never count.
    float Multiplier() const override;

    // Takes the current looping category; true when the cell's category changed.
    bool UpdateCategory();
    bool IsCategoryDifferent() const;
    void UpdatePuzzleElement(const PuzzleElementPtr& puzzle, bool isPlayer);
    PuzzleElementPtr GetPuzzleElement(std::string_view puzzleType, bool isPlayer) const;
    PuzzleElementList GetPuzzleElements(std::string_view puzzleType, bool isPlayer) const;
    bool TryGetPuzzleElement(std::string_view puzzleType, bool isPlayer, PuzzleElementPtr& puzzle) const;
    bool HasPuzzleElement(std::string_view puzzleType, bool isPlayer) const;
    bool IsPuzzleActive(std::string_view puzzleType, bool isPlayer) const;
    // Appends unless an element with the same id is there already.
    void AddPuzzleToList(const PuzzleElementPtr& puzzle, bool isPlayer);
    void RemovePuzzleFromList(int id, bool isPlayer);
    bool IsCellAdjacent(int cellId) const;

private:
    std::optional<RollCategory> CurrentLoopingCategory() const;
    PuzzleElementList& Side(bool isPlayer) { return isPlayer ? PlayerPuzzleElements : OpponentPuzzleElements; }
    const PuzzleElementList& Side(bool isPlayer) const
    {
        return isPlayer ? PlayerPuzzleElements : OpponentPuzzleElements;
    }

    int _cellId = GameboardCategoryCellInfo::UnknownScoreCellId;
};

// The puzzle elements are to be shown (true) or hidden.
struct PuzzleElementVisibilityEvent {
    explicit PuzzleElementVisibilityEvent(bool visible)
        : Visible(visible)
    { }
    bool Visible;
};

// The puzzle cell of CellId plays the intro of its element of that type.
struct IntroAnimationTriggerEvent {
    IntroAnimationTriggerEvent(int cellId, std::string puzzleType)
        : CellId(cellId)
        , PuzzleType(std::move(puzzleType))
    { }
    int CellId;
    std::string PuzzleType;
};

class DefaultPuzzleGameData : public DefaultReusableGameModesGameData {
public:
    DefaultPuzzleGameData(std::shared_ptr<ruvo::GameDtoV2> game, bool isPVE);

    // A new game plays the elements' intro before its first turn; the board clears it afterwards.
    bool RequiresIntroAnimation = false;

    void SetOpponentDisplayName(const std::string& name);

    ruvo::GameType GameType() const override { return GameType::Puzzles; }
    bool ShouldShowLoadingSplashScreen() const override { return true; }
    bool ShouldAlwaysShowInventory() const override { return true; }
    std::optional<std::string> TrackingGameId() const override;
    bool InterstitialsDrivenByGamePlay() const override { return true; }
    bool ShouldShowVanityGameboard() const override { return false; }
    bool DisableGameboardBonusRollStore() const override { return IsGameOver(); }
    bool CanHaveQuintaraBonusOnQuintaraCell() const override { return true; }
    // A five of a kind scored in a five-of-a-kind cell: a standard one, or one that a looping
    // category of the device player turns into five of a kind.
    bool DevicePlayerQualifiesForQuintaraBonus(const IRulesService* rulesService) const override;
    bool IsUsingPuzzle() const override { return true; }

    bool HasDevicePlayerScoredAQuintaraInAStandardQuintaraCell(const IRulesService* rulesService) const;
    bool HasDevicePlayerScoredAQuintaraInALoopingCategoryQuintaraCell(const IRulesService* rulesService) const;
};

} // namespace ruvo
