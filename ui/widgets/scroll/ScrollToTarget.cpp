#include "ui/widgets/scroll/ScrollToTarget.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/widgets/scroll/ScrollGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo::ui {

namespace {
int ScrollAxis(const uikit::ScrollRect& scroll)
{
    return scroll.Horizontal ? 0 : 1;
}

const uikit::RectTransform* ViewportOf(const uikit::ScrollRect& scroll)
{
    if (const uikit::RectTransform* viewport = scroll.Viewport.Get())
        return viewport;
    return uikit::RectTransform::Of(scroll.GetGameObject());
}

float Min(const uikit::Rect& r, int axis)
{
    return axis == 0 ? r.X : r.Y;
}
float Max(const uikit::Rect& r, int axis)
{
    return axis == 0 ? r.XMax() : r.YMax();
}
float Length(const uikit::Rect& r, int axis)
{
    return axis == 0 ? r.Width : r.Height;
}

// No range to scroll: the content is no longer than its viewport.
bool NoRange(float range)
{
    return std::fabs(range) < 1e-4f;
}

uikit::Vector2 Clamp01(uikit::Vector2 v)
{
    return {std::clamp(v.X, 0.0f, 1.0f), std::clamp(v.Y, 0.0f, 1.0f)};
}

float DeltaTime(const engine::Component& component)
{
    return static_cast<float>(component.GetWorld().GetTime().DeltaTime());
}
} // namespace

// --- ScrollRectExtensions ---

uikit::Vector2 ScrollRectExtensions::CalculateTargetsNormalizedPosition(
    uikit::ScrollRect& scrollRect, const uikit::RectTransform& target, float onScreenPosition)
{
    uikit::Vector2 result = scrollRect.NormalizedPosition();
    const uikit::RectTransform* viewport = ViewportOf(scrollRect);
    const uikit::RectTransform* content = scrollRect.Content.Get();
    if (!viewport || !content)
        return result;
    const int axis = ScrollAxis(scrollRect);
    const uikit::Rect view = ScrollGeometry::WorldRect(*viewport);
    const uikit::Rect item = ScrollGeometry::WorldRect(target);
    const float vMin = Min(view, axis), vMax = Max(view, axis);
    const float tMin = Min(item, axis), tMax = Max(item, axis);
    const float range = Length(ScrollGeometry::WorldRect(*content), axis) - (vMax - vMin);
    if (NoRange(range))
        return result;
    const float shift = (tMin - vMin) + ((tMax - vMax) - (tMin - vMin)) * onScreenPosition;
    ScrollGeometry::At(result, axis) += shift / range;
    return result;
}

void ScrollRectExtensions::SetNormalizedPositionOnTarget(
    uikit::ScrollRect& scrollRect, const uikit::RectTransform& target, float onScreenPosition)
{
    scrollRect.SetNormalizedPosition(Clamp01(CalculateTargetsNormalizedPosition(scrollRect, target, onScreenPosition)));
}

// --- ScrollRectNormalizedPositionModel ---

ScrollRectNormalizedPositionModel::ScrollRectNormalizedPositionModel(
    float vertical, float horizontal, bool useVertical, bool useHorizontal)
    : VerticalNormalizedPosition(useVertical ? vertical : 0)
    , HorizontalNormalizedPosition(useHorizontal ? horizontal : 0)
    , ShouldUseVerticalValue(useVertical)
    , ShouldUseHorizontalValue(useHorizontal)
{ }

void ScrollRectNormalizedPositionModel::ApplyTo(uikit::ScrollRect* scrollRect) const
{
    if (!scrollRect)
        return;
    if (ShouldUseVerticalValue)
        scrollRect->SetVerticalNormalizedPosition(VerticalNormalizedPosition);
    if (ShouldUseHorizontalValue)
        scrollRect->SetHorizontalNormalizedPosition(HorizontalNormalizedPosition);
}

// --- MoveScrollRectTrigger ---

void MoveScrollRectTrigger::Awake()
{
    _scrollRect = GetComponent<uikit::ScrollRect>();
}

void MoveScrollRectTrigger::OnDisable()
{
    // The move's routine ends with the object; its waiter hears that it did not arrive.
    Complete(false);
}

void MoveScrollRectTrigger::Complete(bool reached)
{
    auto callback = std::move(_currentScrollOnComplete);
    _currentScrollOnComplete = nullptr;
    if (callback)
        callback(reached);
}

void MoveScrollRectTrigger::OnTriggerRaised(const engine::Value& data)
{
    const auto* request = data.TryGet<MoveScrollRectData>();
    if (!request) {
        engine::Console::LogError(
            "The passed object is of the incorrect type, please pass an object of the type MoveScrollRectData");
        return;
    }
    StopCoroutine(_currentScroll);
    Complete(false); // a replaced request is not left waiting
    MoveScrollRectData move = *request;
    move.TargetNormalizedPosition = Clamp01(move.TargetNormalizedPosition);
    _currentScrollOnComplete = std::move(move.OnScrollComplete);
    move.OnScrollComplete = nullptr;
    uikit::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) {
        Complete(false);
        return;
    }
    if (move.ScrollDuration <= 0) {
        scroll->SetNormalizedPosition(move.TargetNormalizedPosition);
        Complete(true);
        return;
    }
    _currentScroll = StartCoroutine(Move(std::move(move)));
}

engine::Routine MoveScrollRectTrigger::Move(MoveScrollRectData request)
{
    const uikit::Vector2 target = request.TargetNormalizedPosition;
    uikit::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll)
        co_return;
    const uikit::Vector2 start = scroll->NormalizedPosition();
    float t = 0;
    do {
        t += DeltaTime(*this) / request.ScrollDuration;
        const float eased = _transitionCurve.Evaluate(t);
        if (uikit::ScrollRect* alive = _scrollRect.Get())
            alive->SetNormalizedPosition(
                Clamp01({start.X + (target.X - start.X) * eased, start.Y + (target.Y - start.Y) * eased}));
        co_await engine::WaitForNextFrame {};
    } while (t < 1);
    if (uikit::ScrollRect* alive = _scrollRect.Get())
        alive->SetNormalizedPosition(target);
    Complete(true);
}

// --- MoveElementIntoScrollRectViewportTrigger ---

void MoveElementIntoScrollRectViewportTrigger::Start()
{
    _scrollRect = GetComponent<uikit::ScrollRect>();
    TakeViewportRange();
}

float MoveElementIntoScrollRectViewportTrigger::AxisPosition() const
{
    const uikit::ScrollRect* scroll = _scrollRect.Get();
    const uikit::Transform* own = scroll ? uikit::Transform::Of(scroll->GetGameObject()) : nullptr;
    return _useRelativePositioning && own ? ScrollGeometry::At(own->Position(), ScrollAxis(*scroll)) : 0.0f;
}

void MoveElementIntoScrollRectViewportTrigger::TakeViewportRange()
{
    const uikit::ScrollRect* scroll = _scrollRect.Get();
    const uikit::RectTransform* viewport = scroll ? ViewportOf(*scroll) : nullptr;
    if (!viewport)
        return;
    const int axis = ScrollAxis(*scroll);
    const uikit::Rect view = ScrollGeometry::WorldRect(*viewport);
    _viewportMin = Min(view, axis);
    _viewportMax = Max(view, axis);
    if (_viewPortIsInverted)
        std::swap(_viewportMin, _viewportMax);
    _viewportMin -= AxisPosition();
    _viewportMax -= AxisPosition();
    _viewPortSize = _viewportMax - _viewportMin;
}

void MoveElementIntoScrollRectViewportTrigger::OnTriggerRaised(const engine::Value& data)
{
    const uikit::RectTransform* element = data.IsNull() ? nullptr : data.AsObject<uikit::RectTransform>();
    uikit::ScrollRect* scroll = _scrollRect.Get();
    const uikit::RectTransform* content = scroll ? scroll->Content.Get() : nullptr;
    if (!element || !scroll || !content)
        return;
    if (_canViewportRectChangeSize)
        TakeViewportRange();
    const int axis = ScrollAxis(*scroll);
    const float range = Length(content->GetRect(), axis) - _viewPortSize;
    if (NoRange(range))
        return;
    const uikit::Rect item = ScrollGeometry::WorldRect(*element);
    const float eMin = Min(item, axis) - AxisPosition(), eMax = Max(item, axis) - AxisPosition();
    float shift = 0;
    if (eMin < _viewportMin)
        shift = eMin - _viewportMin;
    else if (eMax > _viewportMax)
        shift = eMax - _viewportMax;
    float step = shift / range;
    if (_viewPortIsInverted)
        step = -step;
    uikit::Vector2 position = scroll->NormalizedPosition();
    ScrollGeometry::At(position, axis) = std::clamp(ScrollGeometry::At(position, axis) + step, 0.0f, 1.0f);
    scroll->SetNormalizedPosition(position);
    scroll->StopMovement();
}

// --- ScrollToMe ---

void ScrollToMe::Activate()
{
    StartScroll(false);
}

void ScrollToMe::StartScroll(bool forceTop)
{
    StartCoroutine(Scroll(forceTop));
}

void ScrollToMe::Abort()
{
    _isAborted = true;
    if (uikit::ScrollRect* scroll = _scrollRect.Get(); scroll && _setScrollMovementType)
        scroll->Movement = _origMovementType;
}

float ScrollToMe::DestPositionY(
    bool forceTop, const uikit::RectTransform& viewport, const uikit::RectTransform& element, float contentY) const
{
    float minY = std::numeric_limits<float>::max(), maxY = std::numeric_limits<float>::lowest();
    for (const uikit::RectTransform* rect : element.GetComponentsInChildren<uikit::RectTransform>(true))
        for (const uikit::Vector3& corner : rect->GetWorldCorners()) {
            const float y = viewport.InverseTransformPoint(corner).Y;
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    const float anchor = _setAnchorTop ? maxY : (minY + maxY) / 2;
    float dest = contentY - anchor;
    if (forceTop)
        dest += (1 - viewport.Pivot().Y) * viewport.SizeDelta().Y;
    return dest;
}

float ScrollToReveal::DestPositionY(
    bool, const uikit::RectTransform& viewport, const uikit::RectTransform& element, float contentY) const
{
    const uikit::Rect view = ScrollGeometry::WorldRect(viewport);
    const uikit::Rect item = ScrollGeometry::WorldRect(element);
    if (view.Y > item.Y)
        return contentY + (view.Y - item.Y);
    if (item.YMax() > view.YMax())
        return contentY + (view.YMax() - item.YMax());
    return contentY;
}

engine::Routine ScrollToMe::Scroll(bool forceTop)
{
    _isAborted = false;
    _scrolling = true;
    co_await engine::WaitForNextFrame {};
    co_await engine::WaitForNextFrame {};
    while (!_scrollRect) {
        const engine::GameObject* parent = GetGameObject().Parent();
        _scrollRect = parent ? parent->GetComponentInParent<uikit::ScrollRect>() : nullptr;
        co_await engine::WaitForNextFrame {};
    }
    uikit::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) {
        _scrolling = false;
        co_return;
    }
    for (ScrollToMe* other : scroll->GetComponentsInChildren<ScrollToMe>())
        if (other != this)
            other->Abort();
    _origMovementType = scroll->Movement;
    if (_setScrollMovementType)
        scroll->Movement = uikit::ScrollRect::MovementType::Unrestricted;
    if (_scrollFromBottom)
        scroll->SetVerticalNormalizedPosition(0);

    uikit::RectTransform* content = scroll->Content.Get();
    const auto* canvasInfo = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    const float canvasHeight = canvasInfo ? canvasInfo->CoreCanvasSizeDelta().Y : 0.0f;
    const bool stays = !content || (!_setScrollMovementType && content->SizeDelta().Y <= canvasHeight);
    if (!stays) {
        const uikit::RectTransform* viewport = uikit::RectTransform::Of(scroll->GetGameObject());
        const uikit::RectTransform* element = uikit::RectTransform::Of(GetGameObject());
        float y = content->AnchoredPosition().Y;
        const float dest = viewport && element ? DestPositionY(forceTop, *viewport, *element, y) : y;
        bool limitReached = false;
        float speed = 0;
        const double startTime = GetWorld().GetTime().ScaledTime();
        while (!_isAborted && std::fabs(dest - y) > 0.001f
            && GetWorld().GetTime().ScaledTime() - startTime < 4.0 * _secondsToArrive && !limitReached) {
            uikit::RectTransform* movedContent = scroll ? scroll->Content.Get() : nullptr;
            if (!movedContent)
                break;
            y = engine::SmoothDamp(y, dest, speed, _secondsToArrive, DeltaTime(*this));
            movedContent->SetAnchoredPosition({movedContent->AnchoredPosition().X, y});
            if (_snapToView) {
                const float position = scroll->VerticalNormalizedPosition();
                limitReached = (position >= 1 && speed < 0) || (position <= 0 && speed > 0);
            }
            co_await engine::WaitForNextFrame {};
            scroll = _scrollRect.Get();
        }
        if (scroll && !limitReached)
            if (uikit::RectTransform* movedContent = scroll->Content.Get())
                movedContent->SetAnchoredPosition({movedContent->AnchoredPosition().X, dest});
        if (scroll) {
            scroll->StopMovement();
            if (_setScrollMovementType && _resetScrollMovementType)
                scroll->Movement = _origMovementType;
        }
    }
    Finish();
}

void ScrollToMe::Finish()
{
    _scrolling = false;
    if (uikit::ScrollRect* scroll = _scrollRect.Get(); scroll && !_raiseEndAnimatorTrigger.empty())
        for (engine::Animator* animator : scroll->GetComponentsInChildren<engine::Animator>()) {
            const auto& controller = animator->RuntimeAnimatorController();
            const bool has = controller
                && std::any_of(controller->Parameters.begin(), controller->Parameters.end(),
                    [this](
                        const engine::AnimatorControllerParameter& p) { return p.Name == _raiseEndAnimatorTrigger; });
            if (has)
                animator->SetTrigger(_raiseEndAnimatorTrigger);
        }
    if (!_domainTriggerRaise.empty())
        DomainEvents::Raise(ScrollToMeFinishedEvent {_domainTriggerRaise});
    if (_disableAfterArrive)
        GetGameObject().SetActive(false);
}

void ScrollToMeOnCall::BeginScroll(bool forceTop)
{
    if (GetGameObject().ActiveInHierarchy())
        StartScroll(forceTop);
}

void ScrollToMeOnCall::SetScrollRectAnchorTop(float topAnchorPos)
{
    const engine::GameObject* parent = GetGameObject().Parent();
    uikit::ScrollRect* scroll = parent ? parent->GetComponentInParent<uikit::ScrollRect>() : nullptr;
    if (uikit::RectTransform* rect = scroll ? uikit::RectTransform::Of(scroll->GetGameObject()) : nullptr)
        rect->SetAnchoredPosition({rect->AnchoredPosition().X, topAnchorPos});
}

// --- registration ---

void ScrollToTargetTypes::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(MoveScrollRectTrigger)))
        return;
    registry.Define<MoveScrollRectTrigger, TriggerBinding>("MoveScrollRectTrigger")
        .Creatable()
        .Setting("_transitionCurve", &MoveScrollRectTrigger::_transitionCurve);
    using IntoView = MoveElementIntoScrollRectViewportTrigger;
    registry.Define<IntoView, TriggerBinding>("MoveElementIntoScrollRectViewportTrigger")
        .Creatable()
        .Setting("_useRelativePositioning", &IntoView::_useRelativePositioning)
        .Setting("_viewPortIsInverted", &IntoView::_viewPortIsInverted)
        .Setting("_canViewportRectChangeSize", &IntoView::_canViewportRectChangeSize);
    registry.Define<ScrollToMe, engine::Reflectable>("ScrollToMe")
        .Creatable()
        .Setting("_scrollFromBottom", &ScrollToMe::_scrollFromBottom)
        .Setting("_secondsToArrive", &ScrollToMe::_secondsToArrive)
        .Setting("_disableAfterArrive", &ScrollToMe::_disableAfterArrive)
        .Setting("_raiseEndAnimatorTrigger", &ScrollToMe::_raiseEndAnimatorTrigger)
        .Setting("_domainTriggerRaise", &ScrollToMe::_domainTriggerRaise)
        .Setting("_setScrollMovementType", &ScrollToMe::_setScrollMovementType)
        .Setting("_resetScrollMovementType", &ScrollToMe::_resetScrollMovementType)
        .Setting("_snapToView", &ScrollToMe::_snapToView)
        .Setting("_setAnchorTop", &ScrollToMe::_setAnchorTop)
        .Setting("_scrollRect", &ScrollToMe::_scrollRect);
    registry.Define<ScrollToMeOnCall, ScrollToMe>("ScrollToMeOnCall")
        .Creatable()
        .Method("SetScrollDuration", &ScrollToMeOnCall::SetScrollDuration)
        .Method("BeginScroll", &ScrollToMeOnCall::BeginScroll);
    registry.Define<ScrollToReveal, ScrollToMe>("ScrollToReveal").Creatable();
}

} // namespace ruvo::ui
