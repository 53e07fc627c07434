/*
 * Slides a cell's content along one axis between a rest and an open position, inside a scrolling
 * list. The first drag event of a gesture fixes its direction: along the cell's axis it moves the
 * content, otherwise it is passed to the list. On release a routine takes the content to the
 * nearer position. While the content is away from rest the cell listens to the list, and closes
 * when the list scrolls.
 */
#include "ui/bindings/SlidingCells.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

ViewModel* SlidingCell::Bind(bool seekOnly)
{
    // Without a property name the cell is not bound at all and serves for sliding alone; Start
    // skips the base start for the same reason.
    return propertyName.empty() ? nullptr : PropertyBinding::Bind(seekOnly);
}

void SlidingCell::ReceiveValue(const engine::Value& value)
{
    if (const auto* enabled = value.TryGet<bool>())
        SetEnabled(*enabled);
}

void SlidingCell::Start()
{
    if (!propertyName.empty())
        PropertyBinding::Start();
    _scrollRect = GetComponentInParent<uikit::ScrollRect>();
}

void SlidingCell::OnEnable()
{
    PropertyBinding::OnEnable();
    if (resetOnEnable)
        ReturnCellToDefault();
}

void SlidingCell::OnDestroy()
{
    PropertyBinding::OnDestroy();
    // The list may outlive the cell, so the listener is taken off here.
    if (_subscription) {
        if (auto* scroll = _scrollRect.Get())
            scroll->OnValueChanged.RemoveListener(*_subscription);
        _subscription.reset();
    }
}

// Without content the coordinate reads as the rest position, so such a cell never counts as
// dragged.
float SlidingCell::Coordinate() const
{
    const uikit::RectTransform* rect = toScroll.Get();
    if (!rect)
        return RestPosition();
    const uikit::Vector2 anchored = rect->AnchoredPosition();
    return HorizontalAxis() ? anchored.X : anchored.Y;
}

bool SlidingCell::IsAtPos(float position) const
{
    // The tolerance lets a position that is off by float rounding count as reached.
    return std::fabs(Coordinate() - position) < 0.1f;
}

bool SlidingCell::IsDragged() const
{
    return !IsAtPos(RestPosition());
}

// The former routine is stopped first, so that two of them never write the position in turn.
void SlidingCell::StartReturn(float goal)
{
    StopCoroutine(_dragReturn);
    _dragReturn = {};
    if (GetGameObject().ActiveInHierarchy())
        _dragReturn = StartCoroutine(Return(goal));
}

void SlidingCell::SetDragged(bool setToStart)
{
    StopCoroutine(_dragReturn);
    _dragReturn = {};
    const float goal = setToStart ? RestPosition() : OpenPosition();
    if (GetGameObject().ActiveInHierarchy() && !IsAtPos(goal))
        _dragReturn = StartCoroutine(Return(goal));
}

void SlidingCell::ReturnCellToDefault()
{
    const float at = Coordinate();
    // The nearer position wins and a tie goes to rest: with rest at 0 and open at -100, -60 goes
    // to -100 and -50 to 0.
    const float goal
        = std::fabs(at - OpenPosition()) < std::fabs(at - RestPosition()) ? OpenPosition() : RestPosition();
    if (!IsAtPos(goal))
        StartReturn(goal);
}

engine::Routine SlidingCell::Return(float goal)
{
    uikit::RectTransform* rect = toScroll.Get();
    if (!rect)
        co_return;
    const uikit::Vector2 start = rect->AnchoredPosition();
    const uikit::Vector2 target = HorizontalAxis() ? uikit::Vector2 {goal, start.Y} : uikit::Vector2 {start.X, goal};
    float t = 0;
    // Each step interpolates from the fixed start, and t is capped at 1, so the last step lands on
    // the goal and ends the loop. Frames of 0.1 s give 0.4, 0.8 and 1.
    while (!IsAtPos(goal)) {
        co_await engine::WaitForNextFrame {};
        if (!toScroll)
            co_return;
        t += static_cast<float>(GetWorld().GetTime().DeltaTime()) * 4; // a quarter of a second in all
        toScroll->SetAnchoredPosition(uikit::Lerp(start, target, std::min(t, 1.0f)));
    }
    UpdateScrollMonitor();
}

void SlidingCell::UpdateScrollMonitor()
{
    uikit::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll)
        return;
    // Keeps one rule: a listener exists only while the content is away from rest. Testing
    // _subscription prevents a second one, so this may be called on each drag event.
    if (IsDragged() && !_subscription) {
        engine::Handle<SlidingCell> self(this);
        _subscription = scroll->OnValueChanged.AddListener([self](uikit::Vector2) {
            if (SlidingCell* cell = self.Get())
                cell->OnScrollMoved();
        });
    } else if (!IsDragged() && _subscription) {
        scroll->OnValueChanged.RemoveListener(*_subscription);
        _subscription.reset();
    }
}

void SlidingCell::OnScrollMoved()
{
    // The list's movement closes the cell only between gestures; during one, _scrollModeInternal
    // is set and OnDrag decides.
    if (!GetGameObject().ActiveInHierarchy() || _lockScroll || _scrollModeInternal != ScrollMode::None || !IsDragged())
        return;
    StartReturn(RestPosition());
}

void SlidingCell::OnBeginDrag(uikit::PointerEventData& data)
{
    // The direction is not known yet, so the list is told of each gesture's beginning, and of its
    // end too, even if the cell then takes the drag.
    if (auto* scroll = _scrollRect.Get())
        scroll->OnBeginDrag(data);
}

void SlidingCell::OnDrag(uikit::PointerEventData& data)
{
    const ScrollMode slideMode = HorizontalAxis() ? ScrollMode::Hor : ScrollMode::Vertical;
    if (_scrollModeInternal == ScrollMode::None) {
        const float length = std::hypot(data.Delta.X, data.Delta.Y);
        const float x = length > 0 ? data.Delta.X / length : 0;
        // A move of (3, 4) has x = 0.6 and counts as vertical, (4, 3) has 0.8 and counts as
        // horizontal. A zero move gives 0, hence vertical.
        _scrollModeInternal = std::fabs(x) < 0.75f ? ScrollMode::Vertical : ScrollMode::Hor;
        // A swipe along the list closes an open cell.
        if (_scrollModeInternal != slideMode && IsDragged())
            StartReturn(RestPosition());
    }
    if (_scrollModeInternal != slideMode) {
        if (auto* scroll = _scrollRect.Get())
            scroll->OnDrag(data);
        UpdateScrollMonitor();
        return;
    }
    if (uikit::RectTransform* rect = toScroll.Get()) {
        // The open position may lie on either side of rest, and std::clamp needs its lower bound
        // first.
        const float low = std::min(OpenPosition(), RestPosition());
        const float high = std::max(OpenPosition(), RestPosition());
        uikit::Vector2 anchored = rect->AnchoredPosition();
        float& coordinate = HorizontalAxis() ? anchored.X : anchored.Y;
        coordinate = std::clamp(coordinate + (HorizontalAxis() ? data.Delta.X : data.Delta.Y), low, high);
        rect->SetAnchoredPosition(anchored);
    }
    // A return still running would pull the content away from the finger.
    StopCoroutine(_dragReturn);
    _dragReturn = {};
    UpdateScrollMonitor();
}

void SlidingCell::OnEndDrag(uikit::PointerEventData& data)
{
    ReturnCellToDefault();
    if (auto* scroll = _scrollRect.Get())
        scroll->OnEndDrag(data);
    // Cleared last, so list movement reported during its end of drag does not close the cell; the
    // next gesture then chooses its direction anew.
    _scrollModeInternal = ScrollMode::None;
}

void ElementDragTarget::Start()
{
    engine::Component::Start();
    // Registers its own rect as the content to slide with the ElementDrag above it; with none
    // above, nothing happens.
    if (auto* drag = GetComponentInParent<ElementDrag>())
        drag->toScroll = GetComponent<uikit::RectTransform>();
}

} // namespace ruvo::ui
