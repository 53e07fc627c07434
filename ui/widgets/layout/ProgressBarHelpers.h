#pragma once

// Helpers of progress bars: AutoPaddingRequestsProgressBar pads the row of a bar's markers by its first marker's
// width (a third of it with two markers, half of it otherwise), for the chat screen's help-request bar;
// SwapProgressBarWhenFull shows the full sprite exactly while its slider's value is 1. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace ruvo::ui {

class AutoPaddingRequestsProgressBar : public engine::Component, public engine::Reflectable {
public:
    void RecalculatePadding();

protected:
    void Awake() override;

private:
    engine::Handle<uikit::HorizontalLayoutGroup> progressBarLayout;
};

class SwapProgressBarWhenFull : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::Slider> progressBarSlider;
    std::shared_ptr<uikit::Sprite> progressBarFullSprite;
    std::shared_ptr<uikit::Sprite> progressBarNormalSprite;

    // Applies the slider's current value (for scene wiring).
    void onValueChanged();
    void SwapProgressBarWhenFilled(float newValue);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<uikit::Image> progressBarImage;
    engine::Handle<uikit::Slider> _listenedSlider;
    std::optional<std::size_t> _listener;
};

} // namespace ruvo::ui
