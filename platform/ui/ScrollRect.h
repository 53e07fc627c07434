#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollBounds.h"
#include "platform/ui/UiEvent.h"

namespace ruvo::uikit {

// A scroll view: its Content moves inside its Viewport (its own rectangle when none) under drags and the wheel.
// Elastic movement lets the content be pulled past its edges against a rubber band and springs it back (in
// Elasticity seconds) on release; clamped movement stops it at the edges; unrestricted does neither. With
// Inertia the content keeps the drag's speed after release and slows by DecelerationRate per second. The
// movement runs in late update on unscaled time; OnValueChanged gets the normalised position whenever the
// content, its size or the viewport's changed since the last frame. A cell inside that does not want a drag
// passes it on to the scroll view with ExecuteEvents from its parent.
class ScrollRect : public engine::Component,
                   public engine::Reflectable,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    engine::Handle<RectTransform> Content;
    engine::Handle<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    float Elasticity = 0.1f;
    bool Inertia = true;
    float DecelerationRate = 0.135f;
    float ScrollSensitivity = 1;
    UiEvent<Vector2> OnValueChanged;

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }

    // 0 at the left and bottom, 1 at the right and top; content no larger than the view reads 0 (1 when it
    // sticks out on the low side).
    Vector2 NormalizedPosition();
    float HorizontalNormalizedPosition() { return NormalizedPosition().X; }
    float VerticalNormalizedPosition() { return NormalizedPosition().Y; }
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    using Bounds = ScrollBounds::Box;
    RectTransform* ViewRect() const;
    const Camera* EventCamera() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);

    Bounds _viewBounds, _contentBounds;
    Bounds _prevViewBounds, _prevContentBounds;
    Vector2 _prevPosition {0, 0};
    bool _hasPrev = false;
    Vector2 _velocity {0, 0};
    bool _dragging = false;
    Vector2 _pointerStartLocalCursor {0, 0};
    Vector2 _contentStartPosition {0, 0};
};

} // namespace ruvo::uikit
