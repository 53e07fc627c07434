/*
 * Turns the scroll rect's page events into dot states in two steps: the listener added in Start
 * calls SetPage, which stores an index and raises a flag, and Update applies both to the dots one
 * frame at a time. Update also relists the active pages and has the dots rebuilt when their number
 * changes. SetPage searches that list, so an event arriving before the first Update has filled it
 * is dropped.
 */
#include "ui/widgets/scroll/StickyScrollRectPageController.h"

#include "platform/engine/GameObject.h"
#include "ui/widgets/scroll/ScrollStickyElement.h"
#include "ui/widgets/scroll/StickyScrollRect.h"

#include <algorithm>

namespace ruvo::ui {

void StickyScrollRectPageController::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(StickyScrollRectPageController)))
        return;
    registry.Define<StickyScrollRectPageController, engine::Reflectable>("StickyScrollRectPageController")
        .Creatable()
        .Setting("_pageIndicatorParent", &StickyScrollRectPageController::_pageIndicatorParent)
        .Setting("_pageIndicatorTemplate", &StickyScrollRectPageController::_pageIndicatorTemplate);
}

StickyScrollRect* StickyScrollRectPageController::ScrollRect() const
{
    // The downcast holds because Start, the one place that fills this handle, stores a
    // StickyScrollRect in it.
    return static_cast<StickyScrollRect*>(_stickySnapScrollRect.Get());
}

void StickyScrollRectPageController::Start()
{
    StickyScrollRect* scroll = GetComponent<StickyScrollRect>();
    _stickySnapScrollRect = scroll;
    if (scroll) {
        // Never subscribed twice.
        scroll->onStickyReached.RemoveListener(_listener);
        _listener = scroll->onStickyReached.AddListener(
            [this](ScrollStickyElement* previous, ScrollStickyElement* current) { SetPage(previous, current); });
    }
    _activeIndicators.emplace();
}

void StickyScrollRectPageController::OnEnable()
{
    StickyScrollRect* scroll = ScrollRect();
    if (scroll && scroll->resetToFirstStickyElementOnEnable()) {
        // A null element makes the next Update fall back to the content's first child.
        _currentPageElement = nullptr;
        _currentPageNumber = 0;
    }
    // Forces the dots to be rebuilt.
    _previousNumChildren = 0;
}

void StickyScrollRectPageController::OnDestroy()
{
    // The listener captures this, so it must not outlive the controller.
    if (StickyScrollRect* scroll = ScrollRect())
        scroll->onStickyReached.RemoveListener(_listener);
    if (_activeIndicators)
        _activeIndicators->Clear();
}

void StickyScrollRectPageController::Update()
{
    // Runs before the pages are relisted: the stored index and the existing dots both belong to
    // the previous list.
    if (_pageChanged && _activeIndicators) {
        for (std::size_t i = 0; i < _activeIndicators->Count(); ++i)
            if (HorizontalPageIndicator* dot = _activeIndicators->At(i))
                dot->SetIsPageActive(static_cast<int>(i) == _currentPageNumber);
        _pageChanged = false;
    }
    _pages.clear();
    StickyScrollRect* scroll = ScrollRect();
    uikit::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content)
        return;
    const auto& children = content->GetGameObject().Children();
    if (!_currentPageElement && !children.empty())
        _currentPageElement = children.front()->GetComponent<ScrollStickyElement>();
    for (engine::GameObject* child : children)
        if (child->ActiveInHierarchy())
            if (auto* element = child->GetComponent<ScrollStickyElement>())
                _pages.push_back(element);
    // Only the count is compared, so replacing one active page by another in the same frame keeps
    // the present dots.
    if (static_cast<int>(_pages.size()) != _previousNumChildren) {
        _previousNumChildren = 0;
        UpdateNumChildren();
    }
}

void StickyScrollRectPageController::UpdateNumChildren()
{
    _previousNumChildren = 0;
    if (_activeIndicators)
        _activeIndicators->Clear();
    HorizontalPageIndicator* dotTemplate = _pageIndicatorTemplate.Get();
    uikit::RectTransform* parent = _pageIndicatorParent.Get();
    StickyScrollRect* scroll = ScrollRect();
    uikit::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!dotTemplate || !_activeIndicators || !content)
        return;
    // Iterates over a copy, so dots added during the loop cannot disturb it.
    const auto children = content->GetGameObject().Children();
    if (children.size() > 1) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            engine::GameObject* child = children[i];
            if (!child->ActiveInHierarchy() || !child->GetComponent<ScrollStickyElement>())
                continue;
            ++_previousNumChildren;
            HorizontalPageIndicator* dot = _activeIndicators->Add(*dotTemplate,
                parent ? parent->GetGameObject() : GetGameObject(), PageIndicatorDots::Placement::AtParentOrigin);
            if (dot && static_cast<int>(i) == _currentPageNumber)
                dot->SetIsPageActive(true);
        }
    } else {
        // A single page gets no dot but is still counted; otherwise Update would see 1 against 0
        // and rebuild every frame.
        _previousNumChildren = static_cast<int>(children.size());
    }
    // Looks the current element up again, since its index may have shifted; the result reaches the
    // new dots in the next Update.
    SetPage(nullptr, static_cast<ScrollStickyElement*>(_currentPageElement.Get()));
}

void StickyScrollRectPageController::SetPage(ScrollStickyElement*, ScrollStickyElement* current)
{
    if (!_activeIndicators)
        return;
    auto at = std::find(_pages.begin(), _pages.end(), current);
    if (at == _pages.end() || !current)
        return;
    // The index counts active pages, not siblings: with children A, B (inactive) and C, element C
    // gives 1, matching the second dot.
    _currentPageNumber = static_cast<int>(at - _pages.begin());
    _currentPageElement = current;
    _pageChanged = true;
}

} // namespace ruvo::ui
