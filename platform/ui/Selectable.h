#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace ruvo::uikit {

// Tints of a selectable's target graphic per state; the state's colour times the multiplier.
struct ColorBlock {
    Color NormalColor = Colors::White;
    Color HighlightedColor {0.96f, 0.96f, 0.96f, 1};
    Color PressedColor {0.78f, 0.78f, 0.78f, 1};
    Color SelectedColor {0.96f, 0.96f, 0.96f, 1};
    Color DisabledColor {0.78f, 0.78f, 0.78f, 0.5f};
    float ColorMultiplier = 1;
};

// How arrow keys move the selection away from a selectable.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode NavigationMode = Mode::Automatic;
    // Explicit mode: the objects whose selectables the arrows go to.
    engine::Handle<engine::GameObject> SelectOnUp, SelectOnDown, SelectOnLeft, SelectOnRight;
};

// A control the pointer and the keys interact with. Its state (normal, highlighted while a pointer is over it,
// pressed while one is down on it, selected, disabled) drives a transition of its target graphic. It is
// interactable when its own flag is on and every canvas group above it allows interaction.
class Selectable : public engine::Component,
                   public engine::Reflectable,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    Transition TransitionMode = Transition::ColorTint;
    ColorBlock Colors;
    engine::Handle<Graphic> TargetGraphic;
    Navigation Nav;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and the canvas groups above it.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }

    // Makes it the event system's selection.
    void Select();
    // The enabled, interactable selectable the arrow would move to, or null.
    Selectable* FindSelectable(MoveDirection direction) const;
    // Every enabled selectable of the current world (World::Current), in enable order.
    static const std::vector<Selectable*>& AllSelectables();

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnMove(AxisEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Applies the current state to the target graphic; subclasses add their own visuals.
    virtual void DoStateTransition(SelectionState state);
    void UpdateState() { DoStateTransition(CurrentSelectionState()); }

private:
    friend struct ToolkitTypes;
    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

// A selectable that is clicked: a pointer click or submit while it is interactable calls OnClick.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<> OnClick;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

private:
    void Press();
};

} // namespace ruvo::uikit
