/*
 * Moves a rectangle along an eased line, one step per frame, and looks its handle up again after
 * every wait because it may have been destroyed in between.
 */
#include "ui/widgets/AnchoredGlide.h"

#include "platform/engine/World.h"

#include <algorithm>

namespace ruvo::ui {

float SmoothStep01(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

engine::Routine GlideAnchoredPosition(engine::Handle<uikit::RectTransform> rect, uikit::Vector2 start,
    uikit::Vector2 end, float duration, std::function<void()> onArrived)
{
    // Without a positive duration the rate is so large that the first frame with any time in it
    // completes the progress.
    const float rate = duration > 0 ? 1 / duration : 1e9f;
    float t = 0;
    while (t < 1) {
        auto* moved = rect.Get();
        if (!moved)
            co_return;
        t += static_cast<float>(moved->GetWorld().GetTime().DeltaTime()) * rate;
        const float s = SmoothStep01(t);
        moved->SetAnchoredPosition({start.X + (end.X - start.X) * s, start.Y + (end.Y - start.Y) * s});
        co_await engine::WaitForNextFrame {};
    }
    auto* moved = rect.Get();
    if (!moved)
        co_return;
    moved->SetAnchoredPosition(end);
    if (onArrived)
        onArrived();
}

} // namespace ruvo::ui
