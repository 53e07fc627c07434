#pragma once

// Additions to the toolkit's scroll rect: PullToRefreshScroll asks for a list's data to be refreshed when the list
// is pulled on past its end (top of a vertical list, right end of a horizontal one) by a share of the screen, with
// a token in PullToRefreshScrollStartEvent, and shows its "updating" object until PullToRefreshScrollFinishedEvent
// comes with the same token, or until _refreshTimeoutSeconds pass without it, or until it is switched on again
// after missing it while inactive, so that a lost answer never leaves the list refusing pulls.
// ParentRoutingScrollRect hands its drag and wheel events to the nearest scroll rect above it as well;
// ScrollRectEx gives a drag mostly across its own axis to every drag handler above it instead, and announces drags
// to code listeners. Main thread only.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ScrollRect.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ui {

struct PullToRefreshScrollStartEvent {
    std::string Token;
};
struct PullToRefreshScrollFinishedEvent {
    std::string Token;
};

class PullToRefreshScroll final : public engine::Component,
                                  public engine::Reflectable,
                                  public uikit::IDragHandler,
                                  public uikit::IEndDragHandler {
public:
    static constexpr float kScrollRectRefreshPos = 1.0f;
    std::string _token;
    float _pullTotalToRefresh = 0.1f;
    engine::Handle<engine::GameObject> _updateObject;
    // How long a refresh may wait for its finished event before the list takes pulls again.
    float _refreshTimeoutSeconds = 30;

    bool IsPullingToRefresh() const { return _isPullingToRefresh; }
    bool IsRefreshing() const { return _isRefreshing; }

    void OnDrag(uikit::PointerEventData& data) override;
    void OnEndDrag(uikit::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool PullIsLongEnough() const;
    void AddToPull(float movement);
    void DropPull();
    void ShowUpdating(bool shown);
    void EndRefresh();
    engine::Routine RefreshTimeout();
    engine::Handle<uikit::ScrollRect> _scrollRect;
    bool _isPullingToRefresh = false;
    float _pullCurrentTotal = 0;
    bool _isRefreshing = false;
    engine::Coroutine _timeout;
    std::shared_ptr<GenericHandler<PullToRefreshScrollFinishedEvent>> _finishedEvent;
};

class ParentRoutingScrollRect final : public uikit::ScrollRect {
public:
    void OnInitializePotentialDrag(uikit::PointerEventData& data) override;
    void OnBeginDrag(uikit::PointerEventData& data) override;
    void OnDrag(uikit::PointerEventData& data) override;
    void OnEndDrag(uikit::PointerEventData& data) override;
    void OnScroll(uikit::PointerEventData& data) override;

protected:
    void Start() override;

private:
    engine::Handle<uikit::ScrollRect> _parentRect;
};

class ScrollRectEx final : public uikit::ScrollRect {
public:
    engine::CallbackList<> OnBeginDragEvent;
    engine::CallbackList<> OnDragEvent;
    engine::CallbackList<> OnEndDragEvent;
    bool routeToParent = false;

    void OnInitializePotentialDrag(uikit::PointerEventData& data) override;
    void OnBeginDrag(uikit::PointerEventData& data) override;
    void OnDrag(uikit::PointerEventData& data) override;
    void OnEndDrag(uikit::PointerEventData& data) override;

private:
    std::optional<int> _dragPointerId;
};

struct PullToRefreshTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
