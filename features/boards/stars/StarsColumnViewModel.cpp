/*
 * Runs one reel of the Stars board: it binds ring cells to the marquee's items, starts and stops
 * the spin and carries out the nudge. SetData supplies the column info and fills the items around
 * the focus; while the reel turns, the marquee's shuffle callbacks give each moved item its next
 * ring cell. Flags for spinning, nudging and any column spinning feed CanNudge together with the
 * player's data, so a change to one is followed by raising that property. A nudge goes to the
 * score sheet first, moves the reel in the callback and ends when the marquee reports its focus
 * finished.
 */
#include "features/boards/stars/StarsColumnViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/boards/stars/StarsCategoryCellViewModel.h"
#include "features/boards/stars/StarsScoreSheetViewModel.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/gameboard/GameModeEndGamePromptViewModel.h"
#include "game/boards/StarsScoreSheet.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/GameDataUpdateEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Layout.h"

#include "platform/ui/RectTransform.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/scroll/Marquee.h"
#include "ui/widgets/scroll/MarqueeItem.h"
#include <cmath>
#include <limits>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StarsColumnViewModel");
}

} // namespace

// The strings are the names that the RaisePropertyChanged calls below use, so a rename has to
// change both.
void StarsColumnViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(StarsColumnViewModel)))
        return;
    using VM = StarsColumnViewModel;
    registry.Define<VM, ViewModel>("StarsColumnViewModel")
        .Creatable()
        .Property("IsSpinning", &VM::IsSpinning)
        .Property("CanNudge", &VM::CanNudge)
        .Property("StarsNudgeCostText", &VM::StarsNudgeCostText)
        .Property("NudgeCommoditySprite", &VM::NudgeCommoditySprite)
        .Method("Nudge", &VM::Nudge);
}

// Clears the handlers again in case OnDestroy did not run first, because their lambdas hold a raw
// this.
StarsColumnViewModel::~StarsColumnViewModel()
{
    _handlers.Clear();
}

// Hooks the reel up to its marquee and to the game events. Without a marquee it stops early: no
// event handlers are registered and _marquee stays null, which the other methods check for.
void StarsColumnViewModel::Awake()
{
    subscribeToParentTransitions = true;
    ViewModel::Awake();
    // An always-safe list: the score sheet adds itself when it loads.
    OnColumnSpinFinished.Subscribe([](StarsColumnViewModel*) {});
    _marquee = GetGameObject().GetComponent<Marquee>();
    if (!_marquee)
        return;
    _marquee->OnSpinFinished.Subscribe([this] { OnSpinFinished(); });
    _marquee->OnItemShuffledToEnd.Subscribe([this](MarqueeItem* item) { OnItemShuffledToEnd(item); });
    _marquee->OnItemShuffledToStart.Subscribe([this](MarqueeItem* item) { OnItemShuffledToStart(item); });
    _handlers.Listen<GameDataUpdateEvent>([this](const GameDataUpdateEvent& evt) {
        if (!evt.GameData) {
            Log()->Error("StarsColumnViewModel GameDataUpdateEvent: evt or evt.GameData should not be null.");
            return;
        }
        if (!_columnInfo || !_columnInfo->AssignedStarsScoreSheet) {
            Log()->Error("StarsColumnViewModel GameDataUpdateEvent: _columnInfo or "
                         "_columnInfo.AssignedStarsScoreSheet should not be null.");
            return;
        }
        const auto* board = _columnInfo->AssignedStarsScoreSheet->DynamicGameboard();
        if (!board) {
            Log()->Error("StarsColumnViewModel GameDataUpdateEvent: "
                         "_columnInfo.AssignedStarsScoreSheet.DynamicGameboard should not be null.");
            return;
        }
        if (!board->HasGameData() || board->GameData()->GameId() != evt.GameData->GameId())
            return;
        // A refresh can change the free nudges or the price, so the text is read anew. Before a
        // turn is submitted a plain false is pushed to the bindings without touching a flag; the
        // next raise of CanNudge computes the value again.
        if (evt.UpdateContext == GameDataUpdateContext::GameDataRefresh)
            RaisePropertyChanged("StarsNudgeCostText", engine::Value(StarsNudgeCostText()));
        else if (evt.UpdateContext == GameDataUpdateContext::PreTurnSubmitted)
            RaisePropertyChanged("CanNudge", engine::Value(false));
    });
    _handlers.Listen<TurnSubmitResultEvent>([this](const TurnSubmitResultEvent& evt) {
        const auto* sheet = _columnInfo ? _columnInfo->AssignedStarsScoreSheet : nullptr;
        const auto* board = sheet ? sheet->DynamicGameboard() : nullptr;
        if (board && !evt.IsSuccess && board->GameId() == evt.GameId)
            Log()->Error("Failed to submit turn. Need error handling here.");
    });
}

void StarsColumnViewModel::OnDestroy()
{
    _handlers.Clear();
    ViewModel::OnDestroy();
}

// --- Data ---

std::vector<StarsCategoryCellViewModel*> StarsColumnViewModel::CellViewModels() const
{
    return GetGameObject().GetComponentsInChildren<StarsCategoryCellViewModel>(true);
}

// Takes over a new column, or none when the value holds another type. The items are bound only if
// the window has as many cells as the column has items; otherwise they keep what they show. The
// properties are raised either way, since the nudge texts and CanNudge depend on _columnInfo.
void StarsColumnViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* info = data.TryGet<std::shared_ptr<StarsColumnInfo>>();
    _columnInfo = info ? *info : nullptr;
    if (_columnInfo) {
        const auto& cells = _columnInfo->VisibleCellWithNeigboringCells();
        if (cells.size() == CellViewModels().size())
            BindAroundFocus(cells);
    }
    RaiseAllPropertiesChanged();
}

void StarsColumnViewModel::ForceSetCells(const std::optional<std::vector<std::shared_ptr<StarsCellInfo>>>& cells)
{
    if (cells)
        BindAroundFocus(*cells);
}

int StarsColumnViewModel::ColumnIndex() const
{
    return _columnInfo ? _columnInfo->ColumnIndex : 0;
}

std::shared_ptr<ruvo::GamePlayerDtoClient> StarsColumnViewModel::GamePlayerDtoClient() const
{
    const auto* sheet = _columnInfo ? _columnInfo->AssignedStarsScoreSheet : nullptr;
    return sheet ? sheet->GamePlayerDtoClient() : nullptr;
}

// --- Keeping the items bound while the marquee shuffles them ---

StarsCategoryCellViewModel* StarsColumnViewModel::CellOf(MarqueeItem* item) const
{
    return item ? item->GetGameObject().GetComponent<StarsCategoryCellViewModel>() : nullptr;
}

// Relies on the marquee having already put the item last, so the one at NumberOfItems - 2 tells
// which ring row comes next. With 20 cells and row 19 before it, the moved item gets (19 + 1) % 20
// = row 0. A neighbour without a cell counts as row 0, and an empty ring gives a null cell.
void StarsColumnViewModel::OnItemShuffledToEnd(MarqueeItem* item)
{
    if (!_marquee || !_columnInfo)
        return;
    auto* before = CellOf(_marquee->GetItemByIndex(_marquee->NumberOfItems() - 2));
    auto* moved = CellOf(item);
    if (!before || !moved)
        return;
    const int row = before->CellInfo() ? before->CellInfo()->Y : 0;
    const int count = _columnInfo->NumOfCells();
    moved->SetData(engine::Value::Boxed(count > 0 ? _columnInfo->GetCellAt((row + 1) % count) : nullptr));
}

// Mirror of OnItemShuffledToEnd: the neighbour is at index 1 and the moved item takes the row
// before it. The count is added first because C++ keeps the sign of a remainder: row 0 of 20 cells
// gives (0 - 1 + 20) % 20 = 19, where -1 % 20 would stay -1.
void StarsColumnViewModel::OnItemShuffledToStart(MarqueeItem* item)
{
    if (!_marquee || !_columnInfo)
        return;
    auto* after = CellOf(_marquee->GetItemByIndex(1));
    auto* moved = CellOf(item);
    if (!after || !moved)
        return;
    const int row = after->CellInfo() ? after->CellInfo()->Y : 0;
    const int count = _columnInfo->NumOfCells();
    moved->SetData(engine::Value::Boxed(count > 0 ? _columnInfo->GetCellAt((row - 1 + count) % count) : nullptr));
}

// --- Spinning ---

void StarsColumnViewModel::SetIsSpinning(bool spinning)
{
    _isSpinning = spinning;
    RaisePropertyChanged("IsSpinning", engine::Value(spinning));
    RaisePropertyChanged("CanNudge", engine::Value(CanNudge()));
}

// The any-column flag outlasts the column's own: OnSpinFinished clears only the latter, so
// CanNudge stays false until OnAllColumnsSpinFinished or ResetUI clears the other.
void StarsColumnViewModel::Spin(float speed)
{
    if (!_marquee)
        return;
    _marquee->StartContinuousSpin(speed);
    _isAnyColumnSpinning = true;
    SetIsSpinning(true);
}

// Turns a target ring row into a step count for the marquee, with steps running towards lower
// rows. With row 3 in focus, 20 cells and index 5 the count is 3 + 20 - 5 = 18, and 18 back from
// row 3 is -15, which is row 5 on the ring. Adding the cell count keeps the result positive for an
// index from 0 to 19.
void StarsColumnViewModel::StopSpinAt(int index, std::optional<engine::AnimationCurve> curve)
{
    if (!_columnInfo || !_marquee)
        return;
    const auto viewModels = CellViewModels();
    // FocusIndex gives 0 for an empty list too, so the list is tested before it is indexed.
    const auto* focus = viewModels.empty() ? nullptr : viewModels[FocusIndex()];
    const int row = focus && focus->CellInfo() ? focus->CellInfo()->Y : 0;
    // At least one more turn of the reel, ending with ring row `index` in the middle of the window.
    _marquee->StopContinuousSpinAt(row + _columnInfo->NumOfCells() - index, std::move(curve));
}

std::size_t StarsColumnViewModel::FocusIndex() const
{
    // The item on the marquee's focus target is the window's centre; without a marquee, the middle item.
    const auto viewModels = CellViewModels();
    if (viewModels.empty())
        return 0;
    const auto* target = _marquee ? _marquee->_focusTarget.Get() : nullptr;
    auto* grid = _marquee ? _marquee->ContentRoot() : nullptr;
    auto* content = grid ? uikit::RectTransform::Of(grid->GetGameObject()) : nullptr;
    if (!target || !content)
        return viewModels.size() / 2;
    // The distances below come from item positions, which may be out of date until the layout has
    // run.
    uikit::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    std::size_t nearest = viewModels.size() / 2;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < viewModels.size(); ++i) {
        const auto* rect = uikit::RectTransform::Of(viewModels[i]->GetGameObject());
        // An item without a rect gets the current best as its distance, which the strict
        // comparison rejects. The same comparison keeps the earlier of two equally near items.
        const float distance = rect ? std::fabs(rect->Position().Y - target->Position().Y) : best;
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void StarsColumnViewModel::BindAroundFocus(const std::vector<std::shared_ptr<StarsCellInfo>>& cells)
{
    // cells are the window top to bottom (above, the three visible, below); its middle lands on the focus item and
    // the other items take the ring cells above and below it.
    auto viewModels = CellViewModels();
    if (cells.empty() || viewModels.empty())
        return;
    const auto focus = static_cast<int>(FocusIndex());
    const int middle = static_cast<int>(cells.size() / 2);
    const auto& centre = cells[static_cast<std::size_t>(middle)];
    const int count = _columnInfo ? _columnInfo->NumOfCells() : 0;
    for (int i = 0; i < static_cast<int>(viewModels.size()); ++i) {
        // Example with 20 cells, a window of rows 18, 19, 0, 1, 2 and focus 3: item 4 has offset 1
        // and takes cells[3], row 1. Item 0 has offset -3, falls before the window and takes ring
        // row ((0 - 3) % 20 + 20) % 20 = 17; the second modulo is needed because the first can be
        // negative. An item covered by neither branch is bound to a null cell.
        const int offset = i - focus;
        std::shared_ptr<StarsCellInfo> cell;
        if (offset + middle >= 0 && offset + middle < static_cast<int>(cells.size()))
            cell = cells[static_cast<std::size_t>(offset + middle)];
        else if (centre && count > 0)
            cell = _columnInfo->GetCellAt(((centre->Y + offset) % count + count) % count);
        viewModels[static_cast<std::size_t>(i)]->SetData(engine::Value::Boxed(cell));
    }
}

// Binds again without SetData's comparison of counts, so items it left alone are filled here.
void StarsColumnViewModel::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    if (_columnInfo)
        BindAroundFocus(_columnInfo->VisibleCellWithNeigboringCells());
}

// The flag falls before the callbacks run, so a subscriber that asks this column sees it at rest.
void StarsColumnViewModel::OnSpinFinished()
{
    SetIsSpinning(false);
    OnColumnSpinFinished.Invoke(this);
}

void StarsColumnViewModel::OnAllColumnsSpinFinished()
{
    _isAnyColumnSpinning = false;
    RaisePropertyChanged("CanNudge", engine::Value(CanNudge()));
}

void StarsColumnViewModel::RaiseNudgeProperties()
{
    RaisePropertyChanged("CanNudge", engine::Value(CanNudge()));
    RaisePropertyChanged("StarsNudgeCostText", engine::Value(StarsNudgeCostText()));
    RaisePropertyChanged("NudgeCommoditySprite", engine::Value(NudgeCommoditySprite()));
}

// Focuses item 2, the middle of five, and clears all three flags. SetIsSpinning comes last and
// raises CanNudge once more, because the first raise may still have seen the column spinning.
void StarsColumnViewModel::ResetUI()
{
    if (_marquee)
        _marquee->ResetUIAndFocusAt(2);
    _isNudging = false;
    _isAnyColumnSpinning = false;
    RaiseNudgeProperties();
    SetIsSpinning(false);
}

// Logs window items whose cell is missing or not marked visible, and corrects nothing. Focus 2
// checks positions 1 to 3; focus 0 starts at 0, since 0 - 1 would wrap round in an unsigned index.
// The row in the message is the item's position, not its ring row.
void StarsColumnViewModel::CheckIntegrity() const
{
    const auto viewModels = CellViewModels();
    const std::size_t focus = FocusIndex();
    for (std::size_t position = focus == 0 ? 0 : focus - 1; position <= focus + 1 && position < viewModels.size();
         ++position) {
        const auto& info = viewModels[position]->CellInfo();
        if (!info || !info->IsVisible())
            Log()->Error("Column " + std::to_string(ColumnIndex()) + " row " + std::to_string(position)
                + " shouldn't be visible");
    }
}

// --- Nudging ---

bool StarsColumnViewModel::CanNudge() const
{
    if (!_columnInfo)
        return false;
    const auto player = GamePlayerDtoClient();
    const auto* sheet = _columnInfo->AssignedStarsScoreSheet;
    return player && player->NudgeAvailableForColumn(ColumnIndex()) && !_isSpinning && !_isNudging
        && !(sheet && sheet->IsRespinActive()) && !_isAnyColumnSpinning;
}

std::string StarsColumnViewModel::NudgeCommoditySprite() const
{
    const auto player = GamePlayerDtoClient();
    if (!player)
        return {};
    const auto key = player->NudgeCostCommodityKeyForColumn(ColumnIndex());
    return key.empty() ? std::string() : CommodityStringHelper::GetSprite(key).value_or("");
}

// Picks one of three texts, or none without a player. Three free nudges give "Free x3"; no free
// nudge, a price of 50 and a commodity key give "50 " and the sprite; the remaining cases, such as
// one free nudge or a price of 0, give "Free".
std::string StarsColumnViewModel::StarsNudgeCostText() const
{
    const auto player = GamePlayerDtoClient();
    if (!_columnInfo || !player)
        return {};
    const int column = ColumnIndex();
    const int free = player->FreeNudgeCountOfColumn(column);
    const auto key = player->NudgeCostCommodityKeyForColumn(column);
    const int price = player->NudgeCostQuantityForColumn(column);
    if (free >= 2)
        return LocalizationManager::GetFormattedString("FreeXTimes", "Free x{0}", std::nullopt, free)
            .value_or("Free x" + std::to_string(free));
    if (free <= 0 && price > 0 && !key.empty())
        return std::to_string(price) + " " + NudgeCommoditySprite();
    return LocalizationManager::GetString("Free", "Free").value_or("Free");
}

// Does nothing while the sheet is already nudging. With no free nudge, a price of 50 and 30 owned,
// it opens the store and ends before any flag has changed.
void StarsColumnViewModel::Nudge()
{
    auto* sheet = GetGameObject().GetComponentInParent<StarsScoreSheetViewModel>(true);
    if (!sheet || sheet->IsNudging())
        return;
    const auto player = GamePlayerDtoClient();
    const int column = ColumnIndex();
    const int free = player ? player->FreeNudgeCountOfColumn(column) : 0;
    const auto key = player ? player->NudgeCostCommodityKeyForColumn(column) : std::string();
    const int price = player ? player->NudgeCostQuantityForColumn(column) : 0;
    if (free == 0 && GameModeEndGamePromptViewModel::OwnedCommodityCount(key) < price) {
        StorefrontsManager::ShowStorefrontPopup(
            StorefrontsManager::GetGameboardStoreFrontName(), false, sdk::Placement::NonePlacement(), nullptr);
        return;
    }
    _isNudging = true;
    RaisePropertyChanged("CanNudge", engine::Value(CanNudge()));
    // The answer may come after the column is gone, so the callbacks hold a handle and test it
    // instead of capturing this.
    const engine::Handle<StarsColumnViewModel> self(this);
    sheet->NudgeColumn(column, [self](const ruvo::StarsGameLayout*) {
        auto* owner = self.Get();
        if (!owner || !owner->_marquee)
            return;
        // Subscribed before the move starts, so that its end is not missed; the flag prevents a
        // second subscription.
        if (!owner->_nudgeFocusSubscribed) {
            owner->_nudgeFocusSubscribed = true;
            owner->_nudgeFocusToken = owner->_marquee->OnItemFocusFinished.Subscribe([self] {
                if (auto* column = self.Get())
                    column->OnNudgeFinished();
            });
        }
        // The ring cell above the middle moves into the middle.
        owner->_marquee->FocusPreviousItem(1);
        owner->RaisePropertyChanged("StarsNudgeCostText", engine::Value(owner->StarsNudgeCostText()));
    });
}

// Clears the nudge flag first, so that the raised CanNudge and the sheet's action see the nudge as
// over. The subscription is dropped because other focus moves of the marquee would otherwise be
// taken for the end of a nudge.
void StarsColumnViewModel::OnNudgeFinished()
{
    _isNudging = false;
    RaiseNudgeProperties();
    const auto* sheet = _columnInfo ? _columnInfo->AssignedStarsScoreSheet : nullptr;
    if (sheet && sheet->NudgeCompleteAction)
        sheet->NudgeCompleteAction();
    if (_marquee && _nudgeFocusSubscribed)
        _marquee->OnItemFocusFinished.Unsubscribe(_nudgeFocusToken);
    _nudgeFocusSubscribed = false;
}

void StarsColumnViewModel::OnNudgeFailed()
{
    _isNudging = false;
    RaisePropertyChanged("CanNudge", engine::Value(CanNudge()));
}

} // namespace ruvo::ui
