#pragma once

#include "platform/engine/Handle.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace ruvo::uikit {

class Toggle;

// Toggles of which at most one is on: turning one on turns the others off. Without AllowSwitchOff the one that is
// on cannot be turned off by the user.
class ToggleGroup : public engine::Component, public engine::Reflectable {
public:
    bool AllowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool sendCallback);
    std::vector<engine::Handle<Toggle>> _toggles;
};

// A selectable that is on or off; a click or submit flips it. Its Graphic (the check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    engine::Handle<Graphic> Checkmark;
    UiEvent<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    friend struct ToolkitTypes;
    void Set(bool on, bool sendCallback);
    void Flip();
    void UpdateCheckmark();
    bool _isOn = false;
    engine::Handle<ToggleGroup> _group;
};

} // namespace ruvo::uikit
