/*
 * Keeps two kinds of mask in step with the canvas update registry, asking for a new draw list when
 * something that shapes the clipping changes. Both are watched from enable to disable, and
 * CheckSettings marks the list when the watched setting differs from the remembered one. The
 * rectangular mask also listens to its RectTransform and passes the rectangle given to
 * PerformClipping on to its registered clippables.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/Graphic.h"

#include <algorithm>

namespace ruvo::uikit {

void RectMask2D::AddClippable(IClippable* clippable)
{
    if (clippable && std::find(_clippables.begin(), _clippables.end(), clippable) == _clippables.end()) {
        _clippables.push_back(clippable);
        // It hears its rectangle when the draw list is made next.
        CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList();
    }
}

void RectMask2D::RemoveClippable(IClippable* clippable)
{
    // The reset below is sent even when the clippable was not in the list.
    std::erase(_clippables, clippable);
    if (clippable)
        clippable->SetClipRect({}, false);
}

void RectMask2D::PerformClipping(const Rect& clipRect)
{
    _clipRect = clipRect;
    // A clippable may remove itself while it hears the rectangle.
    auto clippables = _clippables;
    // The lookup in the live list skips an entry removed earlier in this same walk, whose object
    // may be gone by now.
    for (IClippable* clippable : clippables)
        if (std::find(_clippables.begin(), _clippables.end(), clippable) != _clippables.end())
            clippable->SetClipRect(clipRect, true);
}

void RectMask2D::OnEnable()
{
    // Takes the present padding as already seen, so the first check reports no change.
    _seen.Reset({Padding});
    if (RectTransform* rect = RectTransform::Of(GetGameObject()))
        rect->AddListener(this);
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Of(GetWorld());
    registry.Watch(*this);
    registry.MarkDrawList();
}

void RectMask2D::OnDisable()
{
    if (RectTransform* rect = RectTransform::Of(GetGameObject()))
        rect->RemoveListener(this);
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Of(GetWorld());
    registry.Unwatch(*this);
    registry.MarkDrawList();
    // The clippables stay registered through a disable, so a later PerformClipping reaches them
    // again.
    auto clippables = _clippables;
    for (IClippable* clippable : clippables)
        clippable->SetClipRect({}, false);
}

void RectMask2D::CheckSettings()
{
    if (_seen.Changed({Padding}))
        CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList();
}

void RectMask2D::OnTransformChanged(bool)
{
    CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList();
}

void Mask::OnEnable()
{
    _seen.Reset({ShowMaskGraphic});
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Of(GetWorld());
    registry.Watch(*this);
    registry.MarkDrawList();
}

void Mask::OnDisable()
{
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Of(GetWorld());
    registry.Unwatch(*this);
    registry.MarkDrawList();
}

void Mask::CheckSettings()
{
    if (_seen.Changed({ShowMaskGraphic}))
        CanvasUpdateRegistry::Of(GetWorld()).MarkDrawList();
}

Graphic* Mask::GetGraphic() const
{
    return GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const
{
    // An object without a graphic is tested for before the pointer is used.
    Graphic* graphic = GetGraphic();
    return IsActiveAndEnabled() && graphic && graphic->IsActiveAndEnabled();
}

} // namespace ruvo::uikit
