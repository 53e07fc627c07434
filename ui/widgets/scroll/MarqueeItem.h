#pragma once

// MarqueeItem: makes a child of a marquee's content root one of its pages. It hands the pointer's drags to the
// marquee, carries the page's original index (fixed when it first joins the list, kept through every refresh and
// wrap) and current index, and keeps the page's own click bindings switched off from the beginning to the end of
// every drag, so that a swipe never clicks while a tap still does. Creating or destroying a page asks its marquee
// to refresh. MarqueeSwipeEvent is raised (one shared instance) when the user starts to swipe a marquee whose pages
// play the swipe sound. ScrollToMarqueeItemTriggerBinding focuses the page a view model's trigger names. Main
// thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"

#include <vector>

namespace ruvo::ui {

class Marquee;

struct MarqueeSwipeEvent {
    static const MarqueeSwipeEvent Instance;
};

class MarqueeItem : public engine::Component,
                    public engine::Reflectable,
                    public uikit::IBeginDragHandler,
                    public uikit::IDragHandler,
                    public uikit::IEndDragHandler {
public:
    static void Register(engine::TypeRegistry& registry);

    // The current index; writing it also fixes the original index while that is still unset (negative).
    int MarqueeIndex() const { return _currentIndex; }
    void SetMarqueeIndex(int index);
    int OriginalIndex() const { return _originalIndex; }
    uikit::RectTransform* Rectangle();
    const uikit::RectTransform* Rectangle() const { return const_cast<MarqueeItem*>(this)->Rectangle(); }
    // The marquee the page belongs to (the nearest one at or above it, found before the first frame).
    Marquee* GetMarquee() const;

    void FireMarqueeSwipeSoundEvent();

    void OnBeginDrag(uikit::PointerEventData& data) override;
    void OnDrag(uikit::PointerEventData& data) override;
    void OnEndDrag(uikit::PointerEventData& data) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetClickBindingsEnabled(bool enabled);

    // A handle of the base class: the marquee's header includes this one.
    engine::Handle<engine::Component> _marquee;
    engine::Handle<uikit::RectTransform> _rectTransform;
    // The command bindings on the page's object that answer clicks (the click and tap bindings).
    std::vector<engine::Handle<CommandBinding>> _siblingClickBindings;
    bool _swipeSoundEnabled = false;
    int _originalIndex = -1;
    int _currentIndex = 0;
};

// Focuses the marquee page whose index the trigger carries (an integer; other values are ignored with a warning).
class ScrollToMarqueeItemTriggerBinding final : public TriggerBinding {
protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

} // namespace ruvo::ui
