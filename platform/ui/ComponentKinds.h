#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

#include <vector>

namespace ruvo::uikit {

// The toolkit roles a component plays, known from its dynamic class. The canvas update and the layout meet every
// component of every object they visit, and asking each one with a dynamic_cast per role was most of their cost;
// the answer depends only on the class, so it is worked out once per class and then found by the class's identity.
namespace ComponentKind {
enum : unsigned {
    RectTransform = 1u << 0,
    Graphic = 1u << 1,
    Canvas = 1u << 2,
    Mask = 1u << 3,
    RectMask2D = 1u << 4,
    CanvasGroup = 1u << 5,
    LayoutElement = 1u << 6, // ILayoutElement
    LayoutController = 1u << 7, // ILayoutController
    LayoutGroup = 1u << 8,
    Text = 1u << 9,
    Transform = 1u << 10,
};
} // namespace ComponentKind

unsigned KindsOf(const engine::Component& component);

// The first live component of the object that plays the role, as T (a dynamic_cast only for one that plays it).
template<class T> T* FirstOfKind(const engine::GameObject& object, unsigned kind)
{
    for (const auto& component : object.Components())
        if (!component->IsDestroyed() && (KindsOf(*component) & kind))
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
    return nullptr;
}

// Every live component of the object that plays the role and is active and enabled, as T.
template<class T> std::vector<T*> EnabledOfKind(const engine::GameObject& object, unsigned kind)
{
    std::vector<T*> found;
    for (const auto& component : object.Components())
        if (!component->IsDestroyed() && (KindsOf(*component) & kind) && component->IsActiveAndEnabled())
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    return found;
}

} // namespace ruvo::uikit
