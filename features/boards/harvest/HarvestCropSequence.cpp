#include "features/boards/harvest/HarvestCropSequence.h"

#include "core/common/CommonServiceFactory.h"
#include "features/boards/harvest/HarvestAssets.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/boards/HarvestBoard.h"
#include "game/boards/HarvestScoreSheet.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/GameDataUpdateEvent.h"
#include "platform/engine/Console.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/AnimationEvents.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

using Queue = ActionSequencer::ActionQueueType;

} // namespace

// --- HarvestGameCellSectionBonusSequencer ---

void HarvestGameCellSectionBonusSequencer::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(HarvestGameCellSectionBonusSequencer))) {
        return;
    }
    registry.Define<HarvestGameCellSectionBonusSequencer, engine::Reflectable>("HarvestGameCellSectionBonusSequencer")
        .Creatable();
}

void HarvestGameCellSectionBonusSequencer::PreStartSequence(const SequenceData& data)
{
    const auto* harvest = dynamic_cast<const HarvestSequenceData*>(&data);
    if (!harvest) {
        engine::Console::LogWarning("Wrong type of data received. Expected HarvestSequenceData type");
        return;
    }
    if (harvest->ScoredCellId == CellId()) {
        _data = *harvest;
    }
}

void HarvestGameCellSectionBonusSequencer::OnVmBecameVisible()
{
    CommonGameCellSectionBonusSequencer::OnVmBecameVisible();
    // A cell shown again after its harvest keeps its grown crop: the crop is drawn from the cell's state, so
    // nothing replays.
    if (auto* cell = HarvestCellVm()) {
        cell->UpdateBonusSectionReached();
    }
}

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
        .Setting("WateringCanSeconds", &C::WateringCanSeconds)
        .Setting("CropGrowSeconds", &C::CropGrowSeconds)
        .Setting("CropFallSeconds", &C::CropFallSeconds)
        .Setting("CelebrationSeconds", &C::CelebrationSeconds)
        .Setting("HarvestTimeoutSeconds", &C::HarvestTimeoutSeconds)
        .Method("ExitGame", &C::ExitGame)
        .Method("FillBonusCells", &C::FillBonusCells);
}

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
        if (cell && cell->ScoreCellInfo() && harvest->CellId() == cellId) {
            return harvest;
        }
    }
    return nullptr;
}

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
    if (!_board || !_board->GameData() || !_board->GameData()->IsHarvest()) {
        _board = nullptr;
        return;
    }
    SkipAndClear();
    FillBonusCells();
    _playing.clear();
    _eogCellId = -1;
    Subscribe();
}

void HarvestSectionBonusSequencerDynamic::Subscribe()
{
    _events.Clear();
    _events.Listen<GameboardCellScoreFinishedCountingEvent>([this](const GameboardCellScoreFinishedCountingEvent& e) {
        if (!IsActiveAndVisibleInHierarchy()) {
            return;
        }
        if (auto* sequencer = SequencerOfCell(e.CellId)) {
            _queue.emplace_back(sequencer);
        }
    });
    _events.Listen<AnimationStartedEvent>([this](const AnimationStartedEvent& e) {
        if (!IsActiveAndVisibleInHierarchy() || e.AnimationName != "ScoreboardSpin" || _queue.empty()) {
            return;
        }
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
    const int final = _sheet->DevicePlayerColumnChunkScore(*cellId);
    PreStartSequence(HarvestGameCellSectionBonusSequencer::HarvestSequenceData(*cellId, final - points, final));
}

void HarvestSectionBonusSequencerDynamic::StartSequence(int cellId, int scoreIncrement)
{
    _playing.push_back({cellId, StartCoroutine(Harvest(cellId, scoreIncrement, _generation))});
}

engine::Routine HarvestSectionBonusSequencerDynamic::Harvest(int cellId, int increment, std::shared_ptr<int> token)
{
    const int generation = *token;
    auto stillCurrent = [this, token, generation] { return *token == generation; };
    auto* sequencer = SequencerOfCell(cellId);
    engine::Handle<HarvestCategoryCellViewModel> cell(sequencer ? sequencer->HarvestCellVm() : nullptr);
    auto* bonusSequencer = cell ? BonusSequencerOf(*cell) : nullptr;
    engine::Handle<HarvestCategoryCellViewModel> basket(bonusSequencer ? bonusSequencer->HarvestCellVm() : nullptr);
    if (cell) {
        cell->RaiseCropImageBindings();
    }
    // The watering can comes in and tips over the cell: the cell shows its crop background.
    co_await engine::WaitForSeconds {WateringCanSeconds};
    if (!stillCurrent()) {
        co_return;
    }
    if (auto* grown = cell.Get()) {
        grown->SetShowCropBackground(true);
    }
    co_await engine::WaitForSeconds {CropGrowSeconds};
    if (!stillCurrent()) {
        co_return;
    }
    // Crops fall into the chunk's basket; a chunk without a basket on the board only grows its crop.
    _lastFallingCrops = basket ? GetCropAmount(increment) : 0;
    if (auto* target = basket.Get()) {
        co_await engine::WaitForSeconds {CropFallSeconds};
        if (!stillCurrent()) {
            co_return;
        }
        target->IncreaseDevicePlayerBonusBinding(increment);
        const auto& bonus = target->BonusCellInfo();
        if (_sheet && bonus && _sheet->IsMaxBonusThresholdReached(bonus.get())) {
            target->SetBonusCellSortingLayer(HarvestCategoryCellViewModel::BonusCellExecuteLayerOrder);
            co_await engine::WaitForSeconds {CelebrationSeconds};
            if (!stillCurrent()) {
                co_return;
            }
            if (auto* celebrated = basket.Get()) {
                celebrated->SetBonusCellSortingLayer(HarvestCategoryCellViewModel::BonusCellIdleLayerOrder);
                HarvestScoreSheet::SetBonusSectionReached(*celebrated->BonusCellInfo());
                celebrated->RaisePropertyChanged("ShouldShowBonusCompleteTick", true);
            }
        }
    }
    Finish(cellId, true);
}

void HarvestSectionBonusSequencerDynamic::Finish(int cellId, bool completed)
{
    auto found
        = std::find_if(_playing.begin(), _playing.end(), [cellId](const Playing& p) { return p.CellId == cellId; });
    if (found != _playing.end()) {
        _playing.erase(found);
    }
    if (completed && cellId == _eogCellId) {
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
    auto waited = std::make_shared<double>(0.0);
    auto& time = GetWorld().GetTime();
    auto condition = [sequencer, waited, timeout, &time] {
        *waited += time.DeltaTime();
        return sequencer->HasEventOccurred(EoGActionSequencerTrigger) || *waited >= timeout;
    };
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
    // A new token ends every running routine at its next step, without effects and without the end-of-game event.
    _generation = std::make_shared<int>(*_generation + 1);
    for (auto it = _playing.rbegin(); it != _playing.rend(); ++it) {
        StopCoroutine(it->Routine);
    }
    _playing.clear();
    _queue.clear();
}

void HarvestSectionBonusSequencerDynamic::ExitGame()
{
    SkipAndClear();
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
    _events.Clear();
    SkipAndClear();
}

} // namespace ruvo::ui
