#include "platform/ui/ComponentKinds.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cstddef>
#include <iterator>
#include <typeinfo>
#include <utility>

namespace ruvo::uikit {

namespace {

unsigned Classify(const engine::Component& component)
{
    unsigned kinds = 0;
    auto is = [&]<class T>(unsigned kind, const T*) {
        if (dynamic_cast<const T*>(&component))
            kinds |= kind;
    };
    is(ComponentKind::RectTransform, static_cast<const RectTransform*>(nullptr));
    is(ComponentKind::Graphic, static_cast<const Graphic*>(nullptr));
    is(ComponentKind::Canvas, static_cast<const Canvas*>(nullptr));
    is(ComponentKind::Mask, static_cast<const Mask*>(nullptr));
    is(ComponentKind::RectMask2D, static_cast<const RectMask2D*>(nullptr));
    is(ComponentKind::CanvasGroup, static_cast<const CanvasGroup*>(nullptr));
    is(ComponentKind::LayoutElement, static_cast<const ILayoutElement*>(nullptr));
    is(ComponentKind::LayoutController, static_cast<const ILayoutController*>(nullptr));
    is(ComponentKind::LayoutGroup, static_cast<const LayoutGroup*>(nullptr));
    is(ComponentKind::Text, static_cast<const Text*>(nullptr));
    is(ComponentKind::Transform, static_cast<const Transform*>(nullptr));
    is(ComponentKind::WatchedLayout, static_cast<const WatchedLayoutComponent*>(nullptr));
    return kinds;
}

} // namespace

unsigned KindsOf(const engine::Component& component)
{
    // A few dozen classes per program: a short table searched by the address of the class's type information, the
    // classes met most often moving to the front. Should one class have two such records (a class in two shared
    // libraries), it has two entries; a class beyond the table is worked out each time. Main thread only, as the
    // toolkit is.
    struct Known {
        const std::type_info* Type;
        unsigned Kinds;
    };
    static Known known[64];
    static std::size_t count = 0;
    const std::type_info* type = &typeid(component);
    for (std::size_t i = 0; i < count; ++i)
        if (known[i].Type == type) {
            const unsigned kinds = known[i].Kinds;
            if (i > 0)
                std::swap(known[i], known[i - 1]);
            return kinds;
        }
    const unsigned kinds = Classify(component);
    if (count < std::size(known))
        known[count++] = {type, kinds};
    return kinds;
}

} // namespace ruvo::uikit
