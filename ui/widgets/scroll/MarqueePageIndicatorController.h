#pragma once

// MarqueePageIndicatorController: one page dot per distinct page of a marquee (its pages over the copies of the page
// set the owner added), the dot of the focused page lit; on an endless marquee a page's dot is chosen by its
// original index. It follows the marquee's item changes and focus, and leaves them when it is destroyed. Main thread
// only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "ui/widgets/scroll/HorizontalPageIndicator.h"
#include "ui/widgets/scroll/Marquee.h"

#include <cstdint>
#include <optional>

namespace ruvo::ui {

class MarqueePageIndicatorController : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<HorizontalPageIndicator> _indicatorTemplate;
    engine::Handle<Marquee> _marquee;
    bool _displayWithOneMarquee = false;

    static void Register(engine::TypeRegistry& registry);

    void Populate();
    void FocusIndex(std::optional<int> index);
    bool AreIndicesEqual(int marqueeIndex, int pageIndicatorIndex) const;
    const PageIndicatorDots& Indicators() const { return _indicators; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Setup();
    void FollowFocus();

    PageIndicatorDots _indicators;
    std::optional<std::uint64_t> _itemsChangedToken;
    std::optional<std::uint64_t> _itemFocusedToken;
};

} // namespace ruvo::ui
