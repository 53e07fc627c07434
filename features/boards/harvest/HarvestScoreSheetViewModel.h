#pragma once

// The harvest board's score sheet on screen: it publishes the sheet's items to the two-column view and runs the
// fertilizer. At the start of each of the device player's turns, before the first roll, the fertilizer button is
// offered when the server allows one; pressing it (once the player can pay) starts the selection, in which tapping
// an empty score cell asks the server to fertilize that cell; the answer is the game with the cell's raised
// multiplier. One fertilize request at a time per sheet: the in-flight flag belongs to this view model, is cleared
// when it goes and when the board is left, and a late answer finds a gone sheet through a weak handle.
//
// The view model registers itself in the service locator while it lives (the board's scene waits for it) and is
// handed the gameboard's score sheet through SetData. Main thread only.

#include "core/common/messages/Response.h"
#include "core/games/GameDtoV2.h"
#include "core/games/HarvestStatusDto.h"
#include "features/gameboard/GameboardEventRegistrations.h"
#include "features/gameboard/ScoreSheetViewModel.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
class HarvestScoreSheet;
class IScoreSheetItem;
struct GameEventResponse;
} // namespace ruvo

namespace ruvo::ui {

enum class HarvestFertilizeState : std::int32_t { NotShowed = 0, Fertilize = 1, Cancel = 2 };

// A cell asks for the fertilizer (the player tapped an empty cell while selecting).
struct ApplyFertilizerEvent {
    int CellId = 0;
};
// The fertilizer button's state changed.
struct FertilizeStateChangedEvent {
    HarvestFertilizeState FertilizeState = HarvestFertilizeState::NotShowed;
};
// The fertilize request has answered; Game is the answer's game (none without one).
struct FertilizerRequestEndedEvent {
    bool Success = false;
    int CellId = 0;
    std::shared_ptr<GameDtoV2> Game;
};

// A harvest board is about to come in: the crops of its sections take the order that Seed gives (one order per
// game: the seed is a stable hash of the game id).
struct HarvestRandomizeCropsEvent {
    std::int32_t Seed = 0;
    // FNV-1a over the id's bytes: the same on every device and in every run, unlike the library's string hash.
    static std::int32_t SeedOf(const std::string& gameId);
};

class HarvestScoreSheetViewModel final : public ScoreSheetViewModel {
public:
    using FertilizeState = HarvestFertilizeState;
    static constexpr const char* StartFertilizeSelectionTrigger = "StartFertilizeSelection";
    static constexpr const char* EndFertilizeSelectionTrigger = "EndFertilizeSelection";
    static constexpr const char* FertilizerPayAheadContext = "FertilizerPayAhead";
    static constexpr const char* BonusRollKey = "BonusRoll";
    static constexpr int FertilizeIconSize = 96;

    ~HarvestScoreSheetViewModel() override;
    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;
    HarvestScoreSheet* HarvestSheet() const;

    // --- Bound properties ---
    std::vector<std::shared_ptr<IScoreSheetItem>> HarvestGameCells() const;
    int ColumnLayoutCellCount() const { return static_cast<int>(HarvestGameCells().size()); }
    const std::shared_ptr<HarvestStatusDto>& Status() const { return _status; }
    void SetStatus(std::shared_ptr<HarvestStatusDto> status);
    std::string FertilizeCommodityCost() const;
    bool IsFertilizeCostFree() const { return _status && _status->FertilizerCostQuantity == 0; }
    std::shared_ptr<uikit::Sprite> FertilizeCommodityIcon() const { return _fertilizeCommodityIcon; }
    FertilizeState FertilizeCurrentState() const { return _state; }
    void SetFertilizeCurrentState(FertilizeState state);
    bool IsFertilizeButtonShowed() const { return _state != FertilizeState::NotShowed; }
    bool IsFertilizeButton() const { return _state == FertilizeState::Fertilize; }
    bool IsFertilizeCancelButton() const { return _state == FertilizeState::Cancel; }
    bool ShouldFertilizeSelectionStart() const { return _shouldFertilizeSelectionStart; }
    void SetShouldFertilizeSelectionStart(bool value);
    bool ShouldFertilizeSelectionEnd() const { return _shouldFertilizeSelectionEnd; }
    void SetShouldFertilizeSelectionEnd(bool value);
    bool PlayerDieMovedtoScoreboardArrived() const { return _playerDieArrived; }
    void SetPlayerDieMovedtoScoreboardArrived(bool value);
    // A request of this sheet is in flight.
    bool IsFertilizerBeingApplied() const { return _isFertilizerBeingApplied; }

    // --- Commands ---
    void OnClickFertilizeButton();
    void OnClickFertilizeCancelButton();

    // --- Operations ---
    void ChangeFertilizeButtonState(bool isFirstRoll, bool isGameOver);
    void ResetFertilizeButton();
    // Agrees when the player can pay (nothing is charged here); a short "BonusRoll" opens the store.
    bool TryUseFertilizer();
    void ApplyFertilizer(int cellId);
    void FertilizerApplied(const Response<GameEventResponse>* response, int cellId);
    // The board is about to come in: orders the game's crops (HarvestRandomizeCropsEvent), announces the cells and
    // forgets an earlier turn's last die.
    void Init();
    void InitFertilizeButton();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;

private:
    bool IsLive() const;
    void StartSelection();
    void EndSelection();
    void ResetSelection();
    void SetHarvestStatus();
    void OnNewOpponentTurn(bool gameModeGameOver);

    std::shared_ptr<HarvestStatusDto> _status;
    bool _isFertilizerBeingApplied = false;
    bool _playerDieArrived = false;
    FertilizeState _state = FertilizeState::NotShowed;
    std::shared_ptr<uikit::Sprite> _fertilizeCommodityIcon;
    bool _shouldFertilizeSelectionStart = false;
    bool _shouldFertilizeSelectionEnd = false;
    GameboardEventRegistrations _events;
    std::shared_ptr<HarvestScoreSheetViewModel*> _self = std::make_shared<HarvestScoreSheetViewModel*>(this);
    engine::Coroutine _deferredTurn;
};

} // namespace ruvo::ui
