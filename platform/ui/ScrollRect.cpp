/*
 * Scrolls a content rectangle inside a view by drag, wheel, inertia or a set normalized position.
 * Event handlers move the content at once, while LateUpdate springs it back, lets it glide,
 * measures the drag speed and reports changes. All of them work on cached view and content boxes,
 * which must be refreshed with UpdateBounds after anything has moved and before an offset is
 * calculated.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace ruvo::uikit {

namespace {

float& At(Vector2& v, int axis)
{
    return axis == 0 ? v.X : v.Y;
}

// How far content pulled overStretching past its edge is drawn: less and less as it is pulled further.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    // The result approaches the view's size but does not grow past it: in a view of 100, a pull of
    // 100 gives about 35.5 and a pull of 200 about 52.4.
    float magnitude = (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

} // namespace

RectTransform* ScrollRect::ViewRect() const
{
    // Without a viewport of its own, the element's own rectangle is the view.
    if (RectTransform* viewport = Viewport.Get())
        return viewport;
    return RectTransform::Of(GetGameObject());
}

const Camera* ScrollRect::EventCamera() const
{
    Canvas* canvas = GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? root->RenderCamera() : nullptr;
}

void ScrollRect::UpdateBounds()
{
    RectTransform* view = ViewRect();
    if (!view)
        return;
    _viewBounds = ScrollBounds::ViewBox(*view);
    RectTransform* content = Content.Get();
    _contentBounds = content ? ScrollBounds::ContentBox(*view, *content) : Bounds {};
}

// Returns the correction that closes any gap between content and view edges once the content has
// moved by delta. With view 0..100 and content 0..300, a delta of 20 leaves a gap of 20 on the
// left, so X is -20. An axis that does not scroll gets 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset {0, 0};
    if (Movement == MovementType::Unrestricted)
        return offset;
    Vector2 min = _contentBounds.Min, max = _contentBounds.Max;
    if (Horizontal) {
        min.X += delta.X;
        max.X += delta.X;
        if (min.X > _viewBounds.Min.X)
            offset.X = _viewBounds.Min.X - min.X;
        else if (max.X < _viewBounds.Max.X)
            offset.X = _viewBounds.Max.X - max.X;
    }
    if (Vertical) {
        min.Y += delta.Y;
        max.Y += delta.Y;
        if (max.Y < _viewBounds.Max.Y)
            offset.Y = _viewBounds.Max.Y - max.Y;
        else if (min.Y > _viewBounds.Min.Y)
            offset.Y = _viewBounds.Min.Y - min.Y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = Content.Get();
    if (!content)
        return;
    Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its place, so callers may compute both axes freely.
    if (!Horizontal)
        position.X = current.X;
    if (!Vertical)
        position.Y = current.Y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        // The cached content box is stale once the content has moved.
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&)
{
    // Stops a running glide, so the content does not slide on under the pointer.
    _velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    RectTransform* view = ViewRect();
    if (!IsActiveAndEnabled() || !view || !Content)
        return;
    UpdateBounds();
    // Measured from where the press began, so the distance covered before the drag started counts
    // too.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, data.PressPosition, EventCamera(), _pointerStartLocalCursor);
    _contentStartPosition = Content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    RectTransform* view = ViewRect();
    if (!_dragging || !IsActiveAndEnabled() || !view || !Content)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.Position, EventCamera(), local))
        return;
    UpdateBounds();
    // Computed from the start of the drag instead of added up per event, so clamping and rubber
    // banding leave no lasting error between pointer and content.
    Vector2 position {_contentStartPosition.X + local.X - _pointerStartLocalCursor.X,
        _contentStartPosition.Y + local.Y - _pointerStartLocalCursor.Y};
    Vector2 current = Content->AnchoredPosition();
    Vector2 offset = CalculateOffset({position.X - current.X, position.Y - current.Y});
    // This puts the content exactly at the edge; the elastic case then gives back the damped part
    // of the pull. Pulled 100 past the left edge of a view 100 wide, offset X is -100 and the
    // content ends about 35.5 past it.
    position = {position.X + offset.X, position.Y + offset.Y};
    if (Movement == MovementType::Elastic) {
        if (offset.X != 0)
            position.X -= RubberDelta(offset.X, _viewBounds.Size().X);
        if (offset.Y != 0)
            position.Y -= RubberDelta(offset.Y, _viewBounds.Size().Y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    if (!IsActiveAndEnabled() || !Content)
        return;
    UpdateBounds();
    // A turn of the wheel towards the user shows what is below: the content moves up.
    Vector2 delta {data.ScrollDelta.X, -data.ScrollDelta.Y};
    // A view that scrolls one way takes the stronger of the two wheel directions, so a vertical
    // wheel also moves a horizontal list.
    if (Vertical && !Horizontal) {
        if (std::fabs(delta.X) > std::fabs(delta.Y))
            delta.Y = delta.X;
        delta.X = 0;
    } else if (Horizontal && !Vertical) {
        if (std::fabs(delta.Y) > std::fabs(delta.X))
            delta.X = delta.Y;
        delta.Y = 0;
    }
    Vector2 current = Content->AnchoredPosition();
    Vector2 position {current.X + delta.X * ScrollSensitivity, current.Y + delta.Y * ScrollSensitivity};
    // An elastic view may overshoot here; LateUpdate pulls it back.
    if (Movement == MovementType::Clamped) {
        Vector2 offset = CalculateOffset({position.X - current.X, position.Y - current.Y});
        position = {position.X + offset.X, position.Y + offset.Y};
    }
    SetContentAnchoredPosition(position);
}

// Ends the drag as well, so later OnDrag calls do nothing until a new drag begins.
void ScrollRect::OnDisable()
{
    _dragging = false;
    _velocity = {0, 0};
}

// The order matters: move the content, measure the drag speed against the last frame's position,
// and only then store the new position for the next frame.
void ScrollRect::LateUpdate()
{
    RectTransform* content = Content.Get();
    if (!content)
        return;
    float dt = static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    UpdateBounds();
    Vector2 offset = CalculateOffset({0, 0});
    if (!_dragging && dt > 0 && (offset != Vector2 {0, 0} || _velocity != Vector2 {0, 0})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // A reference, so changes to the speed last into the next frame.
            float& speed = At(_velocity, axis);
            // Past an edge the spring takes over from inertia, axis by axis.
            if (Movement == MovementType::Elastic && At(offset, axis) != 0) {
                float current = At(position, axis);
                At(position, axis) = engine::SmoothDamp(current, current + At(offset, axis), speed, Elasticity, dt);
                if (std::fabs(speed) < 1)
                    speed = 0;
            } else if (Inertia) {
                // DecelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.1, a speed of 1000 falls to 100 in a second.
                speed *= std::pow(DecelerationRate, dt);
                // Decay alone would only creep towards zero, so speeds under 1 unit per second end
                // the glide.
                if (std::fabs(speed) < 1)
                    speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (Movement == MovementType::Clamped) {
            // The glide may have carried the content past an edge, so the new position is checked
            // again.
            Vector2 current = content->AnchoredPosition();
            Vector2 clamp = CalculateOffset({position.X - current.X, position.Y - current.Y});
            position = {position.X + clamp.X, position.Y + clamp.Y};
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && Inertia && dt > 0) {
        Vector2 now = content->AnchoredPosition();
        Vector2 measured {(now.X - _prevPosition.X) / dt, (now.Y - _prevPosition.Y) / dt};
        // Blends the measured speed in over several frames, so one jerky frame does not decide the
        // glide after release. A frame of 0.02 s takes a fifth of the difference; one of 0.1 s or
        // longer takes all of it.
        float t = std::min(1.0f, dt * 10);
        _velocity = {_velocity.X + (measured.X - _velocity.X) * t, _velocity.Y + (measured.Y - _velocity.Y) * t};
    }
    Vector2 now = content->AnchoredPosition();
    // A resized view or content counts as a change too, even when the content has not moved.
    if (!_hasPrev || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds || now != _prevPosition) {
        // The first pass only records the state, so listeners hear of later changes, not of the
        // initial layout.
        bool first = !_hasPrev;
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = now;
        _hasPrev = true;
        if (!first)
            OnValueChanged.Invoke(NormalizedPosition());
    }
}

Vector2 ScrollRect::NormalizedPosition()
{
    // Refreshed here so that a caller between frames does not read old boxes.
    UpdateBounds();
    return {ScrollBounds::NormalizedPosition(_viewBounds, _contentBounds, 0),
        ScrollBounds::NormalizedPosition(_viewBounds, _contentBounds, 1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedPositionOnAxis(position.X, 0);
    SetNormalizedPositionOnAxis(position.Y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis)
{
    RectTransform* content = Content.Get();
    if (!content)
        return;
    UpdateBounds();
    const float move = ScrollBounds::MoveToNormalizedPosition(_viewBounds, _contentBounds, value, axis);
    // Tiny moves are skipped, which also leaves the speed untouched.
    if (std::fabs(move) > 0.01f) {
        // Content sits in the viewport unscaled, so view units are its anchored units.
        Vector2 anchored = content->AnchoredPosition();
        At(anchored, axis) += move;
        // Set directly and not through SetContentAnchoredPosition, so this also works on an axis
        // locked against scrolling.
        content->SetAnchoredPosition(anchored);
        // Otherwise a running glide would carry the content away from the position just set.
        _velocity = {0, 0};
        UpdateBounds();
    }
}

} // namespace ruvo::uikit
