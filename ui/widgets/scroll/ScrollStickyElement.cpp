/*
 * Ties elements inside a scroll rect's content to that scroll rect and computes where they lie
 * against its sticky object. Enabling an element looks up the scroll rect and canvas above it and
 * adds it to the scroll rect's elements; disabling takes it out and clears both handles. The
 * position queries depend on those handles and answer zero or false without them. Separately, a
 * swapper listens for an event from its start to its destruction and puts a copy of the named
 * object under itself.
 */
#include "ui/widgets/scroll/ScrollStickyElement.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/ui/Canvas.h"
#include "services/core/DomainEvents.h"
#include "ui/widgets/layout/AsymmetricRect.h"
#include "ui/widgets/scroll/ScrollGeometry.h"
#include "ui/widgets/scroll/StickyScrollRect.h"

namespace ruvo::ui {

namespace {

bool IsAtOrBelow(const engine::GameObject& object, const engine::GameObject& ancestor)
{
    // The walk starts at the object itself, so an element placed on the content object counts as
    // being under it.
    for (const engine::GameObject* at = &object; at; at = at->Parent())
        if (at == &ancestor)
            return true;
    return false;
}

uikit::Vector2 XY(uikit::Vector3 v)
{
    return {v.X, v.Y};
}

} // namespace

void ScrollStickyElement::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(ScrollStickyElement)))
        return;
    registry.Define<ScrollStickyElement, engine::Reflectable>("ScrollStickyElement").Creatable();
}

StickyScrollRect* ScrollStickyElement::ParentScrollRect() const
{
    // The cast holds because SetupStickyElement stores nothing but a StickyScrollRect or null in
    // this handle.
    return static_cast<StickyScrollRect*>(m_parentScrollRect.Get());
}

void ScrollStickyElement::OnEnable()
{
    // The hierarchy above may still be under construction (an element copied in before its list): look again once.
    if (!SetupStickyElement())
        StartCoroutine(RetrySetup());
}

engine::Routine ScrollStickyElement::RetrySetup()
{
    co_await engine::WaitForNextFrame();
    // An element that was set up during the wait is not added a second time. The result is
    // dropped, so no further try follows.
    if (!ParentScrollRect())
        SetupStickyElement();
}

// Returns whether the search is settled, not whether the element was registered. With a scroll
// rect above but no canvas, or with the element outside the content, it returns true with both
// handles null, and OnEnable starts no retry. False means that no scroll rect was found.
bool ScrollStickyElement::SetupStickyElement()
{
    auto* scroll = GetComponentInParent<StickyScrollRect>();
    auto* canvas = GetComponentInParent<uikit::Canvas>();
    uikit::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (scroll && canvas && content && IsAtOrBelow(GetGameObject(), content->GetGameObject())) {
        m_parentScrollRect = scroll;
        m_parentCanvas = canvas;
        scroll->AddStickyElement(this);
        return true;
    }
    m_parentScrollRect = nullptr;
    m_parentCanvas = nullptr;
    return scroll != nullptr;
}

void ScrollStickyElement::OnDisable()
{
    if (StickyScrollRect* scroll = ParentScrollRect())
        scroll->DelStickyElement(this);
    m_parentScrollRect = nullptr;
    m_parentCanvas = nullptr;
}

uikit::Vector3 ScrollStickyElement::CanvasScale() const
{
    auto* canvas = static_cast<uikit::Canvas*>(m_parentCanvas.Get());
    const uikit::Transform* transform = canvas ? uikit::Transform::Of(canvas->GetGameObject()) : nullptr;
    return transform ? ScrollGeometry::WorldScale(*transform) : uikit::Vector3 {1, 1, 1};
}

uikit::Vector3 ScrollStickyElement::UnscaledInverseTransform(
    uikit::Vector3 origin, uikit::Vector3 point, uikit::Vector3 unscaleFactor) const
{
    // Reachable passes exactly (1, 1, 1) to measure in canvas units: at a canvas scale of 2,
    // points 60 apart come out as 30.
    if (unscaleFactor.X == 1 && unscaleFactor.Y == 1 && unscaleFactor.Z == 1)
        unscaleFactor = CanvasScale();
    // An axis with zero scale yields 0 rather than infinity or NaN.
    auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {divide(point.X - origin.X, unscaleFactor.X), divide(point.Y - origin.Y, unscaleFactor.Y),
        divide(point.Z - origin.Z, unscaleFactor.Z)};
}

void ScrollStickyElement::LocallyScaleRect(uikit::Rect& rect, uikit::Vector3 lossyScale)
{
    // For example (-50, -20, 100, 40) scaled by (2, 0.5) becomes (-100, -10, 200, 20).
    const float minX = rect.X * lossyScale.X, minY = rect.Y * lossyScale.Y;
    const float maxX = (rect.X + rect.Width) * lossyScale.X, maxY = (rect.Y + rect.Height) * lossyScale.Y;
    rect = {minX, minY, maxX - minX, maxY - minY};
}

uikit::Vector2 ScrollStickyElement::StickyPoint() const
{
    StickyScrollRect* scroll = ParentScrollRect();
    if (!scroll || !m_parentCanvas)
        return {0, 0};
    uikit::RectTransform* content = scroll->content();
    uikit::RectTransform* sticky = scroll->stickyObject();
    const uikit::Transform* own = uikit::Transform::Of(GetGameObject());
    if (!content || !sticky || !own)
        return {0, 0};
    // The content's world scale over its local scale: the scale of the space its anchored position lives in.
    const uikit::Vector3 world = ScrollGeometry::WorldScale(*content), local = content->LocalScale();
    auto over = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    // With a world scale of 4 and a local scale of 2 the factor is 2, so an element 60 world units
    // from the sticky object is 30 anchored units away.
    const uikit::Vector3 factor {over(world.X, local.X), over(world.Y, local.Y), over(world.Z, local.Z)};
    return XY(UnscaledInverseTransform(sticky->Position(), own->Position(), factor));
}

bool ScrollStickyElement::Reachable() const
{
    StickyScrollRect* scroll = ParentScrollRect();
    if (!scroll || !m_parentCanvas)
        return false;
    uikit::RectTransform* content = scroll->content();
    uikit::RectTransform* viewport = scroll->viewport();
    uikit::RectTransform* sticky = scroll->stickyObject();
    const uikit::Transform* own = uikit::Transform::Of(GetGameObject());
    if (!content || !viewport || !sticky || !own)
        return false;
    // Unrestricted content may be moved anywhere, so the comparison of extents below does not
    // apply.
    if (scroll->movementType() == StickyScrollRect::MovementType::Unrestricted)
        return true;
    const uikit::Vector3 canvasScale = CanvasScale();
    auto inCanvasUnits = [&](const uikit::RectTransform& rect) {
        uikit::Rect r = rect.GetRect();
        const uikit::Vector3 world = ScrollGeometry::WorldScale(rect);
        auto over = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        LocallyScaleRect(r, {over(1, canvasScale.X) * world.X, over(1, canvasScale.Y) * world.Y, 1});
        return r;
    };
    const uikit::Rect view = inCanvasUnits(*viewport);
    const uikit::Rect whole = inCanvasUnits(*content);
    const uikit::Vector2 a = XY(UnscaledInverseTransform(viewport->Position(), sticky->Position(), {1, 1, 1}));
    const uikit::Vector2 b = XY(UnscaledInverseTransform(content->Position(), own->Position(), {1, 1, 1}));
    // Each offset runs from a rectangle's lower left corner to the pivot in question. A viewport
    // from -50 to 50 with the sticky object at -30 gives -30 - (-50) = 20, leaving 80 of its 100
    // width on the other side; the content needs enough extent on both sides of the element to
    // cover that. The element moves along with the content, so the current scroll position does
    // not change the answer.
    const AsymmetricRect small({a.X - view.X, a.Y - view.Y}, view.Width, view.Height);
    const AsymmetricRect big({b.X - whole.X, b.Y - whole.Y}, whole.Width, whole.Height);
    return small <= big;
}

int ScrollStickyElementSiblingIndexComparer::Compare(const ScrollStickyElement* x, const ScrollStickyElement* y) const
{
    if (!x || !y)
        return 0;
    // The casts come before the subtraction so that a lower index minus a higher one is negative:
    // 1 against 3 gives -2. The order is meaningful between children of one parent.
    return static_cast<int>(x->GetGameObject().GetSiblingIndex())
        - static_cast<int>(y->GetGameObject().GetSiblingIndex());
}

// --- StickyElementSwapper ---

void StickyElementSwapper::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(StickyElementSwapper)))
        return;
    registry.Define<StickyElementSwapper, engine::Reflectable>("StickyElementSwapper").Creatable();
}

void StickyElementSwapper::Start()
{
    _handler = DomainEvents::RegisterDomainEventHandler<SwapStickyElementEvent>(
        [this](const SwapStickyElementEvent& swap) { Handle(swap); });
}

void StickyElementSwapper::OnDestroy()
{
    // The registration must not outlive the swapper.
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<SwapStickyElementEvent>(*_handler);
    _handler.reset();
}

void StickyElementSwapper::Handle(const SwapStickyElementEvent& swap)
{
    engine::GameObject* original = swap.ObjectToMakeSticky.Get();
    if (!original)
        return;
    engine::GameObject& copy = engine::Instantiate(*original, &GetGameObject());
    // The newest copy goes in front; copies made for earlier events stay and move back one place.
    copy.SetSiblingIndex(0);
}

} // namespace ruvo::ui
