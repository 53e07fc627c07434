/*
 * Brings a chosen element or position of a scrolled list into view. Most paths measure the
 * viewport and the element in world space, turn the distance into a change of the normalized
 * position (0 to 1 over the scrollable range) and apply it at once or over time; ScrollToMe moves
 * the content's anchored position instead, and ScrollRectWithFocus can work from an element's
 * index and a uniform element size. Timed moves are routines that advance once a frame. Triggers
 * receive their request as a Value and ignore or report data of another type. The remaining
 * components keep content at an end, inside its container or in step with another list.
 */
#include "ui/widgets/scroll/ScrollToTarget.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/engine/World.h"
#include "platform/ui/Screen.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/widgets/scroll/ScrollGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo::ui {

namespace {
// A scroll rect that moves both ways counts as horizontal here, so the callers adjust only its x
// position.
int ScrollAxis(const uikit::ScrollRect& scroll)
{
    return scroll.Horizontal ? 0 : 1;
}

// A scroll rect without a viewport of its own is measured by its own rectangle. The result can
// still be null, which the callers check.
const uikit::RectTransform* ViewportOf(const uikit::ScrollRect& scroll)
{
    if (const uikit::RectTransform* viewport = scroll.Viewport.Get())
        return viewport;
    return uikit::RectTransform::Of(scroll.GetGameObject());
}

// Min, Max and Length let the same arithmetic serve both directions: axis 0 reads x, any other
// value y. Vertically, Min is the bottom edge and Max the top.
float Min(const uikit::Rect& r, int axis)
{
    return axis == 0 ? r.X : r.Y;
}
float Max(const uikit::Rect& r, int axis)
{
    return axis == 0 ? r.XMax() : r.YMax();
}
float Length(const uikit::Rect& r, int axis)
{
    return axis == 0 ? r.Width : r.Height;
}

// No range to scroll: the content is no longer than its viewport.
bool NoRange(float range)
{
    // Keeps the callers from dividing by a range that is practically zero.
    return std::fabs(range) < 1e-4f;
}

uikit::Vector2 Clamp01(uikit::Vector2 v)
{
    return {std::clamp(v.X, 0.0f, 1.0f), std::clamp(v.Y, 0.0f, 1.0f)};
}

float DeltaTime(const engine::Component& component)
{
    return static_cast<float>(component.GetWorld().GetTime().DeltaTime());
}

// How far the normalized position moves for the target extent tMin..tMax to sit onScreenPosition of the way from the
// viewport's min edge to its max edge (0 when there is no range to scroll).
float TargetDelta(float vMin, float vMax, float tMin, float tMax, float contentLength, float onScreenPosition)
{
    // With a viewport of 0..100, content 300 long and a target at 150..210 the range is 200.
    // Position 0 aligns the min edges (shift 150, result 0.75), position 1 the max edges (shift
    // 110, result 0.55), and 0.5 lies halfway (shift 130, result 0.65). The result is added to the
    // current position and is not limited to 0..1.
    const float range = contentLength - (vMax - vMin);
    if (NoRange(range))
        return 0;
    const float shift = (tMin - vMin) + ((tMax - vMax) - (tMin - vMin)) * onScreenPosition;
    return shift / range;
}

std::shared_ptr<ILogger> DefaultLogger()
{
    return LogManager::Instance().GetLogger();
}
} // namespace

// --- ScrollRectExtensions ---

uikit::Vector2 ScrollRectExtensions::CalculateTargetsNormalizedPosition(
    uikit::ScrollRect& scrollRect, const uikit::RectTransform& target, float onScreenPosition)
{
    // Starts from the current position, so the other axis keeps its value, and without a viewport
    // or content the caller gets the present position back.
    uikit::Vector2 result = scrollRect.NormalizedPosition();
    const uikit::RectTransform* viewport = ViewportOf(scrollRect);
    const uikit::RectTransform* content = scrollRect.Content.Get();
    if (!viewport || !content)
        return result;
    const int axis = ScrollAxis(scrollRect);
    const uikit::Rect view = ScrollGeometry::WorldRect(*viewport);
    const uikit::Rect item = ScrollGeometry::WorldRect(target);
    const float vMin = Min(view, axis), vMax = Max(view, axis);
    const float tMin = Min(item, axis), tMax = Max(item, axis);
    // The sum may fall outside 0..1 when the target lies near an end of the content. Callers that
    // apply it have to clamp it, as SetNormalizedPositionOnTarget does.
    ScrollGeometry::At(result, axis)
        += TargetDelta(vMin, vMax, tMin, tMax, Length(ScrollGeometry::WorldRect(*content), axis), onScreenPosition);
    return result;
}

void ScrollRectExtensions::SetNormalizedPositionOnTarget(
    uikit::ScrollRect& scrollRect, const uikit::RectTransform& target, float onScreenPosition)
{
    scrollRect.SetNormalizedPosition(Clamp01(CalculateTargetsNormalizedPosition(scrollRect, target, onScreenPosition)));
}

// --- ScrollRectNormalizedPositionModel ---

ScrollRectNormalizedPositionModel::ScrollRectNormalizedPositionModel(
    float vertical, float horizontal, bool useVertical, bool useHorizontal)
    : VerticalNormalizedPosition(useVertical ? vertical : 0)
    , HorizontalNormalizedPosition(useHorizontal ? horizontal : 0)
    , ShouldUseVerticalValue(useVertical)
    , ShouldUseHorizontalValue(useHorizontal)
{ }

// An axis whose flag is off is left where it is. Its stored 0 comes from the constructor and is
// not a position to move to.
void ScrollRectNormalizedPositionModel::ApplyTo(uikit::ScrollRect* scrollRect) const
{
    if (!scrollRect)
        return;
    if (ShouldUseVerticalValue)
        scrollRect->SetVerticalNormalizedPosition(VerticalNormalizedPosition);
    if (ShouldUseHorizontalValue)
        scrollRect->SetHorizontalNormalizedPosition(HorizontalNormalizedPosition);
}

// --- MoveScrollRectTrigger ---

void MoveScrollRectTrigger::Awake()
{
    _scrollRect = GetComponent<uikit::ScrollRect>();
}

void MoveScrollRectTrigger::OnDisable()
{
    // The move's routine ends with the object; its waiter hears that it did not arrive.
    Complete(false);
}

// The callback is taken out of the member before it is called. It therefore runs at most once, and
// if it raises the trigger again, the new request's callback is not wiped out on return.
void MoveScrollRectTrigger::Complete(bool reached)
{
    auto callback = std::move(_currentScrollOnComplete);
    _currentScrollOnComplete = nullptr;
    if (callback)
        callback(reached);
}

void MoveScrollRectTrigger::OnTriggerRaised(const engine::Value& data)
{
    const auto* request = data.TryGet<MoveScrollRectData>();
    if (!request) {
        engine::Console::LogError(
            "The passed object is of the incorrect type, please pass an object of the type MoveScrollRectData");
        return;
    }
    // The order matters: the old routine is stopped first so that it can't report success later,
    // then its waiter is told false, and only then does the new callback take the member.
    StopCoroutine(_currentScroll);
    Complete(false); // a replaced request is not left waiting
    MoveScrollRectData move = *request;
    move.TargetNormalizedPosition = Clamp01(move.TargetNormalizedPosition);
    // The callback lives in the component and not in the routine's copy of the request, so that
    // OnDisable and a replacing request can reach it while the move is under way.
    _currentScrollOnComplete = std::move(move.OnScrollComplete);
    move.OnScrollComplete = nullptr;
    uikit::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) {
        Complete(false);
        return;
    }
    // A duration of zero or less jumps straight to the target and reports success at once. This
    // also keeps Move from dividing by zero.
    if (move.ScrollDuration <= 0) {
        scroll->SetNormalizedPosition(move.TargetNormalizedPosition);
        Complete(true);
        return;
    }
    _currentScroll = StartCoroutine(Move(std::move(move)));
}

// Takes the request by value because the routine goes on after OnTriggerRaised has returned and
// needs data of its own.
engine::Routine MoveScrollRectTrigger::Move(MoveScrollRectData request)
{
    const uikit::Vector2 target = request.TargetNormalizedPosition;
    uikit::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll)
        co_return;
    const uikit::Vector2 start = scroll->NormalizedPosition();
    float t = 0;
    do {
        // t is the share of the duration that has passed: with 0.5 s and frames of 0.25 s it is
        // 0.5, then 1, and the loop ends after two steps. A long frame can take it past 1, so the
        // curve may be asked for a value beyond its end.
        t += DeltaTime(*this) / request.ScrollDuration;
        const float eased = _transitionCurve.Evaluate(t);
        // The scroll rect is looked up anew at every step, since it may have been destroyed while
        // the routine waited.
        if (uikit::ScrollRect* alive = _scrollRect.Get())
            alive->SetNormalizedPosition(
                Clamp01({start.X + (target.X - start.X) * eased, start.Y + (target.Y - start.Y) * eased}));
        co_await engine::WaitForNextFrame {};
    } while (t < 1);
    // Sets the exact target, whatever value the curve had at the last step.
    if (uikit::ScrollRect* alive = _scrollRect.Get())
        alive->SetNormalizedPosition(target);
    Complete(true);
}

// --- MoveElementIntoScrollRectViewportTrigger ---

void MoveElementIntoScrollRectViewportTrigger::Start()
{
    _scrollRect = GetComponent<uikit::ScrollRect>();
    // The viewport is measured once here. Later changes of its rectangle count only with
    // _canViewportRectChangeSize, which measures again at every request.
    TakeViewportRange();
}

// The scroll rect's world position along the axis, or 0 without relative positioning. It is
// subtracted from the viewport's edges and from the element's, so a list that has moved as a whole
// since it was measured still compares correctly.
float MoveElementIntoScrollRectViewportTrigger::AxisPosition() const
{
    const uikit::ScrollRect* scroll = _scrollRect.Get();
    const uikit::Transform* own = scroll ? uikit::Transform::Of(scroll->GetGameObject()) : nullptr;
    return _useRelativePositioning && own ? ScrollGeometry::At(own->Position(), ScrollAxis(*scroll)) : 0.0f;
}

void MoveElementIntoScrollRectViewportTrigger::TakeViewportRange()
{
    // Without a scroll rect or viewport the range measured before stays as it is.
    const uikit::ScrollRect* scroll = _scrollRect.Get();
    const uikit::RectTransform* viewport = scroll ? ViewportOf(*scroll) : nullptr;
    if (!viewport)
        return;
    const int axis = ScrollAxis(*scroll);
    const uikit::Rect view = ScrollGeometry::WorldRect(*viewport);
    _viewportMin = Min(view, axis);
    _viewportMax = Max(view, axis);
    if (_viewPortIsInverted)
        std::swap(_viewportMin, _viewportMax);
    _viewportMin -= AxisPosition();
    _viewportMax -= AxisPosition();
    _viewPortSize = _viewportMax - _viewportMin;
}

// Moves the list just far enough to show the element. With a viewport of 0..100, content 300 long
// and an element at 150..210, the max edge is 110 too far, and 110 / 200 moves the position by
// 0.55. An element already inside gives a shift of 0.
void MoveElementIntoScrollRectViewportTrigger::OnTriggerRaised(const engine::Value& data)
{
    const uikit::RectTransform* element = data.IsNull() ? nullptr : data.AsObject<uikit::RectTransform>();
    uikit::ScrollRect* scroll = _scrollRect.Get();
    const uikit::RectTransform* content = scroll ? scroll->Content.Get() : nullptr;
    if (!element || !scroll || !content)
        return;
    if (_canViewportRectChangeSize)
        TakeViewportRange();
    const int axis = ScrollAxis(*scroll);
    const float range = Length(content->GetRect(), axis) - _viewPortSize;
    if (NoRange(range))
        return;
    const uikit::Rect item = ScrollGeometry::WorldRect(*element);
    const float eMin = Min(item, axis) - AxisPosition(), eMax = Max(item, axis) - AxisPosition();
    float shift = 0;
    // The min edge is tested first, so an element that sticks out at both ends is aligned by its
    // min edge.
    if (eMin < _viewportMin)
        shift = eMin - _viewportMin;
    else if (eMax > _viewportMax)
        shift = eMax - _viewportMax;
    float step = shift / range;
    if (_viewPortIsInverted)
        step = -step;
    uikit::Vector2 position = scroll->NormalizedPosition();
    ScrollGeometry::At(position, axis) = std::clamp(ScrollGeometry::At(position, axis) + step, 0.0f, 1.0f);
    scroll->SetNormalizedPosition(position);
    // Ends any movement left from a drag, which would otherwise carry the list away from the new
    // position. This happens even when the element needed no shift.
    scroll->StopMovement();
}

// --- ScrollToMe ---

void ScrollToMe::Activate()
{
    StartScroll(false);
}

void ScrollToMe::StartScroll(bool forceTop)
{
    StartCoroutine(Scroll(forceTop));
}

// Only raises a flag, which the loop in Scroll reads once a frame, but puts the movement type back
// at once so that whoever scrolls next finds the original one.
void ScrollToMe::Abort()
{
    _isAborted = true;
    if (uikit::ScrollRect* scroll = _scrollRect.Get(); scroll && _setScrollMovementType)
        scroll->Movement = _origMovementType;
}

// Finds the content y that brings the element's anchor to the viewport's pivot. The extent covers
// the element and the rectangles below it, in the viewport's own space. With the content at 0 and
// an extent of -260..-200 the centre gives 230, and the top edge (_setAnchorTop) gives 200.
float ScrollToMe::DestPositionY(
    bool forceTop, const uikit::RectTransform& viewport, const uikit::RectTransform& element, float contentY) const
{
    // lowest() is the most negative float; min() would be the smallest positive one and would
    // spoil the maximum of an element that lies entirely below the pivot.
    float minY = std::numeric_limits<float>::max(), maxY = std::numeric_limits<float>::lowest();
    for (const uikit::RectTransform* rect : element.GetComponentsInChildren<uikit::RectTransform>(true))
        for (const uikit::Vector3& corner : rect->GetWorldCorners()) {
            const float y = viewport.InverseTransformPoint(corner).Y;
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    const float anchor = _setAnchorTop ? maxY : (minY + maxY) / 2;
    float dest = contentY - anchor;
    // Raises the anchor from the pivot to the top edge: with a pivot of 0.5 and a height of 100
    // this adds 50.
    if (forceTop)
        dest += (1 - viewport.Pivot().Y) * viewport.SizeDelta().Y;
    return dest;
}

float ScrollToReveal::DestPositionY(
    bool, const uikit::RectTransform& viewport, const uikit::RectTransform& element, float contentY) const
{
    const uikit::Rect view = ScrollGeometry::WorldRect(viewport);
    const uikit::Rect item = ScrollGeometry::WorldRect(element);
    if (view.Y > item.Y)
        return contentY + (view.Y - item.Y);
    if (item.YMax() > view.YMax())
        return contentY + (view.YMax() - item.YMax());
    return contentY;
}

// Runs one scroll from start to finish: wait, find the scroll rect, stop rival scrolls, fix the
// destination, ease towards it and tidy up. Starting clears an earlier abort.
engine::Routine ScrollToMe::Scroll(bool forceTop)
{
    _isAborted = false;
    _scrolling = true;
    // Nothing is measured before these two frames have passed, so an item that has just been
    // created or activated can be laid out first.
    co_await engine::WaitForNextFrame {};
    co_await engine::WaitForNextFrame {};
    // Looks again each frame, without a time limit, until the object sits under a scroll rect. The
    // search begins at the parent, so a scroll rect on the object itself is not found. A scroll
    // rect given in the settings skips the loop.
    while (!_scrollRect) {
        const engine::GameObject* parent = GetGameObject().Parent();
        _scrollRect = parent ? parent->GetComponentInParent<uikit::ScrollRect>() : nullptr;
        co_await engine::WaitForNextFrame {};
    }
    uikit::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) {
        _scrolling = false;
        co_return;
    }
    // Two scrolls would pull the same content in different directions. The others are stopped
    // before the movement type is recorded below, because Abort restores it; in the reverse order
    // this scroll could record another's Unrestricted as the original.
    for (ScrollToMe* other : scroll->GetComponentsInChildren<ScrollToMe>())
        if (other != this)
            other->Abort();
    _origMovementType = scroll->Movement;
    // Unrestricted keeps the scroll rect from pulling the content back while the routine moves it
    // past an end.
    if (_setScrollMovementType)
        scroll->Movement = uikit::ScrollRect::MovementType::Unrestricted;
    // Has to come before the content's y is read below, since the bottom is then the starting
    // point of the move.
    if (_scrollFromBottom)
        scroll->SetVerticalNormalizedPosition(0);

    uikit::RectTransform* content = scroll->Content.Get();
    const auto* canvasInfo = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    const float canvasHeight = canvasInfo ? canvasInfo->CoreCanvasSizeDelta().Y : 0.0f;
    // Content no taller than the canvas has nowhere to go and stays, unless the movement type is
    // overridden. Without the canvas service the height counts as 0, so content of any positive
    // height scrolls.
    const bool stays = !content || (!_setScrollMovementType && content->SizeDelta().Y <= canvasHeight);
    if (!stays) {
        // What DestPositionY receives as its viewport is the scroll rect's own rectangle, not its
        // Viewport member.
        const uikit::RectTransform* viewport = uikit::RectTransform::Of(scroll->GetGameObject());
        const uikit::RectTransform* element = uikit::RectTransform::Of(GetGameObject());
        float y = content->AnchoredPosition().Y;
        // Worked out once, before the first step; an element that moves within the content during
        // the scroll is not followed.
        const float dest = viewport && element ? DestPositionY(forceTop, *viewport, *element, y) : y;
        bool limitReached = false;
        float speed = 0;
        const double startTime = GetWorld().GetTime().ScaledTime();
        // SmoothDamp slows down as it nears its goal, so the loop also has a time limit of four
        // times _secondsToArrive: with 0.5 s it gives up easing after 2 s.
        while (!_isAborted && std::fabs(dest - y) > 0.001f
            && GetWorld().GetTime().ScaledTime() - startTime < 4.0 * _secondsToArrive && !limitReached) {
            uikit::RectTransform* movedContent = scroll ? scroll->Content.Get() : nullptr;
            if (!movedContent)
                break;
            // speed is carried from one frame to the next and updated by the call; starting it
            // from 0 each time would lose the smooth motion.
            y = engine::SmoothDamp(y, dest, speed, _secondsToArrive, DeltaTime(*this));
            movedContent->SetAnchoredPosition({movedContent->AnchoredPosition().X, y});
            if (_snapToView) {
                const float position = scroll->VerticalNormalizedPosition();
                // Position 1 is the top and a falling y moves the content towards it, so a
                // negative speed there, or a positive one at the bottom, would only push past the
                // end. Moving away from an end is still allowed.
                limitReached = (position >= 1 && speed < 0) || (position <= 0 && speed > 0);
            }
            co_await engine::WaitForNextFrame {};
            // Fetched again after the wait, as the scroll rect may be gone by now; the checks
            // below rely on this fresh pointer.
            scroll = _scrollRect.Get();
        }
        // Easing stops a little short, so the last bit is set directly. After reaching a limit
        // this is left out, because dest would then lie beyond the end of the list.
        if (scroll && !limitReached)
            if (uikit::RectTransform* movedContent = scroll->Content.Get())
                movedContent->SetAnchoredPosition({movedContent->AnchoredPosition().X, dest});
        if (scroll) {
            scroll->StopMovement();
            if (_setScrollMovementType && _resetScrollMovementType)
                scroll->Movement = _origMovementType;
        }
    }
    // Also reached when the content had no need to move, so whatever waits for the end of the
    // scroll hears of it in that case too.
    Finish();
}

void ScrollToMe::Finish()
{
    _scrolling = false;
    if (uikit::ScrollRect* scroll = _scrollRect.Get(); scroll && !_raiseEndAnimatorTrigger.empty())
        for (engine::Animator* animator : scroll->GetComponentsInChildren<engine::Animator>()) {
            const auto& controller = animator->RuntimeAnimatorController();
            // An animator is triggered only if its controller has a parameter of that name, since
            // the search covers all animators under the list and not just those meant for this
            // signal.
            const bool has = controller
                && std::any_of(controller->Parameters.begin(), controller->Parameters.end(),
                    [this](
                        const engine::AnimatorControllerParameter& p) { return p.Name == _raiseEndAnimatorTrigger; });
            if (has)
                animator->SetTrigger(_raiseEndAnimatorTrigger);
        }
    if (!_domainTriggerRaise.empty())
        DomainEvents::Raise(ScrollToMeFinishedEvent {_domainTriggerRaise});
    // Comes last, so that the animator triggers and the event go out while the object is still
    // active.
    if (_disableAfterArrive)
        GetGameObject().SetActive(false);
}

// A request to an inactive object is dropped, not kept for later, since the scroll runs as a
// routine of this object.
void ScrollToMeOnCall::BeginScroll(bool forceTop)
{
    if (GetGameObject().ActiveInHierarchy())
        StartScroll(forceTop);
}

// Moves the scroll rect itself, not its content, and keeps its x. It looks for the scroll rect
// from the parent upwards each time and does not use _scrollRect.
void ScrollToMeOnCall::SetScrollRectAnchorTop(float topAnchorPos)
{
    const engine::GameObject* parent = GetGameObject().Parent();
    uikit::ScrollRect* scroll = parent ? parent->GetComponentInParent<uikit::ScrollRect>() : nullptr;
    if (uikit::RectTransform* rect = scroll ? uikit::RectTransform::Of(scroll->GetGameObject()) : nullptr)
        rect->SetAnchoredPosition({rect->AnchoredPosition().X, topAnchorPos});
}

// --- registration ---

// --- ScrollRectWithFocus ---

void ScrollRectWithFocus::Warn(const std::string& message)
{
    // Besides logging, this switches MoveElementOntoScreen off until Start runs again. Messages
    // that should not disable anything go to the logger directly.
    DefaultLogger()->Warn(message);
    _setupError = true;
}

void ScrollRectWithFocus::Start()
{
    _scrollRectTransform = uikit::RectTransform::Of(GetGameObject());
    if (_scrollRectTransform) {
        const uikit::Rect world = ScrollGeometry::WorldRect(*_scrollRectTransform);
        // The list's world edges are taken once. MoveElementOntoScreen compares elements with
        // them, so they describe the place the list had at Start.
        _minOnScreenCoords = {world.X, world.Y};
        _maxOnScreenCoords = {world.XMax(), world.YMax()};
    }
    _setupError = false;
    uikit::RectTransform* content = Content.Get();
    _layoutGroup = content ? content->GetGameObject().GetComponent<uikit::HorizontalOrVerticalLayoutGroup>() : nullptr;
    if (!_layoutGroup) {
        Warn("Your content must use a layout group.");
        return;
    }
    auto* binding = content->GetGameObject().GetComponent<CollectionBinding>();
    _usingCollectionBinding = binding != nullptr;
    // One element stands for all: the binding's prefab, or the first child without a binding. With
    // neither, typical stays null and the layout element check below reports the setup as failed.
    const engine::GameObject* typical = nullptr;
    if (binding)
        typical = binding->itemPrefab.Get();
    else if (!content->GetGameObject().Children().empty())
        typical = content->GetGameObject().Children().front();
    else
        DefaultLogger()->Warn("This shouldn't have happened you need elements in your list to use this script "
                              "without a colelction binding.");
    const auto* element = typical ? typical->GetComponent<uikit::LayoutElement>() : nullptr;
    if (!element) {
        Warn("Your typical elements must contain a layout element.");
        return;
    }
    // The size comes from the layout element's minimum, not from a laid out rectangle, so it is
    // known even while the list has no items. A minimum of 60 with a spacing of 10 makes each
    // element count as 70.
    _elementSize = Horizontal ? element->MinWidth() : element->MinHeight();
    _adjustedElementSize = _elementSize + _layoutGroup->Spacing;
    // GetTargetPosition divides by this size, so zero or less can't be used.
    if (_adjustedElementSize <= 0)
        Warn("Your elements adjusted width cannot be equal to or lower than 0");
}

void ScrollRectWithFocus::MoveElementOntoScreen(int targetElementIndex, float scrollDuration, float aestheticOffset)
{
    if (_setupError) {
        DefaultLogger()->Warn("There was error setting up the ScrollRectWithFocus system - running it may cause "
                              "issues (functionality is disabled).");
        return;
    }
    uikit::RectTransform* content = Content.Get();
    // Counts every child of the content, so targetElementIndex is a sibling index.
    const int n = content ? static_cast<int>(content->GetGameObject().Children().size()) : 0;
    if (n > 0) {
        if (targetElementIndex < 0 || targetElementIndex >= n) {
            DefaultLogger()->Warn("Trying to move a element that is not instantiated");
        } else if (targetElementIndex == n - 1) {
            TargetNormalizedPosition(Horizontal ? uikit::Vector2 {1, 1} : uikit::Vector2 {1, 0});
        } else if (targetElementIndex == 0) {
            TargetNormalizedPosition(Horizontal ? uikit::Vector2 {0, 1} : uikit::Vector2 {1, 1});
        } else {
            const engine::GameObject* child
                = content->GetGameObject().Children()[static_cast<std::size_t>(targetElementIndex)];
            const uikit::Transform* transform = uikit::Transform::Of(*child);
            const int axis = Horizontal ? 0 : 1;
            // Uses the element's position, not its edges: one that is partly cut off but whose
            // position lies within the list's edges counts as visible and causes no move.
            const float at = transform ? ScrollGeometry::At(transform->Position(), axis) : 0;
            if (at > ScrollGeometry::At(_maxOnScreenCoords, axis))
                TargetNormalizedPosition(GetTargetPosition(targetElementIndex, n, aestheticOffset, 1));
            else if (at < ScrollGeometry::At(_minOnScreenCoords, axis))
                TargetNormalizedPosition(GetTargetPosition(targetElementIndex, n, aestheticOffset, 0));
        }
    }
    // The flag is used up by this call, so a later call that finds its element already visible
    // does not repeat an old move.
    if (!_shouldMoveScrollRect)
        return;
    _shouldMoveScrollRect = false;
    // A duration of zero or less becomes the smallest positive float. Glide can then divide by it,
    // and the first frame with any elapsed time takes t past 1.
    StartCoroutine(
        Glide(_targetNormalizedPosition, scrollDuration > 0 ? scrollDuration : std::numeric_limits<float>::min()));
}

// Moves in a straight line from the position at the start. k is clamped, so a long last frame
// lands on the target and does not overshoot it.
engine::Routine ScrollRectWithFocus::Glide(uikit::Vector2 target, float duration)
{
    const uikit::Vector2 start = NormalizedPosition();
    float t = 0;
    do {
        t += DeltaTime(*this) / duration;
        const float k = std::clamp(t, 0.0f, 1.0f);
        SetNormalizedPosition(Clamp01({start.X + (target.X - start.X) * k, start.Y + (target.Y - start.Y) * k}));
        co_await engine::WaitForNextFrame();
    } while (t < 1);
}

// Computes the position from counts of elements, without measuring any. Five elements of 50 in a
// view of 125, without padding or offset, give f = 2.5 in view and D = 2.5 outside. For index 2 of
// a horizontal list h = 2, r = 0.5 and l = 0, so toMax = 0.5 / 2.5 = 0.2 puts its right edge at
// the view's right, and toMin = 1 - 0.5 / 2.5 = 0.8 puts its left edge at the view's left.
uikit::Vector2 ScrollRectWithFocus::GetTargetPosition(
    int index, int elementCount, float aestheticOffset, float onScreenPosition) const
{
    const uikit::HorizontalOrVerticalLayoutGroup* group = _layoutGroup.Get();
    const uikit::RectTransform* own = uikit::RectTransform::Of(GetGameObject());
    const float E = _adjustedElementSize;
    if (!group || !own || E <= 0)
        return {0, 0};
    const uikit::Rect rect = own->GetRect();
    const float V = Horizontal ? rect.Width : rect.Height;
    const float p0 = static_cast<float>(Horizontal ? group->Padding.Left : group->Padding.Bottom);
    const float p1 = static_cast<float>(Horizontal ? group->Padding.Right : group->Padding.Top);
    const float n = static_cast<float>(elementCount);
    const float f = (V - p0) / E;
    const float D = n - f;
    // All elements fit into the view, so there is no range to divide by.
    if (D <= 0)
        return {0, 0};
    // Vertical position 0 is the bottom while index 0 is the top element, so vertical lists count
    // from the last: index 1 of 5 becomes 3.
    const float k = static_cast<float>(Horizontal ? index : elementCount - 1 - index);
    const float h = std::trunc(f);
    const float r = f - h;
    const float l = n - 1 - k - h;
    const float q = p1 / (E * D);
    // The offset as a share of the scroll range. It raises toMax and lowers toMin, so a positive
    // offset leaves a gap between the element and the edge it is aligned to. With the numbers
    // above, 25 becomes 0.2.
    const float o = aestheticOffset / (E * D);
    const float toMax = o + ((1 - r) + (k - h)) / D * (1 - q);
    const float toMin = 1 - (o + ((1 - r) + l) / D * (1 - q));
    // onScreenPosition 1 yields toMax and 0 yields toMin, the two values that
    // MoveElementOntoScreen asks for.
    const float value = onScreenPosition * toMax + (1 - onScreenPosition) * toMin;
    return Horizontal ? uikit::Vector2 {value, 1} : uikit::Vector2 {1, value};
}

void MoveScrollRectWithFocusTrigger::Start()
{
    _scrollRect = GetComponent<ScrollRectWithFocus>();
}

void MoveScrollRectWithFocusTrigger::OnTriggerRaised(const engine::Value& data)
{
    const auto* request = data.TryGet<MoveScrollRectWithFocusData>();
    if (!request) {
        engine::Console::LogError("The passed object is of the incorrect type, please pass an object of the type "
                                  "MoveScrollRectWithFocusData");
        return;
    }
    if (ScrollRectWithFocus* scroll = _scrollRect.Get())
        scroll->MoveElementOntoScreen(request->TargetIndex, request->ScrollDuration, request->VisualOffset);
}

// --- NormalizedPositionContent ---

void NormalizedPositionContent::Awake()
{
    _viewRect = _viewport ? _viewport.Get() : uikit::RectTransform::Of(GetGameObject());
}

uikit::RectTransform* NormalizedPositionContent::ViewRect() const
{
    return _viewRect.Get();
}

// Measures both boxes afresh. The getters and SetOnAxis call it before using them, because the
// transforms can change at any time without notice. Without content its box is empty.
void NormalizedPositionContent::UpdateBounds()
{
    uikit::RectTransform* view = ViewRect();
    if (!view)
        return;
    _viewBounds = uikit::ScrollBounds::ViewBox(*view);
    uikit::RectTransform* content = _content.Get();
    _contentBounds = content ? uikit::ScrollBounds::ContentBox(*view, *content) : uikit::ScrollBounds::Box {};
}

uikit::Vector2 NormalizedPositionContent::NormalizedPosition()
{
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

// The axes are set one after the other, each with freshly measured bounds, so the move in x is
// already included when y is worked out.
void NormalizedPositionContent::NormalizedPosition(uikit::Vector2 value)
{
    SetOnAxis(value.X, 0);
    SetOnAxis(value.Y, 1);
}

float NormalizedPositionContent::HorizontalNormalizedPosition()
{
    UpdateBounds();
    return uikit::ScrollBounds::NormalizedPosition(_viewBounds, _contentBounds, 0);
}

float NormalizedPositionContent::VerticalNormalizedPosition()
{
    UpdateBounds();
    return uikit::ScrollBounds::NormalizedPosition(_viewBounds, _contentBounds, 1);
}

void NormalizedPositionContent::SetOnAxis(float value, int axis)
{
    uikit::RectTransform* content = _content.Get();
    if (!content || !ViewRect())
        return;
    UpdateBounds();
    uikit::Vector3 local = ScrollGeometry::LocalPosition(*content);
    const float current = ScrollGeometry::At(local, axis);
    const float moved
        = current + uikit::ScrollBounds::MoveToNormalizedPosition(_viewBounds, _contentBounds, value, axis);
    // Differences of up to 0.01 units are ignored, so setting the same position again and again
    // does not touch the transform.
    if (std::fabs(moved - current) > 0.01f) {
        ScrollGeometry::At(local, axis) = moved;
        ScrollGeometry::SetLocalPosition(*content, local);
        UpdateBounds();
    }
}

// Takes the item's edges in world coordinates along the scroll axis. The result is not clamped,
// and the other axis keeps its current value.
uikit::Vector2 NormalizedPositionContent::CalculateTargetsNormalizedPosition(
    float focusItemMin, float focusItemMax, float onScreenPosition)
{
    uikit::Vector2 result = NormalizedPosition();
    uikit::RectTransform* view = ViewRect();
    uikit::RectTransform* content = _content.Get();
    if (!view || !content)
        return result;
    const int axis = _horizontal ? 0 : 1;
    const uikit::Rect world = ScrollGeometry::WorldRect(*view);
    ScrollGeometry::At(result, axis) += TargetDelta(Min(world, axis), Max(world, axis), focusItemMin, focusItemMax,
        Length(content->GetRect(), axis), onScreenPosition);
    return result;
}

uikit::Vector2 NormalizedPositionContent::CalculateTargetsNormalizedPosition(
    const uikit::RectTransform& target, float onScreenPosition)
{
    const int axis = _horizontal ? 0 : 1;
    const uikit::Rect item = ScrollGeometry::WorldRect(target);
    return CalculateTargetsNormalizedPosition(Min(item, axis), Max(item, axis), onScreenPosition);
}

// A point is treated as an item of no length. With a view of 0..100, content 300 long and a point
// at 180, an onScreenPosition of 0.5 shifts by 130 to bring it to the middle, a change of 0.65.
uikit::Vector2 NormalizedPositionContent::CalculateTargetsNormalizedPosition(
    uikit::Vector3 target, float onScreenPosition)
{
    const float at = _horizontal ? target.X : target.Y;
    return CalculateTargetsNormalizedPosition(at, at, onScreenPosition);
}

// --- ScrollToNewContentVertical ---

void ScrollToNewContentVertical::LateUpdate()
{
    uikit::ScrollRect* scroll = _scrollRect.Get();
    const uikit::RectTransform* content = scroll ? scroll->Content.Get() : nullptr;
    if (!content)
        return;
    const int count = static_cast<int>(content->GetGameObject().Children().size());
    // Any change in the number of children counts, so removing one also sends the list to its end,
    // while swapping one for another goes unnoticed.
    if (count == _previousNumChildren)
        return;
    _previousNumChildren = count;
    StartCoroutine(MoveToEnd());
}

engine::Routine ScrollToNewContentVertical::MoveToEnd()
{
    // The new child gets a frame to be laid out; the starting position is read only after that.
    co_await engine::WaitForNextFrame();
    const float end = _newContentAtTop ? 1.0f : 0.0f;
    if (_lerpSeconds > 0) {
        uikit::ScrollRect* scroll = _scrollRect.Get();
        const float start = scroll ? scroll->VerticalNormalizedPosition() : end;
        float elapsed = 0;
        while (elapsed <= _lerpSeconds) {
            // Interpolates by the share of time passed: from 0.8 to the bottom in 1 s, the
            // position after 0.25 s is 0.6.
            if (uikit::ScrollRect* alive = _scrollRect.Get())
                alive->SetVerticalNormalizedPosition(start + (end - start) * (elapsed / _lerpSeconds));
            co_await engine::WaitForNextFrame();
            elapsed += DeltaTime(*this);
        }
    }
    // The loop leaves off at its last step within the time, usually just short of the end, so the
    // end is set exactly. With _lerpSeconds at 0 this is the whole move.
    if (uikit::ScrollRect* alive = _scrollRect.Get())
        alive->SetVerticalNormalizedPosition(end);
}

// --- KeepInViewportWithinContainerBounds ---

void KeepInViewportWithinContainerBounds::Awake()
{
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
    engine::GameObject* parent = GetGameObject().Parent();
    _rankRectTransform = parent ? uikit::RectTransform::Of(*parent) : nullptr;
    // The handler captures this, so OnDestroy has to unregister it before the component is gone.
    _handler = DomainEvents::RegisterDomainEventHandler<RepositionRankHeadersEvent>(
        [this](const RepositionRankHeadersEvent&) { RepositionElement(); });
}

void KeepInViewportWithinContainerBounds::OnDestroy()
{
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<RepositionRankHeadersEvent>(*_handler);
    _handler.reset();
}

// Moves the element towards the centre of the screen, but no further than its container's edges
// less the buffers allow.
void KeepInViewportWithinContainerBounds::RepositionElement()
{
    uikit::RectTransform* own = _rectTransform.Get();
    uikit::RectTransform* container = _rankRectTransform.Get();
    if (!own || !container)
        return;
    const shell::ScreenManager* screens = shell::ScreenManager::Instance();
    // Without the screen manager (tests, tools) an overlay canvas's world space is screen pixels.
    const uikit::Vector2 centre = screens ? screens->ScreenCenterCoords()
                                          : uikit::Vector2 {static_cast<float>(uikit::Screen::Width()) / 2,
                                              static_cast<float>(uikit::Screen::Height()) / 2};
    const uikit::Vector3 position = own->Position();
    const uikit::Vector3 towards {centre.X - position.X, centre.Y - position.Y, -position.Z};
    const auto corners = own->GetWorldCorners();
    const auto parentCorners = container->GetWorldCorners();
    // Gives the movement along one axis. An element at 0..40 in a container 0..200, with 150 to go
    // and a buffer of 20, would end at 190, which is 10 past the limit of 180, so it moves 140.
    // The low edge is tested first and wins when the container is too small for both. An axis that
    // is not used stays put.
    auto move = [&](bool use, int axis, float buffer) {
        if (!use)
            return 0.0f;
        const float t = ScrollGeometry::At(towards, axis);
        const float low
            = ScrollGeometry::At(corners[0], axis) + t - ScrollGeometry::At(parentCorners[0], axis) - buffer;
        if (low < 0)
            return t - low;
        const float high
            = ScrollGeometry::At(corners[2], axis) + t - ScrollGeometry::At(parentCorners[2], axis) + buffer;
        return high > 0 ? t - high : t;
    };
    // z is not limited: towards.Z is the negated position, so the element always ends at a world z
    // of 0.
    const uikit::Vector3 shift {move(_useXValue, 0, _xEdgeBuffer), move(_useYValue, 1, _yEdgeBuffer), towards.Z};
    ScrollGeometry::SetWorldPosition(*own, {position.X + shift.X, position.Y + shift.Y, position.Z + shift.Z});
}

// --- LayerScrollControl ---

void LayerScrollControl::Awake()
{
    if (uikit::ScrollRect* control = controlRect.Get())
        _listener
            = control->OnValueChanged.AddListener([this](uikit::Vector2 position) { OnControlChanged(position); });
}

void LayerScrollControl::OnDestroy()
{
    // The scroll rect may have been destroyed first, in which case there is no listener left to
    // remove.
    if (uikit::ScrollRect* control = controlRect.Get())
        control->OnValueChanged.RemoveListener(_listener);
}

// Passes the control's position on to the floor and the parallax layers. A missing floor does not
// keep the layers from moving.
void LayerScrollControl::OnControlChanged(uikit::Vector2 position)
{
    ShearUIController* shear = _shearFloor.Get();
    engine::GameObject* floor = _shearFloorGO.Get();
    if (shear && floor) {
        // Skew and offset grow together: at position 0.5 and a speed of 10 the skew is 5 and the
        // floor's x is -5. Its y is kept and its z set to 0.
        shear->currentSkewX = position.X * _shearSpeed;
        if (uikit::Transform* transform = uikit::Transform::Of(*floor)) {
            const uikit::Vector3 local = ScrollGeometry::LocalPosition(*transform);
            ScrollGeometry::SetLocalPosition(*transform, {-position.X * _shearSpeed, local.Y, 0});
        }
    }
    uikit::ScrollRect* control = controlRect.Get();
    if (!control)
        return;
    const uikit::Vector2 normalized = control->NormalizedPosition();
    // All layers get the same normalized position, and each applies it to its own range, so
    // content of different lengths travels different distances.
    for (const auto& layer : _parallaxLayerContents)
        if (NormalizedPositionContent* content = layer.Get())
            content->NormalizedPosition(normalized);
}

// Finding the first type means that all of them were defined, so calling this again does nothing.
// ScrollToMe is defined ahead of the two types that name it as their base.
void ScrollToTargetTypes::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(MoveScrollRectTrigger)))
        return;
    registry.Define<MoveScrollRectTrigger, TriggerBinding>("MoveScrollRectTrigger")
        .Creatable()
        .Setting("_transitionCurve", &MoveScrollRectTrigger::_transitionCurve);
    using IntoView = MoveElementIntoScrollRectViewportTrigger;
    registry.Define<IntoView, TriggerBinding>("MoveElementIntoScrollRectViewportTrigger")
        .Creatable()
        .Setting("_useRelativePositioning", &IntoView::_useRelativePositioning)
        .Setting("_viewPortIsInverted", &IntoView::_viewPortIsInverted)
        .Setting("_canViewportRectChangeSize", &IntoView::_canViewportRectChangeSize);
    registry.Define<ScrollToMe, engine::Reflectable>("ScrollToMe")
        .Creatable()
        .Setting("_scrollFromBottom", &ScrollToMe::_scrollFromBottom)
        .Setting("_secondsToArrive", &ScrollToMe::_secondsToArrive)
        .Setting("_disableAfterArrive", &ScrollToMe::_disableAfterArrive)
        .Setting("_raiseEndAnimatorTrigger", &ScrollToMe::_raiseEndAnimatorTrigger)
        .Setting("_domainTriggerRaise", &ScrollToMe::_domainTriggerRaise)
        .Setting("_setScrollMovementType", &ScrollToMe::_setScrollMovementType)
        .Setting("_resetScrollMovementType", &ScrollToMe::_resetScrollMovementType)
        .Setting("_snapToView", &ScrollToMe::_snapToView)
        .Setting("_setAnchorTop", &ScrollToMe::_setAnchorTop)
        .Setting("_scrollRect", &ScrollToMe::_scrollRect);
    registry.Define<ScrollToMeOnCall, ScrollToMe>("ScrollToMeOnCall")
        .Creatable()
        .Method("SetScrollDuration", &ScrollToMeOnCall::SetScrollDuration)
        .Method("BeginScroll", &ScrollToMeOnCall::BeginScroll);
    registry.Define<ScrollToReveal, ScrollToMe>("ScrollToReveal").Creatable();
    registry.Define<ScrollRectWithFocus, uikit::ScrollRect>("ScrollRectWithFocus")
        .Creatable()
        .Property("UsingCollectionBinding", &ScrollRectWithFocus::UsingCollectionBinding);
    registry.Define<MoveScrollRectWithFocusTrigger, TriggerBinding>("MoveScrollRectWithFocusTrigger").Creatable();
    registry.Define<NormalizedPositionContent, engine::Reflectable>("NormalizedPositionContent")
        .Creatable()
        .Setting("_content", &NormalizedPositionContent::_content)
        .Setting("_viewport", &NormalizedPositionContent::_viewport)
        .Setting("_horizontal", &NormalizedPositionContent::_horizontal);
    registry.Define<ScrollToNewContentVertical, engine::Reflectable>("ScrollToNewContentVertical")
        .Creatable()
        .Setting("_scrollRect", &ScrollToNewContentVertical::_scrollRect)
        .Setting("_newContentAtTop", &ScrollToNewContentVertical::_newContentAtTop)
        .Setting("_lerpSeconds", &ScrollToNewContentVertical::_lerpSeconds);
    using KeepIn = KeepInViewportWithinContainerBounds;
    registry.Define<KeepIn, engine::Reflectable>("KeepInViewportWithinContainerBounds")
        .Creatable()
        .Setting("_useXValue", &KeepIn::_useXValue)
        .Setting("_useYValue", &KeepIn::_useYValue)
        .Setting("_xEdgeBuffer", &KeepIn::_xEdgeBuffer)
        .Setting("_yEdgeBuffer", &KeepIn::_yEdgeBuffer);
    registry.Define<LayerScrollControl, engine::Reflectable>("LayerScrollControl")
        .Creatable()
        .Setting("controlRect", &LayerScrollControl::controlRect)
        .Setting("_parallaxLayerContents", &LayerScrollControl::_parallaxLayerContents)
        .Setting("_shearFloorGO", &LayerScrollControl::_shearFloorGO)
        .Setting("_shearFloor", &LayerScrollControl::_shearFloor)
        .Setting("_shearSpeed", &LayerScrollControl::_shearSpeed);
}

} // namespace ruvo::ui
