#include "platform/ui/ComponentKinds.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <typeinfo>
#include <utility>
#include <vector>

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
    return kinds;
}

} // namespace

unsigned KindsOf(const engine::Component& component)
{
    // A handful of classes per program: a short list searched by the address of the class's type information.
    // Should one class have two such records (a class in two shared libraries), it simply has two entries.
    thread_local std::vector<std::pair<const std::type_info*, unsigned>> known;
    const std::type_info* type = &typeid(component);
    for (const auto& [seen, kinds] : known)
        if (seen == type)
            return kinds;
    unsigned kinds = Classify(component);
    known.emplace_back(type, kinds);
    return kinds;
}

} // namespace ruvo::uikit
