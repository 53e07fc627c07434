/*
 * Holds a pull that starts a refresh, and two ways to share drags between nested scroll rects.
 * PullToRefreshScroll adds up movement in OnDrag and decides in OnEndDrag; it raises a start event
 * with its token and counts as refreshing until a finished event with that token, the timeout or a
 * later enable ends it. ParentRoutingScrollRect lets parent and child both act on a drag.
 * ScrollRectEx picks one side when the drag begins and keeps to it until the same pointer ends it.
 */
#include "ui/widgets/scroll/PullToRefresh.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Screen.h"
#include "services/core/DomainEvents.h"

#include <cmath>

namespace ruvo::ui {

namespace {
// Every component of the parent object and of each object above it that handles the event kind gets the event.
template<class Handler, class Call> void DoForParents(const engine::Component& self, Call&& call)
{
    // Starts at the parent, so the component that passes an event on does not receive it again
    // itself.
    for (engine::GameObject* object = self.GetGameObject().Parent(); object; object = object->Parent())
        uikit::ExecuteEvents::Execute<Handler>(object, call);
}
} // namespace

// --- PullToRefreshScroll ---

void PullToRefreshScroll::Awake()
{
    _scrollRect = GetComponent<uikit::ScrollRect>();
}

void PullToRefreshScroll::OnEnable()
{
    _finishedEvent = DomainEvents::RegisterDomainEventHandler<PullToRefreshScrollFinishedEvent>(
        [this](const PullToRefreshScrollFinishedEvent& finished) {
            // The event goes to every registered handler, so the token picks out the scroll it is
            // meant for. A finish that arrives outside a refresh is ignored.
            if (finished.Token == _token && _isRefreshing)
                EndRefresh();
        });
    // A refresh whose finished event came while this was switched off would wait for it for ever.
    if (_isRefreshing)
        EndRefresh();
}

void PullToRefreshScroll::OnDisable()
{
    // A pull broken off by disabling must not count towards the next one. The handler captures
    // this, so it has to be unregistered here.
    DropPull();
    if (_finishedEvent)
        DomainEvents::UnregisterDomainEventHandler<PullToRefreshScrollFinishedEvent>(*_finishedEvent);
    _finishedEvent.reset();
}

void PullToRefreshScroll::OnDrag(uikit::PointerEventData& data)
{
    uikit::ScrollRect* scroll = _scrollRect.Get();
    if (_isRefreshing || !scroll)
        return;
    // When both axes are on, the horizontal one decides. Movement counts only while the content is
    // at or beyond the refresh position; falling back below it starts the sum again from 0.
    if (scroll->Horizontal) {
        if (scroll->HorizontalNormalizedPosition() >= kScrollRectRefreshPos)
            AddToPull(data.Delta.X);
        else
            DropPull();
    } else if (scroll->Vertical) {
        if (scroll->VerticalNormalizedPosition() >= kScrollRectRefreshPos)
            AddToPull(data.Delta.Y);
        else
            DropPull();
    }
}

void PullToRefreshScroll::OnEndDrag(uikit::PointerEventData&)
{
    if (_isRefreshing || !_isPullingToRefresh)
        return;
    if (PullIsLongEnough()) {
        ShowUpdating(true);
        DomainEvents::Raise(PullToRefreshScrollStartEvent {_token});
        _isRefreshing = true;
        // Stops the timer of an earlier refresh, which could otherwise end this one too soon.
        StopCoroutine(_timeout);
        _timeout = StartCoroutine(RefreshTimeout());
    }
    DropPull();
}

bool PullToRefreshScroll::PullIsLongEnough() const
{
    const uikit::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll || (!scroll->Horizontal && !scroll->Vertical))
        return false;
    const float screen = static_cast<float>(scroll->Horizontal ? uikit::Screen::Width() : uikit::Screen::Height());
    // The setting is a fraction of the screen along the scroll axis: 0.25 on a height of 800 asks
    // for 200 pixels. Absolute values make the direction of the pull irrelevant.
    return std::fabs(_pullCurrentTotal) >= std::fabs(_pullTotalToRefresh) * screen;
}

void PullToRefreshScroll::AddToPull(float movement)
{
    _isPullingToRefresh = true;
    // The sum is signed, so moving back shortens the pull: 30 and then -10 leave 20.
    _pullCurrentTotal += movement;
    ShowUpdating(PullIsLongEnough());
}

void PullToRefreshScroll::DropPull()
{
    _isPullingToRefresh = false;
    _pullCurrentTotal = 0;
}

void PullToRefreshScroll::ShowUpdating(bool shown)
{
    // Called on each drag movement, so the object is touched only when its state really changes.
    if (engine::GameObject* updating = _updateObject.Get(); updating && updating->ActiveSelf() != shown)
        updating->SetActive(shown);
}

void PullToRefreshScroll::EndRefresh()
{
    ShowUpdating(false);
    _isRefreshing = false;
    // Without this the old timer would run on and could cut short a refresh started later.
    StopCoroutine(_timeout);
}

engine::Routine PullToRefreshScroll::RefreshTimeout()
{
    co_await engine::WaitForSeconds {static_cast<double>(_refreshTimeoutSeconds)};
    if (_isRefreshing)
        EndRefresh();
}

// --- ParentRoutingScrollRect ---

void ParentRoutingScrollRect::Start()
{
    const engine::GameObject* parent = GetGameObject().Parent();
    // The search begins at the parent object, so this rect cannot find itself and forward events
    // to itself. It is done once, so a later change of parent is not noticed.
    _parentRect = parent ? parent->GetComponentInParent<uikit::ScrollRect>() : nullptr;
}

void ParentRoutingScrollRect::OnInitializePotentialDrag(uikit::PointerEventData& data)
{
    if (uikit::ScrollRect* parent = _parentRect.Get())
        parent->OnInitializePotentialDrag(data);
    ScrollRect::OnInitializePotentialDrag(data);
}

void ParentRoutingScrollRect::OnBeginDrag(uikit::PointerEventData& data)
{
    if (uikit::ScrollRect* parent = _parentRect.Get())
        parent->OnBeginDrag(data);
    ScrollRect::OnBeginDrag(data);
}

void ParentRoutingScrollRect::OnDrag(uikit::PointerEventData& data)
{
    if (uikit::ScrollRect* parent = _parentRect.Get())
        parent->OnDrag(data);
    ScrollRect::OnDrag(data);
}

void ParentRoutingScrollRect::OnEndDrag(uikit::PointerEventData& data)
{
    if (uikit::ScrollRect* parent = _parentRect.Get())
        parent->OnEndDrag(data);
    ScrollRect::OnEndDrag(data);
}

void ParentRoutingScrollRect::OnScroll(uikit::PointerEventData& data)
{
    if (uikit::ScrollRect* parent = _parentRect.Get())
        parent->OnScroll(data);
    ScrollRect::OnScroll(data);
}

// --- ScrollRectEx ---

void ScrollRectEx::OnInitializePotentialDrag(uikit::PointerEventData& data)
{
    // The direction is not known yet, so the parents and this rect both prepare for a drag.
    DoForParents<uikit::IInitializePotentialDragHandler>(
        *this, [&data](uikit::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    ScrollRect::OnInitializePotentialDrag(data);
}

void ScrollRectEx::OnBeginDrag(uikit::PointerEventData& data)
{
    // The first pointer owns the drag until it is lifted; a second finger changes neither the
    // owner nor the route.
    if (!_dragPointerId) {
        _dragPointerId = data.PointerId;
        const float dx = std::fabs(data.Delta.X), dy = std::fabs(data.Delta.Y);
        // Goes to the parents when the movement is mainly along an axis this rect does not scroll.
        // For a vertical list a delta of (12, 3) is passed up and (3, 12) is kept; equal parts are
        // kept too.
        if ((!Horizontal && dx > dy) || (!Vertical && dx < dy)) {
            routeToParent = true;
            DoForParents<uikit::IBeginDragHandler>(
                *this, [&data](uikit::IBeginDragHandler& h) { h.OnBeginDrag(data); });
        } else {
            routeToParent = false;
            ScrollRect::OnBeginDrag(data);
        }
    }
    OnBeginDragEvent.Invoke();
}

void ScrollRectEx::OnDrag(uikit::PointerEventData& data)
{
    // An empty optional equals no pointer id, so movement without an owner scrolls nothing. The
    // event after this block is raised for any pointer.
    if (_dragPointerId == data.PointerId) {
        if (routeToParent)
            DoForParents<uikit::IDragHandler>(*this, [&data](uikit::IDragHandler& h) { h.OnDrag(data); });
        else
            ScrollRect::OnDrag(data);
    }
    OnDragEvent.Invoke();
}

void ScrollRectEx::OnEndDrag(uikit::PointerEventData& data)
{
    if (_dragPointerId == data.PointerId) {
        if (routeToParent)
            DoForParents<uikit::IEndDragHandler>(*this, [&data](uikit::IEndDragHandler& h) { h.OnEndDrag(data); });
        else
            ScrollRect::OnEndDrag(data);
        // Cleared after the end has been delivered, because the route decides who receives it.
        routeToParent = false;
        _dragPointerId.reset();
    }
    OnEndDragEvent.Invoke();
}

// --- registration ---

void PullToRefreshTypes::Register(engine::TypeRegistry& registry)
{
    // One lookup stands for all three types, as they are defined together; a repeated call defines
    // nothing twice.
    if (registry.Find(typeid(PullToRefreshScroll)))
        return;
    registry.Define<PullToRefreshScroll, engine::Reflectable>("PullToRefreshScroll")
        .Creatable()
        .Setting("_token", &PullToRefreshScroll::_token)
        .Setting("_pullTotalToRefresh", &PullToRefreshScroll::_pullTotalToRefresh)
        .Setting("_updateObject", &PullToRefreshScroll::_updateObject)
        .Setting("_refreshTimeoutSeconds", &PullToRefreshScroll::_refreshTimeoutSeconds);
    registry.Define<ParentRoutingScrollRect, uikit::ScrollRect>("ParentRoutingScrollRect").Creatable();
    registry.Define<ScrollRectEx, uikit::ScrollRect>("ScrollRectEx").Creatable();
}

} // namespace ruvo::ui
