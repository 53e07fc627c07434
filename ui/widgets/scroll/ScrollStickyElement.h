#pragma once

// ScrollStickyElement: the marker on a child of a sticky scroll rect's content. It registers itself with the nearest
// sticky scroll rect above it while it is active and placed under that scroll rect's content (trying once more a
// frame later when the hierarchy above it is still being built), and answers the two questions of the sticky logic:
// where it lies relative to the sticky object, in the content's anchored-position units (StickyPoint: moving the
// content by its negative puts the element's pivot on the sticky object's pivot), and whether the content can be
// placed so without leaving the viewport uncovered (Reachable). The comparer orders elements by sibling index.
// StickyElementSwapper places a copy of an object named by SwapStickyElementEvent as its own first child. Main thread
// only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace ruvo {
template<class T> class GenericHandler;
}

namespace ruvo::ui {

class StickyScrollRect;

class ScrollStickyElement : public engine::Component, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);

    virtual uikit::Vector2 StickyPoint() const;
    bool Reachable() const;
    // (point - origin) divided component-wise by unscaleFactor; by the canvas's world scale when the factor is
    // exactly (1, 1, 1).
    uikit::Vector3 UnscaledInverseTransform(
        uikit::Vector3 origin, uikit::Vector3 point, uikit::Vector3 unscaleFactor) const;
    // The rectangle's corners multiplied by the scale.
    static void LocallyScaleRect(uikit::Rect& rect, uikit::Vector3 lossyScale);

    StickyScrollRect* ParentScrollRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool SetupStickyElement();
    engine::Routine RetrySetup();
    uikit::Vector3 CanvasScale() const;

    engine::Handle<engine::Component> m_parentScrollRect;
    engine::Handle<engine::Component> m_parentCanvas;
};

struct ScrollStickyElementSiblingIndexComparer {
    int Compare(const ScrollStickyElement* x, const ScrollStickyElement* y) const;
};

struct SwapStickyElementEvent {
    engine::Handle<engine::GameObject> ObjectToMakeSticky;
};

class StickyElementSwapper final : public engine::Component, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Handle(const SwapStickyElementEvent& swap);
    std::shared_ptr<GenericHandler<SwapStickyElementEvent>> _handler;
};

} // namespace ruvo::ui
