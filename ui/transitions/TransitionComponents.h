#pragma once

// Scene components that wire transitions without code: buttons that segue from their screen to another, to the
// next or previous screen of a sequence, or out; a delayed segue out; a trigger binding that holds a screen's segue
// out until a second raise; and two markers. They use the view models' transition operations (queued with the
// segue manager) and never the navigation stack.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <string>

namespace ruvo::ui {

// On click: source (the nearest view model above when not set) segues to destination, with the button's own
// segue when it has one, else with source's.
class TransitionButton : public engine::Component, public uikit::IPointerClickHandler {
public:
    engine::Handle<ViewModel> source;
    engine::Handle<ViewModel> destination;
    void OnPointerClick(uikit::PointerEventData& data) override;
};

// Links the view models of container's direct children into a sequence at start (unless already linked); on click
// the first active one goes to its next (isNext) or previous neighbour.
class TransitionNextButton : public engine::Component, public uikit::IPointerClickHandler {
public:
    engine::Handle<engine::GameObject> container;
    bool isNext = false;
    void OnPointerClick(uikit::PointerEventData& data) override;

protected:
    void Start() override;
};

// On click: the nearest view model above segues out.
class TransitionOutButton : public engine::Component, public uikit::IPointerClickHandler {
public:
    void OnPointerClick(uikit::PointerEventData& data) override;
};

// Each time it is enabled, waits delaySeconds and then segues its object's view model out (when that is active in
// the hierarchy), calling raiseMessageOnOut on the object and its ancestors.
class TransitionOutLater : public engine::Component {
public:
    float delaySeconds = 5;
    std::string raiseMessageOnOut;

protected:
    void OnEnable() override;

private:
    engine::Routine OutLater();
};

// Alternate raises hold the object's segue out (its out delay becomes endless) and release it (a running segue is
// ended at once and the delay restored).
class SegueOutAfterSplashScreenTriggerBinding : public TriggerBinding {
public:
    bool IsHolding() const { return _holding; }

protected:
    void Start() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Handle<Segue> _segue;
    engine::Handle<ViewModel> _viewModel;
    float _segueOutDelay = 0;
    bool _holding = false;
};

// Logs "Enabled" and "Disabled" as its object is switched on and off.
class ActivationLogger : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A marker of components meant for builds of the current screen generation; nothing looks for it.
class VeoBuildsOnly : public engine::Component { };

} // namespace ruvo::ui
