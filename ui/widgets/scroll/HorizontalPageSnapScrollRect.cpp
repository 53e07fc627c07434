/*
 * Moves a scroll rect's content page by page and keeps a row of page dots in step with it. A
 * finished drag or a scroll clears _hasSnappedPosition; LateUpdate then waits until the content is
 * slow enough, picks the nearest page and calls SnapToPage, whose coroutine moves the content and
 * reports through OnPageChange. NextPage, PreviousPage and the marquee use the same snap, while
 * FirstPage places the content at once. _isSnapping keeps LateUpdate from choosing a page during a
 * snap, and _disableScrollRect turns scrolling off for fewer than two active children. The
 * indicator controller listens to OnPageChange and lights the matching dot.
 */
#include "ui/widgets/scroll/HorizontalPageSnapScrollRect.h"

#include "platform/engine/World.h"
#include "platform/ui/Layout.h"
#include "ui/widgets/scroll/IMarqueeBanner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ruvo::ui {

namespace {

constexpr int MaxPage = std::numeric_limits<int>::max();
constexpr int MinPage = std::numeric_limits<int>::min();

// Rounds to the nearest integer, halves to even; a value beyond the int range (or not a number, as x / 0 gives for
// content at 0) becomes the end of the range it lies towards.
int RoundToPage(double value)
{
    if (std::isnan(value))
        return MinPage;
    // The range is tested on the double, because casting an out-of-range value to int is
    // undefined. In the default rounding mode -1.5 becomes -2, and so does -2.5.
    const double rounded = std::nearbyint(value);
    if (rounded >= static_cast<double>(MaxPage))
        return MaxPage;
    if (rounded <= static_cast<double>(MinPage))
        return MinPage;
    return static_cast<int>(rounded);
}

// The page numbers run 0, -1, -2 ...; listeners usually want 0, 1, 2 ...
int Absolute(int page)
{
    // std::abs of the smallest int overflows, so that value is mapped to the largest int by hand.
    return page == MinPage ? MaxPage : std::abs(page);
}

int ActiveChildCount(const uikit::RectTransform* content)
{
    if (!content)
        return 0;
    int count = 0;
    for (const engine::GameObject* child : content->GetGameObject().Children())
        if (child->ActiveInHierarchy())
            ++count;
    return count;
}

} // namespace

void HorizontalPageSnapScrollRect::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(HorizontalPageSnapScrollRect)))
        return;
    using S = HorizontalPageSnapScrollRect;
    registry.Define<S, uikit::ScrollRect>("HorizontalPageSnapScrollRect")
        .Creatable()
        .Setting("pageWidth", &S::pageWidth)
        .Setting("minSpeed", &S::minSpeed)
        .Setting("snapTransitionDuration", &S::snapTransitionDuration)
        .Setting("_resetPageOnDisable", &S::_resetPageOnDisable)
        .Setting("resetPageOnEnable", &S::resetPageOnEnable)
        .Setting("resetOnEnableDelay", &S::resetOnEnableDelay)
        .Setting("_fullComponentWidthScrolling", &S::_fullComponentWidthScrolling)
        .Setting("_scaleWidthToRect", &S::_scaleWidthToRect)
        .Setting("_hardSetContentPositionOnEnable", &S::_hardSetContentPositionOnEnable)
        .Setting("_absoluteValuePageChange", &S::_absoluteValuePageChange)
        .Setting("_updateIndicatorsEarly", &S::_updateIndicatorsEarly)
        .Setting("_scalePagesOnEnableDelay", &S::_scalePagesOnEnableDelay)
        .Setting("_enableMarqueeAutoScroll", &S::_enableMarqueeAutoScroll)
        .Setting("_marqueeAutoScrollInterval", &S::_marqueeAutoScrollInterval)
        .Setting("_marqueeAutoScrollStartPage", &S::_marqueeAutoScrollStartPage)
        .Setting("_marqueeAutoScrollEndPage", &S::_marqueeAutoScrollEndPage)
        .Setting("_marqueeAutoScrollInverse", &S::_marqueeAutoScrollInverse)
        .Setting("_marqueeAllowChildControl", &S::_marqueeAllowChildControl)
        .Setting("_overrideDefaultStartPage", &S::_overrideDefaultStartPage)
        .Setting("_defaultStartPage", &S::_defaultStartPage)
        .Setting("_simpleNextAndPreviousPage", &S::_simpleNextAndPreviousPage)
        .Setting("_inverseNextAndPreviousPage", &S::_inverseNextAndPreviousPage)
        .Method("NextPage", &S::NextPage)
        .Method("PreviousPage", &S::PreviousPage)
        .Method("FirstPage", &S::FirstPage);
}

int HorizontalPageSnapScrollRect::CountActiveChildren() const
{
    return ActiveChildCount(Content.Get());
}

// With _absoluteValuePageChange set, page -2 reaches the listeners as 2; _currentPage keeps its
// sign either way.
void HorizontalPageSnapScrollRect::ReportPage(int page)
{
    OnPageChange.Invoke(_absoluteValuePageChange ? Absolute(page) : page);
}

// Calls a method once after a delay. The coroutine is started on the world and not on this
// component, and the handle turns the call into nothing if the component is gone by then. The
// values are passed as parameters and not captured, because the lambda object is destroyed before
// the coroutine resumes, while parameters are copied into its frame.
void HorizontalPageSnapScrollRect::CallLater(double seconds, void (HorizontalPageSnapScrollRect::*method)())
{
    engine::Handle<HorizontalPageSnapScrollRect> self(this);
    GetWorld().StartCoroutine([](engine::Handle<HorizontalPageSnapScrollRect> target, double delay,
                                  void (HorizontalPageSnapScrollRect::*call)()) -> engine::Routine {
        co_await engine::WaitForSeconds {delay};
        if (HorizontalPageSnapScrollRect* scroll = target.Get())
            (scroll->*call)();
    }(self, seconds, method));
}

// --- Per frame ---

void HorizontalPageSnapScrollRect::Update()
{
    if (_fullComponentWidthScrolling)
        if (const uikit::RectTransform* scale = _scaleWidthToRect.Get()) {
            const float width = scale->GetRect().Width;
            if (std::fabs(pageWidth - width) > 1e-5f * std::max(1.0f, std::fabs(width)))
                pageWidth = width;
        }
    uikit::RectTransform* content = Content.Get();
    const int count = CountActiveChildren();
    // The work below is done once per change of the active count and not every frame. OnEnable
    // zeroes the stored count to have it done again.
    if (!content || count == _previousNumChildren)
        return;
    _previousNumChildren = count;
    _disableScrollRect = count < 2;
    // GetComponentsInChildren also returns elements nested inside a page; the parent test limits
    // the width to the pages themselves.
    for (uikit::LayoutElement* element : content->GetComponentsInChildren<uikit::LayoutElement>())
        if (element->GetGameObject().Parent() == &content->GetGameObject())
            element->MinWidthValue = pageWidth;
}

// Lets the base class scroll first, then derives the speed from how far the content moved since
// the last frame. Slow content is snapped once; fast content is stopped after a page width, so
// that its momentum does not carry it through several pages.
void HorizontalPageSnapScrollRect::LateUpdate()
{
    if (_disableScrollRect)
        return;
    uikit::ScrollRect::LateUpdate();
    uikit::RectTransform* content = Content.Get();
    if (!content)
        return;
    const float x = content->AnchoredPosition().X;
    const double dt = GetWorld().GetTime().DeltaTime();
    _contentMovementSpeed = dt > 0 ? static_cast<float>((x - _previousContentPosition) / dt) : 0.0f;
    if (!_isSnapping) {
        if (!_hasSnappedPosition && minSpeed >= std::fabs(_contentMovementSpeed)) {
            // The inverse of SnapToPage's placement, x = pageWidth * page + pageWidth / 2. With a
            // width of 200 and x at -290 this is (-290 - 100) / 200 = -1.95, so page -2, whose
            // place is -300.
            const int page = RoundToPage((static_cast<double>(x) - pageWidth / 2.0) / pageWidth);
            _disableScrollRect = CountActiveChildren() < 2;
            SnapToPage(page, true);
            // Marks the list as settled until the next drag or scroll; otherwise another snap
            // would start as soon as this one ended.
            _hasSnappedPosition = true;
            StopMovement();
            _currentDistance = 0;
        } else if (std::fabs(_contentMovementSpeed) > minSpeed) {
            _currentDistance += x - _previousContentPosition;
            if (std::fabs(_currentDistance) >= pageWidth)
                StopMovement();
        }
    }
    _previousContentPosition = content->AnchoredPosition().X;
}

// --- Input ---

void HorizontalPageSnapScrollRect::OnBeginDrag(uikit::PointerEventData& data)
{
    // The same guard opens all four input handlers: a gesture on a disabled list is dropped whole,
    // neither scrolled nor passed on to the listeners.
    if (_disableScrollRect)
        return;
    uikit::ScrollRect::OnBeginDrag(data);
    OnBeginDragEvent.Invoke(data);
}

void HorizontalPageSnapScrollRect::OnDrag(uikit::PointerEventData& data)
{
    if (_disableScrollRect)
        return;
    uikit::ScrollRect::OnDrag(data);
    OnDragEvent.Invoke(data);
}

void HorizontalPageSnapScrollRect::OnEndDrag(uikit::PointerEventData& data)
{
    if (_disableScrollRect)
        return;
    uikit::ScrollRect::OnEndDrag(data);
    _hasSnappedPosition = false;
    OnEndDragEvent.Invoke(data);
}

void HorizontalPageSnapScrollRect::OnScroll(uikit::PointerEventData& data)
{
    if (_disableScrollRect)
        return;
    uikit::ScrollRect::OnScroll(data);
    _hasSnappedPosition = false;
    OnScrollEvent.Invoke(data);
}

// --- Snapping ---

void HorizontalPageSnapScrollRect::SnapToPage(int page, bool fireEvent)
{
    if (_isSnapping)
        StopCoroutine(_snapRoutine);
    _isSnapping = true;
    // The animation needs an active object, so an inactive one has its content placed in one step.
    // With a width of 200, page -2 lands at 200 * -2 + 100 = -300.
    if (GetGameObject().ActiveInHierarchy()) {
        _snapRoutine = StartCoroutine(SnapAnimation(page, fireEvent));
    } else {
        if (uikit::RectTransform* content = Content.Get())
            content->SetAnchoredPosition(
                {pageWidth * static_cast<float>(page) + pageWidth / 2, content->AnchoredPosition().Y});
        StopMovement();
        _isSnapping = false;
    }
    _currentPage = page == MaxPage || page == MinPage ? 0 : page;
    // For an active list this does not wait for the animation to finish, and SnapAnimation reports
    // the page again on arrival, so listeners must accept repeats of one page.
    if (fireEvent)
        ReportPage(page);
}

// Moves the content from where it is to the page's place, keeping y. Progress has to pass 1 before
// the loop ends: with a duration of 0.5 and frames of 0.125 it is 0.25, 0.5, 0.75, 1 and 1.25, and
// the clamp puts the last step exactly on the target.
engine::Routine HorizontalPageSnapScrollRect::SnapAnimation(int page, bool fireEvent)
{
    uikit::RectTransform* content = Content.Get();
    const uikit::Vector2 start = content ? content->AnchoredPosition() : uikit::Vector2 {};
    const uikit::Vector2 target {pageWidth / 2 + pageWidth * static_cast<float>(page), start.Y};
    if (_updateIndicatorsEarly && fireEvent)
        ReportPage(page);
    float t = 0;
    do {
        const float dt = static_cast<float>(GetWorld().GetTime().DeltaTime());
        // A snap without a duration is a jump (and never a division of 0 by 0).
        t = snapTransitionDuration > 0 ? t + dt / snapTransitionDuration : 2.0f;
        // Looked up again after each wait, because the content may have been destroyed or replaced
        // in between.
        if ((content = Content.Get()))
            content->SetAnchoredPosition(uikit::Lerp(start, target, std::clamp(t, 0.0f, 1.0f)));
        co_await engine::WaitForEndOfFrame {};
    } while (t <= 1);
    StopMovement();
    _isSnapping = false;
    _currentPage = page;
    // Sent whatever fireEvent says, and after _isSnapping is cleared, so that a listener asking
    // for another page starts a fresh snap instead of stopping this coroutine from inside itself.
    ReportPage(page);
}

void HorizontalPageSnapScrollRect::InstantlySnapToPage(int page, bool fireEvent, bool ignoreChildNumbers)
{
    // Remembered for ReassertPageSnapAfterLoad, which is called a second later if Start has not
    // run yet. That retry takes the latest page asked for and passes its own flags: it reports the
    // page and limits it to the child count.
    _snapToPage = page;
    _currentPage = page + 1;
    if (!_hasFinishedInitialization) {
        CallLater(1, &HorizontalPageSnapScrollRect::ReassertPageSnapAfterLoad);
        return;
    }
    if (_isSnapping) {
        // A running animation would carry the content away from the page placed here.
        StopCoroutine(_snapRoutine);
        StopMovement();
        _isSnapping = false;
    }
    _isSnapping = true;
    // Drops what LateUpdate gathered from earlier movement and marks the content as settled, so
    // that the next frame does not snap it elsewhere.
    _contentMovementSpeed = 0;
    _currentDistance = 0;
    _hasSnappedPosition = true;
    // The limit is the count stored by the last Update, so 3 pages allow -3 to 3. Right after
    // OnEnable the count is 0, which makes the page 0.
    if (!ignoreChildNumbers)
        page = std::clamp(page, -_previousNumChildren, _previousNumChildren);
    if (uikit::RectTransform* content = Content.Get()) {
        const float x = -(pageWidth * static_cast<float>(page) + pageWidth / 2);
        content->SetAnchoredPosition({x, content->AnchoredPosition().Y});
        // Moved along with the content, otherwise LateUpdate would take the jump for a very high
        // speed.
        _previousContentPosition = x;
    }
    StopMovement();
    _isSnapping = false;
    if (fireEvent)
        ReportPage(_currentPage);
}

void HorizontalPageSnapScrollRect::ReassertPageSnapAfterLoad()
{
    InstantlySnapToPage(_snapToPage, true, false);
}

// In simple mode the step is added to the signed page, and _inverseNextAndPreviousPage sets its
// direction. Otherwise the pages run downwards from 0, so -2 is followed by -(2 + 1) = -3.
void HorizontalPageSnapScrollRect::NextPage()
{
    int page;
    if (_simpleNextAndPreviousPage) {
        page = _currentPage + (_inverseNextAndPreviousPage ? -1 : 1);
    } else {
        if (_currentPage < -_previousNumChildren - 1)
            return;
        page = -(std::abs(_currentPage) + 1);
    }
    SnapToPage(page, true);
}

// The counterpart of NextPage: outside simple mode, -2 becomes 1 - 2 = -1.
void HorizontalPageSnapScrollRect::PreviousPage()
{
    const int page = _simpleNextAndPreviousPage ? _currentPage + (_inverseNextAndPreviousPage ? 1 : -1)
                                                : 1 - std::abs(_currentPage);
    SnapToPage(page, true);
}

void HorizontalPageSnapScrollRect::FirstPage()
{
    InstantlySnapToPage(_overrideDefaultStartPage ? _defaultStartPage : 0, true, false);
}

void HorizontalPageSnapScrollRect::ReassertParameters()
{
    if (_fullComponentWidthScrolling)
        if (const uikit::RectTransform* scale = _scaleWidthToRect.Get())
            pageWidth = scale->GetRect().Width;
}

engine::Routine HorizontalPageSnapScrollRect::DelayToPageSnap(int page, float delay)
{
    co_await engine::WaitForSeconds {delay};
    SnapToPage(page, true);
}

engine::Routine HorizontalPageSnapScrollRect::MarqueeAutoScroll()
{
    while (true) {
        float wait = _marqueeAutoScrollInterval;
        if (_marqueeAllowChildControl) {
            const auto banners = GetComponentsInChildren<IMarqueeBanner>();
            // The index of the current page's banner, counted from the start page: at page -3 with
            // start page -1 it is 3 - 1 = 2, the third banner. A duration below one second is
            // ignored and the common interval stays.
            const int position = std::abs(_currentPage) - std::abs(_marqueeAutoScrollStartPage);
            if (position >= 0 && position < static_cast<int>(banners.size()))
                if (const float seconds = banners[static_cast<std::size_t>(position)]->DurationSeconds(); seconds >= 1)
                    wait = seconds;
        }
        co_await engine::WaitForSeconds {wait};
        // The wait comes before this check, so skipping a turn leads to another wait and does not
        // spin.
        if (!GetGameObject().ActiveInHierarchy())
            continue;
        if (_marqueeAllowChildControl) {
            // With 3 active children the limit is -2: page -2 still moves on to -3, and -3 goes
            // back to the start page.
            if (_currentPage < 1 - _previousNumChildren)
                SnapToPage(_marqueeAutoScrollStartPage, true);
            else
                SnapToPage(-(std::abs(_currentPage) + 1), true);
        } else if (_currentPage == _marqueeAutoScrollEndPage) {
            SnapToPage(_marqueeAutoScrollStartPage, true);
        } else {
            SnapToPage(_currentPage + (_marqueeAutoScrollInverse ? -1 : 1), true);
        }
    }
}

// --- Life ---

void HorizontalPageSnapScrollRect::OnEnable()
{
    uikit::ScrollRect::OnEnable();
    // Makes the next Update see a changed count when there are active pages, so that page widths
    // and _disableScrollRect are worked out again.
    _previousNumChildren = 0;
    if (_scalePagesOnEnableDelay) {
        if (resetOnEnableDelay > 0)
            CallLater(resetOnEnableDelay, &HorizontalPageSnapScrollRect::ReassertParameters);
        else
            ReassertParameters();
    }
    if (resetPageOnEnable) {
        if (_overrideDefaultStartPage) {
            if (resetOnEnableDelay > 0 && GetGameObject().ActiveInHierarchy())
                StartCoroutine(DelayToPageSnap(_defaultStartPage, resetOnEnableDelay));
            else
                SnapToPage(_defaultStartPage, true);
        } else if (resetOnEnableDelay > 0) {
            CallLater(resetOnEnableDelay, &HorizontalPageSnapScrollRect::FirstPage);
        } else {
            SnapToPage(0, true);
        }
    }
    if (_hardSetContentPositionOnEnable)
        if (uikit::RectTransform* content = Content.Get())
            content->SetAnchoredPosition({-pageWidth / 2, 0});
    if (_enableMarqueeAutoScroll) {
        // Enabling the list again must not leave two loops turning pages side by side.
        StopCoroutine(_autoScrollRoutine);
        if (GetGameObject().ActiveInHierarchy())
            _autoScrollRoutine = StartCoroutine(MarqueeAutoScroll());
    }
}

void HorizontalPageSnapScrollRect::OnDisable()
{
    uikit::ScrollRect::OnDisable();
    // The snap animation stops with the object; without this the list would wait for it for ever.
    _isSnapping = false;
    // Places the content with neither an animation nor a report. With a width of 200 and a start
    // page of -1 it goes to -200 + 100 = -100.
    if (_resetPageOnDisable) {
        if (uikit::RectTransform* content = Content.Get())
            content->SetAnchoredPosition(
                {pageWidth * static_cast<float>(_defaultStartPage) + pageWidth / 2, content->AnchoredPosition().Y});
        _currentPage = _defaultStartPage;
    }
}

void HorizontalPageSnapScrollRect::Start()
{
    uikit::ScrollRect::Start();
    _hasFinishedInitialization = true;
    // Without this first reading, LateUpdate could measure the content's initial offset as
    // movement.
    if (const uikit::RectTransform* content = Content.Get())
        _previousContentPosition = content->AnchoredPosition().X;
    ReassertParameters();
}

// --- Page dots ---

void HorizontalPageIndicatorController::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(HorizontalPageIndicatorController)))
        registry.Define<HorizontalPageIndicatorController, engine::Reflectable>("HorizontalPageIndicatorController")
            .Creatable()
            .Setting("_pageIndicatorParent", &HorizontalPageIndicatorController::_pageIndicatorParent)
            .Setting("_pageIndicatorTemplate", &HorizontalPageIndicatorController::_pageIndicatorTemplate)
            .Setting("pageIndicatorOffset", &HorizontalPageIndicatorController::pageIndicatorOffset)
            .Setting("inverse", &HorizontalPageIndicatorController::inverse);
    if (!registry.Find(typeid(PageSnapCustomContentSizeFitter)))
        registry.Define<PageSnapCustomContentSizeFitter, engine::Reflectable>("PageSnapCustomContentSizeFitter")
            .Creatable();
}

void HorizontalPageIndicatorController::Start()
{
    _pageSnapScrollRect = GetComponent<HorizontalPageSnapScrollRect>();
    Unsubscribe();
    if (HorizontalPageSnapScrollRect* scroll = _pageSnapScrollRect.Get()) {
        engine::Handle<HorizontalPageIndicatorController> self(this);
        // The callback holds a handle and not this, so a page change that arrives after the
        // controller is gone does nothing.
        _pageChangeToken = scroll->OnPageChange.Subscribe([self](int page) {
            if (auto* controller = self.Get())
                controller->SetPage(page);
        });
    }
    _activeIndicators.Clear();
}

void HorizontalPageIndicatorController::OnEnable()
{
    _previousNumChildren = 0;
}

void HorizontalPageIndicatorController::Update()
{
    const HorizontalPageSnapScrollRect* scroll = _pageSnapScrollRect.Get();
    if (!scroll)
        return;
    if (ActiveChildCount(scroll->Content.Get()) != _previousNumChildren) {
        // UpdateNumChildren counts up from this value, so it has to start at 0 for every rebuild.
        _previousNumChildren = 0;
        UpdateNumChildren();
    }
}

void HorizontalPageIndicatorController::UpdateNumChildren()
{
    _activeIndicators.Clear();
    const HorizontalPageIndicator* dotTemplate = _pageIndicatorTemplate.Get();
    const HorizontalPageSnapScrollRect* scroll = _pageSnapScrollRect.Get();
    const uikit::RectTransform* content = scroll ? scroll->Content.Get() : nullptr;
    if (!dotTemplate || !content)
        return;
    const auto& children = content->GetGameObject().Children();
    uikit::RectTransform* parent = _pageIndicatorParent.Get();
    if (children.size() > 1) {
        for (const engine::GameObject* child : children)
            if (child->ActiveInHierarchy()) {
                // Without a parent no dot is made, but the page is still counted; otherwise Update
                // would find a difference and rebuild in every frame.
                if (parent)
                    _activeIndicators.Add(
                        *dotTemplate, parent->GetGameObject(), PageIndicatorDots::Placement::AtParentOrigin);
                ++_previousNumChildren;
            }
    } else {
        _previousNumChildren = static_cast<int>(children.size());
    }
    SetPage(scroll->CurrentPage());
}

// Visits every dot, so that the one lit before is switched off as well. With 4 dots and an offset
// of 0, page 1 lights dot 1, or dot 4 - 1 - 1 = 2 when inverse is set. A page outside the range
// leaves them all off.
void HorizontalPageIndicatorController::SetPage(int page)
{
    const std::size_t count = _activeIndicators.Count();
    for (std::size_t i = 0; i < count; ++i)
        if (HorizontalPageIndicator* dot = _activeIndicators.At(inverse ? count - 1 - i : i))
            dot->SetIsPageActive(static_cast<int>(i) == page - pageIndicatorOffset);
}

void HorizontalPageIndicatorController::Unsubscribe()
{
    if (HorizontalPageSnapScrollRect* scroll = _pageSnapScrollRect.Get(); scroll && _pageChangeToken)
        scroll->OnPageChange.Unsubscribe(*_pageChangeToken);
    _pageChangeToken.reset();
}

void HorizontalPageIndicatorController::OnDestroy()
{
    Unsubscribe();
}

// Makes the object as wide as its pages together, skipping those that no longer exist: three pages
// of 200 give 600, and an empty list gives 0.
void PageSnapCustomContentSizeFitter::FitTransform()
{
    uikit::RectTransform* own = uikit::RectTransform::Of(GetGameObject());
    if (!own)
        return;
    float width = 0;
    for (const auto& page : pages)
        if (const uikit::RectTransform* rect = page.Get())
            width += rect->GetRect().Width;
    own->SetSizeWithCurrentAnchors(uikit::RectTransform::Axis::Horizontal, width);
}

} // namespace ruvo::ui
