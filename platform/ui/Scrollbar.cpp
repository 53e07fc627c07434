/*
 * Places the handle by writing its anchors along one axis and turns a drag on the bar back into a
 * value. Size and value share one path: the input is clamped, an unchanged number ends the call,
 * and otherwise the anchors are redone from both. OnBeginDrag records where the handle is held and
 * OnDrag subtracts that offset, so the first has to run before the second.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace ruvo::uikit {

void Scrollbar::SetSize(float size)
{
    size = std::isnan(size) ? 0 : std::clamp(size, 0.0f, 1.0f);
    if (size == _size)
        return;
    _size = size;
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool sendCallback)
{
    // NaN is replaced before the comparison below, since NaN equals nothing and would count as a
    // change on each call.
    value = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
    if (value == _value)
        return;
    _value = value;
    UpdateVisuals();
    if (sendCallback)
        OnValueChanged.Invoke(_value);
}

void Scrollbar::UpdateVisuals()
{
    RectTransform* handle = HandleRect.Get();
    if (!handle)
        return;
    Vector2 min = handle->AnchorMin(), max = handle->AnchorMax();
    float& lo = Axis() == 0 ? min.X : min.Y;
    float& hi = Axis() == 0 ? max.X : max.Y;
    // The value scales only the room the handle leaves free: size 0.2 and value 0.5 give anchors
    // 0.4 and 0.6, value 1 gives 0.8 and 1.
    lo = _value * (1 - _size);
    hi = lo + _size;
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
}

bool Scrollbar::LocalPoint(const PointerEventData& data, Vector2& local) const
{
    RectTransform* rect = RectTransform::Of(GetGameObject());
    if (!rect || !IsActiveAndEnabled())
        return false;
    Canvas* canvas = GetComponentInParent<Canvas>();
    const Camera* camera = canvas && canvas->RootCanvas() ? canvas->RootCanvas()->RenderCamera() : nullptr;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, data.Position, camera, local);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data)
{
    data.UseDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& data)
{
    Vector2 local;
    RectTransform* rect = RectTransform::Of(GetGameObject());
    if (!rect || !LocalPoint(data, local))
        return;
    Rect r = rect->GetRect();
    const float length = Axis() == 0 ? r.Width : r.Height;
    const float along = Axis() == 0 ? local.X - r.X : local.Y - r.Y;
    const float handleStart = _value * (1 - _size) * length;
    const float handleLength = _size * length;
    // A press outside the handle takes it by its middle.
    _grabOffset = along >= handleStart && along <= handleStart + handleLength ? along - handleStart : handleLength / 2;
}

void Scrollbar::OnDrag(PointerEventData& data)
{
    Vector2 local;
    RectTransform* rect = RectTransform::Of(GetGameObject());
    if (!rect || !LocalPoint(data, local))
        return;
    Rect r = rect->GetRect();
    const float length = Axis() == 0 ? r.Width : r.Height;
    const float free = (1 - _size) * length;
    // A handle as long as the bar has nowhere to travel, and the division below needs a length
    // above zero.
    if (free <= 0)
        return;
    const float along = Axis() == 0 ? local.X - r.X : local.Y - r.Y;
    SetValue((along - _grabOffset) / free);
}

} // namespace ruvo::uikit
