#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace ruvo::uikit {

// A scroll bar: a handle that covers Size (0 to 1) of the bar's own rectangle, placed by Value (0 at the left or
// bottom end, 1 at the right or top end). A scroll view keeps both in step with its content; dragging the handle
// sets the value and tells the listeners of OnValueChanged, which move the content.
class Scrollbar : public engine::Component,
                  public engine::Reflectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    engine::Handle<RectTransform> HandleRect;
    Direction BarDirection = Direction::LeftToRight;
    UiEvent<float> OnValueChanged;

    float Size() const { return _size; }
    void SetSize(float size);
    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    friend struct ToolkitTypes;
    int Axis() const { return BarDirection == Direction::LeftToRight ? 0 : 1; }
    void Set(float value, bool sendCallback);
    void UpdateVisuals();
    bool LocalPoint(const PointerEventData& data, Vector2& local) const;
    float _size = 0.2f;
    float _value = 0;
    // Where along the handle the drag took hold, so the handle does not jump under the pointer.
    float _grabOffset = 0;
};

} // namespace ruvo::uikit
