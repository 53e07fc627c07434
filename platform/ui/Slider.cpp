/*
 * Converts between a pointer position, a value in the slider's range and the anchors of the fill
 * and handle. Presses and drags go through UpdateDrag, which turns the pointer into a fraction of
 * the rectangle; arrow keys add a step to the value. Both end in Set, which limits the value,
 * ignores an unchanged one, and redraws before it notifies listeners. Direction is reduced to an
 * axis and a reversed flag, which the drawing and input code share.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace ruvo::uikit {

int Slider::Axis() const
{
    return SliderDirection == Direction::LeftToRight || SliderDirection == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const
{
    return SliderDirection == Direction::RightToLeft || SliderDirection == Direction::TopToBottom;
}

float Slider::NormalizedValue() const
{
    // Equal limits would divide by zero, so an empty range reads as its start.
    if (MaxValue == MinValue)
        return 0;
    return std::clamp((_value - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(MinValue + (MaxValue - MinValue) * value);
}

void Slider::Set(float value, bool sendCallback)
{
    // The limits are sorted because clamp requires low not to exceed high, and MinValue may be the
    // larger one.
    float low = std::min(MinValue, MaxValue), high = std::max(MinValue, MaxValue);
    value = std::isnan(value) ? low : std::clamp(value, low, high);
    if (WholeNumbers)
        value = std::round(value);
    if (value == _value)
        return;
    _value = value;
    UpdateVisuals();
    if (sendCallback)
        OnValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals()
{
    float n = NormalizedValue();
    int axis = Axis();
    auto place = [&](RectTransform& rect, bool fill) {
        Vector2 min = rect.AnchorMin(), max = rect.AnchorMax();
        float& lo = axis == 0 ? min.X : min.Y;
        float& hi = axis == 0 ? max.X : max.Y;
        if (fill) {
            // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. The handle gets both
            // anchors on one point, 0.3 or 0.7, so its length along the axis does not depend on
            // the value.
            lo = Reversed() ? 1 - n : 0;
            hi = Reversed() ? 1 : n;
        } else {
            lo = hi = Reversed() ? 1 - n : n;
        }
        rect.SetAnchorMin(min);
        rect.SetAnchorMax(max);
    };
    if (RectTransform* fill = FillRect.Get())
        place(*fill, true);
    if (RectTransform* handle = HandleRect.Get())
        place(*handle, false);
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateDrag(const PointerEventData& data)
{
    RectTransform* rect = RectTransform::Of(GetGameObject());
    if (!rect || !IsActiveAndEnabled() || !IsInteractable())
        return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    const Camera* camera = canvas && canvas->RootCanvas() ? canvas->RootCanvas()->RenderCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, data.Position, camera, local))
        return;
    Rect r = rect->GetRect();
    float size = Axis() == 0 ? r.Width : r.Height;
    if (size <= 0)
        return;
    float along = Axis() == 0 ? (local.X - r.X) / size : (local.Y - r.Y) / size;
    // A drag that runs past either end holds the value at that end.
    along = std::clamp(along, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data)
{
    data.UseDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data)
{
    UpdateDrag(data);
}

void Slider::OnMove(AxisEventData& data)
{
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(data);
        return;
    }
    int axis = Axis();
    float step = WholeNumbers ? 1 : (MaxValue - MinValue) * 0.1f;
    float sign = 0;
    if (axis == 0 && data.MoveDir == MoveDirection::Right)
        sign = 1;
    else if (axis == 0 && data.MoveDir == MoveDirection::Left)
        sign = -1;
    else if (axis == 1 && data.MoveDir == MoveDirection::Up)
        sign = 1;
    else if (axis == 1 && data.MoveDir == MoveDirection::Down)
        sign = -1;
    // An arrow across the slider's axis moves the selection instead of the value.
    if (sign == 0) {
        Selectable::OnMove(data);
        return;
    }
    if (Reversed())
        sign = -sign;
    // Used even when the value is already at its limit, so holding an arrow along the axis does
    // not carry the selection away.
    data.Use();
    SetValue(_value + sign * step);
}

} // namespace ruvo::uikit
