/*
 * Presents one cell of a Stars reel and passes taps on to the board. SetData hands over the cell,
 * and the getters then read score and selection from its board at each call, so only the combo
 * flag and the submitted score are kept here. When the parent transitions in, the item subscribes
 * to game events, whose handlers announce properties again and raise the animation triggers;
 * transitioning out ends that. The cell has to be set before the transition in, because without a
 * Stars board no subscription is made.
 */
#include "features/boards/stars/StarsCategoryCellViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameBoardCellViewModel.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "features/gameboard/IRollCategoryPropertyReceiver.h"
#include "game/boards/StarsBoard.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"

namespace ruvo::ui {

void StarsCategoryCellViewModel::Register(engine::TypeRegistry& registry)
{
    // A second call returns here, so the type is not defined twice.
    if (registry.Find(typeid(StarsCategoryCellViewModel)))
        return;
    using VM = StarsCategoryCellViewModel;
    // Bindings find members by these strings, and the RaisePropertyChanged calls below have to
    // spell them the same way. DevicePlayerScoreWithQuintara is a second name for the getter of
    // DevicePlayerScoreWithQuintaraBonus.
    registry.Define<VM, ViewModel>("StarsCategoryCellViewModel")
        .Creatable()
        .Property("CellCategory", &VM::CellCategory)
        .Property("CellId", &VM::CellId)
        .Property("CellIndexInColumn", &VM::CellIndexInColumn)
        .Property("IsVisibleCell", &VM::IsVisibleCell)
        .Property("IsQuintaraCategory", &VM::IsQuintaraCategory)
        .Property("CellIcon", &VM::CellIcon)
        .Property("CategoryIconText", &VM::CategoryIconText)
        .Property("CategoryIconContainsText", &VM::CategoryIconContainsText)
        .Property("IsScoreLocked", &VM::IsScoreLocked)
        .Property("DevicePlayerScoreWithQuintaraBonus", &VM::DevicePlayerScoreWithQuintaraBonus)
        .Property("DevicePlayerScoreWithQuintara", &VM::DevicePlayerScoreWithQuintaraBonus)
        .Property("DevicePlayerScore", &VM::DevicePlayerScore)
        .Property("DevicePlayerSubmitScore", &VM::DevicePlayerSubmitScore)
        .Property("IsScoreLockedWithPoints", &VM::IsScoreLockedWithPoints)
        .Property("IsScoreLockedWithOutPoints", &VM::IsScoreLockedWithOutPoints)
        .Property("HasPendingScore", &VM::HasPendingScore)
        .Property("PendingScore", &VM::PendingScore)
        .Property("HasZeroPendingScore", &VM::HasZeroPendingScore)
        .Property("HasNonZeroPendingScore", &VM::HasNonZeroPendingScore)
        .Property("IsScoreEmpty", &VM::IsScoreEmpty)
        .Property("HasQuintaraBonus", &VM::HasQuintaraBonus)
        .Property("HasCombo", &VM::HasCombo)
        .Method("OnScoreCellClick", &VM::OnScoreCellClick);
}

StarsCategoryCellViewModel::~StarsCategoryCellViewModel()
{
    // The handlers capture this, so none may remain once the object is gone, even if OnDestroy did
    // not run.
    _handlers.Clear();
}

void StarsCategoryCellViewModel::Awake()
{
    // Set ahead of the base Awake so the base finds it when it runs. The handlers depend on the
    // parents' transition calls this asks for.
    subscribeToParentTransitions = true;
    ViewModel::Awake();
}

void StarsCategoryCellViewModel::OnDestroy()
{
    // Unsubscribes before the base teardown; does nothing if the item is already hidden.
    OnBecomeInvisible();
    ViewModel::OnDestroy();
}

// --- Data ---

void StarsCategoryCellViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* info = data.TryGet<std::shared_ptr<StarsCellInfo>>();
    // A value of another type clears the cell, and the getters fall back to id -1, category Ones
    // and score 0.
    _starsCellInfo = info ? *info : nullptr;
    for (auto* component : GetGameObject().GetComponentsInChildren<engine::Component>(true)) {
        if (auto* receiver = dynamic_cast<IRollCategoryPropertyReceiver*>(component)) {
            // An item can be given one cell after another, so each receiver is reset before it
            // learns the new category and id.
            receiver->Reset();
            receiver->Init(CellCategory(), CellId());
        }
    }
    RaiseAllPropertiesChanged();
    // The cross-out is a trigger, not a property, so announcing the properties does not update it.
    // The combo flag is left as it was and changes only through SetHasCombo.
    RefreshCrossOut();
}

ruvo::DynamicGameboard* StarsCategoryCellViewModel::DynamicGameboard() const
{
    // Null without a cell, and also when the cell's board is not a DynamicGameboard, so callers
    // check the result.
    if (!_starsCellInfo)
        return nullptr;
    // The cell info keeps its board as its scoring hooks; the board is the open game's controller.
    return const_cast<ruvo::DynamicGameboard*>(dynamic_cast<const ruvo::DynamicGameboard*>(_starsCellInfo->Gameboard));
}

bool StarsCategoryCellViewModel::IsThisGame(const std::string& gameId) const
{
    const auto* board = DynamicGameboard();
    return board && board->GameId() == gameId;
}

// --- Properties ---

RollCategory StarsCategoryCellViewModel::CellCategory() const
{
    return _starsCellInfo ? _starsCellInfo->CellCategory : RollCategory::Ones;
}

int StarsCategoryCellViewModel::CellId() const
{
    return _starsCellInfo ? _starsCellInfo->CellIdInt() : -1;
}

int StarsCategoryCellViewModel::CellIndexInColumn() const
{
    return _starsCellInfo ? _starsCellInfo->Y : 0;
}

bool StarsCategoryCellViewModel::IsVisibleCell() const
{
    return _starsCellInfo && _starsCellInfo->IsVisible();
}

std::shared_ptr<uikit::Sprite> StarsCategoryCellViewModel::CellIcon() const
{
    // Only a successful search is remembered. An item that has no skin above it yet searches again
    // at the next call.
    if (!_skinLookedUp) {
        _gameboardSkin = GetGameObject().GetComponentInParent<GameboardSkinViewModel>(true);
        _skinLookedUp = _gameboardSkin != nullptr;
    }
    if (!_gameboardSkin)
        return nullptr;
    // The category's numeric value is the index into the sprites: value 4 needs at least five of
    // them. A missing or shorter list gives no icon.
    const auto sprites = _gameboardSkin->CategorySprites();
    const auto index = static_cast<std::size_t>(CellCategory());
    return sprites && index < sprites->size() ? (*sprites)[index] : nullptr;
}

std::string StarsCategoryCellViewModel::CategoryIconText() const
{
    return GameBoardCellViewModel::GetCategoryIconText(CellCategory(), false).value_or("");
}

bool StarsCategoryCellViewModel::IsScoreLocked() const
{
    const auto* board = DynamicGameboard();
    return board && board->HasDevicePlayerScore(CellId());
}

int StarsCategoryCellViewModel::DevicePlayerScoreWithQuintaraBonus() const
{
    // Gives 0 without a board as well, so 0 alone does not mean a scored zero; pair it with
    // IsScoreLocked.
    const auto* board = DynamicGameboard();
    return board ? static_cast<int>(board->GetDevicePlayerScoreWithQuintaraBonus(CellId())) : 0;
}

int StarsCategoryCellViewModel::DevicePlayerScore() const
{
    const auto* board = DynamicGameboard();
    return board ? static_cast<int>(board->GetDevicePlayerScoreWithQuintaraIfNotScoredWithoutQuintaraIfScored(CellId()))
                 : 0;
}

bool StarsCategoryCellViewModel::HasPendingScore() const
{
    const auto* board = DynamicGameboard();
    // The board holds a single pending score, which belongs to the selected cell only.
    return board && board->HasPendingScore() && board->SelectedCellId() == CellId();
}

int StarsCategoryCellViewModel::PendingScore() const
{
    // This is the board's value, whichever cell is selected. With 25 pending on cell 12, the item
    // of cell 13 also returns 25, and only HasPendingScore tells them apart.
    const auto* board = DynamicGameboard();
    return board ? board->PendingScore() : 0;
}

bool StarsCategoryCellViewModel::HasQuintaraBonus() const
{
    const auto* board = DynamicGameboard();
    // The bonus shows only if the current roll would score in this category at all.
    return board && board->HasDevicePlayerPendingQuintaraBonus(CellId())
        && board->ScoreCurrentRollForCategory(CellCategory()) > 0;
}

// --- Combo marks and the cross-out ---

void StarsCategoryCellViewModel::SetHasCombo(bool hasCombo)
{
    // Stored before anything is announced, so a listener that reads HasCombo back gets the new
    // value.
    _hasCombo = hasCombo;
    RaisePropertyChanged("HasCombo", engine::Value(hasCombo));
    if (hasCombo)
        RaisePropertyChanged("IsScoreLockedWithPoints", engine::Value(IsScoreLockedWithPoints()));
    else
        RaiseTrigger("StarDefault");
}

void StarsCategoryCellViewModel::SetComboState(bool hasCombo, bool shouldShowComboAnimation)
{
    // Runs first because it raises StarDefault when the combo ends; in that case no further
    // trigger follows here.
    SetHasCombo(hasCombo);
    if (hasCombo)
        RaiseTrigger(shouldShowComboAnimation ? "StarCombo" : "StarShake");
}

void StarsCategoryCellViewModel::RefreshCrossOut()
{
    // One of the two triggers is raised each time, so an item that moves on to another cell loses
    // the old cross. A cell scored with 0 gives CrossOutOn; one scored with 12, or not scored,
    // gives CrossOutOff.
    RaiseTrigger(IsScoreLocked() && DevicePlayerScoreWithQuintaraBonus() == 0 ? "CrossOutOn" : "CrossOutOff");
}

// --- Tapping ---

void StarsCategoryCellViewModel::OnScoreCellClick()
{
    auto* board = DynamicGameboard();
    if (!board)
        return;
    // Comes before the selection, so a tap that asks for the tip never selects the cell.
    if (board->ShouldShowToolTip(CellId())) {
        ShowTip();
        return;
    }
    if (_starsCellInfo && board->HasRolled() && !board->IsSubmittingTurn() && !IsScoreLocked())
        board->SelectCellId(CellId());
}

void StarsCategoryCellViewModel::ShowTip()
{
    // The anchor and the tip view are filled in by OnBecomeVisible, so no tip appears before the
    // item has been shown once.
    if (!_starsCellInfo || !_toolTipLocation.Get() || !_scoreBoxTipViewModel)
        return;
    const auto* board = DynamicGameboard();
    // If the tip view answers true and this cell is the selected one, the tip stays as it is;
    // otherwise it is set up for this cell.
    if (_scoreBoxTipViewModel->ShowTip() && board && board->SelectedCellId() == CellId())
        return;
    _scoreBoxTipViewModel->ShowScoreTip(CellId(), _toolTipLocation.Get(),
        GameboardSubmitToolViewModel::ArrowLocation::Top, std::nullopt, _starsCellInfo->X == 2, nullptr, false);
}

// --- Visibility and handlers ---

void StarsCategoryCellViewModel::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    OnBecomeVisible();
}

void StarsCategoryCellViewModel::OnParentWillTransitionOut()
{
    ViewModel::OnParentWillTransitionOut();
    OnBecomeInvisible();
}

void StarsCategoryCellViewModel::OnBecomeVisible()
{
    const auto* board = DynamicGameboard();
    // Without the first test a repeated transition in would subscribe twice and run each handler
    // twice. HasGameData is asked before GameData is dereferenced. After an early return the item
    // stays unsubscribed until the next transition in.
    if (_isOnVisibleSetUpReady || !board || !board->HasGameData() || !board->GameData()->IsStars())
        return;
    _handlers.Listen<TurnSubmitStartEvent>([this](const TurnSubmitStartEvent& evt) {
        if (!IsThisGame(evt.GameId) || !HasPendingScore())
            return;
        // Copied now because PendingScore reads the board's live value; the copy still holds, say,
        // 25 after the board has moved on.
        _devicePlayerSubmitScore = PendingScore();
        DomainEvents::Raise(
            DazuSubmitAnimationEvent(engine::Handle<uikit::RectTransform>(uikit::RectTransform::Of(GetGameObject())),
                true, CellCategory(), CellId(), false));
    });
    _handlers.Listen<PlayerDieMovedtoScoreboardEvent>([this](const PlayerDieMovedtoScoreboardEvent& evt) {
        // Reacting to the first die alone stamps the cell once per turn instead of once per die.
        // The cell's id is optional text, so it is tested for presence and the event's number is
        // compared as text: 12 matches "12".
        if (!evt.IsFirstDie() || evt.IsTutorial || !_starsCellInfo || !IsThisGame(evt.GameId)
            || !_starsCellInfo->GameCellId || std::to_string(evt.RollCellId) != *_starsCellInfo->GameCellId)
            return;
        // In a combo the Star trigger is left out, since SetComboState raises StarCombo or
        // StarShake for this cell.
        if (IsScoreLockedWithPoints()) {
            RaisePropertyChanged("IsScoreLockedWithPoints", engine::Value(true));
            if (!_hasCombo)
                RaiseTrigger("Star", engine::Value(true));
        } else if (IsScoreLockedWithOutPoints()) {
            RaisePropertyChanged("IsScoreLockedWithOutPoints", engine::Value(true));
            RaiseTrigger("ScoredZero");
        }
    });
    // Each subscribed item of this game announces its values, not just the newly selected one,
    // because the item selected before has to drop its pending score.
    _handlers.Listen<SelectedGameboardCellChangedEvent>([this](const SelectedGameboardCellChangedEvent& evt) {
        if (evt.IsTutorial || !IsThisGame(evt.GameId))
            return;
        RaisePropertyChanged("PendingScore", engine::Value(PendingScore()));
        RaisePropertyChanged("IsScoreEmpty", engine::Value(IsScoreEmpty()));
        RaisePropertyChanged("DevicePlayerScore", engine::Value(DevicePlayerScore()));
        RaisePropertyChanged("DevicePlayerScoreWithQuintaraBonus", engine::Value(DevicePlayerScoreWithQuintaraBonus()));
        RaisePropertyChanged("DevicePlayerSubmitScore", engine::Value(DevicePlayerSubmitScore()));
        RaisePropertyChanged("HasPendingScore", engine::Value(HasPendingScore()));
        RaisePropertyChanged("HasZeroPendingScore", engine::Value(HasZeroPendingScore()));
        RaisePropertyChanged("HasNonZeroPendingScore", engine::Value(HasNonZeroPendingScore()));
        RaisePropertyChanged("HasQuintaraBonus", engine::Value(HasQuintaraBonus()));
    });
    // No cache needs clearing: only the skin's view model is remembered, and CellIcon asks it for
    // the sprites at each call.
    _handlers.Listen<GameboardSkinChangedEvent>(
        [this](const GameboardSkinChangedEvent&) { RaisePropertyChanged("CellIcon"); });
    // The tip is anchored to a cell that is about to move with its reel, so it closes when the
    // spin starts.
    _handlers.Listen<StarsSpinEvent>([this](const StarsSpinEvent& evt) {
        if (evt.IsSpinning && _scoreBoxTipViewModel)
            _scoreBoxTipViewModel->Dismiss();
    });
    // Items with X equal to 2 take the upper left anchor, the others the upper right. Unless both
    // anchors are set, the tip location stays unchanged.
    auto* left = _tipLocationUpperLeft.Get();
    auto* right = _tipLocationUpperRight.Get();
    if (left && right)
        _toolTipLocation
            = engine::Handle<uikit::RectTransform>(_starsCellInfo && _starsCellInfo->X == 2 ? left : right);
    // Can be null if no such service exists, so ShowTip and the spin handler test it first.
    _scoreBoxTipViewModel = CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>();
    // The score may have changed while the item was hidden and heard no events, so the cross-out
    // is brought up to date.
    RefreshCrossOut();
    _isOnVisibleSetUpReady = true;
}

void StarsCategoryCellViewModel::OnBecomeInvisible()
{
    if (!_isOnVisibleSetUpReady)
        return;
    // Removes all subscriptions together; resetting the flag lets the next transition in make them
    // again.
    _handlers.Clear();
    _isOnVisibleSetUpReady = false;
}

} // namespace ruvo::ui
