/*
 * Passes drags on a page to its marquee and holds back the page's click bindings meanwhile. Start
 * collects those bindings and finds the marquee, which the drag handlers and OnDestroy then use;
 * without a marquee they skip the calls to it, but the bindings are still switched off and on. The
 * trigger binding at the end works on the marquee's own object and turns a trigger's value into a
 * page to focus.
 */
#include "ui/widgets/scroll/MarqueeItem.h"

#include "platform/engine/Console.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/bindings/Comparison.h"
#include "ui/widgets/scroll/Marquee.h"

#include <cmath>

namespace ruvo::ui {

const MarqueeSwipeEvent MarqueeSwipeEvent::Instance {};

void MarqueeItem::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(MarqueeItem)))
        return;
    registry.Define<MarqueeItem, engine::Reflectable>("MarqueeItem").Creatable();
    if (!registry.Find(typeid(ScrollToMarqueeItemTriggerBinding)))
        registry.Define<ScrollToMarqueeItemTriggerBinding, TriggerBinding>("ScrollToMarqueeItemTriggerBinding")
            .Creatable();
}

// Setting 3 and later 0 leaves the original index at 3 and the current one at 0. A negative index
// does not fix the original.
void MarqueeItem::SetMarqueeIndex(int index)
{
    _currentIndex = index;
    if (_originalIndex < 0)
        _originalIndex = index;
}

// Looked up on first use, so a caller need not wait for Start.
uikit::RectTransform* MarqueeItem::Rectangle()
{
    if (!_rectTransform)
        _rectTransform = uikit::RectTransform::Of(GetGameObject());
    return _rectTransform.Get();
}

Marquee* MarqueeItem::GetMarquee() const
{
    // The cast is valid because only Start writes this handle, and it stores nothing but a
    // Marquee.
    return static_cast<Marquee*>(_marquee.Get());
}

void MarqueeItem::Start()
{
    for (CommandBinding* binding : GetComponents<CommandBinding>())
        if (dynamic_cast<uikit::IPointerClickHandler*>(binding))
            _siblingClickBindings.emplace_back(binding);
    Marquee* marquee = GetComponentInParent<Marquee>();
    // Stored before the refresh, so GetMarquee already answers while the marquee rebuilds its
    // list.
    _marquee = marquee;
    if (!marquee)
        return;
    marquee->RefreshItems(false, true);
    // Read once here; a later change of the marquee's sound setting does not reach this page.
    _swipeSoundEnabled = marquee->SwipeSoundEnabled();
}

void MarqueeItem::OnDestroy()
{
    if (Marquee* marquee = GetMarquee())
        marquee->RefreshItems(false, true);
}

void MarqueeItem::FireMarqueeSwipeSoundEvent()
{
    if (_swipeSoundEnabled)
        DomainEvents::Raise(MarqueeSwipeEvent::Instance);
}

void MarqueeItem::SetClickBindingsEnabled(bool enabled)
{
    for (const auto& binding : _siblingClickBindings)
        if (CommandBinding* click = binding.Get())
            click->SetEnabled(enabled);
}

void MarqueeItem::OnBeginDrag(uikit::PointerEventData& data)
{
    data.Use();
    SetClickBindingsEnabled(false);
    // A marquee with manual scrolling disabled makes no swipe sound, though the click bindings are
    // off all the same.
    if (Marquee* marquee = GetMarquee(); marquee && !marquee->DisableManualScrolling())
        FireMarqueeSwipeSoundEvent();
}

void MarqueeItem::OnDrag(uikit::PointerEventData& data)
{
    if (Marquee* marquee = GetMarquee())
        marquee->HandleDrag(this, data.Delta);
    data.Use();
}

void MarqueeItem::OnEndDrag(uikit::PointerEventData& data)
{
    if (Marquee* marquee = GetMarquee())
        marquee->HandleEndDrag(this);
    data.Use();
    SetClickBindingsEnabled(true);
}

void ScrollToMarqueeItemTriggerBinding::OnTriggerRaised(const engine::Value& data)
{
    if (!GetGameObject().ActiveInHierarchy())
        return;
    std::optional<std::int64_t> index = ReadInteger(data);
    // Floating-point indices are accepted too and rounded to the nearest integer, so 1.6 focuses
    // page 2.
    if (!index) {
        if (const float* number = data.TryGet<float>())
            index = static_cast<std::int64_t>(std::nearbyint(*number));
        else if (const double* wide = data.TryGet<double>())
            index = static_cast<std::int64_t>(std::nearbyint(*wide));
    }
    if (!index) {
        engine::Console::LogWarning(
            "ScrollToMarqueeItemTriggerBinding: the trigger carries no page index (" + data.TypeName() + ")");
        return;
    }
    // The range check comes before the narrowing, which could otherwise turn a huge index into a
    // valid one: 4294967298 would become 2. Such an index is dropped without a warning.
    if (Marquee* marquee = GetComponent<Marquee>(); marquee && *index >= INT32_MIN && *index <= INT32_MAX)
        marquee->FocusItem(static_cast<int>(*index));
}

} // namespace ruvo::ui
