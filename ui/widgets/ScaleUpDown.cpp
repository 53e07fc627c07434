/*
 * Moves a share of the element's original scale towards a target at a steady rate, one step per
 * Update, and multiplies all three axes by it. RunTo only sets the target, so it can be redirected
 * midway without a jump.
 */
#include "ui/widgets/ScaleUpDown.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace ruvo::ui {

void ScaleUpDown::Awake()
{
    _transform = engine::Handle<uikit::Transform>(uikit::Transform::Of(GetGameObject()));
    if (const auto* transform = _transform.Get())
        _fullScale = transform->LocalScale();
}

void ScaleUpDown::RunTo(float target)
{
    _target = target;
    // Jumps straight to the target, so Update finds nothing to do and does not divide by zero.
    if (Duration <= 0) {
        _progress = target;
        Apply();
    }
}

void ScaleUpDown::Update()
{
    if (_progress == _target)
        return;
    const float step = static_cast<float>(GetWorld().GetTime().DeltaTime()) / Duration;
    // Clamped to land exactly on the target, which the equality test above relies on.
    _progress = _target > _progress ? std::min(_target, _progress + step) : std::max(_target, _progress - step);
    Apply();
}

void ScaleUpDown::Apply()
{
    if (auto* transform = _transform.Get())
        transform->SetLocalScale({_fullScale.X * _progress, _fullScale.Y * _progress, _fullScale.Z * _progress});
}

} // namespace ruvo::ui
