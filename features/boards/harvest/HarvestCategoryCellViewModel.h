#pragma once

// One item of the harvest score sheet on screen. A score cell shows the crop grown in it (small, medium or large by
// the device player's points), the crop background once scored, the fertilizer bag and the multiplier badge of a
// fertilized cell for either player, and takes the tap of the fertilizer selection. A bonus cell shows the chunk's
// basket (four stages as the points approach the threshold), both players' points over the threshold, the complete
// ticks and the chunk's bonus tip. The device player's counter on the basket trails the real score while a harvest
// counts it up. Crop and basket art comes from the harvest asset manager by sprite name; a cell that is given a new
// item forgets the art of the old one, and a sprite that arrives for a name the cell no longer wants is dropped.
// Main thread only.

#include "features/boards/harvest/HarvestScoreSheetViewModel.h"
#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "features/gameboard/GameboardEventRegistrations.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Texture.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {
class HarvestBonusCategoryCellInfo;
class HarvestCellInfo;
class HarvestScoreSheet;
} // namespace ruvo

namespace ruvo::ui {

class HarvestAssetManager;

class HarvestCategoryCellViewModel final : public GameboardCategoryCellViewModel {
public:
    static constexpr int BonusCellIdleLayerOrder = 2;
    static constexpr int BonusCellExecuteLayerOrder = 4;
    static constexpr const char* FertilizeBagAppear = "FertilizeBagAppear";
    static constexpr const char* FertilizeBagFirstShake = "FertilizeBagFirstShake";
    static constexpr const char* FertilizeBagSecondShake = "FertilizeBagSecondShake";
    static constexpr const char* FertilizeBagThirdShake = "FertilizeBagThirdShake";
    static constexpr const char* FertilizeBagSuccess = "FertilizeBagSuccess";
    static constexpr const char* FertilizeBagFail = "FertilizeBagFail";
    static constexpr const char* FertilizeBagRebind = "FertilizeBagRebind";
    static constexpr const char* SelectedFertilizeSelectionTrigger = "SelectedFertilizeSelection";

    ~HarvestCategoryCellViewModel() override;
    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;
    // The item as a score cell or as a bonus cell; none for the other kinds.
    const std::shared_ptr<ruvo::HarvestCellInfo>& ScoreCellInfo() const { return _cell; }
    const std::shared_ptr<HarvestBonusCategoryCellInfo>& BonusCellInfo() const { return _bonus; }
    HarvestScoreSheet* Sheet() const { return _sheet; }

    // --- Bound properties ---
    std::shared_ptr<uikit::Sprite> CropImage() const;
    std::shared_ptr<uikit::Sprite> SmallCropImage() const;
    std::shared_ptr<uikit::Sprite> BasketImage() const;
    std::shared_ptr<uikit::Sprite> OpponentBasketImage() const;
    std::string DevicePlayerBonus() const override;
    std::string OpponentBonus() const override;
    bool ShouldShowBonusCompleteTick() const;
    bool ShouldShowOpponentBonusCompleteTick() const;
    bool ShouldShowOpponentMultiplierBase() const;
    bool ShouldShowMultiplierBase() const { return _showMultiplierBase; }
    void SetShouldShowMultiplierBase(bool value);
    bool ShouldShowFertilizeBag() const { return _showFertilizeBag; }
    void SetShouldShowFertilizeBag(bool value);
    bool ShowCropBackground() const { return _showCropBackground; }
    void SetShowCropBackground(bool value);
    int BonusCellSortingLayer() const { return _sortingLayer; }
    void SetBonusCellSortingLayer(int layer);
    bool IsFertilizeSelected() const { return _isFertilizeSelected; }
    void SetIsFertilizeSelected(bool value);
    bool CanApplyFertilizerOnCell() const;
    std::optional<std::string> HarvestColumnBonusDescription() const;
    bool IsTopCell() const override;
    bool IsMiddleCell() const override;
    bool ShouldHaveGutterVisible() const override;
    bool ShouldShowOpponentPip() const override;
    int SectionIndex() const;
    int DevicePlayerColumnChunkScore() const;
    int OpponentColumnChunkScore() const;
    int ColumnChunkMaxBonusThreshold() const;
    bool IsScoreBiggerThanZero() const;
    int DevicePlayerBonusAnimationDependant() const { return _trailingScore; }
    HarvestFertilizeState LastFertilizeState() const { return _lastFertilizeState; }
    bool WaitUntilCellAnimationEndsToFertilize() const { return _waitForSelectionAnimation; }

    // --- Commands and scene operations ---
    void OnScoreCellClick() override;
    void ShowTips() override;
    void InitWhenGameboardReady();
    void ResetHarvestAnimator() { RaiseTrigger(FertilizeBagRebind); }
    void RaiseFertilizeFailedAnimation();
    // Animation events of the cell's animator.
    void OnFertilizeSelectedCellAnimationEnd() { _waitForSelectionAnimation = false; }

    // --- Operations of the harvest sequence ---
    static int GetBonusPercent(int scoreValue, int bonusThreshold);
    static bool HasScoreValueReachedBonusThreshold(int scoreValue, int bonusThreshold);
    void SyncDevicePlayerBonusBinding();
    void IncreaseDevicePlayerBonusBinding(int amount);
    void RaiseCropImageBindings();
    void RaiseOpponentBonusBindings();
    void UpdateBonusSectionReached();
    void UpdateOpponentBonusSectionReached();
    void RefreshProperties() override;
    // The cell takes the newest layout's record for its id.
    void UpdateCell(int cellId);

    // The board is about to come in: the cell shows its state afresh (crop background, badge, bag; the badge and bag
    // once a running pre-game animation has ended) and the bag's animations start over; leaving it forbids the
    // opponent's pip and stops a waiting bag.
    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;

protected:
    void RegisterEventHandlers() override;
    void UnregisterDomainEvents() override;
    void OnDestroy() override;
    // With the opponent's pip allowed, the cell first takes its newest layout record.
    void UpdateOpponentAvatar() override;
    bool ScoreTipHasFertilizer() const override;

private:
    struct ImageCache {
        std::shared_ptr<uikit::Sprite> Sprite;
        std::string Name;
        // The name asked for and not yet delivered.
        std::string Pending;
    };

    std::shared_ptr<uikit::Sprite> Image(
        ImageCache& cache, const char* property, std::optional<std::string> name) const;
    std::optional<std::string> CropSpriteName(int points) const;
    std::optional<std::string> BasketSpriteName(int chunkScore) const;
    std::optional<std::string> BundleName() const;
    std::string CropName() const;
    void ResetCell();
    void SetUpMultiplierBadge();
    void ResetBagTriggers();
    void PlayBag();
    HarvestAssetManager* Assets() const;
    const HarvestScoreSheetViewModel* SheetViewModel() const;

    std::shared_ptr<ruvo::HarvestCellInfo> _cell;
    std::shared_ptr<HarvestBonusCategoryCellInfo> _bonus;
    HarvestScoreSheet* _sheet = nullptr;
    int _trailingScore = 0;
    // The board came in during the pre-game animation: the badge waits for its end.
    bool _waitingForPregame = false;
    bool _waitForSelectionAnimation = false;
    HarvestFertilizeState _lastFertilizeState = HarvestFertilizeState::NotShowed;
    bool _showCropBackground = false;
    bool _showFertilizeBag = false;
    bool _showMultiplierBase = false;
    bool _isFertilizeSelected = false;
    int _sortingLayer = BonusCellIdleLayerOrder;
    mutable ImageCache _crop;
    mutable ImageCache _basket;
    mutable ImageCache _opponentBasket;
    mutable ImageCache _smallCrop;
    GameboardEventRegistrations _harvestHandlers;
    engine::Coroutine _bagWait;
    std::shared_ptr<HarvestCategoryCellViewModel*> _self = std::make_shared<HarvestCategoryCellViewModel*>(this);
};

} // namespace ruvo::ui
