#pragma once

// StickyScrollRectPageController: a row of page dots for the sticky scroll rect on its own object, one dot per active
// child of the content that carries a ScrollStickyElement (none for fewer than two children), the current element's
// dot lit. It follows onStickyReached and rebuilds its dots whenever the number of active elements changes; the dots
// follow a page change at the next frame. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"
#include "ui/widgets/scroll/HorizontalPageIndicator.h"

#include <optional>
#include <vector>

namespace ruvo::ui {

class ScrollStickyElement;
class StickyScrollRect;

class StickyScrollRectPageController final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::RectTransform> _pageIndicatorParent;
    engine::Handle<HorizontalPageIndicator> _pageIndicatorTemplate;

    static void Register(engine::TypeRegistry& registry);

    void SetPage(ScrollStickyElement* previous, ScrollStickyElement* current);
    void UpdateNumChildren();

    int CurrentPageNumber() const { return _currentPageNumber; }
    std::size_t IndicatorCount() const { return _activeIndicators ? _activeIndicators->Count() : 0; }
    HorizontalPageIndicator* Indicator(std::size_t index) const { return _activeIndicators->At(index); }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    StickyScrollRect* ScrollRect() const;

    engine::Handle<engine::Component> _stickySnapScrollRect;
    engine::Handle<engine::Component> _currentPageElement;
    int _currentPageNumber = 0;
    std::vector<ScrollStickyElement*> _pages;
    int _previousNumChildren = 0;
    bool _pageChanged = false;
    std::optional<PageIndicatorDots> _activeIndicators;
    uikit::UiEvent<ScrollStickyElement*, ScrollStickyElement*>::ListenerId _listener = 0;
};

} // namespace ruvo::ui
