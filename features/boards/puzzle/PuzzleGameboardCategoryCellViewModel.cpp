/*
 * Presents one category cell of the puzzle board to its view and turns game events into state
 * changes for the elements in that cell. The getters read the cell's info anew on each call, so
 * the view learns of a change only through a raised property or domain event. Becoming visible
 * refreshes the looping category and starts a coroutine that sends the opening states; after that,
 * selection events drive previews and element updates drive results. Ice is judged by walking from
 * cell to cell above and below, and previews and the locked-in test share that walk. A few flags
 * keep elements on show, or hold them back, while animations run.
 */
#include "features/boards/puzzle/PuzzleGameboardCategoryCellViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/boards/puzzle/MultiplierBubbleViewModel.h"
#include "features/boards/puzzle/PuzzleElementKinds.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/GameObject.h"
#include "ui/widgets/AnimationEvents.h"

#include <cmath>
#include <string>
#include <vector>

namespace ruvo::ui {

namespace {

// Matched against the name in AnimationEndedEvent; the end of this animation is the moment when
// the category visuals are refreshed.
constexpr const char* CategorySpin180 = "CategorySpin180";

// Detects the step from active to inactive, with a missing updated element counting as inactive.
// An element that was already inactive gives false, so repeating an update does not send its
// closing state again.
bool WentInactive(const PuzzleElementPtr& old, const PuzzleElementPtr& updated)
{
    return old && old->IsActive() && (!updated || updated->IsInactive());
}

} // namespace

void PuzzleGameboardCategoryCellViewModel::Register(engine::TypeRegistry& registry)
{
    // A second call with the same registry does nothing, so the type is defined there once.
    if (registry.Find(typeid(PuzzleGameboardCategoryCellViewModel)))
        return;
    using VM = PuzzleGameboardCategoryCellViewModel;
    // The element property names are repeated as plain strings in the RaisePropertyChanged calls,
    // so a rename has to be made in both places.
    registry.Define<VM, GameboardCategoryCellViewModel>("PuzzleGameboardCategoryCellViewModel")
        .Creatable()
        .Property("PlayerIceBlock", &VM::PlayerIceBlock)
        .Property("OpponentIceBlock", &VM::OpponentIceBlock)
        .Property("PlayerMultiplierBubble", &VM::PlayerMultiplierBubble)
        .Property("OpponentMultiplierBubble", &VM::OpponentMultiplierBubble)
        .Property("PlayerMultiplierBubblePip", &VM::PlayerMultiplierBubblePip)
        .Property("OpponentMultiplierBubblePip", &VM::OpponentMultiplierBubblePip)
        .Property("PlayerLoopingMultiplier", &VM::PlayerLoopingMultiplier)
        .Property("OpponentLoopingMultiplier", &VM::OpponentLoopingMultiplier)
        .Property("ShowLoopingCategoryArrow", &VM::ShowLoopingCategoryArrow)
        .Property("HasPlayerLoopingCategoryPuzzleElement", &VM::HasPlayerLoopingCategoryPuzzleElement)
        .Property("HasPlayerFlyingMultiplierPuzzleElement", &VM::HasPlayerFlyingMultiplierPuzzleElement)
        .Property("PlayerPuzzleElements", &VM::PlayerPuzzleElements);
}

PuzzleGameboardCategoryCellViewModel::~PuzzleGameboardCategoryCellViewModel()
{
    // The handlers capture this, so they must be gone before the object is.
    _puzzleHandlers.Clear();
}

PuzzleCategoryCellInfo* PuzzleGameboardCategoryCellViewModel::PuzzleInfo() const
{
    // Gives null both when the cell has no info and when its info is not of the puzzle kind. The
    // pointer is borrowed, not owned, and callers test it before use.
    return dynamic_cast<PuzzleCategoryCellInfo*>(CellInfo().get());
}

// --- Elements ---

PuzzleElementPtr PuzzleGameboardCategoryCellViewModel::Element(std::string_view type, bool isPlayer) const
{
    const auto* info = PuzzleInfo();
    return info ? info->GetPuzzleElement(type, isPlayer) : nullptr;
}

// Ice that has turned inactive still counts while its submit animation runs. ApplyUpdatedElement
// sets that flag and the AnimationEndedEvent handler clears it; without it the block would vanish
// before the animation could play.
PuzzleElementPtr PuzzleGameboardCategoryCellViewModel::IceBlock(bool isPlayer) const
{
    auto ice = Element(PuzzleType::Ice, isPlayer);
    return ice && (ice->IsActive() || IsSubmittingIceBlock(isPlayer)) ? ice : nullptr;
}

// An active bubble is returned, and so is an inactive one with no played turn, which is the bust
// case. A bubble that is inactive and has a played turn has popped, and gets the extra test at the
// end.
PuzzleElementPtr PuzzleGameboardCategoryCellViewModel::PlayerMultiplierBubble() const
{
    auto bubble = Element(PuzzleType::MultiplierBubble, true);
    if (!bubble || bubble->IsActive() || !bubble->TurnPlayedOn())
        return bubble;
    // A popped bubble stays only while pips are tweening and only if the latest update popped it
    // in this cell.
    return _isTweeningMultiplierBubblePips && _multiplierBubbleSubmitted ? bubble : nullptr;
}

// Unlike the player's bubble, a popped opponent bubble has no grace period during the tween: it is
// null as soon as it is inactive with a played turn.
PuzzleElementPtr PuzzleGameboardCategoryCellViewModel::OpponentMultiplierBubble() const
{
    auto bubble = Element(PuzzleType::MultiplierBubble, false);
    return bubble && (bubble->IsActive() || !bubble->TurnPlayedOn()) ? bubble : nullptr;
}

// A pip that arrived in the latest update is held back until the tween completes, so that it does
// not show in the cell ahead of its own animation.
PuzzleElementPtr PuzzleGameboardCategoryCellViewModel::PlayerMultiplierBubblePip() const
{
    if (_isTweeningMultiplierBubblePips && _multiplierBubblePipChangedToActive)
        return nullptr;
    return Element(PuzzleType::MultiplierBubbleMultiplier, true);
}

bool PuzzleGameboardCategoryCellViewModel::ShowLoopingCategoryArrow() const
{
    // One active looping category on either side is enough, so the arrow outlasts the first side's
    // element if the other's is still active.
    const auto* info = PuzzleInfo();
    return info
        && (info->IsPuzzleActive(PuzzleType::LoopingCategory, true)
            || info->IsPuzzleActive(PuzzleType::LoopingCategory, false));
}

// Missing info and an empty list both become nullopt, so a reader never receives an empty list.
// Otherwise the list is returned as a copy.
std::optional<PuzzleElementList> PuzzleGameboardCategoryCellViewModel::PlayerPuzzleElements() const
{
    const auto* info = PuzzleInfo();
    if (!info || info->PlayerPuzzleElements.empty())
        return std::nullopt;
    return info->PlayerPuzzleElements;
}

int PuzzleGameboardCategoryCellViewModel::Multiplier() const
{
    const auto* info = PuzzleInfo();
    return info ? static_cast<int>(std::nearbyint(info->Multiplier())) : GameboardCategoryCellViewModel::Multiplier();
}

bool PuzzleGameboardCategoryCellViewModel::HasMultiplier() const
{
    const auto* info = PuzzleInfo();
    return info
        && (info->HasPuzzleElement(PuzzleType::StaticMultiplier, true)
            || info->HasPuzzleElement(PuzzleType::StaticMultiplier, false));
}

// --- The rules on the board's cells ---

PuzzleElementPtr PuzzleGameboardCategoryCellViewModel::ActiveElement(
    const PuzzleCategoryCellInfo* cell, std::string_view type, bool isPlayer) const
{
    // A null cell is accepted and yields null, so the results of PuzzleInfo and Neighbour can be
    // passed in without a check.
    auto element = cell ? cell->GetPuzzleElement(type, isPlayer) : nullptr;
    return element && element->IsActive() ? element : nullptr;
}

// The linked cell DTO supplies only the id here; the puzzle info is looked up on the board. Null
// comes back if the cell, the board or the info is missing.
PuzzleCategoryCellInfo* PuzzleGameboardCategoryCellViewModel::CellInfoOf(
    const std::shared_ptr<const GameCellDto>& cell) const
{
    const auto* board = DynamicGameboard();
    return cell && board ? board->GetPuzzleCategoryCellInfo(cell->GameCellId).get() : nullptr;
}

// Null can mean the edge of the board or a neighbour without puzzle info. Code that must tell
// these apart tests CellAbove or CellBelow directly.
PuzzleCategoryCellInfo* PuzzleGameboardCategoryCellViewModel::Neighbour(
    const PuzzleCategoryCellInfo* cell, bool up) const
{
    return cell ? CellInfoOf(up ? cell->CellAbove : cell->CellBelow) : nullptr;
}

// Only announces a state, keyed by element id and side; the element itself is not altered. The dto
// is moved into the event.
void PuzzleGameboardCategoryCellViewModel::SendState(
    const PuzzleElement& element, PuzzleElementState state, std::shared_ptr<PuzzleElementDto> dto) const
{
    DomainEvents::Raise(
        SetPuzzleElementStateEvent {state, element.PuzzleElementId(), element.IsPlayer, std::move(dto)});
}

// Tells whether a cell can still take a score, looking through ice in one direction. A cell
// without active ice answers for itself: it is submittable unless bust. An iced cell takes the
// answer of the next cell along. With two iced cells and then an open one that is not bust, the
// open cell's true is handed back through both. With raiseStateEvents false the walk is a silent
// query.
bool PuzzleGameboardCategoryCellViewModel::IsCellSubmittable(const PuzzleCategoryCellInfo* cell, bool isPlayer, bool up,
    bool adjacentToPendingValid, bool raiseStateEvents) const
{
    if (!cell)
        return false;
    const auto ice = ActiveElement(cell, PuzzleType::Ice, isPlayer);
    if (!ice)
        return !IsCellBust(cell->CellIdInt(), isPlayer);
    // Ice right beside a cell with a positive pending score would be freed by it, so the walk ends
    // here. Ice further along is not visited and gets no event from this call.
    if (adjacentToPendingValid) {
        if (raiseStateEvents)
            SendState(*ice, PuzzleElementState::PendingValid);
        return true;
    }
    // Ice on the last cell in this direction has nothing beyond it that could free it.
    if (!(up ? cell->CellAbove : cell->CellBelow)) {
        if (raiseStateEvents)
            SendState(*ice, PuzzleElementState::PendingBust);
        return false;
    }
    // The recursion passes false for adjacency, since only the first cell touches the selected
    // one. It moves one cell nearer the edge each time, and the furthest block's state is sent
    // before this one's.
    const bool beyond = IsCellSubmittable(Neighbour(cell, up), isPlayer, up, false, raiseStateEvents);
    if (raiseStateEvents)
        SendState(*ice, beyond ? PuzzleElementState::Idle : PuzzleElementState::PendingBust);
    return beyond;
}

// The cell is locked in only when neither direction leads to a submittable cell. A missing
// neighbour counts as locked, so for a cell at the top edge the cells below decide alone. Both
// walks run without raising events, so asking does not disturb the states on show.
bool PuzzleGameboardCategoryCellViewModel::IsIceBlockLockedIn(bool isPlayer) const
{
    const auto* info = PuzzleInfo();
    if (!info)
        return false;
    const bool lockedAbove
        = !info->CellAbove || !IsCellSubmittable(Neighbour(info, true), isPlayer, true, false, false);
    const bool lockedBelow
        = !info->CellBelow || !IsCellSubmittable(Neighbour(info, false), isPlayer, false, false, false);
    return lockedAbove && lockedBelow;
}

// Follows an unbroken run of active ice from the given cell towards this one. If the score fell
// two cells below, the walk starts on the cell between: active ice there leads on to this cell and
// gives true, while a gap gives false.
bool PuzzleGameboardCategoryCellViewModel::IsCellLinkedViaIceBlocks(
    const PuzzleCategoryCellInfo* cell, bool isPlayer, bool up) const
{
    if (!cell)
        return false;
    // Tested before the ice check, so this cell counts as reached whatever its own ice state.
    if (cell == PuzzleInfo())
        return true;
    if (!ActiveElement(cell, PuzzleType::Ice, isPlayer))
        return false;
    return IsCellLinkedViaIceBlocks(Neighbour(cell, up), isPlayer, up);
}

bool PuzzleGameboardCategoryCellViewModel::HasAdjacentValidSubmit() const
{
    const auto* info = PuzzleInfo();
    const auto* board = Gameboard();
    if (!info || !board)
        return false;
    const auto positive = [board](const std::shared_ptr<const GameCellDto>& cell) {
        // A score of zero does not count as a valid submit; the bonus is included in the figure.
        return cell && board->GetDevicePlayerScoreWithQuintaraBonus(cell->GameCellId) > 0;
    };
    return positive(info->CellAbove) || positive(info->CellBelow);
}

// --- Selection and the tip ---

bool PuzzleGameboardCategoryCellViewModel::ShouldSelectScoreCellOnClick() const
{
    // The player's active ice bars selection on top of the base's conditions; the opponent's ice
    // has no say.
    return GameboardCategoryCellViewModel::ShouldSelectScoreCellOnClick()
        && !ActiveElement(PuzzleInfo(), PuzzleType::Ice, true);
}

bool PuzzleGameboardCategoryCellViewModel::ShouldSelectCellWhenShowingScoreTip() const
{
    return GameboardCategoryCellViewModel::ShouldSelectCellWhenShowingScoreTip()
        && !ActiveElement(PuzzleInfo(), PuzzleType::Ice, true);
}

void PuzzleGameboardCategoryCellViewModel::TryShowScoreTip()
{
    if (!ShouldShowScoreTip())
        return;
    UpdateScoreTipArrowLocation();
    // Holds copies of the non-null elements. The tool receives a pointer to this local vector,
    // which is valid only until the method returns.
    std::vector<PuzzleElement> elements;
    if (const auto* info = PuzzleInfo())
        for (const auto& element : info->PlayerPuzzleElements)
            if (element)
                elements.push_back(*element);
    if (auto* tool = CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>())
        tool->ShowScoreTip(
            CellId(), DevicePlayerScoreTarget().Get(), ScoreTipArrowLocation(), Multiplier(), false, &elements, false);
    // Selection is decided apart from the tip: with active ice the tip can still be shown while
    // the cell stays unselected.
    if (ShouldSelectCellWhenShowingScoreTip())
        if (auto* board = Gameboard())
            board->SelectCellId(CellId());
}

// --- Showing ---

void PuzzleGameboardCategoryCellViewModel::OnBecomeVisible()
{
    GameboardCategoryCellViewModel::OnBecomeVisible();
    auto* info = PuzzleInfo();
    if (!info || IsBonusSection())
        return;
    // The looping category is taken from the board for both sides first, so the visuals and the
    // coroutine below work from the current element.
    if (const auto* board = DynamicGameboard())
        for (const bool isPlayer : {true, false})
            info->UpdatePuzzleElement(
                board->GetCellPuzzleElementOfType(CellId(), PuzzleType::LoopingCategory, isPlayer), isPlayer);
    RefreshLoopingCategoryVisuals();
    _initialisation = StartCoroutine(InitialisationRoutine());
}

void PuzzleGameboardCategoryCellViewModel::RefreshLoopingCategoryVisuals()
{
    auto* info = PuzzleInfo();
    if (!info)
        return;
    // The receivers are set up again only when the category really changed, while the icon and
    // title properties are raised either way.
    if (info->UpdateCategory())
        InitializeCategoryReceivers();
    RaisePropertyChanged("CellIcon", engine::Value::Boxed(CellIcon()));
    RaisePropertyChanged("CellTitle", CellTitle());
    RaisePropertyChanged("CategoryIconText", CategoryIconText());
    RaisePropertyChanged("CategoryIconContainsText", CategoryIconContainsText());
}

void PuzzleGameboardCategoryCellViewModel::RaiseElementProperties()
{
    RaisePropertyChanged("PlayerIceBlock", engine::Value::Boxed(PlayerIceBlock()));
    RaisePropertyChanged("OpponentIceBlock", engine::Value::Boxed(OpponentIceBlock()));
    RaisePropertyChanged("PlayerMultiplierBubble", engine::Value::Boxed(PlayerMultiplierBubble()));
    RaisePropertyChanged("OpponentMultiplierBubble", engine::Value::Boxed(OpponentMultiplierBubble()));
    RaisePropertyChanged("PlayerMultiplierBubblePip", engine::Value::Boxed(PlayerMultiplierBubblePip()));
    RaisePropertyChanged("OpponentMultiplierBubblePip", engine::Value::Boxed(OpponentMultiplierBubblePip()));
    RaisePropertyChanged("PlayerLoopingMultiplier", engine::Value::Boxed(PlayerLoopingMultiplier()));
    RaisePropertyChanged("OpponentLoopingMultiplier", engine::Value::Boxed(OpponentLoopingMultiplier()));
}

// The subset of properties whose values can change when a pip tween ends. The getters run inside
// these calls, so any flag they read must be set beforehand.
void PuzzleGameboardCategoryCellViewModel::RaiseBubbleAndPipProperties()
{
    RaisePropertyChanged("PlayerMultiplierBubble", engine::Value::Boxed(PlayerMultiplierBubble()));
    RaisePropertyChanged("OpponentMultiplierBubble", engine::Value::Boxed(OpponentMultiplierBubble()));
    RaisePropertyChanged("PlayerMultiplierBubblePip", engine::Value::Boxed(PlayerMultiplierBubblePip()));
    RaisePropertyChanged("OpponentMultiplierBubblePip", engine::Value::Boxed(OpponentMultiplierBubblePip()));
}

// Works in two stages: pip targets and element properties first, then, one frame later, the state
// events for those elements. The states therefore follow the properties that put the elements on
// show.
engine::Routine PuzzleGameboardCategoryCellViewModel::InitialisationRoutine()
{
    const std::string id = std::to_string(CellId());
    // The cell id as suffix gives each cell its own target name: cell 4 gets the prefix followed
    // by 4. Reinitialise comes after the identifier is set so that it works with the new name.
    if (auto* target = _playerMultiplierBubblePipTarget.Get()) {
        target->DynamicIdentifier = PlayerPipTargetPrefix + id;
        target->Reinitialise();
    }
    if (auto* target = _opponentMultiplierBubblePipTarget.Get()) {
        target->DynamicIdentifier = OpponentPipTargetPrefix + id;
        target->Reinitialise();
    }
    if (Element(PuzzleType::LoopingCategory, true) || Element(PuzzleType::LoopingCategory, false))
        RaiseTrigger(LoopingCategoryIdleAnimationTrigger);
    RaiseElementProperties();
    co_await engine::WaitForNextFrame {};

    // Fetched after the wait, because the cell's info may have changed while the coroutine was
    // suspended.
    const auto* info = PuzzleInfo();
    if (!info)
        co_return;
    for (const bool isPlayer : {true, false})
        if (auto ice = ActiveElement(info, PuzzleType::Ice, isPlayer))
            SendState(*ice, IsIceBlockLockedIn(isPlayer) ? PuzzleElementState::Bust : PuzzleElementState::Idle);
    for (const bool isPlayer : {true, false}) {
        const auto& anchor = isPlayer ? _playerFlyingMultiplierAnchor : _opponentFlyingMultiplierAnchor;
        // The last argument is false here and true in OnUpdatePuzzleElements, which separates
        // opening placement from a move during play.
        for (const auto& element : info->GetPuzzleElements(PuzzleType::FlyingMultiplier, isPlayer))
            DomainEvents::Raise(MovePuzzleElementEvent {
                std::string(PuzzleType::FlyingMultiplier), element->PuzzleElementId(), isPlayer, anchor, false});
    }
    for (const bool isPlayer : {true, false}) {
        const auto bubble = info->GetPuzzleElement(PuzzleType::MultiplierBubble, isPlayer);
        if (!bubble)
            continue;
        // A bubble that is inactive but has a played turn has popped already, so it matches
        // neither branch and gets no state.
        if (bubble->IsActive())
            SendState(*bubble, PuzzleElementState::Idle);
        else if (!bubble->TurnPlayedOn())
            SendState(*bubble, PuzzleElementState::Bust);
    }
    for (const bool isPlayer : {true, false})
        if (const auto looping = info->GetPuzzleElement(PuzzleType::LoopingMultiplier, isPlayer))
            SendState(*looping, looping->IsActive() ? PuzzleElementState::Idle : PuzzleElementState::Submit);
}

// --- Events ---

void PuzzleGameboardCategoryCellViewModel::RegisterEventHandlers()
{
    // Registering again would otherwise leave each handler listening twice.
    _puzzleHandlers.Clear();
    if (IsBonusSection()) {
        GameboardCategoryCellViewModel::RegisterEventHandlers();
        return;
    }
    // Heard before the base's handlers: the selection preview comes first, and a finished count is judged before the
    // base clears its wait.
    _puzzleHandlers.Listen<SelectedGameboardCellChangedEvent>(
        [this](const SelectedGameboardCellChangedEvent& event) { OnSelectionChanged(event); });
    _puzzleHandlers.Listen<GameboardCellScoreFinishedCountingEvent>(
        [this](const GameboardCellScoreFinishedCountingEvent& event) {
            // Reacts only to counts the base accepts for this cell, and only if the player has a
            // looping category here. A final score of 0 plays the bust animation, anything above
            // it the submit animation.
            if (!ShouldHandleGameboardCellScoreFinishedCountingEvent(event.IsTutorial, event.RollCategory, event.CellId)
                || !Element(PuzzleType::LoopingCategory, true))
                return;
            RaiseTrigger(DevicePlayerSubmitScore() > 0 ? LoopingCategorySubmitAnimationTrigger
                                                       : LoopingCategoryBustAnimationTrigger);
        });
    _puzzleHandlers.Listen<ResetIceBlockAnimationStateOnCellSelected>(
        [this](const ResetIceBlockAnimationStateOnCellSelected&) { OnResetIceOnSelection(); });
    _puzzleHandlers.Listen<UpdatePuzzleElementsEvent>(
        [this](const UpdatePuzzleElementsEvent& event) { OnUpdatePuzzleElements(event); });
    _puzzleHandlers.Listen<IntroAnimationTriggerEvent>([this](const IntroAnimationTriggerEvent& event) {
        if (event.CellId == CellId() && event.PuzzleType == PuzzleType::Ice)
            RaiseTrigger(IcePuzzleIntroTrigger);
    });
    _puzzleHandlers.Listen<CategoryCellGlowAnimationEvent>([this](const CategoryCellGlowAnimationEvent& event) {
        if (event.CellId == CellId())
            RaiseTrigger(CategoryCellGlowAnimationTrigger);
    });
    // There is no cell check: pips from a bubble in one cell can land in others, so every cell
    // listening has to know that a tween is running.
    _puzzleHandlers.Listen<MultiplierBubblePipTweenStartedEvent>(
        [this](const MultiplierBubblePipTweenStartedEvent&) { _isTweeningMultiplierBubblePips = true; });
    _puzzleHandlers.Listen<MultiplierBubblePipTweenCompletedEvent>(
        [this](const MultiplierBubblePipTweenCompletedEvent& event) {
            // Refreshes the pip of the cell named in the event, even if an earlier completion has
            // already cleared the tween flag.
            if (event.CellId == CellId() && Element(PuzzleType::MultiplierBubbleMultiplier, event.IsPlayer)) {
                const char* name = event.IsPlayer ? "PlayerMultiplierBubblePip" : "OpponentMultiplierBubblePip";
                RaisePropertyChanged(name,
                    engine::Value::Boxed(event.IsPlayer ? PlayerMultiplierBubblePip() : OpponentMultiplierBubblePip()));
            }
            if (!_isTweeningMultiplierBubblePips)
                return;
            // Cleared before the properties are raised because the getters read it. In the other
            // order a popped bubble would stay visible and a landed pip would stay hidden.
            _isTweeningMultiplierBubblePips = false;
            RaiseBubbleAndPipProperties();
        });
    GameboardCategoryCellViewModel::RegisterEventHandlers();
    // Heard after the base's handlers.
    _puzzleHandlers.Listen<AnimationEndedEvent>([this](const AnimationEndedEvent& event) {
        if (event.AnimationName == CategorySpin180) {
            RefreshLoopingCategoryVisuals();
        } else if (event.AnimationName == IceBlockViewModel::SubmitFinishedAnimation) {
            // Both sides are released together, and before the properties are raised, since
            // IceBlock consults these flags.
            _isSubmittingPlayerIceBlock = _isSubmittingOpponentIceBlock = false;
            RaisePropertyChanged("PlayerIceBlock", engine::Value::Boxed(PlayerIceBlock()));
            RaisePropertyChanged("OpponentIceBlock", engine::Value::Boxed(OpponentIceBlock()));
        }
    });
}

void PuzzleGameboardCategoryCellViewModel::UnregisterDomainEvents()
{
    _puzzleHandlers.Clear();
    GameboardCategoryCellViewModel::UnregisterDomainEvents();
}

void PuzzleGameboardCategoryCellViewModel::OnSelectionChanged(const SelectedGameboardCellChangedEvent& event)
{
    const auto* info = PuzzleInfo();
    const auto* board = Gameboard();
    if (event.IsTutorial || !info || !board)
        return;
    // An event with no cell id means nothing is selected, so the cell takes the unselected path.
    const bool selected = event.CellId && *event.CellId == CellId();
    // A pending bonus makes the selection positive even when the pending score itself is 0.
    const bool positive = event.PendingScore > 0 || board->HasDevicePlayerPendingQuintaraBonus(CellId());
    // The results of the two walks are ignored; they run for the preview events they send to the
    // ice on either side. A fake turn skips this step but still updates the bubble below.
    if (selected && !event.IsFakeTurn) {
        if (const auto* above = Neighbour(info, true))
            IsCellSubmittable(above, true, true, positive, true);
        if (const auto* below = Neighbour(info, false))
            IsCellSubmittable(below, true, false, positive, true);
    }
    if (const auto bubble = ActiveElement(info, PuzzleType::MultiplierBubble, true)) {
        // A selected bubble previews its outcome. On losing the selection it returns to idle,
        // unless the score is locked, in which case its last state stands.
        if (selected)
            SendState(*bubble, positive ? PuzzleElementState::PendingValid : PuzzleElementState::PendingBust);
        else if (!IsScoreLocked())
            SendState(*bubble, PuzzleElementState::Idle);
    }
}

void PuzzleGameboardCategoryCellViewModel::OnResetIceOnSelection()
{
    const auto ice = ActiveElement(PuzzleInfo(), PuzzleType::Ice, true);
    // Ice beside a positive score, or with no way out, keeps its present state instead of falling
    // back to idle.
    if (ice && !HasAdjacentValidSubmit() && !IsIceBlockLockedIn(true))
        SendState(*ice, PuzzleElementState::Idle);
}

// Sends the animation states for one element's change. The caller guarantees a non-null old
// element and existing info, and has already written the updated element into that info. The
// updated element may be null, which is why most events are built from the old one. poppedBubbleId
// is set only when a bubble pops.
void PuzzleGameboardCategoryCellViewModel::ApplyUpdatedElement(
    const PuzzleElementPtr& old, const PuzzleElementPtr& updated, bool isPlayer, std::optional<int>& poppedBubbleId)
{
    auto* info = PuzzleInfo();
    const std::string type = old->PuzzleType();
    if (type == PuzzleType::FlyingMultiplier) {
        // A flyer that is still active but now displayed in another cell leaves this cell's list;
        // the caller walks a copy, so the removal does not upset its loop.
        if (WentInactive(old, updated))
            SendState(*old, PuzzleElementState::Submit);
        else if (updated && updated->DisplayCellId() != CellId())
            info->RemovePuzzleFromList(old->PuzzleElementId(), isPlayer);
    } else if (type == PuzzleType::Ice) {
        if (!old->HasData())
            return;
        // The flag keeps the now inactive block visible until its submit animation reports its
        // end.
        if (WentInactive(old, updated)) {
            SendState(*old, PuzzleElementState::Submit);
            (isPlayer ? _isSubmittingPlayerIceBlock : _isSubmittingOpponentIceBlock) = true;
            return;
        }
        if (!updated || !updated->IsActive())
            return;
        const auto* board = Gameboard();
        // An absent last roll becomes -1, so the lookup below is skipped and no bust is sent.
        const int last = isPlayer ? board->DevicePlayerLastRollCellId().value_or(-1) : board->OpponentLastRollCellId();
        const auto* scored
            = last >= 0 && DynamicGameboard() ? DynamicGameboard()->GetPuzzleCategoryCellInfo(last).get() : nullptr;
        if (!scored)
            return;
        // Only ice joined to the last scored cell by an unbroken run of ice is retested, looking
        // both up and down from that cell. Other ice keeps its state.
        const bool linked = IsCellLinkedViaIceBlocks(Neighbour(scored, true), isPlayer, true)
            || IsCellLinkedViaIceBlocks(Neighbour(scored, false), isPlayer, false);
        if (linked && IsIceBlockLockedIn(isPlayer))
            SendState(*updated, PuzzleElementState::Bust);
    } else if (type == PuzzleType::LoopingCategory) {
        // The info already holds the new state, so the arrow goes only when neither side has an
        // active looping category left. Otherwise a changed category starts the player's spin, and
        // the new visuals follow when the animation ends.
        if (WentInactive(old, updated) && !ShowLoopingCategoryArrow())
            RaisePropertyChanged("ShowLoopingCategoryArrow", false);
        else if (isPlayer && info->IsCategoryDifferent())
            RaiseTrigger(LoopingCategorySpinAnimationTrigger);
    } else if (type == PuzzleType::MultiplierBubble) {
        if (!WentInactive(old, updated))
            return;
        // A played turn separates a popped bubble from a bust one. Only the popped one records its
        // id, which later lets this cell announce where its pips go.
        if (updated && updated->TurnPlayedOn()) {
            SendState(*old, PuzzleElementState::Submit);
            poppedBubbleId = old->PuzzleElementId();
            _multiplierBubbleSubmitted = true;
        } else {
            SendState(*old, PuzzleElementState::Bust);
        }
    } else if (type == PuzzleType::MultiplierBubbleMultiplier) {
        // Landed pips are placed below.
    } else if (type == PuzzleType::LoopingMultiplier) {
        // Carries the new dto along with the state, or null if the element is gone.
        if (WentInactive(old, updated))
            SendState(*old, PuzzleElementState::Submit, updated ? updated->Dto : nullptr);
    } else {
        LogManager::Instance()
            .GetLogger("PuzzleGameboardCategoryCellViewModel")
            ->Warn("Unexpected puzzle type: [" + type + "]");
    }
}

// Applies one side's update in three passes: elements already in this cell, then pips landing here
// or sent out from here, then flying and looping multipliers. The bubble flags describe only the
// latest update, so they are reset first.
void PuzzleGameboardCategoryCellViewModel::OnUpdatePuzzleElements(const UpdatePuzzleElementsEvent& event)
{
    auto* info = PuzzleInfo();
    if (!info)
        return;
    std::optional<int> poppedBubbleId;
    _multiplierBubbleSubmitted = false;
    _multiplierBubblePipChangedToActive = false;
    const bool side = event.IsPlayer;
    const auto& elements = side ? event.PlayerPuzzleElements : event.OpponentPuzzleElements;

    // A copy: elements may leave the cell's list during the walk, and each one is still visited once.
    const PuzzleElementList walk = side ? info->PlayerPuzzleElements : info->OpponentPuzzleElements;
    for (const auto& old : walk) {
        if (!old)
            continue;
        const auto found = elements.find(old->PuzzleElementId());
        // An id missing from the event means no change, whereas an entry with a null value is
        // still passed on and treated as gone.
        if (found == elements.end())
            continue;
        // Must come before ApplyUpdatedElement, whose ice and looping category tests read the info
        // and would otherwise judge the old state.
        info->UpdatePuzzleElement(found->second, side);
        ApplyUpdatedElement(old, found->second, side, poppedBubbleId);
    }

    std::vector<int> pipTargets;
    for (const auto& [id, pip] : elements) {
        if (!pip || !pip->IsType(PuzzleType::MultiplierBubbleMultiplier) || !pip->IsActive())
            continue;
        // Collects the landing cells of pips made by the bubble that just popped here. If bubble 7
        // created pips for cells 3 and 5, the final event carries 7 and those two cells.
        if (poppedBubbleId && pip->CreatedByCellId() == CellId())
            pipTargets.push_back(pip->CellId());
        // The presence check keeps a repeated update from adding a second pip.
        if (pip->CellId() == CellId() && !info->HasPuzzleElement(PuzzleType::MultiplierBubbleMultiplier, side)) {
            info->AddPuzzleToList(pip, side);
            _multiplierBubblePipChangedToActive = true;
        }
    }

    // Only the player's event runs this pass, and it covers both sides, so one such event is
    // enough to place everything.
    if (side) {
        const auto* board = Gameboard();
        const int turn = board ? board->TurnCount() : 0;
        for (const bool isPlayer : {true, false}) {
            const auto& all = isPlayer ? event.PlayerPuzzleElements : event.OpponentPuzzleElements;
            const auto& anchor = isPlayer ? _playerFlyingMultiplierAnchor : _opponentFlyingMultiplierAnchor;
            for (const auto& [id, element] : all) {
                if (!element)
                    continue;
                // A flyer played this turn is still brought in although inactive: on turn 6 one
                // played on turn 6 qualifies, one from turn 5 does not.
                if (element->IsType(PuzzleType::FlyingMultiplier) && element->DisplayCellId() == CellId()
                    && (element->IsActive() || element->TurnPlayedOn() == turn)) {
                    info->AddPuzzleToList(element, isPlayer);
                    DomainEvents::Raise(MovePuzzleElementEvent {
                        std::string(PuzzleType::FlyingMultiplier), element->PuzzleElementId(), isPlayer, anchor, true});
                } else if (element->IsType(PuzzleType::LoopingMultiplier) && element->CellId() == CellId()) {
                    DomainEvents::Raise(
                        UpdateLoopingMultiplierEvent {element->PuzzleElementId(), isPlayer, element->Dto});
                }
            }
        }
    }

    // Raised last, once all targets are known, and skipped when the popped bubble left no active
    // pips.
    if (poppedBubbleId && !pipTargets.empty())
        DomainEvents::Raise(SetMultiplierBubblePipTargetsEvent {*poppedBubbleId, side, pipTargets});
}

} // namespace ruvo::ui
