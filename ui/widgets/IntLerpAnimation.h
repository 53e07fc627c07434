#pragma once

// Counting texts: bindings that count their text element from the number shown before to a newly bound one, as
// the end-of-game screens do with scores. On each refresh (a new target, or the component enabled) the text shows
// inactiveString; after initialTransitionDelay seconds of game time the number runs along animationCurve for
// transitionTime seconds, one whole number per frame (the nearest, halves to even), and ends on the target.
// alwaysStartFromStartingNumber starts every count at startingNumber, otherwise at the number the last count
// ended on. Disabling the component stops its count where it is. Main thread.
//
// IntLerpAnimation counts to a bound integer; anything else is no target (the text then stays inactive).
// IntLerpAnimationRichText also takes an IntLerpDataWithMilestone, whose callback runs once, on the first frame
// that shows at least the milestone, and has onCompleteCallback after the final number. FloatLerpAnimationRichText
// counts to a float and ends on its ordinary text ("12.5"). The two rich-text widgets with
// onlyAnimateWhenTargetChanged leave a count alone when the same target comes again.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ruvo::ui {

// What a milestone counter may be bound to: the target, and a callback for the first frame at FireCallbackAt.
struct IntLerpDataWithMilestone {
    std::int32_t CountTo = 0;
    std::optional<std::int32_t> FireCallbackAt;
    std::function<void()> Callback;
};

// The count shared by the three widgets: numbers in single precision, as they are shown.
class LerpAnimationBase : public PropertyBinding {
public:
    float transitionTime = 1;
    float initialTransitionDelay = 1.5f;
    bool alwaysStartFromStartingNumber = true;
    std::string inactiveString = "???";
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    // Starts the count again from the refresh's number.
    void Refresh();
    bool IsCounting() const { return _count.IsRunning(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Stores the target (none: no count) and refreshes.
    void SetTarget(std::optional<float> target);
    const std::optional<float>& Target() const { return _target; }

    virtual float StartingNumber() const = 0;
    virtual bool ShowsInactiveString() const { return true; }
    // After a frame's number is written.
    virtual void OnNumberShown(std::int32_t /*shown*/) { }
    // The final text of the target, and what follows it.
    virtual std::string FinalText(float target) const;
    virtual void OnCountComplete() { }

    void Show(const std::string& text);
    uikit::Text* _text = nullptr;
    float _currentNumber = 0;

private:
    engine::Routine Count(float target);

    std::optional<float> _target;
    engine::Coroutine _count;
};

class IntLerpAnimation : public LerpAnimationBase {
public:
    std::int32_t startingNumber = 0;

    void ReceiveValue(const engine::Value& value) override;

protected:
    float StartingNumber() const override { return static_cast<float>(startingNumber); }
};

class IntLerpAnimationRichText final : public IntLerpAnimation {
public:
    bool useInactiveString = true;
    bool onlyAnimateWhenTargetChanged = false;
    std::function<void()> onCompleteCallback;

    void ReceiveValue(const engine::Value& value) override;

protected:
    bool ShowsInactiveString() const override { return useInactiveString; }
    void OnNumberShown(std::int32_t shown) override;
    void OnCountComplete() override;

private:
    std::optional<std::int32_t> _milestoneNumber;
    std::function<void()> _milestoneCallback;
    bool _milestoneCallbackFired = false;
};

class FloatLerpAnimationRichText final : public LerpAnimationBase {
public:
    float startingNumber = 0;
    bool onlyAnimateWhenTargetChanged = false;

    void ReceiveValue(const engine::Value& value) override;

protected:
    float StartingNumber() const override { return startingNumber; }
    std::string FinalText(float target) const override;
};

// The counting texts' classes and settings, for scenes built from templates.
struct CountingTextTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
