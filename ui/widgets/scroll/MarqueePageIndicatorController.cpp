/*
 * Keeps a row of dots in step with a marquee. Start runs Setup, which subscribes to the marquee,
 * waits a frame, then builds and lights the dots. Later item changes rebuild them through
 * Populate, and focus changes relight them through FollowFocus and FocusIndex. Populate has to
 * come before FollowFocus, because lighting is a pass over the dots that exist at that moment. The
 * tokens Setup stores let OnDestroy take both listeners off again.
 */
#include "ui/widgets/scroll/MarqueePageIndicatorController.h"

#include "platform/engine/World.h"

namespace ruvo::ui {

void MarqueePageIndicatorController::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(MarqueePageIndicatorController)))
        registry.Define<MarqueePageIndicatorController, engine::Reflectable>("MarqueePageIndicatorController")
            .Creatable()
            .Setting("_indicatorTemplate", &MarqueePageIndicatorController::_indicatorTemplate)
            .Setting("_marquee", &MarqueePageIndicatorController::_marquee)
            .Setting("_displayWithOneMarquee", &MarqueePageIndicatorController::_displayWithOneMarquee);
}

void MarqueePageIndicatorController::Start()
{
    StartCoroutine(Setup());
}

engine::Routine MarqueePageIndicatorController::Setup()
{
    // Subscribing before the wait means that a change during that frame is not missed. The
    // callbacks capture a Handle instead of this, so each call first checks that the controller
    // still exists.
    if (Marquee* marquee = _marquee.Get()) {
        engine::Handle<MarqueePageIndicatorController> self(this);
        _itemsChangedToken = marquee->OnItemsChanged.Subscribe([self] {
            if (auto* controller = self.Get()) {
                controller->Populate();
                controller->FollowFocus();
            }
        });
        _itemFocusedToken = marquee->OnItemFocused.Subscribe([self] {
            if (auto* controller = self.Get())
                controller->FollowFocus();
        });
    }
    co_await engine::WaitForNextFrame {};
    Populate();
    FollowFocus();
}

void MarqueePageIndicatorController::OnDestroy()
{
    if (Marquee* marquee = _marquee.Get()) {
        if (_itemsChangedToken)
            marquee->OnItemsChanged.Unsubscribe(*_itemsChangedToken);
        if (_itemFocusedToken)
            marquee->OnItemFocused.Unsubscribe(*_itemFocusedToken);
    }
    _itemsChangedToken.reset();
    _itemFocusedToken.reset();
}

void MarqueePageIndicatorController::FollowFocus()
{
    if (Marquee* marquee = _marquee.Get())
        FocusIndex(marquee->FocusedItemIndex());
}

void MarqueePageIndicatorController::Populate()
{
    // Cleared ahead of the checks, so a missing marquee or template, or too few items, leaves no
    // dots behind.
    _indicators.Clear();
    const Marquee* marquee = _marquee.Get();
    const HorizontalPageIndicator* dotTemplate = _indicatorTemplate.Get();
    if (!marquee || !dotTemplate)
        return;
    const int items = marquee->NumberOfItems();
    if (items < (_displayWithOneMarquee ? 1 : 2))
        return;
    // 12 items with 2 duplicate sets give 12 / (2 + 1) = 4 dots.
    const int dots = items / (marquee->AmountOfDuplicateMarqueeSets() + 1);
    for (int i = 0; i < dots; ++i)
        _indicators.Add(*dotTemplate, GetGameObject());
}

void MarqueePageIndicatorController::FocusIndex(std::optional<int> index)
{
    // An empty index turns every dot off.
    for (std::size_t i = 0; i < _indicators.Count(); ++i)
        if (HorizontalPageIndicator* dot = _indicators.At(i))
            dot->SetIsPageActive(index && AreIndicesEqual(*index, static_cast<int>(i)));
}

bool MarqueePageIndicatorController::AreIndicesEqual(int marqueeIndex, int pageIndicatorIndex) const
{
    const Marquee* marquee = _marquee.Get();
    if (!marquee || !marquee->InfiniScroll())
        return marqueeIndex == pageIndicatorIndex;
    if (marqueeIndex < 0 || marqueeIndex >= marquee->NumberOfItems())
        return false;
    const MarqueeItem* item = marquee->MarqueeItems()[static_cast<std::size_t>(marqueeIndex)].Get();
    if (!item || item->OriginalIndex() < 0)
        return false;
    const int dots = static_cast<int>(_indicators.Count());
    // The remainder maps a copy to the dot of its page: original index 5 with 4 dots lights dot 1.
    return (dots > 0 ? item->OriginalIndex() % dots : item->OriginalIndex()) == pageIndicatorIndex;
}

} // namespace ruvo::ui
