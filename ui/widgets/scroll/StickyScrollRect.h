#pragma once

// StickyScrollRect: a scroll view of its own (not the toolkit's): it moves its content inside its viewport under
// drags and the wheel, glides on after a fling and slows down, springs back or clamps at the content's edges, keeps
// optional scroll bars in step and reports its normalized position. With stickiness it comes to rest on sticky
// elements (children of the content carrying a ScrollStickyElement, which register themselves): when scrolling ends
// the content settles so that one of them sits on the sticky object (the viewport unless set). A fling goes on to
// the next element in its direction when its glide can reach it, a weak release goes to the nearest one; screens
// step through the elements like pages, an optional routine advances one element per interval, and every change of
// the current element is announced with the previous and the new one (onStickyReached).
//
// It takes part in the layout: a layout element that asks for nothing (every size and its priority -1) and a layout
// controller whose passes size the viewport and the bars when a bar expands the viewport; after a layout pass that
// it asked for (its post-layout step, run in the frame's layout phase after the toolkit's layouts) the bars and the
// previous values are brought up to date and a sticky scroll rect goes back to a rest point. Movement runs in late
// update on the real frame time. Properties keep their names: a getter and a setter of one name. Main thread only.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollBounds.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace ruvo::ui {

class ScrollStickyElement;

class StickyScrollRect : public uikit::WatchedLayoutComponent,
                         public uikit::ILayoutElement,
                         public uikit::ILayoutController,
                         public uikit::IPointerDownHandler,
                         public uikit::IBeginDragHandler,
                         public uikit::IDragHandler,
                         public uikit::IEndDragHandler,
                         public uikit::IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
    using ScrollRectEvent = uikit::UiEvent<uikit::Vector2>;
    using ScrollRectStickyEvent = uikit::UiEvent<ScrollStickyElement*, ScrollStickyElement*>;

    // The snap and tolerance distance of the sticky logic.
    static constexpr float _eps = 3.0f;

    static void Register(engine::TypeRegistry& registry);

    // --- settings (scene fields; the properties below read and write them)
    engine::Handle<uikit::RectTransform> m_Content;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    // Drags are accepted (the wheel and the pointer-down step do not look at it).
    bool m_UserInputEnabled = true;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DragSensitivity = 0.5f;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1;
    bool m_EnableMarqueeAutoScroll = false;
    float m_MarqueeAutoScrollInterval = 10;
    engine::Handle<uikit::RectTransform> m_Viewport;
    engine::Handle<uikit::Scrollbar> m_HorizontalScrollbar;
    engine::Handle<uikit::Scrollbar> m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0;
    float m_VerticalScrollbarSpacing = 0;
    bool m_Stickiness = false;
    bool m_StickToOnePoint = true;
    bool m_RouteScrollEventUpwards = false;
    // Degrees: the half-angle of the cone around a fling's direction in which the next element is sought.
    float m_StickyWindow = 30;
    engine::Handle<uikit::RectTransform> m_StickyObject;
    bool m_ResetToFirstStickyElementOnEnable = false;

    ScrollRectEvent onValueChanged;
    ScrollRectStickyEvent onStickyReached;

    // --- properties
    uikit::RectTransform* content() const { return m_Content.Get(); }
    void content(uikit::RectTransform* value) { m_Content = value; }
    bool horizontal() const { return m_Horizontal; }
    void horizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Vertical; }
    void vertical(bool value) { m_Vertical = value; }
    MovementType movementType() const { return m_MovementType; }
    void movementType(MovementType value) { m_MovementType = value; }
    float elasticity() const { return m_Elasticity; }
    void elasticity(float value) { m_Elasticity = value; }
    bool inertia() const { return m_Inertia; }
    void inertia(bool value) { m_Inertia = value; }
    float dragSensitivity() const { return m_DragSensitivity; }
    void dragSensitivity(float value) { m_DragSensitivity = value; }
    float decelerationRate() const { return m_DecelerationRate; }
    void decelerationRate(float value) { m_DecelerationRate = value; }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void scrollSensitivity(float value) { m_ScrollSensitivity = value; }
    // Unset: the own rectangle, which is then stored.
    uikit::RectTransform* viewport();
    void viewport(uikit::RectTransform* value);
    uikit::RectTransform* viewRect() { return viewport(); }
    uikit::Scrollbar* horizontalScrollbar() const { return m_HorizontalScrollbar.Get(); }
    void horizontalScrollbar(uikit::Scrollbar* value);
    uikit::Scrollbar* verticalScrollbar() const { return m_VerticalScrollbar.Get(); }
    void verticalScrollbar(uikit::Scrollbar* value);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return m_HorizontalScrollbarVisibility; }
    void horizontalScrollbarVisibility(ScrollbarVisibility value);
    ScrollbarVisibility verticalScrollbarVisibility() const { return m_VerticalScrollbarVisibility; }
    void verticalScrollbarVisibility(ScrollbarVisibility value);
    float horizontalScrollbarSpacing() const { return m_HorizontalScrollbarSpacing; }
    void horizontalScrollbarSpacing(float value);
    float verticalScrollbarSpacing() const { return m_VerticalScrollbarSpacing; }
    void verticalScrollbarSpacing(float value);
    bool stickiness() const { return m_Stickiness; }
    void stickiness(bool value);
    bool stickToOnePoint() const { return m_StickToOnePoint; }
    void stickToOnePoint(bool value) { m_StickToOnePoint = value; }
    bool routeScrollEventsUpwards() const { return m_RouteScrollEventUpwards; }
    void routeScrollEventsUpwards(bool value) { m_RouteScrollEventUpwards = value; }
    // Reads radians; writes degrees, clamped to 10..90.
    float stickyWindow() const;
    void stickyWindow(float degrees);
    // Unset: the viewport, which is then stored.
    uikit::RectTransform* stickyObject();
    void stickyObject(uikit::RectTransform* value) { m_StickyObject = value; }
    bool resetToFirstStickyElementOnEnable() const { return m_ResetToFirstStickyElementOnEnable; }
    void resetToFirstStickyElementOnEnable(bool value) { m_ResetToFirstStickyElementOnEnable = value; }
    uikit::RectTransform* rectTransform() const;

    uikit::Vector2 normalizedPosition();
    void normalizedPosition(uikit::Vector2 value);
    float horizontalNormalizedPosition();
    void horizontalNormalizedPosition(float value) { SetHorizontalNormalizedPosition(value); }
    float verticalNormalizedPosition();
    void verticalNormalizedPosition(float value) { SetVerticalNormalizedPosition(value); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    uikit::Vector2 velocity() const { return m_Velocity; }
    void velocity(uikit::Vector2 value) { m_Velocity = value; }
    void StopMovement() { m_Velocity = {0, 0}; }
    bool IsDragging() const { return m_Dragging; }

    // --- stickiness
    bool StickinessIsEffectivelyOn() const { return m_Stickiness && m_EffectiveStickiness; }
    ScrollStickyElement* CurrentStickyElement() const;
    bool EnableStickiness(ScrollStickyElement* element);
    void DisableStickiness();
    bool GotoStickyElement(ScrollStickyElement* element);
    bool GotoStickyElement(int index);
    bool GotoNextStickyElement();
    bool GotoPreviousStickyElement();
    int GetStickyElementCount() const { return static_cast<int>(m_StickyElements.size()); }
    const std::vector<ScrollStickyElement*>& StickyElements() const { return m_StickyElements; }
    bool AddStickyElement(ScrollStickyElement* element);
    bool DelStickyElement(ScrollStickyElement* element);

    // --- pointer and wheel
    void OnPointerDown(uikit::PointerEventData& data) override;
    void OnBeginDrag(uikit::PointerEventData& data) override;
    void OnDrag(uikit::PointerEventData& data) override;
    void OnEndDrag(uikit::PointerEventData& data) override;
    void OnScroll(uikit::PointerEventData& data) override;

    // --- layout: asks for nothing; its passes size the viewport and the bars
    uikit::ILayoutElement* AsLayoutElement() override { return this; }
    uikit::ILayoutController* AsLayoutController() override { return this; }
    float MinWidth() const override { return -1; }
    float PreferredWidth() const override { return -1; }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return -1; }
    float PreferredHeight() const override { return -1; }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void TakeSettings() override { }
    void CheckSettings() override { }

    // Active, enabled and with a content.
    bool IsActive() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    using Bounds = uikit::ScrollBounds::Box;

    void UpdateBounds();
    uikit::Vector2 CalculateOffset(uikit::Vector2 delta) const;
    void SetContentAnchoredPosition(uikit::Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedPositionOn(int axis);
    bool ScrollingNeeded(int axis) const;
    void UpdateScrollbars(uikit::Vector2 offset);
    void UpdateScrollbarVisibility();
    void UpdateCachedData();
    void UpdatePrevData();
    void EnsureLayoutHasRebuilt();
    void SetDirty();
    void SetDirtyCaching();
    void PostLayout();
    const uikit::Camera* EventCamera() const;
    // The nearest toolkit scroll rect on this object or above it, for routing.
    template<class Send> void RouteUpwards(Send send);

    // Sticky logic.
    void SwitchCurrent(ScrollStickyElement* element);
    ScrollStickyElement* FindStickyPoint(bool checkWindow, bool checkHV, uikit::Vector2 velocity) const;
    bool CoordinatesHVConsistent(uikit::Vector2 point) const;
    void SmoothlyGotoElement(ScrollStickyElement& element);
    bool GotoClosestStickyPoint(bool checkHV);
    bool GotoNextStickyPointWithVelocity();
    void FindNextStickyPoint();
    void PassStickyPoint();
    void CheckStickinessState();
    bool IsRegistered(const ScrollStickyElement* element) const;
    engine::Routine MarqueeAutoScroll();

    uikit::Vector2 m_PointerStartLocalCursor {0, 0};
    uikit::Vector2 m_ContentStartPosition {0, 0};
    Bounds m_ContentBounds;
    Bounds m_ViewBounds;
    uikit::Vector2 m_Velocity {0, 0};
    bool m_Dragging = false;
    uikit::Vector2 m_PrevPosition {0, 0};
    Bounds m_PrevContentBounds;
    Bounds m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
    bool m_HSliderExpand = false;
    bool m_VSliderExpand = false;
    float m_HSliderHeight = 0;
    float m_VSliderWidth = 0;
    uikit::RectTransform* m_HorizontalScrollbarRect = nullptr;
    uikit::RectTransform* m_VerticalScrollbarRect = nullptr;
    bool m_EffectiveStickiness = false;
    std::vector<ScrollStickyElement*> m_StickyElements;
    // A handle: the current element stays current after it unregisters, and may be destroyed meanwhile.
    engine::Handle<engine::Component> m_CurStickyElement;
    uikit::Vector2 m_StickyAnchoredPosition {0, 0};
    bool m_SmoothDump = false;
    bool m_ShouldResetToFirstStickyElement = false;
    engine::Coroutine _marqueeScrollRoutine;
    uikit::UiEvent<float>::ListenerId _horizontalListener = 0;
    uikit::UiEvent<float>::ListenerId _verticalListener = 0;
    // The post-layout step waits for the frame's layout phase while a rebuild is pending.
    bool _postLayoutPending = false;
    engine::PhaseHook _layoutHook;
};

} // namespace ruvo::ui
