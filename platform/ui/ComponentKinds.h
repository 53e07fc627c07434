#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

#include <type_traits>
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
    WatchedLayout = 1u << 11, // WatchedLayoutComponent: the toolkit's layout elements, groups and fitters
};
} // namespace ComponentKind

unsigned KindsOf(const engine::Component& component);

// A component known to play the role, as T: a class derived from Component is reached by a static cast (the role
// says it is one); an interface needs a dynamic cast.
template<class T> T* AsKind(engine::Component* component)
{
    if constexpr (std::is_base_of_v<engine::Component, T>)
        return static_cast<T*>(component);
    else
        return dynamic_cast<T*>(component);
}

// The first live component of the object that plays the role, as T. The role must imply T for a component class.
template<class T> T* FirstOfKind(const engine::GameObject& object, unsigned kind)
{
    for (const auto& component : object.Components())
        if (!component->IsDestroyed() && (KindsOf(*component) & kind))
            if (T* match = AsKind<T>(component.get()))
                return match;
    return nullptr;
}

// Every live component of the object that plays the role and is active and enabled, as T.
template<class T> std::vector<T*> EnabledOfKind(const engine::GameObject& object, unsigned kind)
{
    std::vector<T*> found;
    for (const auto& component : object.Components())
        if (!component->IsDestroyed() && (KindsOf(*component) & kind) && component->IsActiveAndEnabled())
            if (T* match = AsKind<T>(component.get()))
                found.push_back(match);
    return found;
}

} // namespace ruvo::uikit
