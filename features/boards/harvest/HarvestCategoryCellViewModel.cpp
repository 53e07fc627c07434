/*
 * Presents one item of the harvest sheet, either a score cell with crop and fertilizer or a
 * chunk's basket, and tells the bindings when something changes. SetData casts the item into _cell
 * or _bonus, and most getters answer empty, 0 or false when theirs is null. Art is loaded on
 * demand by the getters through Image, which announces the property again once the sprite is
 * there. The device player's basket shows _trailingScore, a count that the harvest sequence moves
 * separately from the board's score. Fertilizer runs from a tap through domain events to
 * UpdateCell and then the bag, once the selection animation has ended.
 */
#include "features/boards/harvest/HarvestCategoryCellViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/boards/harvest/HarvestAssets.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/boards/HarvestScoreSheet.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardServiceBase.h"
#include "game/gameboard/GameboardTexts.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/AudioManager.h"

#include <unordered_set>

namespace ruvo::ui {

// Callbacks hold _self weakly and also test the pointer inside it, so one that has just locked it
// still finds null here.
HarvestCategoryCellViewModel::~HarvestCategoryCellViewModel()
{
    *_self = nullptr;
}

// The names given here are the keys that bindings use, so they must match the strings passed to
// RaisePropertyChanged in the methods below. The base type has to be registered before this one,
// which names it as parent.
void HarvestCategoryCellViewModel::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(GameboardCategoryCellViewModel))) {
        GameboardCategoryCellViewModel::Register(registry);
    }
    if (registry.Find(typeid(HarvestCategoryCellViewModel))) {
        return;
    }
    using VM = HarvestCategoryCellViewModel;
    registry.Define<VM, GameboardCategoryCellViewModel>("HarvestCategoryCellViewModel")
        .Creatable()
        .Property("CropImage", &VM::CropImage)
        .Property("SmallCropImage", &VM::SmallCropImage)
        .Property("BasketImage", &VM::BasketImage)
        .Property("OpponentBasketImage", &VM::OpponentBasketImage)
        .Property("ShouldShowBonusCompleteTick", &VM::ShouldShowBonusCompleteTick)
        .Property("ShouldShowOpponentBonusCompleteTick", &VM::ShouldShowOpponentBonusCompleteTick)
        .Property("ShouldShowOpponentMultiplierBase", &VM::ShouldShowOpponentMultiplierBase)
        .Property("ShouldShowMultiplierBase", &VM::ShouldShowMultiplierBase)
        .Property("ShouldShowFertilizeBag", &VM::ShouldShowFertilizeBag)
        .Property("ShowCropBackground", &VM::ShowCropBackground)
        .Property("BonusCellSortingLayer", &VM::BonusCellSortingLayer)
        .Property("IsFertilizeSelected", &VM::IsFertilizeSelected)
        .Property("CanApplyFertilizerOnCell", &VM::CanApplyFertilizerOnCell)
        .Property("HarvestColumnBonusDescription", &VM::HarvestColumnBonusDescription)
        .Property("SectionIndex", &VM::SectionIndex)
        .Property("DevicePlayerColumnChunkScore", &VM::DevicePlayerColumnChunkScore)
        .Property("OpponentColumnChunkScore", &VM::OpponentColumnChunkScore)
        .Property("ColumnChunkMaxBonusThreshold", &VM::ColumnChunkMaxBonusThreshold)
        .Property("IsScoreBiggerThanZero", &VM::IsScoreBiggerThanZero)
        .Method("InitWhenGameboardReady", &VM::InitWhenGameboardReady)
        .Method("ResetHarvestAnimator", &VM::ResetHarvestAnimator)
        .Method("RaiseFertilizeFailedAnimation", &VM::RaiseFertilizeFailedAnimation)
        .Method("OnFertilizeSelectedCellAnimationEnd", &VM::OnFertilizeSelectedCellAnimationEnd);
}

// Null while no asset manager is registered; the cell then works without art, and its users test
// for that.
HarvestAssetManager* HarvestCategoryCellViewModel::Assets() const
{
    return CommonServiceFactory::GetServiceIfExists<HarvestAssetManager>();
}

const HarvestScoreSheetViewModel* HarvestCategoryCellViewModel::SheetViewModel() const
{
    return CommonServiceFactory::GetServiceIfExists<HarvestScoreSheetViewModel>();
}

void HarvestCategoryCellViewModel::SetData(const engine::Value& data)
{
    // Data of another type, or an empty pointer, leaves info, _cell and _bonus null, and the cell
    // then behaves as one without an item.
    const auto* boxed = data.TryGet<std::shared_ptr<GameboardCategoryCellInfo>>();
    auto info = boxed ? *boxed : nullptr;
    _cell = std::dynamic_pointer_cast<ruvo::HarvestCellInfo>(info);
    _bonus = std::dynamic_pointer_cast<HarvestBonusCategoryCellInfo>(info);
    // A recycled cell starts without the art of its previous item.
    _crop = {};
    // Emptying a cache clears its Pending name too, so a load begun for the previous item no
    // longer matches when it arrives, unless the new item has asked for the same name.
    _basket = {};
    _opponentBasket = {};
    _smallCrop = {};
    if (auto* assets = Assets()) {
        const auto& crop = _cell ? _cell->CellCrop : (_bonus ? _bonus->CellCrop : nullptr);
        if (crop) {
            // Writes into the item's own crop, replacing the ImageUrl it came with; the sprite
            // names below are built from this value. Without an asset manager the original value
            // stays.
            crop->ImageUrl = assets->GetCropBySectionId(info->SectionIndex);
        }
    }
    // Cleared first so that an item without a harvest board does not go on reading the previous
    // sheet; chunk scores and thresholds are then 0.
    _sheet = nullptr;
    if (const auto* board = info ? dynamic_cast<const ruvo::DynamicGameboard*>(info->Gameboard) : nullptr) {
        _sheet = dynamic_cast<HarvestScoreSheet*>(board->ScoreSheet());
    }
    // Must follow the assignments of _bonus and _sheet, because the chunk score is read through
    // both. The count thus starts at the board's score and not at the previous item's.
    _trailingScore = DevicePlayerColumnChunkScore();
    // The base gets the data only after this class's fields belong to the new item, so an override
    // it calls does not see a mixture of two items.
    GameboardCategoryCellViewModel::SetData(data);
    _waitForSelectionAnimation = false;
}

// --- Art ---

std::string HarvestCategoryCellViewModel::CropName() const
{
    const auto& crop = _cell ? _cell->CellCrop : (_bonus ? _bonus->CellCrop : nullptr);
    return crop ? crop->ImageUrl.value_or(std::string()) : std::string();
}

std::optional<std::string> HarvestCategoryCellViewModel::BundleName() const
{
    // Without a bundle key Image starts no load, whatever the sprite name.
    const auto& crop = _cell ? _cell->CellCrop : (_bonus ? _bonus->CellCrop : nullptr);
    return crop ? crop->DlcKey : std::nullopt;
}

std::optional<std::string> HarvestCategoryCellViewModel::CropSpriteName(int points) const
{
    // Crop art belongs to score cells, so a basket gets no name here; BasketSpriteName makes the
    // opposite choice.
    const auto crop = CropName();
    if (!_cell || crop.empty()) {
        return std::nullopt;
    }
    return HarvestAssetManager::GetCropSpriteName(crop, points);
}

std::optional<std::string> HarvestCategoryCellViewModel::BasketSpriteName(int chunkScore) const
{
    const auto crop = CropName();
    if (!_bonus || crop.empty()) {
        return std::nullopt;
    }
    const int threshold = ColumnChunkMaxBonusThreshold();
    // A chunk with 8 of 20 points gives 40.0, and 13 of 12 gives about 108.3, since nothing is
    // capped here. A threshold of 0 gives 0 instead of a division by zero.
    const double percent = threshold > 0 ? static_cast<double>(chunkScore) / threshold * 100.0 : 0.0;
    return HarvestAssetManager::GetBasketSpriteName(crop, percent);
}

// Returns what the cache holds now and, if another sprite is wanted, starts its load. Until that
// load ends the previous sprite is returned, or null in a fresh cell; the property is then
// announced again. The getter can therefore be called often without waiting.
std::shared_ptr<uikit::Sprite> HarvestCategoryCellViewModel::Image(
    ImageCache& cache, const char* property, std::optional<std::string> name) const
{
    auto* assets = Assets();
    const auto bundle = BundleName();
    // No load starts when the name, assets or bundle are lacking, when the cached sprite already
    // has this name, or when the same name is on its way. A null sprite does not count as cached,
    // so a later call asks for it again.
    if (!name || !assets || !bundle || (cache.Sprite && cache.Name == *name) || cache.Pending == *name) {
        return cache.Sprite;
    }
    // Has to be set before the sprite is fetched, because deliver accepts only the name that is
    // pending, also when it is called right below.
    cache.Pending = *name;
    std::weak_ptr<HarvestCategoryCellViewModel*> self = _self;
    auto deliver = [self, &cache, property, wanted = *name](std::shared_ptr<uikit::Sprite> sprite) {
        // The cache is a reference into this cell, so the cell must be known to be alive before
        // cache.Pending is read.
        auto alive = self.lock();
        // A sprite for a name this cell no longer wants (it took another item meanwhile) is dropped.
        if (!alive || !*alive || cache.Pending != wanted) {
            return;
        }
        // The cache is complete before the property is announced, so a binding that calls the
        // getter in response receives this sprite and starts no second load.
        cache.Pending.clear();
        cache.Sprite = std::move(sprite);
        cache.Name = wanted;
        (*alive)->RaisePropertyChanged(property, engine::Value::Boxed(cache.Sprite));
    };
    // With the bundle already loaded, the sprite is delivered within this call: the property is
    // announced before the getter returns, and the return below already gives the new sprite.
    if (auto loaded = assets->GetAssetBundleIfLoaded(*bundle, *name)) {
        deliver(std::move(loaded));
    } else {
        assets->LoadSprite(*bundle, *name, deliver);
    }
    return cache.Sprite;
}

std::shared_ptr<uikit::Sprite> HarvestCategoryCellViewModel::CropImage() const
{
    // Only a score above zero has a crop. With 0 or an empty cell no name is asked for, and
    // whatever the cache holds is returned.
    const int points = DevicePlayerScore();
    return Image(_crop, "CropImage", points > 0 ? CropSpriteName(points) : std::nullopt);
}

std::shared_ptr<uikit::Sprite> HarvestCategoryCellViewModel::SmallCropImage() const
{
    // Uses the sprite for 1 point whatever the cell has scored, so it is available before the cell
    // has a score.
    return Image(_smallCrop, "SmallCropImage", CropSpriteName(1));
}

std::shared_ptr<uikit::Sprite> HarvestCategoryCellViewModel::BasketImage() const
{
    // Follows the running count, so the basket fills as crops are counted and not at once when the
    // board's score changes. The opponent's basket reads the board directly.
    return Image(_basket, "BasketImage", BasketSpriteName(_trailingScore));
}

std::shared_ptr<uikit::Sprite> HarvestCategoryCellViewModel::OpponentBasketImage() const
{
    return Image(_opponentBasket, "OpponentBasketImage", BasketSpriteName(OpponentColumnChunkScore()));
}

// --- Values ---

std::string HarvestCategoryCellViewModel::DevicePlayerBonus() const
{
    if (!_bonus) {
        return {};
    }
    // With 13 points counted against a threshold of 12 this reads "13/12"; the count may pass the
    // threshold.
    return std::to_string(_trailingScore) + OverSymbol + std::to_string(ColumnChunkMaxBonusThreshold());
}

std::string HarvestCategoryCellViewModel::OpponentBonus() const
{
    if (!_bonus) {
        return {};
    }
    return std::to_string(OpponentColumnChunkScore()) + OverSymbol + std::to_string(ColumnChunkMaxBonusThreshold());
}

bool HarvestCategoryCellViewModel::ShouldShowBonusCompleteTick() const
{
    return _bonus && _bonus->BonusSectionReached;
}

bool HarvestCategoryCellViewModel::ShouldShowOpponentBonusCompleteTick() const
{
    return _bonus && _bonus->OpponentBonusSectionReached;
}

bool HarvestCategoryCellViewModel::ShouldShowOpponentMultiplierBase() const
{
    return _cell && _cell->IsOpponentFertilizerUsed;
}

bool HarvestCategoryCellViewModel::CanApplyFertilizerOnCell() const
{
    // Cancel is the state in which a tap on an empty cell applies the fertilizer, so both
    // conditions here match those in OnScoreCellClick.
    return _lastFertilizeState == HarvestFertilizeState::Cancel && IsScoreEmpty();
}

std::optional<std::string> HarvestCategoryCellViewModel::HarvestColumnBonusDescription() const
{
    if (!_bonus) {
        return std::nullopt;
    }
    // Takes the threshold from the item itself, while the basket's counter asks the sheet for it.
    return GameboardTexts::GetFormatted("ScoreTipsDescriptionThisSectionBonus",
        "Score {0} here to earn {1} bonus points", "The tip of a harvest chunk: its threshold and its bonus points",
        _bonus->BonusScoreThreshold.value_or(0), _bonus->BonusPoints.value_or(0));
}

bool HarvestCategoryCellViewModel::IsTopCell() const
{
    return _cell && _cell->IsFirstCellFromGroup;
}

bool HarvestCategoryCellViewModel::IsMiddleCell() const
{
    // Not simply the opposite of IsTopCell: a basket or a cell without an item is neither top nor
    // middle.
    return _cell && !_cell->IsFirstCellFromGroup;
}

bool HarvestCategoryCellViewModel::ShouldHaveGutterVisible() const
{
    return _cell && !IsTopCell();
}

bool HarvestCategoryCellViewModel::ShouldShowOpponentPip() const
{
    // The opponent's pip also appears for a used fertilizer alone, even when the base class has no
    // reason to show it.
    return GameboardCategoryCellViewModel::ShouldShowOpponentPip() || ShouldShowOpponentMultiplierBase();
}

int HarvestCategoryCellViewModel::SectionIndex() const
{
    const auto& info = CellInfo();
    return info ? info->SectionIndex : 0;
}

int HarvestCategoryCellViewModel::DevicePlayerColumnChunkScore() const
{
    // The chunk is addressed by its column and its index within that column, not by SectionIndex.
    // Score cells and cells without a harvest sheet give 0.
    return _bonus && _sheet ? _sheet->DevicePlayerColumnChunkScore(_bonus->X, _bonus->ColumnChunkIndex) : 0;
}

int HarvestCategoryCellViewModel::OpponentColumnChunkScore() const
{
    return _bonus && _sheet ? _sheet->OpponentColumnChunkScore(_bonus->X, _bonus->ColumnChunkIndex) : 0;
}

int HarvestCategoryCellViewModel::ColumnChunkMaxBonusThreshold() const
{
    return _bonus && _sheet ? _sheet->ColumnChunkMaxBonusThreshold(_bonus->X, _bonus->ColumnChunkIndex) : 0;
}

bool HarvestCategoryCellViewModel::IsScoreBiggerThanZero() const
{
    // The board is tested before the score is asked for, so a cell without one answers false.
    return _cell && Gameboard() && DevicePlayerScore() > 0;
}

int HarvestCategoryCellViewModel::GetBonusPercent(int scoreValue, int bonusThreshold)
{
    // Whole percent, cut off and not rounded: 13 of 12 gives 108. The product is formed in 64 bits
    // because a large score times 100 could overflow an int, and a threshold below 1 gives 0.
    return bonusThreshold < 1 ? 0 : static_cast<int>(static_cast<std::int64_t>(scoreValue) * 100 / bonusThreshold);
}

bool HarvestCategoryCellViewModel::HasScoreValueReachedBonusThreshold(int scoreValue, int bonusThreshold)
{
    return bonusThreshold < GetBonusPercent(scoreValue, bonusThreshold);
}

// --- Setters ---

void HarvestCategoryCellViewModel::SetShouldShowMultiplierBase(bool value)
{
    _showMultiplierBase = value;
    RaisePropertyChanged("ShouldShowMultiplierBase", value);
}

void HarvestCategoryCellViewModel::SetShouldShowFertilizeBag(bool value)
{
    _showFertilizeBag = value;
    RaisePropertyChanged("ShouldShowFertilizeBag", value);
}

void HarvestCategoryCellViewModel::SetShowCropBackground(bool value)
{
    _showCropBackground = value;
    RaisePropertyChanged("ShowCropBackground", value);
}

void HarvestCategoryCellViewModel::SetBonusCellSortingLayer(int layer)
{
    _sortingLayer = layer;
    RaisePropertyChanged("BonusCellSortingLayer", layer);
}

void HarvestCategoryCellViewModel::SetIsFertilizeSelected(bool value)
{
    // The trigger fires only on a change, so repeated state events that clear the selection do not
    // restart its animation.
    if (value == _isFertilizeSelected) {
        return;
    }
    _isFertilizeSelected = value;
    RaiseTrigger(SelectedFertilizeSelectionTrigger, value);
}

// --- Bindings of the harvest sequence ---

void HarvestCategoryCellViewModel::SyncDevicePlayerBonusBinding()
{
    // Brings the running count back to the board's score, whatever was added to it before; the
    // text and the basket are announced together so that they agree.
    _trailingScore = DevicePlayerColumnChunkScore();
    RaisePropertyChanged("DevicePlayerBonus", DevicePlayerBonus());
    RaisePropertyChanged("BasketImage", engine::Value::Boxed(BasketImage()));
}

void HarvestCategoryCellViewModel::IncreaseDevicePlayerBonusBinding(int amount)
{
    // Adds to the shown count only and leaves the sheet untouched: a count of 7 with an amount of
    // 6 shows 13. Sync replaces the sum with the real score.
    _trailingScore += amount;
    RaisePropertyChanged("DevicePlayerBonus", DevicePlayerBonus());
    RaisePropertyChanged("BasketImage", engine::Value::Boxed(BasketImage()));
}

void HarvestCategoryCellViewModel::RaiseCropImageBindings()
{
    // Reading the images may start their loads, so the value sent here can still be the old sprite
    // or null; Image announces the property again when the new one arrives.
    RaisePropertyChanged("CropImage", engine::Value::Boxed(CropImage()));
    RaisePropertyChanged("SmallCropImage", engine::Value::Boxed(SmallCropImage()));
}

void HarvestCategoryCellViewModel::RaiseOpponentBonusBindings()
{
    RaisePropertyChanged("OpponentBasketImage", engine::Value::Boxed(OpponentBasketImage()));
    RaisePropertyChanged("OpponentBonus", OpponentBonus());
}

void HarvestCategoryCellViewModel::UpdateBonusSectionReached()
{
    if (!_bonus || !_sheet) {
        return;
    }
    // The sheet decides whether the section is reached and stores that on the item. Only a reached
    // bonus is announced here; ResetCell announces the flag in both states.
    _sheet->InitBonusSectionReached(*_bonus);
    if (_bonus->BonusSectionReached) {
        RaisePropertyChanged("ShouldShowBonusCompleteTick", true);
    }
}

void HarvestCategoryCellViewModel::UpdateOpponentBonusSectionReached()
{
    if (!_bonus || !_sheet) {
        return;
    }
    // Reaching the threshold exactly is enough. The flag is set here but not taken back, so a
    // lower score later leaves it as it is.
    if (OpponentColumnChunkScore() >= ColumnChunkMaxBonusThreshold()) {
        _bonus->OpponentBonusSectionReached = true;
        RaisePropertyChanged("ShouldShowOpponentBonusCompleteTick", true);
    }
}

void HarvestCategoryCellViewModel::RefreshProperties()
{
    // The baskets and the opponent's counter change only with the harvest sequence and its bindings.
    static const std::unordered_set<std::string> excluded {"BasketImage", "OpponentBasketImage", "OpponentBonus"};
    // DevicePlayerBonus is not left out: it reads _trailingScore, so a refresh in the middle of
    // the sequence shows the count as far as it has come.
    RaiseAllPropertiesChangedExcept(excluded);
}

// --- Fertilizer ---

void HarvestCategoryCellViewModel::ResetBagTriggers()
{
    // Clears the shakes, the appearance and both outcomes, so none raised earlier stays set beside
    // the next one. FertilizeBagRebind is not among them.
    for (const char* trigger : {FertilizeBagFirstShake, FertilizeBagSecondShake, FertilizeBagThirdShake,
             FertilizeBagAppear, FertilizeBagSuccess, FertilizeBagFail}) {
        RaiseResetTrigger(trigger);
    }
}

void HarvestCategoryCellViewModel::RaiseFertilizeFailedAnimation()
{
    ResetBagTriggers();
    RaiseTrigger(FertilizeBagFail);
}

void HarvestCategoryCellViewModel::PlayBag()
{
    // Runs before the appearance is raised, since the reset covers that trigger as well and would
    // cancel it afterwards.
    ResetBagTriggers();
    if (auto* audio = CommonServiceFactory::GetServiceIfExists<AudioManager>()) {
        audio->Play("Harvest_Fertilise");
    }
    RaiseTrigger(FertilizeBagAppear);
}

// Puts the cell into its resting look: no bag, no badge and the basket on its idle layer.
// SetUpMultiplierBadge builds on this, so it has to run afterwards or its result would be wiped.
void HarvestCategoryCellViewModel::ResetCell()
{
    // A cell filled with 0 points is not empty but still shows no crop background; a score of 8
    // does.
    SetShowCropBackground(!IsScoreEmpty() && IsScoreBiggerThanZero());
    SetBonusCellSortingLayer(BonusCellIdleLayerOrder);
    SetShouldShowFertilizeBag(false);
    SetShouldShowMultiplierBase(false);
    RaisePropertyChanged("ShouldShowBonusCompleteTick", ShouldShowBonusCompleteTick());
    if (_cell) {
        // Refreshes the used flags from the cell's data, which SetUpMultiplierBadge reads to
        // choose between badge and bag.
        _cell->UpdateFertilizeUsed();
    }
    RaiseTrigger(FertilizeBagRebind);
    ResetBagTriggers();
}

// Chooses what a cell with a multiplier shows: the failed bag if the multiplier is gone after the
// update, the badge if the fertilizer is used, the bag if the cell is still empty, or the badge if
// it has points. A cell filled with 0 points matches none of these and shows neither.
void HarvestCategoryCellViewModel::SetUpMultiplierBadge()
{
    if (!_cell || !_cell->CellHasMultiplier()) {
        return;
    }
    _cell->UpdateMultiplier();
    // Asked a second time on purpose, because UpdateMultiplier may have changed the answer given
    // above.
    if (!_cell->CellHasMultiplier()) {
        RaiseFertilizeFailedAnimation();
        return;
    }
    if (_cell->IsFertilizerUsed) {
        SetShouldShowMultiplierBase(true);
        return;
    }
    if (IsScoreEmpty()) {
        PlayBag();
        return;
    }
    if (DevicePlayerScoreWithQuintaraBonus() > 0) {
        SetShouldShowMultiplierBase(true);
        // Points on a multiplied cell mean that the fertilizer has done its work, so the flag is
        // set and the next call goes straight to the badge.
        _cell->IsFertilizerUsed = true;
    }
}

// Runs either directly in the transition or, if the intro was playing then, when the intro has
// completed.
void HarvestCategoryCellViewModel::InitWhenGameboardReady()
{
    SetUpMultiplierBadge();
    RaisePropertyChanged("ShouldShowOpponentMultiplierBase", ShouldShowOpponentMultiplierBase());
}

void HarvestCategoryCellViewModel::OnParentWillTransitionIn()
{
    GameboardCategoryCellViewModel::OnParentWillTransitionIn();
    ResetCell();
    // The answer is kept because the completion event reaches cells that did not wait as well, and
    // only waiting ones may act on it.
    _waitingForPregame = GameboardServiceBase::IsPreGameAnimationInProgress();
    if (!_waitingForPregame) {
        InitWhenGameboardReady();
    }
}

void HarvestCategoryCellViewModel::UpdateOpponentAvatar()
{
    if (AllowPip()) {
        // The cell's record is refreshed before the base updates the avatar, because whether the
        // pip shows depends on the opponent's fertilizer flag in it.
        UpdateCell(CellId());
    }
    GameboardCategoryCellViewModel::UpdateOpponentAvatar();
}

bool HarvestCategoryCellViewModel::ScoreTipHasFertilizer() const
{
    return _cell && _cell->CellHasMultiplier();
}

void HarvestCategoryCellViewModel::OnParentWillTransitionOut()
{
    GameboardCategoryCellViewModel::OnParentWillTransitionOut();
    SetAllowPip(false);
    // Ends a bag still waiting for the selection animation, so it does not appear after the board
    // has been left.
    TandriApplication::StopApplicationCoroutine(_bagWait, "HarvestCategoryCellViewModel bag");
}

void HarvestCategoryCellViewModel::OnScoreCellClick()
{
    const auto* sheet = SheetViewModel();
    // Without a sheet view model nothing counts as being in flight, and the tap may apply the
    // fertilizer.
    const bool inFlight = sheet && sheet->IsFertilizerBeingApplied();
    // An empty cell tapped in the Cancel state takes the fertilizer and the tap ends here, so it
    // is not handled as a scoring tap too. While an earlier request is running, the tap goes to
    // the base class as usual.
    if (_lastFertilizeState == HarvestFertilizeState::Cancel && IsScoreEmpty() && !inFlight && _cell) {
        DomainEvents::Raise(ApplyFertilizerEvent {CellId()});
        RaisePropertyChanged("IsFertilizeSelected", true);
        return;
    }
    GameboardCategoryCellViewModel::OnScoreCellClick();
}

void HarvestCategoryCellViewModel::ShowTips()
{
    // Only a basket opens a tip; the event carries the section index by which the tips recognise
    // their chunk.
    if (_bonus) {
        DomainEvents::Raise(OpenUpperBonusTipEvent(false, _bonus->SectionIndex));
    }
}

void HarvestCategoryCellViewModel::UpdateCell(int cellId)
{
    // Callers may pass the id of another cell; only the cell with that id goes on.
    if (!_cell || _cell->CellIdInt() != cellId) {
        return;
    }
    const auto* board = Gameboard();
    const auto& layout = board && board->GameData() ? board->GameData()->GameLayout() : nullptr;
    auto record = layout ? layout->GetCellDtoById(cellId) : nullptr;
    if (!record) {
        return;
    }
    // The new record goes in first, since the multiplier and the used flags are then brought up to
    // date with it.
    _cell->UpdateCellDto(record);
    _cell->UpdateMultiplier();
    _cell->UpdateFertilizeUsed();
    RaisePropertyChanged("ShouldShowOpponentMultiplierBase", ShouldShowOpponentMultiplierBase());
}

// These handlers capture this directly, so they live in a list of their own that
// UnregisterDomainEvents and OnDestroy clear. The base class registers and removes its handlers
// itself.
void HarvestCategoryCellViewModel::RegisterEventHandlers()
{
    GameboardCategoryCellViewModel::RegisterEventHandlers();
    _harvestHandlers.Listen<FertilizeStateChangedEvent>([this](const FertilizeStateChangedEvent& event) {
        // Stored before the announcement, because CanApplyFertilizerOnCell reads it.
        _lastFertilizeState = event.FertilizeState;
        RaisePropertyChanged("CanApplyFertilizerOnCell", CanApplyFertilizerOnCell());
        if (event.FertilizeState != HarvestFertilizeState::Cancel) {
            SetIsFertilizeSelected(false);
        }
    });
    _harvestHandlers.Listen<NewDevicePlayerRollEvent>([this](const NewDevicePlayerRollEvent&) {
        const auto* board = Gameboard();
        // The roll number picks the shake: 1, 2 and 3 each have their own. Any other number, or
        // the 0 used without a board, raises nothing.
        switch (board ? board->CurrentRollSequence() : 0) {
        case 1:
            RaiseTrigger(FertilizeBagFirstShake);
            break;
        case 2:
            RaiseTrigger(FertilizeBagSecondShake);
            break;
        case 3:
            RaiseTrigger(FertilizeBagThirdShake);
            break;
        default:
            break;
        }
    });
    _harvestHandlers.Listen<PlayedTurnEvent>([this](const PlayedTurnEvent&) {
        if (!_cell || !_cell->CellHasMultiplier()) {
            return;
        }
        _cell->UpdateMultiplier();
        // A turn that leaves the cell with 0 points counts as a failure of the fertilizer; from 1
        // point on it succeeds and is marked as used.
        if (DevicePlayerScoreWithQuintaraBonus() < 1) {
            RaiseTrigger(FertilizeBagFail);
        } else {
            RaiseTrigger(FertilizeBagSuccess);
            _cell->IsFertilizerUsed = true;
        }
    });
    _harvestHandlers.Listen<PregameAnimationCompletedEvent>([this](const PregameAnimationCompletedEvent&) {
        if (!_waitingForPregame) {
            return;
        }
        // Cleared before the setup, so a second completion event does not play the bag again.
        _waitingForPregame = false;
        InitWhenGameboardReady();
    });
    _harvestHandlers.Listen<FertilizerRequestEndedEvent>([this](const FertilizerRequestEndedEvent& event) {
        // The result goes to all listening cells; a failed request or another cell's id changes
        // nothing here.
        if (!event.Success || !_cell || event.CellId != CellId()) {
            return;
        }
        if (auto* board = Gameboard(); board && board->GameData() && event.Game) {
            // Must come before UpdateCell, which takes the cell's record from the layout of this
            // game data.
            board->GameData()->UpdateGameData(event.Game);
        }
        UpdateCell(event.CellId);
        // Set before the wait begins, so the bag is held back for the selection animation of this
        // request.
        _waitForSelectionAnimation = true;
        std::weak_ptr<HarvestCategoryCellViewModel*> self = _self;
        // A wait left from an earlier request is stopped first, so the two cannot both play the
        // bag.
        TandriApplication::StopApplicationCoroutine(_bagWait, "HarvestCategoryCellViewModel bag");
        _bagWait = TandriApplication::Defer(
            [self] {
                if (auto alive = self.lock(); alive && *alive) {
                    (*alive)->PlayBag();
                }
            },
            [self] {
                auto alive = self.lock();
                // A cell that is gone ends the wait as well; the action above then finds no cell
                // and does nothing. Otherwise the wait would go on with nobody left to finish it.
                return !alive || !*alive || !(*alive)->WaitUntilCellAnimationEndsToFertilize();
            });
    });
}

void HarvestCategoryCellViewModel::UnregisterDomainEvents()
{
    GameboardCategoryCellViewModel::UnregisterDomainEvents();
    // Kept apart from the base call because the base does not know this list.
    _harvestHandlers.Clear();
}

void HarvestCategoryCellViewModel::OnDestroy()
{
    // The wait and the handlers are ended and _self emptied before the base tears down, so a
    // sprite arriving late finds null although the object's memory may still exist.
    TandriApplication::StopApplicationCoroutine(_bagWait, "HarvestCategoryCellViewModel bag");
    _harvestHandlers.Clear();
    *_self = nullptr;
    GameboardCategoryCellViewModel::OnDestroy();
}

} // namespace ruvo::ui
