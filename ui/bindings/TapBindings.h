#pragma once

// Bindings that turn a touch on an element into a command on the nearest view model (CommandBinding::Invoke with
// no argument). A tap binding decides whether a click really is a tap: a shared debounce in real time, the
// interactable state of the element's selectable control, a movement tolerance that tells a tap from a drag, and
// group locks for buttons that must not fire together. An accepted tap plays the element's press animation on the
// framework host and leaves an error-reporting breadcrumb. Main thread only.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <map>
#include <optional>
#include <string>

namespace ruvo::ui {

class ITappedAnimation;

// Shared pieces of the tap decision.
namespace taps {
// The pointer moved more than 3% of the screen's width between press and release.
bool MovedTooFar(const uikit::PointerEventData& data);
// "<verb> on <object> to call <view model>.<method>" through the platform SDK.
void LeaveBreadcrumb(const char* verb, const CommandBinding& binding);
// Real time since the application started (not scaled).
double Now(const engine::Component& component);
} // namespace taps

class TapBinding : public CommandBinding, public uikit::IPointerClickHandler {
public:
    float minSecondsBetweenTaps = 0;
    bool ignoreIfPointerMoved = false;
    bool ignoreInteractableState = false;
    bool oneShotAndDisable = false;

    void OnPointerClick(uikit::PointerEventData& data) override;

    // Forgets the last accepted tap of every tap binding (a new run, or a test's fresh world).
    static void ResetLastTapTime() { LastTapTime().reset(); }

protected:
    void Start() override;
    // Runs just before the command.
    virtual void OnInvoke() { }
    // The control whose interactable flag gates the tap: the first selectable on the element, or none.
    virtual uikit::Selectable* GetSelectable() const { return GetComponent<uikit::Selectable>(); }
    // The decision from the debounce on; true when the command ran.
    bool Decide(uikit::PointerEventData& data);

    ITappedAnimation* _tappedAnimation = nullptr;
    // The last accepted tap of any tap binding of the current world (none before the first): shared by the whole
    // run, which a world is.
    static std::optional<double>& LastTapTime();
};

class TapIgnoreSelectableBinding final : public TapBinding {
protected:
    uikit::Selectable* GetSelectable() const override { return nullptr; }
};

// Holds the groups locked now and releases each after its window of game time.
class GroupedBindingHandler final : public engine::Component, public engine::Reflectable {
public:
    // The handler and the locked groups of the current world (they outlive its scenes).
    static GroupedBindingHandler* Instance();
    // False while the group is locked; otherwise locks it for seconds of game time and answers true.
    static bool IsGroupedElementInteractable(const std::string& groupName, float seconds);
    static const std::map<std::string, float>& GroupedBindingDictionary() { return Groups(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Release(std::string groupName, float seconds);
    static engine::Handle<GroupedBindingHandler>& Handler();
    static std::map<std::string, float>& Groups();
};

// The group lock before the tap decision.
class GroupedTapBinding final : public TapBinding {
public:
    std::string _groupName;
    void OnPointerClick(uikit::PointerEventData& data) override;
};

class TapWithDownCheckBinding : public CommandBinding,
                                public uikit::IPointerDownHandler,
                                public uikit::IPointerClickHandler {
public:
    float minSecondsBetweenTaps = 0;
    bool ignoreIfPointerMoved = false;
    bool oneShotAndDisable = false;

    void OnPointerDown(uikit::PointerEventData& data) override;
    void OnPointerClick(uikit::PointerEventData& data) override;
    static void ResetLastTapTime() { LastTapTime().reset(); }

protected:
    void Start() override;
    // Runs just before the command.
    virtual void OnInvoke() { }

private:
    ITappedAnimation* _tappedAnimation = nullptr;
    bool _readyToRelease = false;
    // Its own last tap, separate from TapBinding's, per world as that one is.
    static std::optional<double>& LastTapTime();
};

// Clicks in scaled game time, per element. A click on a control that is not interactable shows the element's
// feedback message (ITactileFeedbackMessage) through the view model instead.
class ClickBinding : public CommandBinding, public uikit::IPointerClickHandler {
public:
    bool ignoreIfPointerMoved = false;
    float minSecondsBetweenClicks = 0;
    bool delayFirstClick = false;
    bool oneShotAndDisable = false;

    void OnPointerClick(uikit::PointerEventData& data) override;

protected:
    std::optional<double> lastClickTime; // none: never clicked
};

class GroupedClickBinding final : public ClickBinding {
public:
    std::string _groupName;
    void OnPointerClick(uikit::PointerEventData& data) override;
};

// Fires at the press, when the element has no selectable or it is interactable.
class PointerDownBinding final : public CommandBinding, public uikit::IPointerDownHandler {
public:
    void OnPointerDown(uikit::PointerEventData& data) override;
};

// Fires when a held pointer slides onto the element.
class HoverBinding final : public CommandBinding, public uikit::IPointerEnterHandler {
public:
    void OnPointerEnter(uikit::PointerEventData& data) override;
};

// Enables or disables the tap binding on its element by a bool.
class TapInteractiveBinding final : public PropertyBinding {
public:
    bool inverse = false;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    engine::Handle<TapBinding> _tapBinding;
};

} // namespace ruvo::ui
