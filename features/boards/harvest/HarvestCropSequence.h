#pragma once

// The harvest of a scored cell: a watering can comes in beside the cell and tips over it, the crop grows while the
// can leaves, one, three or five crops fall into the chunk's basket (its bonus cell), whose counter then rises by the
// points scored, and, when that takes the chunk to its threshold, the basket celebrates once over a darkened screen
// and shows its tick. HarvestSectionBonusSequencerDynamic, on the board, builds one sequence of steps per scored cell
// (serial, parallel and tween steps, assembled for that harvest and destroyed when it completes), in the order the
// cells' scores finished counting; HarvestGameCellSectionBonusSequencer sits on each cell and holds its animations.
// Watering cans and falling crops come from two pools of the board's templates, named after their PoolId, made on
// demand and removed when the board is left. At the end of a game the board holds the end-of-game overlay back until
// the last harvest has played: "WaitForHarvestCropsAnimation" is queued once "StartEoGHarvest" is triggered, or
// after HarvestTimeoutSeconds when no harvest comes, so that the overlay always follows. A chunk without a registered
// bonus cell grows its crop without falling crops; a harvest whose crops cannot fall (no template) still counts its
// points into the basket. Leaving the board skips every sequence without triggering the end-of-game harvest.
// Main thread only.

#include "features/boards/harvest/HarvestCategoryCellViewModel.h"
#include "features/presentation/SectionBonusSequencers.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/Sequenceable.h"

#include <deque>
#include <functional>
#include <list>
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

class SceneObjectInstancePool;

// On the watering-can template: the can coming in, leaving, and tipping over the cell.
class HarvestWateringCanData final : public engine::Component, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);
    engine::Handle<Sequenceable> WateringCanInSequenceable;
    engine::Handle<Sequenceable> WateringCanOutSequenceable;
    engine::Handle<Sequenceable> WateringCanRotationSequenceable;
};

// What the first falling crop of a harvest carries: the basket and the points it adds there on arrival.
struct HarvestBonusScoreIncrementData {
    engine::Handle<HarvestCategoryCellViewModel> BonusCell;
    int ScoreIncrement = 0;
    void IncreaseDevicePlayerBonusBinding() const;
};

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

    // Scene settings: the crop growing in the cell, where falling crops start, and (on a bonus cell) the basket's
    // celebration, its effect and the crops' impact.
    engine::Handle<Sequenceable> CropCellAnimation;
    engine::Handle<uikit::RectTransform> CropSpawnPosition;
    engine::Handle<Sequenceable> BonusSectionSequenceable;
    engine::Handle<Sequenceable> HarvestBonusVFX;
    engine::Handle<Sequenceable> HarvestCropImpactVFX;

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

    static constexpr int MinCropSpawnXDisplacement = -25;
    static constexpr int MaxCropSpawnXDisplacement = 25;
    static constexpr int MinCropSpawnYDisplacement = -10;
    static constexpr int MaxCropSpawnYDisplacement = 10;
    static constexpr int BonusSortingOrderDuringCelebration = HarvestCategoryCellViewModel::BonusCellExecuteLayerOrder;

    enum class PoolId { None = 0, FallingCrop = 1, WateringCan = 2 };
    struct PoolData {
        PoolId Id = PoolId::None;
        engine::Handle<engine::GameObject> Template;
    };
    static const char* PoolName(PoolId id);

    // Scene settings: the pools' templates, the darkening of the screen behind a basket's celebration, and how long
    // the end of a game waits for its last harvest before the overlay shows anyway.
    std::vector<PoolData> Pools;
    engine::Handle<Sequenceable> FadeOffBlackScreenSequenceable;
    double HarvestTimeoutSeconds = 6.0;

    static void Register(engine::TypeRegistry& registry);

    static int GetCropAmount(int scoreIncrement);
    // The crops the running or last harvest let fall (0 without a bonus cell to fall into or a crop to drop).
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
    struct Lease {
        PoolId Pool = PoolId::None;
        engine::Handle<engine::GameObject> Instance;
    };
    struct Playing {
        int CellId = 0;
        // The steps of the harvest live on this object, destroyed with it.
        engine::Handle<engine::GameObject> Steps;
        engine::Handle<SequenceableSerialSequence> Sequence;
        std::vector<Lease> Leases;
    };

    HarvestGameCellSectionBonusSequencer* SequencerOfCell(int cellId) const;
    HarvestGameCellSectionBonusSequencer* BonusSequencerOf(const HarvestCategoryCellViewModel& cell) const;
    HarvestScoreSheetViewModel* SheetViewModel() const;
    SceneObjectInstancePool* Pool(PoolId id);
    engine::GameObject* Take(PoolId id, engine::GameObject& under, Playing& playing);
    void GiveBack(Playing& playing, engine::GameObject* instance);
    template<class T> T& Step(engine::GameObject& steps);
    void AppendWateringCan(Playing& playing, HarvestGameCellSectionBonusSequencer& cell,
        std::vector<engine::Handle<Sequenceable>>& serial);
    // False when no crop could fall (no pool instance, or one without its sequence).
    bool AppendFallingCrops(Playing& playing, HarvestGameCellSectionBonusSequencer& cell,
        HarvestGameCellSectionBonusSequencer& basket, int increment, std::vector<engine::Handle<Sequenceable>>& serial);
    void AppendCelebration(Playing& playing, HarvestGameCellSectionBonusSequencer& basket,
        std::vector<engine::Handle<Sequenceable>>& serial);
    engine::Routine Fill();
    void Finish(engine::GameObject* steps, int cellId);
    void RemovePools();
    void Subscribe();
    void OnPlayedTurn(const PlayedTurnEvent& event);

    HarvestScoreSheet* _sheet = nullptr;
    ruvo::DynamicGameboard* _board = nullptr;
    std::list<Playing> _playing;
    std::deque<engine::Handle<HarvestGameCellSectionBonusSequencer>> _queue;
    GameboardEventRegistrations _events;
    int _eogCellId = -1;
    int _lastFallingCrops = 0;
    engine::Coroutine _fill;
};

} // namespace ruvo::ui
