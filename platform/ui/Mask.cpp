#include "platform/ui/Mask.h"

#include "platform/ui/Graphic.h"

#include <algorithm>

namespace ruvo::uikit {

void RectMask2D::AddClippable(IClippable* clippable)
{
    if (clippable && std::find(_clippables.begin(), _clippables.end(), clippable) == _clippables.end())
        _clippables.push_back(clippable);
}

void RectMask2D::RemoveClippable(IClippable* clippable)
{
    std::erase(_clippables, clippable);
    if (clippable)
        clippable->SetClipRect({}, false);
}

void RectMask2D::PerformClipping(const Rect& clipRect)
{
    _clipRect = clipRect;
    // A clippable may remove itself while it hears the rectangle.
    auto clippables = _clippables;
    for (IClippable* clippable : clippables)
        if (std::find(_clippables.begin(), _clippables.end(), clippable) != _clippables.end())
            clippable->SetClipRect(clipRect, true);
}

void RectMask2D::OnDisable()
{
    auto clippables = _clippables;
    for (IClippable* clippable : clippables)
        clippable->SetClipRect({}, false);
}

Graphic* Mask::GetGraphic() const
{
    return GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const
{
    Graphic* graphic = GetGraphic();
    return IsActiveAndEnabled() && graphic && graphic->IsActiveAndEnabled();
}

} // namespace ruvo::uikit
