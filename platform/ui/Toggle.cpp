/*
 * Switches toggles on and off and keeps a group down to one that is on. A click, a submit or
 * SetIsOn ends in Toggle::Set, which changes the state, has the group turn the others off, then
 * updates the check mark and calls the listeners. A group lists toggles only from when they are
 * enabled: they join in OnEnable or SetGroup and leave in OnDisable.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace ruvo::uikit {

bool ToggleGroup::AnyTogglesOn() const
{
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (const auto& handle : _toggles)
        if (Toggle* toggle = handle.Get(); toggle && toggle->IsOn())
            on.push_back(toggle);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    // Without this the last toggle on would refuse: Set finds it alone in ActiveToggles and
    // returns early.
    bool allow = AllowSwitchOff;
    AllowSwitchOff = true;
    for (Toggle* toggle : ActiveToggles())
        toggle->Set(false, sendCallback);
    AllowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle& toggle)
{
    if (std::find(_toggles.begin(), _toggles.end(), engine::Handle<Toggle>(toggle)) == _toggles.end())
        _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle)
{
    // Handles whose toggle is gone are dropped here too.
    std::erase_if(_toggles, [&](const engine::Handle<Toggle>& h) { return h.Get() == &toggle || !h; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    for (Toggle* other : ActiveToggles())
        if (other != &toggle) {
            // Written directly, not through Set, so AllowSwitchOff plays no part.
            other->_isOn = false;
            other->UpdateCheckmark();
            if (sendCallback)
                other->OnValueChanged.Invoke(false);
        }
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = _group.Get())
        old->Unregister(*this);
    _group = group;
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (_isOn)
            group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        group->Register(*this);
        // A toggle enabled while on wins over the one already on, whose listeners are told.
        if (_isOn)
            group->NotifyToggleOn(*this, true);
    }
    UpdateCheckmark();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* group = _group.Get())
        group->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool sendCallback)
{
    if (on == _isOn)
        return;
    ToggleGroup* group = _group.Get();
    bool grouped = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
    // The only toggle on in a group that must keep one stays on.
    if (grouped && !on && !group->AllowSwitchOff) {
        auto onNow = group->ActiveToggles();
        if (onNow.size() == 1 && onNow.front() == this)
            return;
    }
    // Changed before the group is told, so listeners of the toggles turned off already find this
    // one on.
    _isOn = on;
    if (grouped && on)
        group->NotifyToggleOn(*this, sendCallback);
    UpdateCheckmark();
    if (sendCallback)
        OnValueChanged.Invoke(_isOn);
}

void Toggle::UpdateCheckmark()
{
    if (Graphic* mark = Checkmark.Get())
        mark->SetEnabled(_isOn);
}

void Toggle::Flip()
{
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData&)
{
    Flip();
}

void Toggle::OnSubmit(BaseEventData&)
{
    Flip();
}

} // namespace ruvo::uikit
