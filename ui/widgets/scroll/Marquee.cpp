/*
 * Runs a row or column of items that brings one item at a time onto a focus target by moving the
 * content root. Drags, timer ticks and direct calls all choose an item and start one move routine,
 * which places the content frame by frame. With infinite scrolling, items are taken from one end
 * of the grid and put at the other while the content shifts by one cell pitch, so the row appears
 * endless. The item list is rebuilt from the grid's active children by a refresh, which waits
 * until initialisation has sized the cells. Moves and refreshes run as application coroutines and
 * look the marquee up again after each wait.
 */
#include "ui/widgets/scroll/Marquee.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/Console.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "services/device/PerformanceThrottler.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/startup/LoadingScreen.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/scroll/IMarqueeBanner.h"
#include "ui/widgets/scroll/MarqueeItem.h"
#include "ui/widgets/scroll/ScrollGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo::ui {

using ScrollGeometry::At;

namespace {

// How long each change of focus asks the throttler for high performance.
constexpr float HighPerformanceSeconds = 0.5f;

// Held for the statement that uses it: a factory may hand out a fresh logger on every call.
std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger();
}

// A distance measured in the world, in the units the content moves by (its parent's; a scaled canvas differs).
float ContentUnits(const uikit::RectTransform& content, float worldDistance, int axis)
{
    // At a scale of 0.5, a world distance of 100 is 200 content units. A scale of zero, as on a
    // collapsed parent, returns the distance unchanged instead of dividing by zero.
    const float scale = At(ScrollGeometry::WorldScale(content), axis);
    return scale != 0 ? worldDistance / scale : worldDistance;
}

// The distance from the start of one cell to the start of the next: cell 300 with spacing 20 gives
// 320. The wrap shifts the content by exactly this much.
float CellPitch(const uikit::GridLayoutGroup& grid, int axis)
{
    return At(grid.CellSize, axis) + At(grid.Spacing, axis);
}

// The ease in and out of timed moves without a custom curve: 3t^2 - 2t^3 on [0, 1], flat outside.
float EaseInOut(float t)
{
    // A quarter of the way gives 0.156. The clamp matters because the last frame of a timed move
    // usually passes slightly more than 1.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

} // namespace

const engine::EnumInfo& DescribeEnum(ScrollMode)
{
    static const engine::EnumInfo info {"ScrollMode", typeid(ScrollMode), {{"Horizontal", 0}, {"Vertical", 1}}};
    return info;
}

void Marquee::Register(engine::TypeRegistry& registry)
{
    // A repeated call finds the type already known and leaves its definition alone.
    if (registry.Find(typeid(Marquee)))
        return;
    registry.Define<Marquee, engine::Reflectable>("Marquee")
        .Creatable()
        .Setting("_scrollMode", &Marquee::_scrollMode)
        .Setting("_contentRoot", &Marquee::_contentRoot)
        .Setting("_focusTarget", &Marquee::_focusTarget)
        .Setting("_infiniScroll", &Marquee::_infiniScroll)
        .Setting("_disableManualScrolling", &Marquee::_disableManualScrolling)
        .Setting("_autoAdvanceSeconds", &Marquee::_autoAdvanceSeconds)
        .Setting("_fixedImageAspectRatio", &Marquee::_fixedImageAspectRatio)
        .Setting("_obeyGridSizing", &Marquee::_obeyGridSizing)
        .Setting("_marqueePageWidthPercentage", &Marquee::_marqueePageWidthPercentage)
        .Setting("_minDragSpeedGlide", &Marquee::_minDragSpeedGlide)
        .Setting("_resetOnDisable", &Marquee::_resetOnDisable)
        .Setting("_swipeSoundEnabled", &Marquee::_swipeSoundEnabled)
        .Setting("_ignoreFirstTimeSkip", &Marquee::_ignoreFirstTimeSkip)
        .Setting("_preventScrollingForSingleItem", &Marquee::_preventScrollingForSingleItem)
        .Method("FocusNextItem", &Marquee::FocusNextItem)
        .Method("FocusPreviousItem", &Marquee::FocusPreviousItem);
}

// --- Properties ---

std::optional<int> Marquee::FocusedItemIndex() const
{
    // Empty when there is no living focused item, and -1 when the item lives but is not in the
    // current list, for example after a refresh left it out. Callers have to tell the two apart.
    MarqueeItem* focused = _focusedItem.Get();
    if (!focused)
        return std::nullopt;
    for (std::size_t i = 0; i < _marqueeItems.size(); ++i)
        if (_marqueeItems[i].Get() == focused)
            return static_cast<int>(i);
    return -1;
}

bool Marquee::IsFocusedOnFirst() const
{
    return FocusedItemIndex() == 0;
}

bool Marquee::IsFocusedOnLast() const
{
    const auto index = FocusedItemIndex();
    return index && *index + 1 == NumberOfItems();
}

// Hidden as soon as one parent canvas group has an alpha of practically zero. The groups are
// collected in Start, so before that the answer is true; groups that are gone are skipped.
bool Marquee::IsVisible() const
{
    for (const auto& group : _parentGroups)
        if (const uikit::CanvasGroup* canvasGroup = group.Get();
            canvasGroup && canvasGroup->Alpha < std::numeric_limits<float>::min())
            return false;
    return true;
}

// Looked up through the grid's handle on each call and null once the grid is gone, so the pointer
// should not be kept across a frame.
uikit::RectTransform* Marquee::ContentTransform() const
{
    uikit::GridLayoutGroup* grid = _contentRoot.Get();
    return grid ? uikit::RectTransform::Of(grid->GetGameObject()) : nullptr;
}

// A valid index can also give null, when the item was destroyed after the last refresh.
MarqueeItem* Marquee::GetItemByIndex(int index) const
{
    if (index < 0 || index >= NumberOfItems()) {
        Log()->Debug("[Marquee.GetItemByIndex]: Invalid index " + std::to_string(index));
        return nullptr;
    }
    return _marqueeItems[static_cast<std::size_t>(index)].Get();
}

// Goes by position, not by _focusedItem: the item closest to the focus target right now. Squared
// distances are enough for comparing, and of two equally close items the earlier one wins. Gives
// -1 without a target or without any item that has a rectangle.
int Marquee::FindFocusedItemIndex() const
{
    uikit::RectTransform* target = _focusTarget.Get();
    if (!target)
        return -1;
    const uikit::Vector3 focus = target->Position();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < _marqueeItems.size(); ++i) {
        MarqueeItem* item = _marqueeItems[i].Get();
        uikit::RectTransform* rect = item ? item->Rectangle() : nullptr;
        if (!rect)
            continue;
        const uikit::Vector3 at = rect->Position();
        const float dx = at.X - focus.X, dy = at.Y - focus.Y, dz = at.Z - focus.Z;
        const float distance = dx * dx + dy * dy + dz * dz;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

MarqueeItem* Marquee::FindFocusedItem() const
{
    const int index = FindFocusedItemIndex();
    return index < 0 ? nullptr : _marqueeItems[static_cast<std::size_t>(index)].Get();
}

// --- Focus ---

void Marquee::RequestHighPerformance() const
{
    // A marquee that is faded out does not ask, although its automatic advance may keep changing
    // the focus.
    if (!IsVisible())
        return;
    if (auto* throttler = CommonServiceFactory::GetServiceIfExists<PerformanceThrottler>())
        throttler->RequestHighPerformance(HighPerformanceSeconds);
}

void Marquee::FocusItem(int index)
{
    // An index outside the list is ignored, which also covers an empty list.
    if (index < 0 || index >= NumberOfItems())
        return;
    FocusItem(_marqueeItems[static_cast<std::size_t>(index)].Get());
}

void Marquee::FocusItem(int index, float duration, bool useCustomCurve)
{
    if (index < 0 || index >= NumberOfItems())
        return;
    FocusItem(_marqueeItems[static_cast<std::size_t>(index)].Get(), duration, useCustomCurve);
}

void Marquee::FocusItem(MarqueeItem* item, std::optional<float> duration, bool useCustomCurve)
{
    // The common way into an animated focus change. _focusedItem changes at once while the content
    // follows over the next frames. A null item is accepted: the move then ends with its finished
    // event and leaves the content where it is.
    RequestHighPerformance();
    _focusedItem = item;
    if (Log()->IsEnabled(LogLevel::Debug))
        Log()->Debug("[Marquee]:FocusItem: " + std::to_string(item ? item->MarqueeIndex() : -1) + ", "
            + (item ? item->Name() : std::string()));
    // The old move has to end first, or two routines would place the content in the same frame.
    if (_moveToFocusRoutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_moveToFocusRoutine, "MoveToFocus");
    StartMove(false, duration, useCustomCurve);
}

void Marquee::StartMove(bool instantFocus, std::optional<float> duration, bool useCustomCurve)
{
    // The routine belongs to the application and not to this component, so it is given a handle
    // and can find out that the marquee is gone.
    _moveToFocusRoutine = TandriApplication::StartApplicationCoroutine(
        MoveToFocus(engine::Handle<Marquee>(this), instantFocus, duration, useCustomCurve), "MoveToFocus");
}

// Steps from the focused item's place in the list. Of 5 items, 3 steps from index 3 ask for 6: an
// infinite list goes to 0, not to 6 - 5 = 1, and a finite one stops at 4 and raises the edge
// event. Nothing happens without a focused item.
void Marquee::FocusNextItem(int deltaIndex)
{
    MarqueeItem* item = _focusedItem.Get();
    if (!item)
        return;
    int target = item->MarqueeIndex() + deltaIndex;
    if (target >= NumberOfItems()) {
        if (_infiniScroll) {
            target = 0;
        } else {
            target = NumberOfItems() - 1;
            OnDragPastEdgeItem.Invoke();
        }
    }
    FocusItem(target);
}

// The mirror of FocusNextItem: 3 steps back from index 1 ask for -2, which becomes the last item
// in an infinite list, or item 0 with the edge event in a finite one.
void Marquee::FocusPreviousItem(int deltaIndex)
{
    MarqueeItem* item = _focusedItem.Get();
    if (!item)
        return;
    int target = item->MarqueeIndex() - deltaIndex;
    if (target < 0) {
        if (_infiniScroll) {
            target = NumberOfItems() - 1;
        } else {
            target = 0;
            OnDragPastEdgeItem.Invoke();
        }
    }
    FocusItem(target);
}

// Wrapping renumbers the marquee index but leaves the original index alone, so this finds the same
// item however far the list has turned. An unknown index does nothing.
void Marquee::FocusItemOriginalIndex(int index)
{
    for (std::size_t i = 0; i < _marqueeItems.size(); ++i)
        if (MarqueeItem* item = _marqueeItems[i].Get(); item && item->OriginalIndex() == index) {
            FocusItem(static_cast<int>(i));
            return;
        }
}

void Marquee::FocusItemImmediately(int index)
{
    if (index < 0 || index >= NumberOfItems())
        return;
    FocusItemImmediately(_marqueeItems[static_cast<std::size_t>(index)].Get());
}

// Places the item on the target within this call and raises neither OnItemFocused nor
// OnItemFocusFinished. Null is ignored.
void Marquee::FocusItemImmediately(MarqueeItem* item)
{
    if (!item)
        return;
    _focusedItem = item;
    RequestHighPerformance();
    uikit::RectTransform* content = ContentTransform();
    uikit::RectTransform* target = _focusTarget.Get();
    uikit::RectTransform* rect = item->Rectangle();
    if (!content || !target || !rect)
        return;
    const int axis = Axis();
    uikit::Vector3 position = ScrollGeometry::LocalPosition(*content);
    // Moves the content against the item's offset. With the item at 500, the target at 200 and a
    // scale of 0.5, the offset of 300 becomes 600 content units and the content goes back by 600.
    At(position, axis) -= ContentUnits(*content, At(rect->Position(), axis) - At(target->Position(), axis), axis);
    SetContentRootLocalPositionTo(position);
}

void Marquee::ResetUIAndFocusAt(int index)
{
    // Ends the component's own coroutines, such as a spin or a pending focus after a refresh, so
    // that they cannot move the content away again.
    StopAllCoroutines();
    FocusItemImmediately(index);
}

// Without refresh the present list is used at once. With it the list is rebuilt first, which needs
// an active component; start is checked against the list before the rebuild and again after it.
void Marquee::SetInitialSlide(int start, bool instantFocus, bool refresh)
{
    if (start < 0 || start >= NumberOfItems())
        return;
    if (!refresh) {
        _focusedItem = _marqueeItems[static_cast<std::size_t>(start)];
        StartMove(instantFocus, std::nullopt, false);
        return;
    }
    if (IsActiveAndEnabled())
        StartCoroutine(RefreshThenFocus(start, instantFocus));
}

// RefreshItems clears _refreshComplete before returning, so the wait cannot pass on the flag of an
// earlier refresh. It is told not to refocus because this routine chooses the item itself.
engine::Routine Marquee::RefreshThenFocus(int start, bool instantFocus)
{
    RefreshItems(true, false);
    co_await engine::WaitUntil([this] { return _refreshComplete; });
    // The rebuilt list may be shorter than the one start was checked against.
    if (start < 0 || start >= NumberOfItems())
        co_return;
    _focusedItem = _marqueeItems[static_cast<std::size_t>(start)];
    StartMove(instantFocus, std::nullopt, false);
}

// Fixing leaves the timer subscription in place; the tick does nothing while the seconds are 0.
// Releasing restores the value kept by Awake.
void Marquee::SetFixed(bool isFixed)
{
    _disableManualScrolling = isFixed;
    _autoAdvanceSeconds = isFixed ? 0 : _previousAutoAdvanceSeconds;
}

// --- The focus move ---

float Marquee::DesiredContentCoordinate(MarqueeItem& item) const
{
    // The content coordinate at which the item would lie on the target: content at -100 with the
    // item 300 beyond the target, at scale 1, gives -400. The pointers are not checked here, so
    // callers have to establish that all of them exist.
    const int axis = Axis();
    const uikit::RectTransform* content = ContentTransform();
    const uikit::RectTransform* rect = item.Rectangle();
    const uikit::RectTransform* target = _focusTarget.Get();
    const float offset = At(rect->Position(), axis) - At(target->Position(), axis);
    return At(ScrollGeometry::LocalPosition(*content), axis) - ContentUnits(*content, offset, axis);
}

void Marquee::FinishMove(Marquee& marquee)
{
    // The routine handle is cleared before the event because a listener may start a new focus
    // move; clearing afterwards would wipe the handle of that new move.
    marquee._focusComplete = true;
    marquee._moveToFocusRoutine = {};
    marquee.OnItemFocusFinished.Invoke();
}

engine::Routine Marquee::MoveToFocus(
    engine::Handle<Marquee> self, bool instantFocus, std::optional<float> duration, bool useCustomCurve)
{
    // Moves the content until the focused item lies on the target, in one of three ways: a jump, a
    // timed curve when a positive duration is given, or a damped approach otherwise. All three end
    // with the same exact placement.
    self->_focusComplete = false;
    self->OnItemFocused.Invoke();
    co_await engine::WaitForNextFrame {};
    // Everything the move needs, looked up again after every frame: the marquee may be gone (end silently), its
    // page may be gone (finish without moving on).
    const auto ready = [&self]() {
        Marquee* marquee = self.Get();
        MarqueeItem* item = marquee ? marquee->_focusedItem.Get() : nullptr;
        return item && item->Rectangle() && marquee->ContentTransform() && marquee->_focusTarget.Get();
    };
    if (!self)
        co_return;
    if (!ready()) {
        FinishMove(*self);
        co_return;
    }
    const int axis = self->Axis();
    const uikit::Vector3 start = ScrollGeometry::LocalPosition(*self->ContentTransform());
    float desired = self->DesiredContentCoordinate(*self->_focusedItem);
    if (Log()->IsEnabled(LogLevel::Debug)) {
        const uikit::Vector3 item = self->_focusedItem->Rectangle()->Position();
        const uikit::Vector3 focus = self->_focusTarget->Position();
        Log()->Debug("[Marquee.MoveToFocus]: originalPositionY: " + std::to_string(start.Y)
            + ", offset.y: " + std::to_string(item.Y - focus.Y) + ", contentY: " + std::to_string(start.Y)
            + ", desiredContentY: " + std::to_string(start.Y - (item.Y - focus.Y)));
    }
    // The first focus jumps even when an animation was asked for, unless _ignoreFirstTimeSkip is
    // set.
    bool animate = !instantFocus;
    if (self->_ignoreFirstTimeSkip)
        self->_isFirstFocus = false;
    else if (self->_isFirstFocus)
        animate = false;

    if (animate && duration && *duration > 0) {
        // Points into the marquee's own curve, which must therefore keep its value while the move
        // runs. It is read again after a wait only once the marquee has been found alive.
        const engine::AnimationCurve* custom
            = useCustomCurve && self->_customMoveToFocusCurve ? &*self->_customMoveToFocusCurve : nullptr;
        const float from = At(start, axis);
        float t = 0;
        while (t < *duration) {
            t += static_cast<float>(self->GetWorld().GetTime().DeltaTime());
            // The last u can exceed 1: 0.32 s into a move of 0.3 s gives about 1.07. EaseInOut
            // clamps it, while a custom curve receives it as it is.
            const float u = t / *duration;
            const float eased = custom ? custom->Evaluate(u) : EaseInOut(u);
            uikit::Vector3 position = ScrollGeometry::LocalPosition(*self->ContentTransform());
            At(position, axis) = from + (desired - from) * eased;
            self->SetContentRootLocalPositionTo(position);
            co_await engine::WaitForNextFrame {};
            if (!self)
                co_return;
            if (!ready()) {
                FinishMove(*self);
                co_return;
            }
            // The target is measured anew each frame, since layout or a wrap may have moved the
            // item in relation to the content.
            desired = self->DesiredContentCoordinate(*self->_focusedItem);
            self->OnScrollMoved.Invoke();
        }
    } else if (animate) {
        // Carried from frame to frame by SmoothDamp, so it has to live outside the loop.
        float velocity = 0;
        float current = At(ScrollGeometry::LocalPosition(*self->ContentTransform()), axis);
        // A damped approach slows down as it nears its goal, so the loop stops within a small
        // distance and the placement below covers the rest.
        while (std::fabs(desired - current) > FocusDistanceEpsilon) {
            const float dt = static_cast<float>(self->GetWorld().GetTime().DeltaTime());
            uikit::Vector3 position = ScrollGeometry::LocalPosition(*self->ContentTransform());
            At(position, axis) = engine::SmoothDamp(current, desired, velocity, 0.1f, dt);
            self->SetContentRootLocalPositionTo(position);
            co_await engine::WaitForNextFrame {};
            if (!self)
                co_return;
            if (!ready()) {
                FinishMove(*self);
                co_return;
            }
            // Read back from the content instead of keeping the value just set: a wrap during the
            // placement shifts the content by a pitch, and the desired coordinate shifts with it.
            current = At(ScrollGeometry::LocalPosition(*self->ContentTransform()), axis);
            desired = self->DesiredContentCoordinate(*self->_focusedItem);
            self->OnScrollMoved.Invoke();
        }
    }
    self->_isFirstFocus = false;
    // The only placement of a jump, and the exact landing of both animations.
    uikit::Vector3 position = ScrollGeometry::LocalPosition(*self->ContentTransform());
    At(position, axis) = desired;
    self->SetContentRootLocalPositionTo(position);
    FinishMove(*self);
}

// --- Refresh ---

void Marquee::RefreshItems(bool forceRefresh, bool reFocusAfterRefresh)
{
    // A request without force is dropped while a refresh is running or the marquee is inactive; a
    // forced one starts in either case.
    if (!forceRefresh && (_itemsUpdatedRoutine.IsRunning() || !IsActiveAndEnabled()))
        return;
    _refreshComplete = false;
    _itemsUpdatedRoutine = TandriApplication::StartApplicationCoroutine(
        ItemsUpdated(engine::Handle<Marquee>(this), reFocusAfterRefresh, _waitPredicateBeforeRefresh),
        "MarqueeItemsUpdated");
}

engine::Routine Marquee::ItemsUpdated(
    engine::Handle<Marquee> self, bool reFocusAfterSetup, std::function<bool()> waitPredicate)
{
    // The waits also end when the marquee is gone, or the routine would wait for ever; the check
    // after them then leaves.
    co_await engine::WaitUntil([&self] { return !self || self->_hasInitialized; });
    if (waitPredicate)
        co_await engine::WaitUntil([&self, &waitPredicate] { return !self || waitPredicate(); });
    if (!self)
        co_return;
    // The reference holds until the next wait. After that the handle has to be asked again.
    Marquee& marquee = *self;
    marquee._marqueeItems.clear();
    if (uikit::GridLayoutGroup* grid = marquee._contentRoot.Get())
        for (engine::GameObject* child : grid->GetGameObject().Children()) {
            // Inactive children get no index and no place in the list. The others are numbered in
            // sibling order, so a marquee index equals a position in _marqueeItems.
            if (!child->ActiveInHierarchy())
                continue;
            if (MarqueeItem* item = child->GetComponent<MarqueeItem>()) {
                item->SetMarqueeIndex(static_cast<int>(marquee._marqueeItems.size()));
                marquee._marqueeItems.emplace_back(item);
            }
        }
    // Releases RefreshThenFocus, which waits for the rebuilt list.
    marquee._refreshComplete = true;
    if (reFocusAfterSetup && marquee.GetGameObject().ActiveInHierarchy())
        marquee.StartCoroutine(marquee.FocusAfterRefresh());
    // One item locks dragging and automatic advance; any other count, zero included, unlocks both.
    // With this setting each refresh thus overrides what SetFixed chose.
    if (marquee._preventScrollingForSingleItem) {
        const bool single = marquee.NumberOfItems() == 1;
        marquee._disableManualScrolling = single;
        marquee._autoAdvanceSeconds = single ? 0 : marquee._previousAutoAdvanceSeconds;
    }
    marquee.OnItemsChanged.Invoke();
    co_await engine::WaitForNextFrame {};
    if (!self)
        co_return;
    self->OnItemsAdded.Invoke();
    // Cleared after the listeners have run, so a refresh without force that they ask for is still
    // dropped.
    self->_itemsUpdatedRoutine = {};
}

engine::Routine Marquee::FocusAfterRefresh()
{
    // Chooses the focus in this order: the item requested through FocusOnIndexAfterSetup, the
    // third item of a long enough infinite list, the item nearest to the target.
    co_await engine::WaitUntil([this] { return NumberOfItems() > 0; });
    MarqueeItem* nearest = FindFocusedItem();
    if (FocusOnIndexAfterSetup) {
        // Copied and cleared first, so the request serves one refresh and later ones fall through
        // to the other choices.
        const int original = *FocusOnIndexAfterSetup;
        FocusOnIndexAfterSetup.reset();
        FocusItemOriginalIndex(original);
        co_return;
    }
    // The lower bound of 3 guarantees that index 2 exists, whatever MinMarquees is. Once automatic
    // advance has moved the list, the nearest item is kept so that a refresh does not throw it
    // back.
    if (NumberOfItems() >= std::max(MinMarquees, 3) && _infiniScroll && (!nearest || !_startedAutoAdvancing))
        nearest = _marqueeItems[2].Get();
    if (nearest)
        FocusItem(nearest);
}

void Marquee::ReindexItems()
{
    // FocusNextItem and FocusPreviousItem count from the marquee index, so it has to match the
    // list after every change of order.
    for (std::size_t i = 0; i < _marqueeItems.size(); ++i)
        if (MarqueeItem* item = _marqueeItems[i].Get())
            item->SetMarqueeIndex(static_cast<int>(i));
}

// --- Placing the content and the wrap ---

void Marquee::SetContentRootLocalPositionTo(uikit::Vector3 position)
{
    uikit::RectTransform* content = ContentTransform();
    if (!content)
        return;
    // Wraps at most one item per placement, which suits moves that come frame by frame; the spins
    // can cover more in a step and call Shuffle instead.
    ScrollGeometry::SetLocalPosition(*content, position);
    if (NumShouldShuffleToEnd() > 0)
        ShuffleToEnd();
    else if (NumShouldShuffleToStart() > 0)
        ShuffleToStart();
}

namespace {
// How many pitches d covers beyond half a cell; 0 for a grid without a pitch (nothing to wrap by).
int PitchesBeyondHalfCell(float d, float cell, float pitch)
{
    if (pitch <= 0)
        return 0;
    // With cell 300 and pitch 320, a distance of 100 gives 0, 200 gives 1 and 500 gives 2. A
    // distance the other way gives zero or less, which callers take as nothing to wrap.
    const float count = std::ceil((d - cell / 2) / pitch);
    // Converting a float too large for int is undefined, so the count is capped first.
    return count >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                        : static_cast<int>(count);
}
} // namespace

// Counts items to move from the front to the end: the content's centre lies left of the target in
// a horizontal list, or above it in a vertical one. The subtraction turns round between the axes
// because columns run right with growing x while rows run down against y. Zero unless scrolling is
// infinite.
int Marquee::NumShouldShuffleToEnd() const
{
    uikit::GridLayoutGroup* grid = _contentRoot.Get();
    uikit::RectTransform* content = ContentTransform();
    uikit::RectTransform* target = _focusTarget.Get();
    if (!_infiniScroll || !grid || !content || !target)
        return 0;
    const int axis = Axis();
    const float f = ScrollGeometry::WorldCentre(*target, axis), c = ScrollGeometry::WorldCentre(*content, axis);
    return PitchesBeyondHalfCell(
        ContentUnits(*content, axis == 0 ? f - c : c - f, axis), At(grid->CellSize, axis), CellPitch(*grid, axis));
}

// Measures the opposite distance to NumShouldShuffleToEnd, so at most one of the two counts is
// positive.
int Marquee::NumShouldShuffleToStart() const
{
    uikit::GridLayoutGroup* grid = _contentRoot.Get();
    uikit::RectTransform* content = ContentTransform();
    uikit::RectTransform* target = _focusTarget.Get();
    if (!_infiniScroll || !grid || !content || !target)
        return 0;
    const int axis = Axis();
    const float f = ScrollGeometry::WorldCentre(*target, axis), c = ScrollGeometry::WorldCentre(*content, axis);
    return PitchesBeyondHalfCell(
        ContentUnits(*content, axis == 0 ? c - f : f - c, axis), At(grid->CellSize, axis), CellPitch(*grid, axis));
}

void Marquee::ShuffleToEnd()
{
    if (_marqueeItems.empty())
        return;
    // If the front item has been destroyed, nothing wraps until a refresh rebuilds the list.
    MarqueeItem* item = _marqueeItems.front().Get();
    uikit::RectTransform* content = ContentTransform();
    if (!item || !item->Rectangle() || !content)
        return;
    // Sibling order, list and indices change together, since the grid lays out by the first and
    // focusing goes by the other two.
    item->GetGameObject().SetSiblingIndex(_marqueeItems.size() - 1);
    _marqueeItems.erase(_marqueeItems.begin());
    _marqueeItems.emplace_back(item);
    ReindexItems();
    // With A B C D turned into B C D A, the grid would draw B one pitch earlier, where A was.
    // Shifting the content by one pitch keeps B, C and D where they are seen.
    const float pitch = CellPitch(*_contentRoot, Axis());
    uikit::Vector2 anchored = content->AnchoredPosition();
    if (_scrollMode == ScrollMode::Horizontal)
        anchored.X += pitch;
    else
        anchored.Y -= pitch;
    content->SetAnchoredPosition(anchored);
    // Raised last, so listeners find the new order and position.
    OnItemShuffledToEnd.Invoke(item);
}

void Marquee::ShuffleToStart()
{
    if (_marqueeItems.empty())
        return;
    MarqueeItem* item = _marqueeItems.back().Get();
    uikit::RectTransform* content = ContentTransform();
    if (!item || !item->Rectangle() || !content)
        return;
    // The same exchange in the other direction: the last item goes to the front and the content
    // moves back by one pitch.
    item->GetGameObject().SetSiblingIndex(0);
    _marqueeItems.pop_back();
    _marqueeItems.insert(_marqueeItems.begin(), engine::Handle<MarqueeItem>(item));
    ReindexItems();
    const float pitch = CellPitch(*_contentRoot, Axis());
    uikit::Vector2 anchored = content->AnchoredPosition();
    if (_scrollMode == ScrollMode::Horizontal)
        anchored.X -= pitch;
    else
        anchored.Y += pitch;
    content->SetAnchoredPosition(anchored);
    OnItemShuffledToStart.Invoke(item);
}

void Marquee::Shuffle()
{
    // Counted once, since each step shifts the content by one pitch: at 500 with cell 300 and
    // pitch 320, two steps leave 500 - 640 = -140, within half a cell. The loops stop after a full
    // turn, which also bounds a capped count.
    const int toEnd = NumShouldShuffleToEnd();
    if (toEnd >= 1) {
        for (int i = 0; i < toEnd && i < NumberOfItems(); ++i)
            ShuffleToEnd();
        return;
    }
    const int toStart = NumShouldShuffleToStart();
    for (int i = 0; i < toStart && i < NumberOfItems(); ++i)
        ShuffleToStart();
}

// --- Dragging ---

void Marquee::HandleDrag(MarqueeItem* item, uikit::Vector2 delta)
{
    if (_disableManualScrolling)
        return;
    // The finger takes over from a running move. A move stopped here raises no finished event; the
    // focus started at the end of the drag raises its own.
    if (_moveToFocusRoutine.IsRunning()) {
        TandriApplication::StopApplicationCoroutine(_moveToFocusRoutine, "MoveToFocus");
        _moveToFocusRoutine = {};
    }
    // Without the canvas service the screen delta is used as it is.
    if (shell::RootCanvasInfoService* canvas = _rootCanvasInfo.Get())
        delta = canvas->TransformScreenDeltaToCanvas(delta);
    const int axis = Axis();
    const float dt = static_cast<float>(GetWorld().GetTime().DeltaTime());
    // The speed of this drag step alone, in units per second: 20 units in 0.016 s is 1250.
    // HandleEndDrag judges the release by the last value, and a frame without duration counts as
    // standing still.
    _dragSpeed = dt > 0 ? At(delta, axis) / dt : 0;
    if (uikit::RectTransform* content = ContentTransform()) {
        uikit::Vector2 anchored = content->AnchoredPosition();
        // Moves the content without wrapping; wraps follow when the focus move places it after the
        // release.
        At(anchored, axis) += At(delta, axis);
        content->SetAnchoredPosition(anchored);
    }
    // A drag restarts the wait for the next automatic advance.
    _secondsElapsedSinceAutoAdvance = 0;
    if (!_trackedMarqueeSwipe) {
        _trackedMarqueeSwipe = true;
        RaiseFirstSwipeAnalytics(item);
    }
}

void Marquee::RaiseFirstSwipeAnalytics(MarqueeItem* item)
{
    UXV5AnalyticsEvent event;
    if (CurrentActiveScreenType)
        event.ScreenType = CurrentActiveScreenType();
    else
        engine::Console::LogWarning("[Marquee]: no root screen reports the active screen type for the swipe event");
    event.ModuleName = "marquee";
    event.CardType = "marquee_banner";
    // An item without a banner leaves the sub-type unset, while a banner without texts gives a
    // lone underscore.
    if (const IMarqueeBanner* banner = item ? item->GetComponent<IMarqueeBanner>() : nullptr)
        event.CardSubType = banner->Title().value_or("") + "_" + banner->DeeplinkUrl().value_or("");
    event.ActionType = "swipe";
    DomainEvents::Raise(event);
}

void Marquee::HandleEndDrag(MarqueeItem* /*item*/)
{
    if (_disableManualScrolling)
        return;
    const float speed = std::fabs(_dragSpeed);
    if (speed >= MinDragSpeedForceAdvance) {
        // A speed of 2500 with a glide setting of 1000 goes 2 + 1 = 3 items. A setting below 1
        // means one item and keeps zero out of the division. An infinite list also goes one at a
        // time, since a longer step past its end would land on the first or last item.
        const int pages = (_infiniScroll || _minDragSpeedGlide < 1)
            ? 1
            : static_cast<int>(speed / static_cast<float>(_minDragSpeedGlide)) + 1;
        if (_dragSpeed > 0)
            FocusPreviousItem(pages);
        else
            FocusNextItem(pages);
        return;
    }
    // After a slow release, a finite list tells listeners when it was pulled beyond its end. This
    // does not replace the return to the nearest item below.
    if (!_infiniScroll && !_marqueeItems.empty()) {
        const int axis = Axis();
        const auto focused = FocusedItemIndex();
        uikit::RectTransform* target = _focusTarget.Get();
        const auto pulledPast = [&](MarqueeItem* edge, bool last) {
            uikit::RectTransform* rect = edge ? edge->Rectangle() : nullptr;
            if (!rect || !target)
                return false;
            const float gap = last ? At(target->Position(), axis) - At(rect->Position(), axis)
                                   : At(rect->Position(), axis) - At(target->Position(), axis);
            const uikit::Rect own = rect->GetRect();
            return gap > MinEdgeItemDragThreshold * (axis == 0 ? own.Width : own.Height);
        };
        bool past = false;
        // An item in the middle of the list reports nothing. The first item, a single item and a
        // missing focus are all tested against the front edge.
        if (focused && *focused != 0) {
            if (*focused == NumberOfItems() - 1)
                past = pulledPast(_marqueeItems.back().Get(), true);
        } else {
            past = pulledPast(_marqueeItems.front().Get(), false);
        }
        if (past)
            OnDragPastEdgeItem.Invoke();
    }
    if (MarqueeItem* nearest = FindFocusedItem())
        FocusItem(nearest);
}

// --- Automatic advance ---

void Marquee::StartAutoAdvanceIfNeeded(bool checkForPreloader)
{
    // Can be called repeatedly: OnEnable, Start and the preloader event all do, and the active
    // flag keeps it to one subscription.
    if (IsDestroyed() || !IsActiveAndEnabled() || _autoAdvanceSeconds <= 0 || _autoAdvanceActive)
        return;
    // While the loading screen service exists, the start is left to the preloader event for which
    // Start registers; that call skips this check.
    if (checkForPreloader && CommonServiceFactory::ServiceExists<shell::ILoadingScreen>())
        return;
    CentralTimer* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>();
    if (!timer)
        return;
    engine::Handle<Marquee> self(this);
    timer->OnOneSecondTick.Subscribe(this, [self] {
        if (Marquee* marquee = self.Get())
            marquee->OnOneSecondTick();
    });
    // Remembered so that stopping unsubscribes from this very timer and not from whatever the
    // factory returns by then.
    _tickSource = timer;
    _autoAdvanceActive = true;
}

void Marquee::StopAutoAdvanceIfNeeded()
{
    if (!_autoAdvanceActive)
        return;
    if (CentralTimer* timer = _tickSource.Get())
        timer->OnOneSecondTick.Unsubscribe(this);
    _tickSource = nullptr;
    // The next start waits a full interval again.
    _secondsElapsedSinceAutoAdvance = 0;
    _autoAdvanceActive = false;
}

void Marquee::OnOneSecondTick()
{
    if (_autoAdvanceSeconds <= 0)
        return;
    _secondsElapsedSinceAutoAdvance += 1;
    // With 5 seconds configured, the fifth tick advances.
    if (_secondsElapsedSinceAutoAdvance < _autoAdvanceSeconds)
        return;
    _secondsElapsedSinceAutoAdvance = 0;
    // FocusNextItem would stop at the last item of a finite list and raise the edge event, so the
    // return to the start is made directly.
    if (!_infiniScroll && IsFocusedOnLast())
        FocusItem(0);
    else
        FocusNextItem(1);
    // From now on FocusAfterRefresh keeps the nearest item instead of going back to the third.
    _startedAutoAdvancing = true;
}

// --- Continuous spin ---

void Marquee::StartContinuousSpin(float speed)
{
    _spinSpeed = speed;
    if (GetGameObject().ActiveInHierarchy())
        _spinCoroutine = StartCoroutine(Spin());
}

engine::Routine Marquee::Spin()
{
    // A finite list has nothing to wrap and would run out of items, so it does not spin.
    if (!_infiniScroll)
        co_return;
    // The speed rises evenly from 0 to _spinSpeed over the first 0.2 s.
    const engine::AnimationCurve speed = engine::AnimationCurve::Linear(0, 0, 0.2f, _spinSpeed);
    float t = 0;
    double pending = 0;
    while (true) {
        co_await engine::WaitForNextFrame {};
        pending += GetWorld().GetTime().DeltaTime();
        // Moves in fixed steps so that the spin does not depend on the frame rate; what is left
        // over waits for the next frame. With a step of 0.02 s, a frame of 0.05 s makes two steps
        // and keeps 0.01 s.
        for (; pending >= FixedDeltaTime; pending -= FixedDeltaTime) {
            if (uikit::RectTransform* content = ContentTransform()) {
                uikit::Vector2 anchored = content->AnchoredPosition();
                anchored.Y += speed.Evaluate(t) * FixedDeltaTime * 2;
                content->SetAnchoredPosition(anchored);
            }
            // Wrapping after each step keeps the items around the target. The loop has no end of
            // its own and runs until the coroutine is stopped.
            Shuffle();
            t += FixedDeltaTime;
        }
    }
}

void Marquee::StopContinuousSpinAt(int distance, std::optional<engine::AnimationCurve> slowDownCurve)
{
    // The spin has to stop first, since both routines move the same content.
    StopCoroutine(_spinCoroutine);
    engine::AnimationCurve curve
        = slowDownCurve ? std::move(*slowDownCurve) : engine::AnimationCurve::Linear(0, _spinSpeed, 0.5f, -400);
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(StopSpin(distance, std::move(curve)));
}

engine::Routine Marquee::StopSpin(int distance, engine::AnimationCurve curve)
{
    Log()->Debug("[Marquee.StopContinuousSpin.distance]:" + std::to_string(distance));
    uikit::RectTransform* content = ContentTransform();
    uikit::RectTransform* target = _focusTarget.Get();
    // The slow-down is made for vertical lists. Otherwise, or without content or target, the
    // middle item is placed at once and the finished event still comes.
    if (_scrollMode == ScrollMode::Horizontal || !content || !target) {
        if (_scrollMode == ScrollMode::Vertical && !content)
            engine::Console::LogWarning("[Marquee.StopContinuousSpin]: _contentRoot is null");
        FocusItemImmediately(NumberOfItems() / 2);
        OnSpinFinished.Invoke();
        co_return;
    }
    const float focus = ScrollGeometry::WorldCentre(*target, 1);
    // The steps move the content in its parent's units: the world offset is brought into them.
    const float total = ContentUnits(*content, ScrollGeometry::WorldCentre(*content, 1) - focus, 1)
        + CellPitch(*_contentRoot, 1) * static_cast<float>(distance);
    float moved = 0;
    while (moved < total) {
        // The curve is read over the share of the way covered, not over time.
        float speed = curve.Evaluate(moved / total);
        // Near zero the speed is lifted to the minimum, or the remaining distance might never be
        // covered.
        if (std::fabs(speed) < MinimumStopSpeed)
            speed = speed < 0 ? -MinimumStopSpeed : MinimumStopSpeed;
        const float step = speed * static_cast<float>(GetWorld().GetTime().DeltaTime()) * 2;
        // Looked up again because the grid may have gone during the wait.
        if ((content = ContentTransform())) {
            uikit::Vector2 anchored = content->AnchoredPosition();
            anchored.Y += step;
            content->SetAnchoredPosition(anchored);
        }
        Shuffle();
        // Counted without sign, so a curve that turns negative and moves the content back still
        // brings the loop to its end.
        moved += std::fabs(step);
        co_await engine::WaitForNextFrame {};
    }
    // Centres the content on the target, which brings the middle item next to it; the immediate
    // focus then corrects what remains.
    if ((content = ContentTransform()) && (target = _focusTarget.Get())) {
        uikit::Vector3 world = content->Position();
        world.Y += ScrollGeometry::WorldCentre(*target, 1) - ScrollGeometry::WorldCentre(*content, 1);
        ScrollGeometry::SetWorldPosition(*content, world);
    }
    FocusItemImmediately(NumberOfItems() / 2);
    OnSpinFinished.Invoke();
}

// --- Life ---

void Marquee::Awake()
{
    // Kept because SetFixed and the single-item lock set the seconds to 0 and need the configured
    // value to return to.
    _previousAutoAdvanceSeconds = _autoAdvanceSeconds;
    _waitPredicateBeforeRefresh = nullptr;
}

void Marquee::OnEnable()
{
    // Started again at each enabling until one run has reached its end.
    if (!_hasInitialized)
        StartCoroutine(Initialize());
    StartAutoAdvanceIfNeeded(true);
    // The search is made once, even when it finds no collection.
    if (!_searchedChildCollection) {
        _searchedChildCollection = true;
        _childCollection = GetComponentInChildren<CollectionBinding>();
    }
    if (CollectionBinding* collection = _childCollection.Get()) {
        engine::Handle<Marquee> self(this);
        // Changes of the collection ask without force, so several in a row share one running
        // refresh. New localisations, below, force theirs.
        _collectionToken = collection->OnCollectionModified().Subscribe([self] {
            if (Marquee* marquee = self.Get())
                marquee->RefreshItems(false, true);
        });
    }
    _onLocalizationsUpdated = DomainEvents::RegisterDomainEventHandler<LocalizationsUpdatedEvent>(
        [this](const LocalizationsUpdatedEvent&) { RefreshItems(true, true); });
}

void Marquee::Start()
{
    if (!_collectedParentGroups) {
        _collectedParentGroups = true;
        // Includes inactive parents, so a group that is switched on later still counts for
        // IsVisible.
        for (uikit::CanvasGroup* group : GetComponentsInParent<uikit::CanvasGroup>(true))
            _parentGroups.emplace_back(group);
    }
    // During loading the advance waits for the preloader event; otherwise it starts here, unless
    // OnEnable already did it.
    if (CommonServiceFactory::ServiceExists<shell::ILoadingScreen>()) {
        _onPreloaderFinished = DomainEvents::RegisterDomainEventHandler<shell::PreloaderFinishedEvent>(
            [this](const shell::PreloaderFinishedEvent&) { StartAutoAdvanceIfNeeded(false); });
    } else {
        StartAutoAdvanceIfNeeded(false);
    }
}

void Marquee::OnDisable()
{
    StopAutoAdvanceIfNeeded();
    // Can be asked for while disabling because the move runs on the application and not on this
    // component.
    if (_resetOnDisable)
        FocusItem(0);
    // Undoes the subscriptions of OnEnable, which makes them anew at the next enabling.
    if (CollectionBinding* collection = _childCollection.Get(); collection && _collectionToken)
        collection->OnCollectionModified().Unsubscribe(*_collectionToken);
    _collectionToken.reset();
    if (_onLocalizationsUpdated)
        DomainEvents::UnregisterDomainEventHandler<LocalizationsUpdatedEvent>(*_onLocalizationsUpdated);
    _onLocalizationsUpdated.reset();
}

void Marquee::OnDestroy()
{
    // Registered in Start, which does not run again at a later enabling, so it is kept through
    // disabling and released here.
    if (_onPreloaderFinished)
        DomainEvents::UnregisterDomainEventHandler<shell::PreloaderFinishedEvent>(*_onPreloaderFinished);
    _onPreloaderFinished.reset();
}

// --- Initialisation ---

engine::Routine Marquee::Initialize()
{
    // HandleDrag converts finger movement with this service, so initialisation waits until it
    // exists.
    co_await engine::WaitUntil([] { return CommonServiceFactory::ServiceExists<shell::RootCanvasInfoService>(); });
    _rootCanvasInfo = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    co_await CellSizing();
    // Set last: a refresh waits for this flag and so meets cells of their final size.
    _hasInitialized = true;
}

engine::Routine Marquee::CellSizing()
{
    if (!_obeyGridSizing) {
        const uikit::RectTransform* own = uikit::RectTransform::Of(GetGameObject());
        uikit::GridLayoutGroup* grid = _contentRoot.Get();
        if (own && grid) {
            const uikit::Rect rect = own->GetRect();
            // A list of 400 x 100 with an aspect ratio of 2 gets cells of 200 x 100. With a ratio
            // of 0 and a page share of 0.8 they are 320 x 100.
            const float width = _fixedImageAspectRatio < std::numeric_limits<float>::min()
                ? rect.Width * _marqueePageWidthPercentage
                : _fixedImageAspectRatio * rect.Height;
            grid->CellSize = {width, rect.Height};
        }
    }
    // New cell sizes move the items, so the nearest one is focused again. With an empty list there
    // is none and no move starts.
    if (MarqueeItem* nearest = FindFocusedItem())
        FocusItem(nearest);
    co_return;
}

} // namespace ruvo::ui
