#pragma once

// A number text that counts towards a target: the text element on the same object shows the current value with
// digit grouping; StartTween counts from the shown value to the target over Duration seconds (game time), a value
// set with CurrentValue shows at once and ends a count. Main thread.

#include "platform/engine/Component.h"

#include <cstdint>
#include <functional>

namespace ruvo::uikit {
class Text;
} // namespace ruvo::uikit

namespace ruvo::ui {

class TweeningIntOverRichText final : public engine::Component {
public:
    float Duration = 0.5F;
    // Called when a count reaches its target (not when a value set with CurrentValue ends it).
    std::function<void()> OnCountFinished;

    std::int32_t TargetValue() const { return _target; }
    void SetTargetValue(std::int32_t target) { _target = target; }
    std::int32_t CurrentValue() const { return _shown; }
    void SetCurrentValue(std::int32_t value);
    void StartTween();
    bool IsCounting() const { return _counting; }
    // Ends a count at its target.
    void ResetCount() { SetCurrentValue(_target); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Show();

    uikit::Text* _text = nullptr;
    std::int32_t _target = 0;
    std::int32_t _shown = 0;
    std::int32_t _from = 0;
    float _elapsed = 0;
    bool _counting = false;
};

} // namespace ruvo::ui
