#pragma once

// The base of the framework's vertex effects: a mesh effect beside a graphic that may work in the space of another
// rectangle (effectParent), so every graphic below a moving view bends about the same line of that view.

#include "platform/engine/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace ruvo::ui {

class TandriVertexEffect : public uikit::BaseMeshEffect {
public:
    engine::Handle<uikit::RectTransform> effectParent;

    // A point of the own rectangle's local space in effectParent's local space (unchanged without one).
    uikit::Vector3 TransformToEffectSpace(uikit::Vector3 p) const
    {
        const auto* parent = effectParent.Get();
        const auto* own = uikit::Transform::Of(GetGameObject());
        if (!parent || !own)
            return p;
        return parent->InverseTransformPoint(own->TransformPoint(p));
    }
    // The reverse of TransformToEffectSpace.
    uikit::Vector3 TransformToLocalSpace(uikit::Vector3 p) const
    {
        const auto* parent = effectParent.Get();
        const auto* own = uikit::Transform::Of(GetGameObject());
        if (!parent || !own)
            return p;
        return own->InverseTransformPoint(parent->TransformPoint(p));
    }
};

} // namespace ruvo::ui
