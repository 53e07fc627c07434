#pragma once

// HorizontalPageSnapScrollRect: the toolkit's scroll rect with horizontal pages. Released content glides until it is
// slow (minSpeed) and then snaps to the nearest page; a fling is stopped after about one page; the current page is
// reported to listeners (as an absolute number by default); buttons step to the next or previous page; the page can
// be reset when the list is shown or hidden, and the pages can advance by themselves on a timer, lobby banners each
// for as long as they ask. With fewer than two active pages nothing scrolls.
//
// Two placements, kept as they are because the owners rely on them: SnapToPage, the snap after a drag and the reset
// on disable put page p at content x = pageWidth x p + pageWidth / 2 (so pages run 0, -1, -2 ... as the content moves
// left); InstantlySnapToPage puts it at -(pageWidth x p + pageWidth / 2) and records p + 1 as the current page.
//
// HorizontalPageIndicatorController keeps one dot per active page and lights the current one;
// PageSnapCustomContentSizeFitter makes the content exactly as wide as its pages. Main thread only.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/widgets/scroll/HorizontalPageIndicator.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ruvo::ui {

class HorizontalPageSnapScrollRect : public uikit::ScrollRect {
public:
    // Settings.
    float pageWidth = 0;
    float minSpeed = 0;
    float snapTransitionDuration = 0;
    bool _resetPageOnDisable = false;
    bool resetPageOnEnable = false;
    float resetOnEnableDelay = 0;
    bool _fullComponentWidthScrolling = false;
    engine::Handle<uikit::RectTransform> _scaleWidthToRect;
    bool _hardSetContentPositionOnEnable = false;
    bool _absoluteValuePageChange = true;
    bool _updateIndicatorsEarly = false;
    bool _scalePagesOnEnableDelay = false;
    bool _enableMarqueeAutoScroll = false;
    float _marqueeAutoScrollInterval = 10;
    int _marqueeAutoScrollStartPage = 0;
    int _marqueeAutoScrollEndPage = 0;
    bool _marqueeAutoScrollInverse = false;
    bool _marqueeAllowChildControl = false;
    bool _overrideDefaultStartPage = false;
    int _defaultStartPage = 0;
    bool _simpleNextAndPreviousPage = false;
    bool _inverseNextAndPreviousPage = false;

    engine::CallbackList<int> OnPageChange;
    engine::CallbackList<uikit::PointerEventData&> OnBeginDragEvent;
    engine::CallbackList<uikit::PointerEventData&> OnDragEvent;
    engine::CallbackList<uikit::PointerEventData&> OnEndDragEvent;
    engine::CallbackList<uikit::PointerEventData&> OnScrollEvent;

    static void Register(engine::TypeRegistry& registry);

    int CurrentPage() const { return _currentPage; }
    bool IsScrollDisabled() const { return _disableScrollRect; }
    bool IsSnapping() const { return _isSnapping; }

    virtual void SnapToPage(int page, bool fireEvent);
    virtual void InstantlySnapToPage(int page, bool fireEvent, bool ignoreChildNumbers);
    void NextPage();
    void PreviousPage();
    void FirstPage();
    void ReassertParameters();
    void ReassertPageSnapAfterLoad();
    engine::Routine DelayToPageSnap(int page, float delay);
    engine::Routine MarqueeAutoScroll();

    void OnBeginDrag(uikit::PointerEventData& data) override;
    void OnDrag(uikit::PointerEventData& data) override;
    void OnEndDrag(uikit::PointerEventData& data) override;
    void OnScroll(uikit::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Routine SnapAnimation(int page, bool fireEvent);
    // Calls the method after that many seconds of game time, unless the component is gone by then.
    void CallLater(double seconds, void (HorizontalPageSnapScrollRect::*method)());
    void ReportPage(int page);
    int CountActiveChildren() const;

    bool _disableScrollRect = false;
    int _previousNumChildren = 0;
    float _contentMovementSpeed = 0;
    float _previousContentPosition = 0;
    float _currentDistance = 0;
    bool _hasSnappedPosition = false;
    bool _isSnapping = false;
    int _snapToPage = 0;
    int _currentPage = 0;
    engine::Coroutine _snapRoutine;
    engine::Coroutine _autoScrollRoutine;
    bool _hasFinishedInitialization = false;
};

class HorizontalPageIndicatorController : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::RectTransform> _pageIndicatorParent;
    engine::Handle<HorizontalPageIndicator> _pageIndicatorTemplate;
    int pageIndicatorOffset = 1;
    bool inverse = false;

    static void Register(engine::TypeRegistry& registry);

    void SetPage(int page);
    void UpdateNumChildren();
    const PageIndicatorDots& ActiveIndicators() const { return _activeIndicators; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    engine::Handle<HorizontalPageSnapScrollRect> _pageSnapScrollRect;
    std::optional<std::uint64_t> _pageChangeToken;
    int _previousNumChildren = 0;
    PageIndicatorDots _activeIndicators;
};

// Every frame in the late phase: its own rectangle as wide as the pages together.
class PageSnapCustomContentSizeFitter : public engine::Component, public engine::Reflectable {
public:
    std::vector<engine::Handle<uikit::RectTransform>> pages;

    void FitTransform();

protected:
    void LateUpdate() override { FitTransform(); }
};

} // namespace ruvo::ui
