/*
 * Fits progress bars to their content: one component pads a marker row when RecalculatePadding is
 * called, the other picks an image's sprite from a slider's value. Awake caches the component each
 * of them writes to, so it must run first; without it the methods change nothing.
 */
#include "ui/widgets/layout/ProgressBarHelpers.h"

#include "platform/ui/RectTransform.h"

#include <cmath>

namespace ruvo::ui {

void AutoPaddingRequestsProgressBar::Awake()
{
    progressBarLayout = GetComponent<uikit::HorizontalLayoutGroup>();
}

void AutoPaddingRequestsProgressBar::RecalculatePadding()
{
    uikit::HorizontalLayoutGroup* row = progressBarLayout.Get();
    const auto& children = GetGameObject().Children();
    if (!row || children.empty())
        return;
    const uikit::RectTransform* first = uikit::RectTransform::Of(*children.front());
    const float width = first ? first->SizeDelta().X : 0;
    // A first marker 100 wide gives 33.3, rounded to 33, in a row of two and 50 in a row of three.
    // By default nearbyint rounds halves to even, so 12.5 becomes 12.
    const float padding = children.size() == 2 ? width / 3 : width * 0.5f;
    const int rounded = static_cast<int>(std::nearbyint(padding));
    row->Padding.Left = rounded;
    row->Padding.Right = rounded;
}

void SwapProgressBarWhenFull::Awake()
{
    progressBarImage = GetComponent<uikit::Image>();
}

void SwapProgressBarWhenFull::OnEnable()
{
    uikit::Slider* slider = progressBarSlider.Get();
    if (!slider)
        return;
    // The listener captures a handle instead of this, so a call after the component is gone does
    // nothing.
    engine::Handle<SwapProgressBarWhenFull> self(this);
    _listener = slider->OnValueChanged.AddListener([self](float value) {
        if (auto* swap = self.Get())
            swap->SwapProgressBarWhenFilled(value);
    });
    // Kept apart from the public progressBarSlider, which may be reassigned before OnDisable has
    // to find the slider it subscribed to.
    _listenedSlider = slider;
    SwapProgressBarWhenFilled(slider->Value());
}

void SwapProgressBarWhenFull::OnDisable()
{
    if (uikit::Slider* slider = _listenedSlider.Get(); slider && _listener)
        slider->OnValueChanged.RemoveListener(*_listener);
    _listener.reset();
    _listenedSlider = nullptr;
}

void SwapProgressBarWhenFull::onValueChanged()
{
    if (const uikit::Slider* slider = progressBarSlider.Get())
        SwapProgressBarWhenFilled(slider->Value());
}

void SwapProgressBarWhenFull::SwapProgressBarWhenFilled(float newValue)
{
    if (uikit::Image* image = progressBarImage.Get())
        image->SetSprite(newValue == 1.0f ? progressBarFullSprite : progressBarNormalSprite);
}

} // namespace ruvo::ui
