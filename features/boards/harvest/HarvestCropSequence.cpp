/*
 * Plays the harvest after a scored turn: a can waters the cell, its crop grows, crops fall into
 * the chunk's basket and a reached threshold is celebrated. Data takes three stages: the game data
 * update records the chunk's score before and after the roll, the finished count queues the cell's
 * sequencer, and the next scoreboard spin starts it. StartSequence then builds the steps as
 * components of one temporary object and notes it, with its borrowed pool objects, in _playing.
 * Finish takes that entry down on completion, SkipAndClear when the board is left or entered
 * again.
 */
#include "features/boards/harvest/HarvestCropSequence.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "features/boards/harvest/HarvestAssets.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/boards/HarvestBoard.h"
#include "game/boards/HarvestScoreSheet.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/GameDataUpdateEvent.h"
#include "platform/engine/Console.h"
#include "ui/framework/bindings/SceneObjectInstancePool.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/PositionTweens.h"
#include "ui/widgets/ScaleTweens.h"
#include "ui/widgets/SequenceableSteps.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

using Queue = ActionSequencer::ActionQueueType;

// Only steps that exist go into a sequence: a missing entry would end a serial sequence's pass without completing it.
void Append(std::vector<engine::Handle<Sequenceable>>& steps, Sequenceable* step)
{
    if (step) {
        steps.emplace_back(step);
    }
}

// Null comes back for a null step, a step that is not a tween step, and a tween of another kind,
// so callers can test the result alone.
template<class T> T* TweenOf(Sequenceable* step)
{
    auto* tween = dynamic_cast<SequenceableTween*>(step);
    return tween ? dynamic_cast<T*>(tween->_tween.Get()) : nullptr;
}

// Every step and tween on the object back to its start (a pooled object goes back as it came).
void ResetAll(engine::GameObject& object)
{
    for (auto* step : object.GetComponentsInChildren<Sequenceable>(true)) {
        step->Reset();
    }
    for (auto* tween : object.GetComponentsInChildren<TweenAnimatable>(true)) {
        if (auto* scale = dynamic_cast<TweenScale*>(tween)) {
            scale->ResetTweenAndScale();
        } else {
            tween->ResetTween();
        }
    }
}

} // namespace

// --- HarvestWateringCanData and HarvestBonusScoreIncrementData ---

void HarvestWateringCanData::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(HarvestWateringCanData))) {
        return;
    }
    using D = HarvestWateringCanData;
    registry.Define<D, engine::Reflectable>("HarvestWateringCanData")
        .Creatable()
        .Setting("WateringCanInSequenceable", &D::WateringCanInSequenceable)
        .Setting("WateringCanOutSequenceable", &D::WateringCanOutSequenceable)
        .Setting("WateringCanRotationSequenceable", &D::WateringCanRotationSequenceable);
}

void HarvestBonusScoreIncrementData::IncreaseDevicePlayerBonusBinding() const
{
    // The step that calls this runs some time after the data was filled, so the cell may be gone
    // or hold another kind of item by then; the points are then dropped with a warning.
    auto* basket = BonusCell.Get();
    if (basket && basket->BonusCellInfo()) {
        basket->IncreaseDevicePlayerBonusBinding(ScoreIncrement);
    } else {
        engine::Console::LogWarning("Trying to update the bonus on a cell that is not a bonus cell");
    }
}

// --- HarvestGameCellSectionBonusSequencer ---

void HarvestGameCellSectionBonusSequencer::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(HarvestGameCellSectionBonusSequencer))) {
        return;
    }
    using C = HarvestGameCellSectionBonusSequencer;
    registry.Define<C, engine::Reflectable>("HarvestGameCellSectionBonusSequencer")
        .Creatable()
        .Setting("CropCellAnimation", &C::CropCellAnimation)
        .Setting("CropSpawnPosition", &C::CropSpawnPosition)
        .Setting("BonusSectionSequenceable", &C::BonusSectionSequenceable)
        .Setting("HarvestBonusVFX", &C::HarvestBonusVFX)
        .Setting("HarvestCropImpactVFX", &C::HarvestCropImpactVFX);
}

void HarvestGameCellSectionBonusSequencer::PreStartSequence(const SequenceData& data)
{
    const auto* harvest = dynamic_cast<const HarvestSequenceData*>(&data);
    if (!harvest) {
        engine::Console::LogWarning("Wrong type of data received. Expected HarvestSequenceData type");
        return;
    }
    // The data describes one cell, so a sequencer of another cell ignores it and keeps what it
    // had. The matching one stores a copy, which is read at the scoreboard spin to start the
    // harvest, and puts the crop back to its start so that it can grow again.
    if (harvest->ScoredCellId == CellId()) {
        _data = *harvest;
        if (auto* crop = CropCellAnimation.Get()) {
            crop->Reset();
        }
    }
}

void HarvestGameCellSectionBonusSequencer::OnVmBecameVisible()
{
    CommonGameCellSectionBonusSequencer::OnVmBecameVisible();
    // A cell shown again after its harvest keeps its grown crop without replaying it.
    if (auto* cell = HarvestCellVm()) {
        if (auto* crop = CropCellAnimation.Get(); crop && cell->ShowCropBackground()) {
            crop->Skip();
        }
        cell->UpdateBonusSectionReached();
    }
}

// Cells without a bonus item are passed over, so Fill can call this on every harvest sequencer
// without sorting them first.
void HarvestGameCellSectionBonusSequencer::SyncDevicePlayerBonusBinding()
{
    if (auto* cell = HarvestCellVm(); cell && cell->BonusCellInfo()) {
        cell->SyncDevicePlayerBonusBinding();
    }
}

void HarvestGameCellSectionBonusSequencer::SyncOpponentBonusBinding()
{
    if (auto* cell = HarvestCellVm(); cell && cell->BonusCellInfo()) {
        cell->RaiseOpponentBonusBindings();
    }
}

// --- HarvestSectionBonusSequencerDynamic ---

void HarvestSectionBonusSequencerDynamic::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(HarvestSectionBonusSequencerDynamic))) {
        return;
    }
    using C = HarvestSectionBonusSequencerDynamic;
    registry.Define<C, engine::Reflectable>("HarvestSectionBonusSequencerDynamic")
        .Creatable()
        .Setting("FadeOffBlackScreenSequenceable", &C::FadeOffBlackScreenSequenceable)
        .Setting("HarvestTimeoutSeconds", &C::HarvestTimeoutSeconds)
        .Method("ExitGame", &C::ExitGame)
        .Method("FillBonusCells", &C::FillBonusCells);
}

// The names are keys of the instance pools: Pool asks for a pool by them and RemovePools drops it
// by the same ones, so both must go through here.
const char* HarvestSectionBonusSequencerDynamic::PoolName(PoolId id)
{
    switch (id) {
    case PoolId::FallingCrop:
        return "FallingCrop";
    case PoolId::WateringCan:
        return "WateringCan";
    default:
        return "None";
    }
}

// The limits belong to the larger yield: an increment equal to SmallCropYieldMaxScore already
// drops the medium number of crops, and one equal to MediumCropYieldMaxScore the large number.
int HarvestSectionBonusSequencerDynamic::GetCropAmount(int scoreIncrement)
{
    if (scoreIncrement < HarvestAssetManager::SmallCropYieldMaxScore) {
        return SmallCropYieldNumFallingCrops;
    }
    return scoreIncrement < HarvestAssetManager::MediumCropYieldMaxScore ? MediumCropYieldNumFallingCrops
                                                                         : LargeCropYieldNumFallingCrops;
}

HarvestScoreSheetViewModel* HarvestSectionBonusSequencerDynamic::SheetViewModel() const
{
    if (auto* above = GetComponentInParent<HarvestScoreSheetViewModel>(true)) {
        return above;
    }
    return CommonServiceFactory::GetServiceIfExists<HarvestScoreSheetViewModel>();
}

HarvestGameCellSectionBonusSequencer* HarvestSectionBonusSequencerDynamic::SequencerOfCell(int cellId) const
{
    for (const auto& handle : GameCellSequencers()) {
        auto* harvest = dynamic_cast<HarvestGameCellSectionBonusSequencer*>(handle.Get());
        auto* cell = harvest ? harvest->HarvestCellVm() : nullptr;
        // Only score cells are matched: a bonus cell with the same id must not be taken for the
        // cell that was rolled into.
        if (cell && cell->ScoreCellInfo() && harvest->CellId() == cellId) {
            return harvest;
        }
    }
    return nullptr;
}

// The basket is found by place and not by id: it has the same column X and the same chunk index,
// so a cell with X 1 and chunk 2 gets the bonus cell that also has X 1 and chunk 2.
HarvestGameCellSectionBonusSequencer* HarvestSectionBonusSequencerDynamic::BonusSequencerOf(
    const HarvestCategoryCellViewModel& cell) const
{
    const auto& info = cell.CellInfo();
    if (!info) {
        return nullptr;
    }
    for (const auto& handle : GameCellSequencers()) {
        auto* harvest = dynamic_cast<HarvestGameCellSectionBonusSequencer*>(handle.Get());
        auto* vm = harvest ? harvest->HarvestCellVm() : nullptr;
        const auto& bonus = vm ? vm->BonusCellInfo() : nullptr;
        if (bonus && bonus->X == info->X && bonus->ColumnChunkIndex == info->ColumnChunkIndex) {
            return harvest;
        }
    }
    return nullptr;
}

void HarvestSectionBonusSequencerDynamic::HandleWillTransitionIn()
{
    auto* sheetVm = SheetViewModel();
    _sheet = sheetVm ? sheetVm->HarvestSheet() : nullptr;
    _board = _sheet ? _sheet->DynamicGameboard() : nullptr;
    // For another kind of game the board is set to null, which also makes the data update and
    // played turn handlers return early.
    if (!_board || !_board->GameData() || !_board->GameData()->IsHarvest()) {
        _board = nullptr;
        return;
    }
    // Harvests left from an earlier showing go first, before the baskets are synced and new events
    // can queue more.
    SkipAndClear();
    FillBonusCells();
    _playing.clear();
    // -1 stands for no last turn yet, so Finish triggers no end-of-game event until OnPlayedTurn
    // has set a cell.
    _eogCellId = -1;
    Subscribe();
}

void HarvestSectionBonusSequencerDynamic::Subscribe()
{
    // Without this a second transition in would add every handler again and one score would be
    // queued twice.
    _events.Clear();
    _events.Listen<GameboardCellScoreFinishedCountingEvent>([this](const GameboardCellScoreFinishedCountingEvent& e) {
        if (!IsActiveAndVisibleInHierarchy()) {
            return;
        }
        // Only queued here; the harvest waits for the scoreboard's spin. Cells leave the queue in
        // the order their counts finished.
        if (auto* sequencer = SequencerOfCell(e.CellId)) {
            _queue.emplace_back(sequencer);
        }
    });
    _events.Listen<AnimationStartedEvent>([this](const AnimationStartedEvent& e) {
        if (!IsActiveAndVisibleInHierarchy() || e.AnimationName != "ScoreboardSpin" || _queue.empty()) {
            return;
        }
        // One spin takes one entry. It is removed even if its sequencer is gone or has no data, so
        // a dead entry cannot block those behind it.
        auto next = _queue.front();
        _queue.pop_front();
        if (auto* sequencer = next.Get(); sequencer && sequencer->Data()) {
            StartSequence(sequencer->CellId(), sequencer->Data()->ScoreIncrement());
        }
    });
    _events.Listen<PlayedTurnEvent>([this](const PlayedTurnEvent& e) { OnPlayedTurn(e); });
    _events.Listen<OnGameboardSegueOutBeginEvent>([this](const OnGameboardSegueOutBeginEvent&) {
        if (IsActiveAndVisibleInHierarchy()) {
            ExitGame();
        }
    });
    _events.Listen<OpponentDieMovedtoScoreboardEvent>([this](const OpponentDieMovedtoScoreboardEvent& e) {
        auto* sequencer = SequencerOfCell(e.RollCellId);
        auto* cell = sequencer ? sequencer->HarvestCellVm() : nullptr;
        const auto* board = cell ? cell->Gameboard() : nullptr;
        if (!board) {
            return;
        }
        int points = board->OpponentLastRollPoints();
        // The Quintara bonus is in the roll's points but does not count for the chunk. A roll that
        // brought nothing else comes out at 0 and leaves the basket alone.
        if (cell->HasQuintaraBonus()) {
            points -= DefaultReusableGameModesGameState::QuintaraBonusScore;
        }
        auto* bonus = points > 0 ? BonusSequencerOf(*cell) : nullptr;
        if (auto* bonusCell = bonus ? bonus->HarvestCellVm() : nullptr) {
            bonusCell->RaiseOpponentBonusBindings();
            bonusCell->UpdateOpponentBonusSectionReached();
        }
    });
}

void HarvestSectionBonusSequencerDynamic::GameDataUpdateEventHandler(const GameDataUpdateEvent& update)
{
    if (update.UpdateContext != GameDataUpdateContext::PreTurnSubmitted || !IsActiveAndVisibleInHierarchy() || !_board
        || !_sheet) {
        return;
    }
    const auto cellId = _board->DevicePlayerLastRollCellId();
    if (!cellId) {
        return;
    }
    auto* sequencer = SequencerOfCell(*cellId);
    auto* cell = sequencer ? sequencer->HarvestCellVm() : nullptr;
    if (!cell) {
        return;
    }
    int points = _board->DevicePlayerLastRollPoints();
    if (cell->HasQuintaraBonus()) {
        points -= DefaultReusableGameModesGameState::QuintaraBonusScore;
    }
    if (points <= 0) {
        return;
    }
    // The sheet's chunk score is taken to include this roll, so the start is found by subtraction:
    // with a chunk score of 40 and a roll of 12 the harvest runs from 28 to 40. The Quintara bonus
    // must be off the points by now, or the start would come out too low.
    const int final = _sheet->DevicePlayerColumnChunkScore(*cellId);
    PreStartSequence(HarvestGameCellSectionBonusSequencer::HarvestSequenceData(*cellId, final - points, final));
}

// Null means that no template is set for the id. Callers treat this as a missing can or crop and
// build the harvest without it.
SceneObjectInstancePool* HarvestSectionBonusSequencerDynamic::Pool(PoolId id)
{
    for (const auto& pool : Pools) {
        if (pool.Id == id && pool.Template) {
            return &SceneObjectInstancePool::GetPool(PoolName(id), pool.Template.Get(), true, true);
        }
    }
    return nullptr;
}

engine::GameObject* HarvestSectionBonusSequencerDynamic::Take(PoolId id, engine::GameObject& under, Playing& playing)
{
    auto* pool = Pool(id);
    auto* instance = pool ? pool->GetWithCachedViewModel(&under, 0).Instance : nullptr;
    if (instance) {
        // The lease is noted as soon as the object is taken, so that Finish or SkipAndClear can
        // return it even if building the step stops halfway.
        playing.Leases.push_back({id, engine::Handle<engine::GameObject>(instance)});
    }
    return instance;
}

void HarvestSectionBonusSequencerDynamic::GiveBack(Playing& playing, engine::GameObject* instance)
{
    auto lease = std::find_if(playing.Leases.begin(), playing.Leases.end(),
        [instance](const Lease& l) { return l.Instance.Get() == instance; });
    // An instance without a lease is ignored, which lets a step return an object early and the
    // final cleanup pass over it.
    if (lease == playing.Leases.end()) {
        return;
    }
    const auto id = lease->Pool;
    playing.Leases.erase(lease);
    // The lease is already erased here; an instance destroyed meanwhile reads as null and has only
    // its lease removed.
    if (auto* pool = Pool(id); pool && instance) {
        pool->Return(*instance, true);
    }
}

template<class T> T& HarvestSectionBonusSequencerDynamic::Step(engine::GameObject& steps)
{
    return steps.AddComponent<T>();
}

// Builds one harvest as a serial sequence: can and growth, falling crops or the bare count,
// celebration, closing step. Without a basket for the cell only the first and last parts are
// built.
void HarvestSectionBonusSequencerDynamic::StartSequence(int cellId, int scoreIncrement)
{
    auto* cell = SequencerOfCell(cellId);
    auto* cellVm = cell ? cell->HarvestCellVm() : nullptr;
    if (!cellVm) {
        return;
    }
    auto* basket = BonusSequencerOf(*cellVm);
    // All steps made for the harvest are components of this object, so destroying it ends them
    // together.
    auto& steps = GetWorld().CreateGameObject("Harvest" + std::to_string(cellId));
    steps.SetParent(&GetGameObject());
    auto& playing = _playing.emplace_back();
    playing.CellId = cellId;
    playing.Steps = engine::Handle<engine::GameObject>(&steps);
    auto& serial = Step<SequenceableSerialSequence>(steps);
    playing.Sequence = engine::Handle<SequenceableSerialSequence>(&serial);
    serial.Data = engine::Value(static_cast<std::int32_t>(cellId));

    AppendWateringCan(playing, *cell, serial.Sequenceables);
    _lastFallingCrops = 0;
    if (basket) {
        if (!AppendFallingCrops(playing, *cell, *basket, scoreIncrement, serial.Sequenceables)) {
            // Without crops to carry them the points still reach the basket.
            auto& count = Step<SequenceableAction>(steps);
            HarvestBonusScoreIncrementData data {
                engine::Handle<HarvestCategoryCellViewModel>(basket->HarvestCellVm()), scoreIncrement};
            count.Action = [data] { data.IncreaseDevicePlayerBonusBinding(); };
            Append(serial.Sequenceables, &count);
        }
        AppendCelebration(playing, *basket, serial.Sequenceables);
    }
    // The last step: the sequence always has one to complete on.
    auto& done = Step<SequenceableAction>(steps);
    Append(serial.Sequenceables, &done);
    engine::Handle<engine::GameObject> stepsHandle(&steps);
    // Completion passes the steps object by handle: Finish looks its entry up again and does
    // nothing if SkipAndClear has removed it.
    serial.OnComplete.Subscribe([this, stepsHandle, cellId](Sequenceable&) { Finish(stepsHandle.Get(), cellId); });

    cellVm->RaiseCropImageBindings();
    serial.StartCoroutine(serial.Animate());
}

void HarvestSectionBonusSequencerDynamic::AppendWateringCan(
    Playing& playing, HarvestGameCellSectionBonusSequencer& cell, std::vector<engine::Handle<Sequenceable>>& serial)
{
    auto& steps = *playing.Steps;
    engine::Handle<HarvestCategoryCellViewModel> cellVm(cell.HarvestCellVm());
    auto& grow = Step<SequenceableAction>(steps);
    grow.Action = [cellVm] {
        if (auto* grown = cellVm.Get()) {
            grown->SetShowCropBackground(true);
        }
    };
    auto* can = Take(PoolId::WateringCan, cell.GetGameObject(), playing);
    auto* data = can ? can->GetComponent<HarvestWateringCanData>() : nullptr;
    auto* cellRect = cell.GetGameObject().GetComponent<uikit::RectTransform>();
    if (!data || !cellRect) {
        // No can to tip: the crop grows at once.
        GiveBack(playing, can);
        Append(serial, &grow);
        Append(serial, cell.CropCellAnimation.Get());
        return;
    }
    // Beside the board's right edge, at the cell's height; a cell of the right column reaches further.
    float x = 100;
    // The x is in the cell's own space. With the board's right edge at 250 there, the can starts
    // at 100 + 250 = 350; for X 1 and a cell height of 80 it starts at 430.
    if (const auto* own = GetGameObject().GetComponent<uikit::RectTransform>()) {
        x += cellRect->InverseTransformPoint(own->GetWorldCorners()[3]).X;
    }
    const auto* info = cell.HarvestCellVm()->CellInfo().get();
    if (info && info->X == 1) {
        x += cellRect->GetRect().Height;
    }
    auto* in = data->WateringCanInSequenceable.Get();
    if (auto* tween = TweenOf<TweenPosition>(in)) {
        tween->_shouldSetPositionFromRectTransform = false;
        tween->StartPosition = {x, 0};
    }
    // The can is put at the start at once, not only by the tween, so that it does not show at the
    // place where the pool left it.
    if (auto* canRect = can->GetComponent<uikit::RectTransform>()) {
        canRect->SetAnchoredPosition({x, 0});
    }
    auto* out = data->WateringCanOutSequenceable.Get();
    if (auto* tween = TweenOf<TweenPosition>(out)) {
        tween->_shouldSetPositionFromRectTransform = true;
        tween->Destination = {x, 0};
    }
    // Order matters: the can comes in, tips, and only then the background shows. Its way out runs
    // beside the growing crop, and the can goes back to the pool after both, since returning it
    // earlier would take it away in mid-move.
    Append(serial, in);
    Append(serial, data->WateringCanRotationSequenceable.Get());
    Append(serial, &grow);
    auto& leave = Step<ParallelSequenceable>(steps);
    Append(leave.Sequenceables, out);
    Append(leave.Sequenceables, cell.CropCellAnimation.Get());
    Append(serial, &leave);
    auto& giveBack = Step<SequenceableAction>(steps);
    engine::Handle<engine::GameObject> canHandle(can);
    auto live = playing.Steps;
    // The entry is looked up by its steps at run time, not captured by reference, because entries
    // of _playing come and go while other harvests run.
    giveBack.Action = [this, live, canHandle] {
        for (auto& p : _playing) {
            if (p.Steps == live) {
                GiveBack(p, canHandle.Get());
            }
        }
    };
    Append(serial, &giveBack);
}

bool HarvestSectionBonusSequencerDynamic::AppendFallingCrops(Playing& playing,
    HarvestGameCellSectionBonusSequencer& cell, HarvestGameCellSectionBonusSequencer& basket, int increment,
    std::vector<engine::Handle<Sequenceable>>& serial)
{
    auto& steps = *playing.Steps;
    auto* cellRect = cell.GetGameObject().GetComponent<uikit::RectTransform>();
    auto* basketRect = basket.GetGameObject().GetComponent<uikit::RectTransform>();
    if (!cellRect || !basketRect) {
        return false;
    }
    // Both forms are needed: the move works in the cell's space, where the crops hang, and the
    // shrinking measures against the world position.
    const auto target = basketRect->Position();
    const auto targetLocal = cellRect->InverseTransformPoint(target);
    engine::Vector3 spawn {0, 0, 0};
    if (auto* from = cell.CropSpawnPosition.Get()) {
        spawn = cellRect->InverseTransformPoint(from->Position());
    }
    auto* random = CommonServiceFactory::GetSeam<IRandom>();
    auto& group = Step<ParallelSequenceable>(steps);
    const int count = GetCropAmount(increment);
    const auto live = playing.Steps;
    for (int i = 0; i < count; ++i) {
        auto* crop = Take(PoolId::FallingCrop, cell.GetGameObject(), playing);
        // Crops taken in earlier rounds stay leased and are returned by Finish. Their steps are
        // never joined to the serial sequence, so the caller's plain count cannot add the points a
        // second time.
        if (!crop) {
            engine::Console::LogWarning("Crop pool object is null");
            return false;
        }
        // Its fall: the move to the basket and the shrinking on the way, built for this harvest (a template's
        // lists of steps are not copied with it).
        auto* move = crop->GetComponentInChildren<TweenPosition>(true);
        if (!move) {
            engine::Console::LogWarning("Crop pool object must have a sequencable multi tween attached");
            GiveBack(playing, crop);
            return false;
        }
        // The crop shows once the cell's crop has grown, when it starts to fall.
        auto* image = crop->ChildCount() > 0 ? crop->GetChild(0) : nullptr;
        if (image) {
            image->SetActive(false);
        }
        // Each crop is shifted from the spawn point so that they need not all fall along one line;
        // without a random source all start on the point itself.
        const int dx = random ? random->Random().Next(MinCropSpawnXDisplacement, MaxCropSpawnXDisplacement) : 0;
        const int dy = random ? random->Random().Next(MinCropSpawnYDisplacement, MaxCropSpawnYDisplacement) : 0;
        auto* cropRect = crop->GetComponent<uikit::RectTransform>();
        if (cropRect) {
            cropRect->SetAnchoredPosition({spawn.X + static_cast<float>(dx), spawn.Y + static_cast<float>(dy)});
        }
        move->_shouldSetPositionFromRectTransform = true;
        move->_useWorldCoordinates = false;
        move->Destination = {targetLocal.X, targetLocal.Y};
        auto& fall = Step<ParallelSequenceable>(steps);
        auto& moveStep = Step<SequenceableTween>(steps);
        moveStep._tween = engine::Handle<TweenAnimatable>(move);
        Append(fall.Sequenceables, &moveStep);
        if (auto* scale = crop->GetComponentInChildren<TweenScaleByDistance>(true)) {
            scale->_useWorldCoordinates = true;
            scale->Destination = {target.X, target.Y};
            scale->_objectTrackPosition = engine::Handle<uikit::RectTransform>(cropRect);
            scale->FinalValue = {0, 0, 0};
            auto& scaleStep = Step<SequenceableTween>(steps);
            scaleStep._tween = engine::Handle<TweenAnimatable>(scale);
            Append(fall.Sequenceables, &scaleStep);
        }
        auto& wrapper = Step<SequenceableSerialSequence>(steps);
        auto& show = Step<SequenceableAction>(steps);
        engine::Handle<engine::GameObject> imageHandle(image);
        show.Action = [imageHandle] {
            if (auto* shown = imageHandle.Get()) {
                shown->SetActive(true);
            }
        };
        auto& land = Step<SequenceableAction>(steps);
        engine::Handle<engine::GameObject> cropHandle(crop);
        std::optional<HarvestBonusScoreIncrementData> first;
        // Only the first crop carries the increment, and carries all of it: 3 crops for 12 points
        // add 12, not 36.
        if (i == 0) {
            first = HarvestBonusScoreIncrementData {
                engine::Handle<HarvestCategoryCellViewModel>(basket.HarvestCellVm()), increment};
        }
        land.Action = [this, live, cropHandle, first] {
            // The first crop to land brings the points; every crop goes back to its pool as it started.
            if (first) {
                first->IncreaseDevicePlayerBonusBinding();
            }
            if (auto* landed = cropHandle.Get()) {
                ResetAll(*landed);
            }
            for (auto& p : _playing) {
                if (p.Steps == live) {
                    GiveBack(p, cropHandle.Get());
                }
            }
        };
        // Each crop runs show, fall, land by itself, and the group plays these runs side by side.
        wrapper.Sequenceables = {engine::Handle<Sequenceable>(&show), engine::Handle<Sequenceable>(&fall),
            engine::Handle<Sequenceable>(&land)};
        Append(group.Sequenceables, &wrapper);
    }
    _lastFallingCrops = count;
    // The group joins the sequence only now, with every crop built. The impact effect follows it
    // once, not once for each crop.
    Append(serial, &group);
    Append(serial, basket.HarvestCropImpactVFX.Get());
    return true;
}

void HarvestSectionBonusSequencerDynamic::AppendCelebration(
    Playing& playing, HarvestGameCellSectionBonusSequencer& basket, std::vector<engine::Handle<Sequenceable>>& serial)
{
    auto* basketVm = basket.HarvestCellVm();
    const auto& bonus = basketVm ? basketVm->BonusCellInfo() : nullptr;
    // Checked while the sequence is built, with the score the sheet holds now; the basket's
    // trailing counter may still be below the threshold at this point.
    if (!_sheet || !bonus || !_sheet->IsMaxBonusThresholdReached(bonus.get())) {
        return;
    }
    auto& steps = *playing.Steps;
    engine::Handle<HarvestCategoryCellViewModel> basketHandle(basketVm);
    auto& raise = Step<SequenceableAction>(steps);
    // The basket goes from layer 2 to layer 4 in a step of its own, so that the whole celebration
    // plays in the raised layer.
    raise.Action = [basketHandle] {
        if (auto* celebrating = basketHandle.Get()) {
            celebrating->SetBonusCellSortingLayer(HarvestCategoryCellViewModel::BonusCellExecuteLayerOrder);
        }
    };
    auto& celebration = Step<ParallelSequenceable>(steps);
    Append(celebration.Sequenceables, basket.BonusSectionSequenceable.Get());
    Append(celebration.Sequenceables, FadeOffBlackScreenSequenceable.Get());
    Append(celebration.Sequenceables, basket.HarvestBonusVFX.Get());
    auto& reached = Step<SequenceableAction>(steps);
    reached.Action = [basketHandle] {
        if (auto* celebrated = basketHandle.Get()) {
            celebrated->SetBonusCellSortingLayer(HarvestCategoryCellViewModel::BonusCellIdleLayerOrder);
            HarvestScoreSheet::SetBonusSectionReached(*celebrated->BonusCellInfo());
            celebrated->RaisePropertyChanged("ShouldShowBonusCompleteTick", true);
        }
    };
    Append(serial, &raise);
    Append(serial, &celebration);
    Append(serial, &reached);
}

void HarvestSectionBonusSequencerDynamic::Finish(engine::GameObject* steps, int cellId)
{
    // A null steps pointer must match nothing, or it would find an entry whose object has died.
    auto found = std::find_if(
        _playing.begin(), _playing.end(), [steps](const Playing& p) { return steps && p.Steps.Get() == steps; });
    if (found == _playing.end()) {
        return; // skipped meanwhile
    }
    // GiveBack erases from Leases, so the loop walks a copy.
    for (auto& lease : std::vector(found->Leases)) {
        GiveBack(*found, lease.Instance.Get());
    }
    _playing.erase(found);
    // Destroy and not DestroyImmediate: this is called from the completion of a component on that
    // very object.
    GetWorld().Destroy(steps);
    if (cellId == _eogCellId) {
        if (auto* sequencer = ActionSequencer::Instance()) {
            sequencer->TriggerEvent(EoGActionSequencerTrigger);
        }
    }
}

void HarvestSectionBonusSequencerDynamic::OnPlayedTurn(const PlayedTurnEvent& event)
{
    if (event.IsTutorial || !event.GameModeGameOver || !_board || event.GameId != _board->GameId()) {
        return;
    }
    // Set before the wait is queued, so that Finish can recognise the last harvest when it
    // completes.
    _eogCellId = event.CellId;
    auto* sequencer = ActionSequencer::Instance();
    if (!sequencer) {
        return;
    }
    if (_board->GetDevicePlayerScore(event.CellId) < 1) {
        // No harvest will play.
        QueueHarvestAnimationDelay();
        return;
    }
    // The last harvest triggers the end-of-game harvest event; one that never plays (skipped, or no cell on
    // screen) must not hide the end screen for good, so the wait gives up after its time-out.
    const double timeout = HarvestTimeoutSeconds;
    // Shared, because the condition may be copied and the copies must add to one total. It grows
    // by a frame's time at each check: with a time-out of 5 and 0.02 a frame it gives up after
    // about 250 checks.
    auto waited = std::make_shared<double>(0.0);
    auto& time = GetWorld().GetTime();
    auto condition = [sequencer, waited, timeout, &time] {
        *waited += time.DeltaTime();
        return sequencer->HasEventOccurred(EoGActionSequencerTrigger) || *waited >= timeout;
    };
    // The delay is queued only when the wait is over, so it starts after the harvest and not
    // beside it.
    auto action = [this] {
        QueueHarvestAnimationDelay();
        return true;
    };
    sequencer->QueueActionWhenConditionMet(WaitForHarvestCropsAnimation, Queue::GameboardMainQueue, action, condition);
}

void HarvestSectionBonusSequencerDynamic::QueueHarvestAnimationDelay()
{
    if (auto* sequencer = ActionSequencer::Instance()) {
        sequencer->QueueDelay(WaitForHarvestCropsAnimation, Queue::GameboardMainQueue, QueueDelayForHavestAnimation);
    }
}

void HarvestSectionBonusSequencerDynamic::SkipAndClear()
{
    // From the last to the first: every step back to its start, the pooled objects back to their pools, and the
    // steps gone without completing, so that no "StartEoGHarvest" is triggered.
    while (!_playing.empty()) {
        auto& playing = _playing.back();
        if (auto* steps = playing.Steps.Get()) {
            ResetAll(*steps);
        }
        // Cut short, a can or crop may be half moved or half shrunk; it is reset before the pool
        // gets it.
        for (auto& lease : std::vector(playing.Leases)) {
            if (auto* instance = lease.Instance.Get()) {
                ResetAll(*instance);
            }
            GiveBack(playing, lease.Instance.Get());
        }
        if (auto* steps = playing.Steps.Get()) {
            // At once: a routine of these steps must not take another step in this frame.
            GetWorld().DestroyImmediate(steps);
        }
        _playing.pop_back();
    }
    // Cells still waiting for a spin are forgotten too, or the next one would start a harvest of
    // the board just left.
    _queue.clear();
}

void HarvestSectionBonusSequencerDynamic::RemovePools()
{
    SceneObjectInstancePool::RemovePool(PoolName(PoolId::WateringCan));
    SceneObjectInstancePool::RemovePool(PoolName(PoolId::FallingCrop));
}

void HarvestSectionBonusSequencerDynamic::ExitGame()
{
    // Objects must be back before their pools are removed, as GiveBack looks the pool up again by
    // name.
    SkipAndClear();
    RemovePools();
    _events.Clear();
}

void HarvestSectionBonusSequencerDynamic::FillBonusCells()
{
    StopCoroutine(_fill);
    _fill = StartCoroutine(Fill());
}

engine::Routine HarvestSectionBonusSequencerDynamic::Fill()
{
    // Fillers have no board and never register: wait for the score and bonus cells.
    auto* sheetVm = SheetViewModel();
    // With 20 items of which 3 are fillers, 17 sequencers are awaited. Without a sheet view model
    // the count is 0 and nothing is awaited.
    std::size_t expected = 0;
    for (const auto& item : sheetVm ? sheetVm->HarvestGameCells() : std::vector<std::shared_ptr<IScoreSheetItem>> {}) {
        if (dynamic_cast<const ruvo::HarvestCellInfo*>(item.get())
            || dynamic_cast<const HarvestBonusCategoryCellInfo*>(item.get())) {
            ++expected;
        }
    }
    while (GameCellSequencers().size() < expected) {
        co_await engine::WaitForNextFrame {};
    }
    for (const auto& handle : GameCellSequencers()) {
        if (auto* harvest = dynamic_cast<HarvestGameCellSectionBonusSequencer*>(handle.Get())) {
            harvest->SyncDevicePlayerBonusBinding();
            harvest->SyncOpponentBonusBinding();
        }
    }
}

void HarvestSectionBonusSequencerDynamic::OnDestroyed()
{
    // Handlers go first, so that no event can queue or start a harvest during the teardown.
    _events.Clear();
    SkipAndClear();
    RemovePools();
}

} // namespace ruvo::ui
