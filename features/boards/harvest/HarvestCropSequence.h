#pragma once

// The harvest of a scored cell: a watering can comes in beside the cell and tips over it, the crop grows while the
// can leaves, one, three or five crops fall into the chunk's basket (its bonus cell), whose counter then rises by the
// points scored, and, when that takes the chunk to its threshold, the basket celebrates once and shows its tick.
// HarvestSectionBonusSequencerDynamic, on the board, plays one such sequence per scored cell, in the order the cells'
// scores finished counting; HarvestGameCellSectionBonusSequencer sits on each cell. At the end of a game the board
// holds the end-of-game overlay back until the last harvest has played: "WaitForHarvestCropsAnimation" is queued
// once "StartEoGHarvest" is triggered, or after HarvestTimeoutSeconds when no harvest comes, so that the overlay
// always follows. A chunk without a registered bonus cell grows its crop without falling crops. Leaving the board
// skips every sequence without triggering the end-of-game harvest. Main thread only.

#include "features/boards/harvest/HarvestCategoryCellViewModel.h"
#include "features/presentation/SectionBonusSequencers.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
class DynamicGameboard;
class HarvestScoreSheet;
struct PlayedTurnEvent;
} // namespace ruvo

namespace ruvo::ui {

class HarvestGameCellSectionBonusSequencer final : public CommonGameCellSectionBonusSequencer {
public:
    struct HarvestSequenceData final : SequenceData {
        HarvestSequenceData(int scoredCellId, int initialScore, int finalScore)
            : SequenceData(initialScore)
            , ScoredCellId(scoredCellId)
            , FinalScore(finalScore)
        { }
        int ScoredCellId = 0;
        int FinalScore = 0;
        int ScoreIncrement() const { return FinalScore - InitialScore; }
    };

    static void Register(engine::TypeRegistry& registry);

    HarvestCategoryCellViewModel* HarvestCellVm() const
    {
        return dynamic_cast<HarvestCategoryCellViewModel*>(CellVm());
    }
    const std::optional<HarvestSequenceData>& Data() const { return _data; }

    void PreStartSequence(const SequenceData& data) override;
    void UnBindAll() override { }
    void RebindAll() override { }
    void Reset() override { _data.reset(); }
    void OnVmBecameVisible() override;
    // Score and bonus cells; fillers take no part in a harvest.
    bool ShouldRegisterGameCellSequencer() const override
    {
        const auto* cell = HarvestCellVm();
        return cell && (cell->ScoreCellInfo() || cell->BonusCellInfo());
    }
    void SyncDevicePlayerBonusBinding();
    void SyncOpponentBonusBinding();

private:
    std::optional<HarvestSequenceData> _data;
};

class HarvestSectionBonusSequencerDynamic final : public CommonSectionBonusSequencerDynamic {
public:
    static constexpr int SmallCropYieldNumFallingCrops = 1;
    static constexpr int MediumCropYieldNumFallingCrops = 3;
    static constexpr int LargeCropYieldNumFallingCrops = 5;
    static constexpr double QueueDelayForHavestAnimation = 0.3;
    static constexpr const char* EoGActionSequencerTrigger = "StartEoGHarvest";
    static constexpr const char* WaitForHarvestCropsAnimation = "WaitForHarvestCropsAnimation";

    // Scene settings: the steps of one harvest, in seconds, and how long the end of a game waits for its last
    // harvest before the overlay shows anyway.
    double WateringCanSeconds = 0.4;
    double CropGrowSeconds = 0.4;
    double CropFallSeconds = 0.35;
    double CelebrationSeconds = 0.8;
    double HarvestTimeoutSeconds = 6.0;

    static void Register(engine::TypeRegistry& registry);

    static int GetCropAmount(int scoreIncrement);
    // The crops the running or last harvest let fall (0 without a bonus cell to fall into).
    int LastFallingCropCount() const { return _lastFallingCrops; }
    int PlayingSequenceCount() const { return static_cast<int>(_playing.size()); }
    int QueuedCount() const { return static_cast<int>(_queue.size()); }
    int EoGSequenceQuededInIdCell() const { return _eogCellId; }

    void StartSequence(int cellId, int scoreIncrement);
    void SkipAndClear() override;
    void GameDataUpdateEventHandler(const GameDataUpdateEvent& update) override;
    void HandleWillTransitionIn() override;
    void QueueHarvestAnimationDelay();
    void ExitGame();
    void FillBonusCells();

protected:
    void OnDestroyed() override;

private:
    struct Playing {
        int CellId = 0;
        engine::Coroutine Routine;
    };

    HarvestGameCellSectionBonusSequencer* SequencerOfCell(int cellId) const;
    HarvestGameCellSectionBonusSequencer* BonusSequencerOf(const HarvestCategoryCellViewModel& cell) const;
    HarvestScoreSheetViewModel* SheetViewModel() const;
    engine::Routine Harvest(int cellId, int increment, std::shared_ptr<int> token);
    engine::Routine Fill();
    void Finish(int cellId, bool completed);
    void Subscribe();
    void OnPlayedTurn(const PlayedTurnEvent& event);

    HarvestScoreSheet* _sheet = nullptr;
    ruvo::DynamicGameboard* _board = nullptr;
    std::vector<Playing> _playing;
    std::deque<engine::Handle<HarvestGameCellSectionBonusSequencer>> _queue;
    GameboardEventRegistrations _events;
    int _eogCellId = -1;
    int _lastFallingCrops = 0;
    engine::Coroutine _fill;
    // Each sequence holds a token; skipping replaces it, so that a skipped routine ends without effects.
    std::shared_ptr<int> _generation = std::make_shared<int>(0);
};

} // namespace ruvo::ui
