#pragma once

#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ruvo::uikit {

// A value between MinValue and MaxValue set by pressing or dragging along the slider's own rectangle (no drag
// threshold: it follows the pointer at once) or by the arrow keys along its direction (a tenth of the range, or 1
// for whole numbers). The fill rectangle's anchors and the handle's follow the value.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    engine::Handle<RectTransform> FillRect;
    engine::Handle<RectTransform> HandleRect;
    Direction SliderDirection = Direction::LeftToRight;
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    UiEvent<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;

protected:
    void OnEnable() override;

private:
    friend struct ToolkitTypes;
    int Axis() const;
    bool Reversed() const;
    void Set(float value, bool sendCallback);
    void UpdateDrag(const PointerEventData& data);
    void UpdateVisuals();
    float _value = 0;
};

} // namespace ruvo::uikit
