/*
 * Scrolls content inside a viewport by drag, wheel, glide and scroll bars, and can settle it with
 * a registered element on the sticky object. PostLayout measures the result of a layout and picks
 * a first sticky target; LateUpdate then moves the content and reports changes against the last
 * snapshot. m_Stickiness is the wish to stick, while m_EffectiveStickiness tells whether a target
 * is held at present. An element's StickyPoint is the offset still to cover, so the content's
 * position minus that point is the target. m_SmoothDump makes LateUpdate approach that target
 * smoothly instead of gliding.
 */
#include "ui/widgets/scroll/StickyScrollRect.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "ui/widgets/ComponentExtensions.h"
#include "ui/widgets/scroll/ScrollGeometry.h"
#include "ui/widgets/scroll/ScrollStickyElement.h"
#include "ui/widgets/scroll/StickyWindow.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

using ScrollGeometry::At;
using uikit::Vector2;

namespace {

constexpr float Pi = 3.1415927f;

Vector2 Add(Vector2 a, Vector2 b)
{
    return {a.X + b.X, a.Y + b.Y};
}
Vector2 Sub(Vector2 a, Vector2 b)
{
    return {a.X - b.X, a.Y - b.Y};
}
Vector2 Scale(Vector2 a, float s)
{
    return {a.X * s, a.Y * s};
}
float Length(Vector2 a)
{
    return std::sqrt(a.X * a.X + a.Y * a.Y);
}
float SquaredLength(Vector2 a)
{
    return a.X * a.X + a.Y * a.Y;
}
bool IsZero(Vector2 a)
{
    return a.X == 0 && a.Y == 0;
}

// How far content pulled overStretching past an edge is drawn: never more than 0.55 of the view's size.
float RubberDelta(float overStretching, float viewSize)
{
    // The result keeps the sign of the pull and grows ever more slowly. For a view of 100, s is
    // 55: a pull of 55 is drawn as 55 * 55 / 110 = 27.5, and a very long one approaches 55. The
    // denominator is zero only when both the pull and the view size are.
    const float s = 0.55f * viewSize;
    const float denominator = std::fabs(overStretching) + s;
    return denominator != 0 ? s * overStretching / denominator : 0.0f;
}

} // namespace

void StickyScrollRect::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(StickyScrollRect)))
        return;
    registry.Define<StickyScrollRect, engine::Reflectable>("StickyScrollRect")
        .Creatable()
        .Setting("content", &StickyScrollRect::m_Content)
        .Setting("horizontal", &StickyScrollRect::m_Horizontal)
        .Setting("vertical", &StickyScrollRect::m_Vertical)
        .Setting("movementType", &StickyScrollRect::m_MovementType)
        .Setting("m_UserInputEnabled", &StickyScrollRect::m_UserInputEnabled)
        .Setting("elasticity", &StickyScrollRect::m_Elasticity)
        .Setting("inertia", &StickyScrollRect::m_Inertia)
        .Setting("dragSensitivity", &StickyScrollRect::m_DragSensitivity)
        .Setting("decelerationRate", &StickyScrollRect::m_DecelerationRate)
        .Setting("scrollSensitivity", &StickyScrollRect::m_ScrollSensitivity)
        .Setting("m_EnableMarqueeAutoScroll", &StickyScrollRect::m_EnableMarqueeAutoScroll)
        .Setting("m_MarqueeAutoScrollInterval", &StickyScrollRect::m_MarqueeAutoScrollInterval)
        .Setting("viewport", &StickyScrollRect::m_Viewport)
        .Setting("horizontalScrollbar", &StickyScrollRect::m_HorizontalScrollbar)
        .Setting("verticalScrollbar", &StickyScrollRect::m_VerticalScrollbar)
        .Setting("horizontalScrollbarVisibility", &StickyScrollRect::m_HorizontalScrollbarVisibility)
        .Setting("verticalScrollbarVisibility", &StickyScrollRect::m_VerticalScrollbarVisibility)
        .Setting("horizontalScrollbarSpacing", &StickyScrollRect::m_HorizontalScrollbarSpacing)
        .Setting("verticalScrollbarSpacing", &StickyScrollRect::m_VerticalScrollbarSpacing)
        .Setting("stickiness", &StickyScrollRect::m_Stickiness)
        .Setting("stickToOnePoint", &StickyScrollRect::m_StickToOnePoint)
        .Setting("m_RouteScrollEventUpwards", &StickyScrollRect::m_RouteScrollEventUpwards)
        .Setting("stickyWindow", &StickyScrollRect::m_StickyWindow)
        .Setting("stickyObject", &StickyScrollRect::m_StickyObject)
        .Setting("resetToFirstStickyElementOnEnable", &StickyScrollRect::m_ResetToFirstStickyElementOnEnable);
}

// --- properties ---

uikit::RectTransform* StickyScrollRect::rectTransform() const
{
    return uikit::RectTransform::Of(GetGameObject());
}

uikit::RectTransform* StickyScrollRect::viewport()
{
    // The first read stores the object's own rectangle as the viewport, so later code can rely on
    // the handle being filled.
    if (!m_Viewport)
        m_Viewport = rectTransform();
    return m_Viewport.Get();
}

void StickyScrollRect::viewport(uikit::RectTransform* value)
{
    m_Viewport = value ? value : rectTransform();
    SetDirtyCaching();
}

uikit::RectTransform* StickyScrollRect::stickyObject()
{
    if (!m_StickyObject)
        m_StickyObject = viewport();
    return m_StickyObject.Get();
}

void StickyScrollRect::horizontalScrollbar(uikit::Scrollbar* value)
{
    // The listener id belongs to the old bar, so it has to be removed before the handle and the id
    // are overwritten. Passing null leaves the rect without a horizontal bar or listener.
    if (uikit::Scrollbar* old = m_HorizontalScrollbar.Get())
        old->OnValueChanged.RemoveListener(_horizontalListener);
    m_HorizontalScrollbar = value;
    _horizontalListener = 0;
    if (value)
        _horizontalListener
            = value->OnValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
    SetDirtyCaching();
}

void StickyScrollRect::verticalScrollbar(uikit::Scrollbar* value)
{
    // The old bar is released first here too; otherwise it would go on moving the content after
    // being replaced.
    if (uikit::Scrollbar* old = m_VerticalScrollbar.Get())
        old->OnValueChanged.RemoveListener(_verticalListener);
    m_VerticalScrollbar = value;
    _verticalListener = 0;
    if (value)
        _verticalListener = value->OnValueChanged.AddListener([this](float v) { SetVerticalNormalizedPosition(v); });
    SetDirtyCaching();
}

void StickyScrollRect::horizontalScrollbarVisibility(ScrollbarVisibility value)
{
    m_HorizontalScrollbarVisibility = value;
    SetDirtyCaching();
}

void StickyScrollRect::verticalScrollbarVisibility(ScrollbarVisibility value)
{
    m_VerticalScrollbarVisibility = value;
    SetDirtyCaching();
}

void StickyScrollRect::horizontalScrollbarSpacing(float value)
{
    m_HorizontalScrollbarSpacing = value;
    SetDirty();
}

void StickyScrollRect::verticalScrollbarSpacing(float value)
{
    m_VerticalScrollbarSpacing = value;
    SetDirty();
}

float StickyScrollRect::stickyWindow() const
{
    // The field holds degrees and this getter returns radians, while the setter takes degrees.
    // Setting 5 stores 10, which reads back as about 0.175.
    return m_StickyWindow * Pi / 180;
}

void StickyScrollRect::stickyWindow(float degrees)
{
    m_StickyWindow = std::clamp(degrees, 10.0f, 90.0f);
}

void StickyScrollRect::stickiness(bool value)
{
    m_Stickiness = value;
    // Acts only when the wish and the effective state differ. Switching on looks for the closest
    // element; switching off reports the change from the current element to none.
    if (value && !m_EffectiveStickiness) {
        EnableStickiness(nullptr);
    } else if (!value && m_EffectiveStickiness) {
        m_EffectiveStickiness = false;
        onStickyReached.Invoke(CurrentStickyElement(), nullptr);
    }
}

ScrollStickyElement* StickyScrollRect::CurrentStickyElement() const
{
    return static_cast<ScrollStickyElement*>(m_CurStickyElement.Get());
}

bool StickyScrollRect::IsActive() const
{
    // Also requires content. The drag and wheel handlers dereference m_Content without a further
    // check because they return early when this is false.
    return IsActiveAndEnabled() && m_Content;
}

// --- lifecycle ---

void StickyScrollRect::Awake()
{
    // Runs after the toolkit's own layout hook (made with the UI system, before any scene), so it sees the layouts
    // of this frame.
    _layoutHook = GetWorld().AddPhaseHook(engine::FramePhase::Layout, [this] {
        // The flag limits the work to one run per request, although the hook is called in every
        // layout phase.
        if (_postLayoutPending && IsActiveAndEnabled())
            PostLayout();
    });
}

void StickyScrollRect::OnEnable()
{
    uikit::WatchedLayoutComponent::OnEnable();
    if (uikit::Scrollbar* bar = m_HorizontalScrollbar.Get())
        _horizontalListener = bar->OnValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
    if (uikit::Scrollbar* bar = m_VerticalScrollbar.Get())
        _verticalListener = bar->OnValueChanged.AddListener([this](float v) { SetVerticalNormalizedPosition(v); });
    // The first measuring is left to the next layout phase, when the rectangles have their sizes.
    _postLayoutPending = true;
    if (m_EnableMarqueeAutoScroll)
        ComponentExtensions::StartOrRestartCoroutine(*this, _marqueeScrollRoutine, MarqueeAutoScroll());
    // Armed again on each enable and consumed by PostLayout, so the jump to the first element
    // happens at most once per enable.
    m_ShouldResetToFirstStickyElement = m_ResetToFirstStickyElementOnEnable;
}

void StickyScrollRect::Start()
{
    if (m_Stickiness) {
        // Sticky points depend on where the elements lie, so the content is laid out before the
        // closest one is searched.
        if (uikit::RectTransform* content = m_Content.Get())
            uikit::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        EnableStickiness(nullptr);
    }
}

void StickyScrollRect::OnDisable()
{
    _postLayoutPending = false;
    if (uikit::Scrollbar* bar = m_HorizontalScrollbar.Get())
        bar->OnValueChanged.RemoveListener(_horizontalListener);
    if (uikit::Scrollbar* bar = m_VerticalScrollbar.Get())
        bar->OnValueChanged.RemoveListener(_verticalListener);
    _horizontalListener = _verticalListener = 0;
    // Sizes may change while the object is off, so the next user of the bounds has to rebuild the
    // layout first.
    m_HasRebuiltLayout = false;
    m_Velocity = {0, 0};
    m_Dragging = false;
    if (uikit::RectTransform* own = rectTransform())
        uikit::LayoutRebuilder::MarkLayoutForRebuild(*own);
    uikit::WatchedLayoutComponent::OnDisable();
}

void StickyScrollRect::OnDestroy()
{
    // The hook's lambda captures this, so it must not outlive the component.
    _layoutHook.Disconnect();
}

void StickyScrollRect::SetDirty()
{
    if (!IsActive())
        return;
    if (uikit::RectTransform* own = rectTransform())
        uikit::LayoutRebuilder::MarkLayoutForRebuild(*own);
}

void StickyScrollRect::SetDirtyCaching()
{
    if (!IsActive())
        return;
    // Besides marking the layout, this asks for PostLayout, which refreshes the bounds, the scroll
    // bars and the sticky target. SetDirty alone does not.
    _postLayoutPending = true;
    SetDirty();
}

void StickyScrollRect::EnsureLayoutHasRebuilt()
{
    // PostLayout raises the flag, not the rebuild here, so until it has run each call rebuilds all
    // layouts of the world again.
    if (!m_HasRebuiltLayout)
        uikit::LayoutRebuilder::RebuildAll(GetWorld());
}

const uikit::Camera* StickyScrollRect::EventCamera() const
{
    uikit::Canvas* canvas = GetComponentInParent<uikit::Canvas>();
    uikit::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? root->RenderCamera() : nullptr;
}

template<class Send> void StickyScrollRect::RouteUpwards(Send send)
{
    if (!m_RouteScrollEventUpwards)
        return;
    if (auto* parent = GetComponentInParent<uikit::ScrollRect>())
        send(*parent);
}

// --- bounds and position ---

void StickyScrollRect::UpdateBounds()
{
    uikit::RectTransform* view = viewport();
    if (view)
        m_ViewBounds = uikit::ScrollBounds::ViewBox(*view);
    uikit::RectTransform* content = m_Content.Get();
    // With no content or no view the content bounds are reset, so no stale box from an earlier
    // content is used.
    if (!content || !view) {
        m_ContentBounds = {};
        return;
    }
    m_ContentBounds = uikit::ScrollBounds::ContentBox(*view, *content);
}

Vector2 StickyScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset {0, 0};
    if (m_MovementType == MovementType::Unrestricted)
        return offset;
    // Tests the content box as it would lie after moving by delta and returns the correction that
    // closes a gap at an edge. With the view at 0..200 and the content at -50..150, the right edge
    // is 50 short, so X becomes 50. The left and top edges are tested first and win when both ends
    // show a gap.
    const Vector2 min = Add(m_ContentBounds.Min, delta), max = Add(m_ContentBounds.Max, delta);
    if (m_Horizontal) {
        if (m_ViewBounds.Min.X < min.X)
            offset.X = m_ViewBounds.Min.X - min.X;
        else if (m_ViewBounds.Max.X > max.X)
            offset.X = m_ViewBounds.Max.X - max.X;
    }
    if (m_Vertical) {
        if (m_ViewBounds.Max.Y > max.Y)
            offset.Y = m_ViewBounds.Max.Y - max.Y;
        else if (m_ViewBounds.Min.Y < min.Y)
            offset.Y = m_ViewBounds.Min.Y - min.Y;
    }
    return offset;
}

void StickyScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    uikit::RectTransform* content = m_Content.Get();
    if (!content)
        return;
    const Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its current coordinate, so callers may pass a full two-axis position.
    if (!m_Horizontal)
        position.X = current.X;
    if (!m_Vertical)
        position.Y = current.Y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float StickyScrollRect::NormalizedPositionOn(int axis)
{
    // The bounds are measured anew on each read, since the content may have been moved from
    // outside since the last frame.
    UpdateBounds();
    return uikit::ScrollBounds::NormalizedPosition(m_ViewBounds, m_ContentBounds, axis);
}

Vector2 StickyScrollRect::normalizedPosition()
{
    return {NormalizedPositionOn(0), NormalizedPositionOn(1)};
}

void StickyScrollRect::normalizedPosition(Vector2 value)
{
    SetNormalizedPosition(value.X, 0);
    SetNormalizedPosition(value.Y, 1);
}

float StickyScrollRect::horizontalNormalizedPosition()
{
    return NormalizedPositionOn(0);
}

float StickyScrollRect::verticalNormalizedPosition()
{
    return NormalizedPositionOn(1);
}

void StickyScrollRect::SetNormalizedPosition(float value, int axis)
{
    uikit::RectTransform* content = m_Content.Get();
    if (!content)
        return;
    // The conversion from a share to a distance needs the real sizes, so the layout and then the
    // bounds are brought up to date first.
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    uikit::Vector3 local = ScrollGeometry::LocalPosition(*content);
    const float current = At(local, axis);
    const float moved
        = current + uikit::ScrollBounds::MoveToNormalizedPosition(m_ViewBounds, m_ContentBounds, value, axis);
    // Moves of 0.01 or less are dropped. A real move also stops the glide on this axis, which
    // would otherwise carry the content away from the place just set.
    if (std::fabs(moved - current) > 0.01f) {
        At(local, axis) = moved;
        ScrollGeometry::SetLocalPosition(*content, local);
        At(m_Velocity, axis) = 0;
        UpdateBounds();
    }
}

// --- scroll bars ---

bool StickyScrollRect::ScrollingNeeded(int axis) const
{
    return At(m_ContentBounds.Size(), axis) > At(m_ViewBounds.Size(), axis) + 0.01f;
}

void StickyScrollRect::UpdateScrollbars(Vector2 offset)
{
    auto update = [&](uikit::Scrollbar* bar, int axis) {
        if (!bar)
            return;
        const float content = At(m_ContentBounds.Size(), axis);
        // The handle shows the visible share and shrinks while the content is pulled past an edge.
        // A view of 100 over content of 400 gives 0.25; pulled 20 too far it gives (100 - 20) /
        // 400 = 0.2. Content without a size fills the bar.
        bar->SetSize(content > 0
                ? std::clamp((At(m_ViewBounds.Size(), axis) - std::fabs(At(offset, axis))) / content, 0.0f, 1.0f)
                : 1.0f);
        // Set without notifying: the bar's listener would otherwise call back into
        // SetNormalizedPosition and stop the glide being displayed.
        bar->SetValueWithoutNotify(NormalizedPositionOn(axis));
    };
    update(m_HorizontalScrollbar.Get(), 0);
    update(m_VerticalScrollbar.Get(), 1);
}

void StickyScrollRect::UpdateScrollbarVisibility()
{
    auto update = [&](uikit::Scrollbar* bar, ScrollbarVisibility visibility, int axis) {
        if (!bar || visibility == ScrollbarVisibility::Permanent)
            return;
        const bool needed = ScrollingNeeded(axis);
        // Compared first so that the bar is switched only when its state really changes, not on
        // every frame.
        if (bar->GetGameObject().ActiveSelf() != needed)
            bar->GetGameObject().SetActive(needed);
    };
    update(m_VerticalScrollbar.Get(), m_VerticalScrollbarVisibility, 1);
    update(m_HorizontalScrollbar.Get(), m_HorizontalScrollbarVisibility, 0);
}

void StickyScrollRect::UpdateCachedData()
{
    uikit::Scrollbar* hBar = m_HorizontalScrollbar.Get();
    uikit::Scrollbar* vBar = m_VerticalScrollbar.Get();
    m_HorizontalScrollbarRect = hBar ? uikit::RectTransform::Of(hBar->GetGameObject()) : nullptr;
    m_VerticalScrollbarRect = vBar ? uikit::RectTransform::Of(vBar->GetGameObject()) : nullptr;
    // The bars make room in the viewport only when they and the viewport are this object's own children.
    const engine::GameObject& self = GetGameObject();
    uikit::RectTransform* view = viewport();
    const bool viewIsChild = view && view->GetGameObject().Parent() == &self;
    const bool hIsChild = !m_HorizontalScrollbarRect || m_HorizontalScrollbarRect->GetGameObject().Parent() == &self;
    const bool vIsChild = !m_VerticalScrollbarRect || m_VerticalScrollbarRect->GetGameObject().Parent() == &self;
    const bool allAreChildren = viewIsChild && hIsChild && vIsChild;
    // Making room resizes the viewport and the bars against the same parent, so a bar or viewport
    // placed elsewhere turns the expanding off for both axes.
    m_HSliderExpand = allAreChildren && m_HorizontalScrollbarRect
        && m_HorizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_VSliderExpand = allAreChildren && m_VerticalScrollbarRect
        && m_VerticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_HSliderHeight = m_HorizontalScrollbarRect ? m_HorizontalScrollbarRect->GetRect().Height : 0;
    m_VSliderWidth = m_VerticalScrollbarRect ? m_VerticalScrollbarRect->GetRect().Width : 0;
}

void StickyScrollRect::SetLayoutHorizontal()
{
    UpdateCachedData();
    uikit::RectTransform* view = viewport();
    uikit::RectTransform* content = m_Content.Get();
    if (!view)
        return;
    if (m_HSliderExpand || m_VSliderExpand) {
        // Starts from a viewport that fills the parent, as if no bar were shown, so that the need
        // for each bar is measured without the room taken in an earlier pass.
        view->SetAnchorMin({0, 0});
        view->SetAnchorMax({1, 1});
        view->SetSizeDelta({0, 0});
        view->SetAnchoredPosition({0, 0});
        if (content)
            uikit::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        UpdateBounds();
    }
    // A shown vertical bar narrows the view, and the content is laid out again because its size
    // may follow the width. A bar 20 wide with a spacing of -3 gives a size delta of -17.
    if (m_VSliderExpand && ScrollingNeeded(1)) {
        view->SetSizeDelta({-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->SizeDelta().Y});
        if (content)
            uikit::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        UpdateBounds();
    }
    if (m_HSliderExpand && ScrollingNeeded(0)) {
        view->SetSizeDelta({view->SizeDelta().X, -(m_HSliderHeight + m_HorizontalScrollbarSpacing)});
        UpdateBounds();
    }
    // The horizontal bar has just taken height, which can make the vertical one necessary after
    // all. A width delta of 0 with a negative height delta marks that case: the vertical bar was
    // not needed before and gets its room now.
    if (m_VSliderExpand && ScrollingNeeded(1) && view->SizeDelta().X == 0 && view->SizeDelta().Y < 0)
        view->SetSizeDelta({-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->SizeDelta().Y});
}

void StickyScrollRect::SetLayoutVertical()
{
    // The horizontal bar spans the full width, less the room of the vertical bar when that is
    // shown, so the two do not overlap in the corner. The block below does the same for the other
    // axis.
    if (m_VSliderExpand && m_HorizontalScrollbarRect) {
        uikit::RectTransform& bar = *m_HorizontalScrollbarRect;
        bar.SetAnchorMin({0, bar.AnchorMin().Y});
        bar.SetAnchorMax({1, bar.AnchorMax().Y});
        bar.SetAnchoredPosition({0, bar.AnchoredPosition().Y});
        bar.SetSizeDelta({ScrollingNeeded(1) ? -(m_VSliderWidth + m_VerticalScrollbarSpacing) : 0, bar.SizeDelta().Y});
    }
    if (m_HSliderExpand && m_VerticalScrollbarRect) {
        uikit::RectTransform& bar = *m_VerticalScrollbarRect;
        bar.SetAnchorMin({bar.AnchorMin().X, 0});
        bar.SetAnchorMax({bar.AnchorMax().X, 1});
        bar.SetAnchoredPosition({bar.AnchoredPosition().X, 0});
        bar.SetSizeDelta(
            {bar.SizeDelta().X, ScrollingNeeded(0) ? -(m_HSliderHeight + m_HorizontalScrollbarSpacing) : 0});
    }
    UpdateBounds();
}

void StickyScrollRect::UpdatePrevData()
{
    uikit::RectTransform* content = m_Content.Get();
    // This snapshot serves three readers in LateUpdate: the change report, the drag velocity and
    // the test whether a sticky point was passed. It therefore has to be taken after all of them.
    m_PrevPosition = content ? content->AnchoredPosition() : Vector2 {0, 0};
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

void StickyScrollRect::PostLayout()
{
    _postLayoutPending = false;
    UpdateBounds();
    UpdateScrollbars({0, 0});
    // Makes the state just laid out the baseline that LateUpdate compares with.
    UpdatePrevData();
    m_HasRebuiltLayout = true;
    if (m_Stickiness) {
        // While no element has registered yet the request stays armed and a later pass can still
        // fulfil it; until then the closest element is tried.
        if (m_ShouldResetToFirstStickyElement && !m_StickyElements.empty()) {
            m_ShouldResetToFirstStickyElement = false;
            EnableStickiness(m_StickyElements.front());
        } else {
            EnableStickiness(nullptr);
        }
    } else if (m_EffectiveStickiness) {
        m_EffectiveStickiness = false;
        onStickyReached.Invoke(CurrentStickyElement(), nullptr);
    }
}

// --- pointer and wheel ---

void StickyScrollRect::OnPointerDown(uikit::PointerEventData& data)
{
    RouteUpwards([&](uikit::ScrollRect& parent) { parent.OnInitializePotentialDrag(data); });
    // A tap stops a glide; while sticky a running approach goes on.
    if (!StickinessIsEffectivelyOn())
        m_Velocity = {0, 0};
}

void StickyScrollRect::OnBeginDrag(uikit::PointerEventData& data)
{
    if (!m_UserInputEnabled || !IsActive())
        return;
    RouteUpwards([&](uikit::ScrollRect& parent) { parent.OnBeginDrag(data); });
    UpdateBounds();
    // Measured from where the pointer was pressed, not from where the drag was recognised, so the
    // distance in between counts as movement too.
    m_PointerStartLocalCursor = {0, 0};
    if (uikit::RectTransform* view = viewport())
        uikit::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *view, data.PressPosition, EventCamera(), m_PointerStartLocalCursor);
    m_ContentStartPosition = m_Content->AnchoredPosition();
    m_Dragging = true;
    // Taking hold of the content ends a running approach; a new one is chosen on release.
    m_SmoothDump = false;
}

void StickyScrollRect::OnDrag(uikit::PointerEventData& data)
{
    if (!m_UserInputEnabled || !IsActive())
        return;
    RouteUpwards([&](uikit::ScrollRect& parent) { parent.OnDrag(data); });
    uikit::RectTransform* view = viewport();
    Vector2 local;
    if (!view
        || !uikit::RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.Position, EventCamera(), local))
        return;
    UpdateBounds();
    // Worked out from the start of the drag, not from the last event, so rounding and edge
    // corrections do not add up over a long drag.
    Vector2 position = Add(m_ContentStartPosition, Sub(local, m_PointerStartLocalCursor));
    const Vector2 offset = CalculateOffset(Sub(position, m_Content->AnchoredPosition()));
    position = Add(position, offset);
    // The offset has put the content exactly on the edge; taking the damped part away again lets
    // it hang over by that much. For a view 100 wide and a pull of 55, the content stays 27.5 past
    // the edge.
    if (m_MovementType == MovementType::Elastic) {
        if (offset.X != 0)
            position.X -= RubberDelta(offset.X, m_ViewBounds.Size().X);
        if (offset.Y != 0)
            position.Y -= RubberDelta(offset.Y, m_ViewBounds.Size().Y);
    }
    SetContentAnchoredPosition(position);
}

void StickyScrollRect::OnEndDrag(uikit::PointerEventData& data)
{
    if (!m_UserInputEnabled)
        return;
    RouteUpwards([&](uikit::ScrollRect& parent) { parent.OnEndDrag(data); });
    m_Dragging = false;
    // The velocity left from the drag is still set here and decides which element is aimed at.
    if (StickinessIsEffectivelyOn())
        FindNextStickyPoint();
}

void StickyScrollRect::OnScroll(uikit::PointerEventData& data)
{
    if (!IsActive())
        return;
    RouteUpwards([&](uikit::ScrollRect& parent) { parent.OnScroll(data); });
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float x = data.ScrollDelta.X, y = data.ScrollDelta.Y;
    // A list with one free axis follows the stronger of the two wheel directions, so a plain
    // vertical wheel also drives a horizontal list: a delta of (0, 1) becomes a step of (-1, 0)
    // there.
    Vector2 step {x, -y};
    if (m_Vertical && !m_Horizontal)
        step = std::fabs(x) > std::fabs(y) ? Vector2 {0, x} : Vector2 {0, -y};
    else if (m_Horizontal && !m_Vertical)
        step = std::fabs(x) >= std::fabs(y) ? Vector2 {x, 0} : Vector2 {-y, 0};
    const Vector2 current = m_Content->AnchoredPosition();
    Vector2 position = Add(current, Scale(step, m_ScrollSensitivity));
    // Only the clamped type is corrected at once. An elastic list may overshoot here and is drawn
    // back by LateUpdate.
    if (m_MovementType == MovementType::Clamped)
        position = Add(position, CalculateOffset(Sub(position, current)));
    // While an element is held the wheel does not move this content, though a parent list has
    // already received the event above.
    if (StickinessIsEffectivelyOn())
        return;
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// --- the frame ---

void StickyScrollRect::LateUpdate()
{
    uikit::RectTransform* content = m_Content.Get();
    if (!content)
        return;
    // Unscaled time keeps the list moving while the game's time is slowed or paused.
    const float dt = static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    EnsureLayoutHasRebuilt();
    UpdateScrollbarVisibility();
    UpdateBounds();
    Vector2 offset = CalculateOffset({0, 0});
    // The pointer owns the position during a drag. Otherwise one of four ways applies: spring back
    // to the edge, approach the sticky target, glide, or stop.
    if (!m_Dragging && (!IsZero(offset) || !IsZero(m_Velocity))) {
        Vector2 position = content->AnchoredPosition();
        if (m_MovementType == MovementType::Elastic && !IsZero(offset) && !StickinessIsEffectivelyOn()) {
            const Vector2 next = engine::SmoothDamp(position, Add(position, offset), m_Velocity, m_Elasticity, dt);
            if (Length(offset) <= _eps) {
                // Within the tolerance the content lands on the edge itself: adding the whole offset to the
                // already smoothed position would put it past the edge and it would never come to rest.
                position = Add(position, offset);
                m_Velocity = {0, 0};
            } else {
                position = next;
            }
        } else if (StickinessIsEffectivelyOn() && m_SmoothDump) {
            const Vector2 next = engine::SmoothDamp(position, m_StickyAnchoredPosition, m_Velocity, 0.1f, dt);
            // SmoothDamp only nears its target, so within the tolerance the content is placed on
            // it and the velocity cleared, which counts as being at rest below.
            if (Length(Sub(next, m_StickyAnchoredPosition)) <= _eps) {
                position = m_StickyAnchoredPosition;
                m_Velocity = {0, 0};
            } else {
                position = next;
            }
        } else if (m_Inertia) {
            // Raising the rate to the power of dt makes the slowdown independent of the frame
            // rate: with a rate of 0.25, a speed of 400 falls to 200 after half a second in
            // however many frames. Below 1 unit a second the glide ends.
            m_Velocity = Scale(m_Velocity, std::pow(m_DecelerationRate, dt));
            if (Length(m_Velocity) < 1)
                m_Velocity = {0, 0};
            position = Add(position, Scale(m_Velocity, dt));
        } else {
            m_Velocity = {0, 0};
        }
        if (m_MovementType == MovementType::Clamped) {
            // The bounds still describe the old position, so the planned movement is passed as
            // delta to correct the step before it is applied.
            offset = CalculateOffset(Sub(position, content->AnchoredPosition()));
            position = Add(position, offset);
        }
        SetContentAnchoredPosition(position);
    }
    if (!m_Dragging && m_Stickiness) {
        // At rest the held element is checked and drift corrected. During a glide only passing the
        // target matters, and during a smooth approach neither check is made.
        if (IsZero(m_Velocity)) {
            m_SmoothDump = false;
            CheckStickinessState();
        } else if (!m_SmoothDump) {
            PassStickyPoint();
        }
    }
    // Taken from the distance the content really moved since the snapshot, so it must run before
    // UpdatePrevData. Moving 10 units in 0.02 seconds at a sensitivity of 1 gives 500 units a
    // second; holding still gives 0, so a release after a pause does not throw the list.
    if (m_Dragging && m_Inertia && dt > 0)
        m_Velocity = Scale(Sub(content->AnchoredPosition(), m_PrevPosition), m_DragSensitivity / dt);
    if (!(m_ViewBounds == m_PrevViewBounds) || !(m_ContentBounds == m_PrevContentBounds)
        || content->AnchoredPosition() != m_PrevPosition) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
}

// --- sticky elements ---

bool StickyScrollRect::IsRegistered(const ScrollStickyElement* element) const
{
    return element && std::find(m_StickyElements.begin(), m_StickyElements.end(), element) != m_StickyElements.end();
}

bool StickyScrollRect::AddStickyElement(ScrollStickyElement* element)
{
    uikit::RectTransform* content = m_Content.Get();
    if (!element || !content || IsRegistered(element))
        return false;
    bool below = false;
    // Walks up from the element; only one lying under the content, or on it, moves with it and can
    // be scrolled to.
    for (const engine::GameObject* at = &element->GetGameObject(); at && !below; at = at->Parent())
        below = at == &content->GetGameObject();
    if (!below)
        return false;
    // The list is kept sorted by the comparer, which gives the next and previous calls their
    // order. An element that compares equal to one already there is refused.
    const ScrollStickyElementSiblingIndexComparer comparer;
    auto place = std::lower_bound(m_StickyElements.begin(), m_StickyElements.end(), element,
        [&](const ScrollStickyElement* a, const ScrollStickyElement* b) { return comparer.Compare(a, b) < 0; });
    if (place != m_StickyElements.end() && comparer.Compare(*place, element) == 0)
        return false;
    m_StickyElements.insert(place, element);
    // Stickiness may have been wanted with nothing to hold; the new element then becomes the
    // target at once.
    if (m_Stickiness && !m_EffectiveStickiness)
        EnableStickiness(element);
    return true;
}

bool StickyScrollRect::DelStickyElement(ScrollStickyElement* element)
{
    uikit::RectTransform* content = m_Content.Get();
    if (!element || !content)
        return false;
    bool below = false;
    for (const engine::GameObject* at = &element->GetGameObject(); at && !below; at = at->Parent())
        below = at == &content->GetGameObject();
    if (!below)
        return false;
    // Removed before the search below, which would otherwise find the same element again.
    std::erase(m_StickyElements, element);
    if (StickinessIsEffectivelyOn() && element == CurrentStickyElement())
        FindNextStickyPoint();
    return true;
}

void StickyScrollRect::SwitchCurrent(ScrollStickyElement* element)
{
    // The event goes out before the change, so a listener that asks for the current element still
    // gets the old one.
    onStickyReached.Invoke(CurrentStickyElement(), element);
    m_CurStickyElement = element;
}

bool StickyScrollRect::CoordinatesHVConsistent(Vector2 point) const
{
    // A locked axis cannot be scrolled, so the point is accepted only when it already matches
    // there within the tolerance. Otherwise a warning is logged and the caller gives the element
    // up.
    if ((m_Horizontal || std::fabs(point.X) <= _eps) && (m_Vertical || std::fabs(point.Y) <= _eps))
        return true;
    engine::Console::LogWarning(!m_Horizontal ? "Can't update the scroll while the Horizontal coordinate is locked"
                                              : "Can't update the scroll while the Vertical coordinate is locked");
    return false;
}

ScrollStickyElement* StickyScrollRect::FindStickyPoint(bool checkWindow, bool checkHV, Vector2 velocity) const
{
    // Elements lie against the motion: the content's movement brings them towards the sticky object.
    const StickyWindow window({-velocity.X, -velocity.Y}, m_StickyWindow * Pi / 180);
    ScrollStickyElement* best = nullptr;
    float bestLength = 0;
    for (ScrollStickyElement* element : m_StickyElements) {
        const Vector2 point = element->StickyPoint();
        if (checkWindow && !window.VectorInWindow(point))
            continue;
        if (!element->Reachable())
            continue;
        if (checkHV && !CoordinatesHVConsistent(point))
            continue;
        // Squared lengths order the points just as real ones do and spare the root. On a tie the
        // element earlier in the list wins; null means that none passed the tests.
        const float length = SquaredLength(point);
        if (!best || length < bestLength) {
            best = element;
            bestLength = length;
        }
    }
    return best;
}

void StickyScrollRect::SmoothlyGotoElement(ScrollStickyElement& element)
{
    const Vector2 anchored = m_Content ? m_Content->AnchoredPosition() : Vector2 {0, 0};
    // With the content at y 100 and a sticky point 30 away, the target is 70, where the point's
    // distance is zero.
    Vector2 target = Sub(anchored, element.StickyPoint());
    if (!m_Horizontal)
        target.X = 0;
    if (!m_Vertical)
        target.Y = 0;
    m_StickyAnchoredPosition = target;
    // Only the velocity this step leaves is kept: the approach itself runs in the late step.
    engine::SmoothDamp(anchored, target, m_Velocity, 0.1f, static_cast<float>(GetWorld().GetTime().DeltaTime()), 1000);
    // LateUpdate moves nothing while the velocity and the edge offset are both zero, so the
    // velocity from the step above sets resting content going; this flag then selects the
    // approach.
    m_SmoothDump = true;
}

bool StickyScrollRect::GotoClosestStickyPoint(bool checkHV)
{
    ScrollStickyElement* element = FindStickyPoint(false, checkHV, {0, 0});
    if (!element)
        return false;
    SmoothlyGotoElement(*element);
    // Settling again on the element already held raises no event.
    if (element != CurrentStickyElement())
        SwitchCurrent(element);
    return true;
}

bool StickyScrollRect::GotoNextStickyPointWithVelocity()
{
    ScrollStickyElement* candidate = FindStickyPoint(true, true, m_Velocity);
    if (!candidate)
        return false;
    const float speed = Length(m_Velocity);
    const float rate = m_DecelerationRate;
    // 95 % of the distance a glide from this speed covers before it falls below 1 unit a second.
    const float reach = rate > 0 && rate != 1 && speed > 0
        ? 0.95f * speed * (std::pow(rate, -std::log(speed) / std::log(rate)) - 1) / std::log(rate)
        : 0.0f;
    const Vector2 point = candidate->StickyPoint();
    const float distance = Length(point);
    if (!(distance < reach))
        return false;
    // Keeps the speed but turns it straight at the element: for a point of (0, 40) and a speed of
    // 200 the velocity becomes (0, -200).
    m_Velocity = distance > 0 ? Scale(point, -speed / distance) : Vector2 {0, 0};
    m_StickyAnchoredPosition = Sub(m_Content->AnchoredPosition(), point);
    // The content glides on by inertia towards the target, and PassStickyPoint takes over once it
    // gets there.
    m_SmoothDump = false;
    if (candidate != CurrentStickyElement())
        SwitchCurrent(candidate);
    return true;
}

void StickyScrollRect::FindNextStickyPoint()
{
    // An element the glide can reach goes first, then the closest one that the free axes allow. If
    // both fail, stickiness ends and listeners are told that nothing is held.
    if (GotoNextStickyPointWithVelocity() || GotoClosestStickyPoint(true))
        return;
    if (StickinessIsEffectivelyOn()) {
        m_EffectiveStickiness = false;
        onStickyReached.Invoke(CurrentStickyElement(), nullptr);
    }
}

void StickyScrollRect::PassStickyPoint()
{
    if (!m_Content)
        return;
    const Vector2 target = m_StickyAnchoredPosition;
    // Compares the directions to the target from here and from the last snapshot; a positive
    // product means it still lies ahead. With the target at 100, moving from 90 to 105 gives -5 *
    // 10 = -50, so it was passed.
    const Vector2 ahead = Sub(target, m_Content->AnchoredPosition()), before = Sub(target, m_PrevPosition);
    if (ahead.X * before.X + ahead.Y * before.Y > 0)
        return;
    // Sticking to one point draws the content back to the target just passed. Otherwise the
    // remaining speed may carry it on to another element.
    if (m_StickToOnePoint)
        m_SmoothDump = true;
    else
        FindNextStickyPoint();
}

void StickyScrollRect::CheckStickinessState()
{
    ScrollStickyElement* current = CurrentStickyElement();
    // A held element that is gone or can no longer be reached is replaced by the closest one, or
    // stickiness ends if there is none.
    if (!StickinessIsEffectivelyOn() || !current || !current->Reachable()) {
        EnableStickiness(nullptr);
        return;
    }
    // The element can shift while the list rests, for instance when the layout changes, so the
    // content follows it once it is off by more than the tolerance.
    const Vector2 point = current->StickyPoint();
    if (std::fabs(point.X) > _eps || std::fabs(point.Y) > _eps)
        SmoothlyGotoElement(*current);
}

bool StickyScrollRect::EnableStickiness(ScrollStickyElement* element)
{
    bool ok = false;
    // Null asks for the closest element. A given element that cannot be reached leaves ok false
    // and so switches stickiness off instead of falling back to another.
    if (!element) {
        ok = GotoClosestStickyPoint(false);
    } else if (element->Reachable()) {
        SmoothlyGotoElement(*element);
        // Unlike the search for the closest, this raises the event even when the element is
        // already the current one.
        SwitchCurrent(element);
        m_EffectiveStickiness = true;
        return true;
    }
    // The loss is reported only if something was held before, so repeated failed attempts stay
    // silent.
    if (!ok && m_EffectiveStickiness) {
        m_EffectiveStickiness = false;
        onStickyReached.Invoke(CurrentStickyElement(), nullptr);
    }
    m_EffectiveStickiness = ok;
    return ok;
}

void StickyScrollRect::DisableStickiness()
{
    m_EffectiveStickiness = false;
    onStickyReached.Invoke(CurrentStickyElement(), nullptr);
}

bool StickyScrollRect::GotoStickyElement(ScrollStickyElement* element)
{
    if (!element || !IsRegistered(element) || !StickinessIsEffectivelyOn() || !element->Reachable()
        || !CoordinatesHVConsistent(element->StickyPoint()))
        return false;
    // Asking for the element already held succeeds without starting a new approach.
    if (element != CurrentStickyElement()) {
        SmoothlyGotoElement(*element);
        SwitchCurrent(element);
    }
    return true;
}

bool StickyScrollRect::GotoStickyElement(int index)
{
    // An index outside the list is refused, so -1 or the element count returns false.
    if (index < 0 || index >= GetStickyElementCount())
        return false;
    return GotoStickyElement(m_StickyElements[static_cast<std::size_t>(index)]);
}

bool StickyScrollRect::GotoNextStickyElement()
{
    if (!GetGameObject().ActiveInHierarchy() || m_StickyElements.empty())
        return false;
    // A current element that is last or no longer in the list leads to the first one, so repeated
    // calls run in a circle: from the third of three back to the first.
    auto at = std::find(m_StickyElements.begin(), m_StickyElements.end(), CurrentStickyElement());
    ScrollStickyElement* next
        = at == m_StickyElements.end() || at + 1 == m_StickyElements.end() ? m_StickyElements.front() : *(at + 1);
    return GotoStickyElement(next);
}

bool StickyScrollRect::GotoPreviousStickyElement()
{
    if (!GetGameObject().ActiveInHierarchy() || m_StickyElements.empty())
        return false;
    // The mirror of the next call: from the first element, or when the current one is not in the
    // list, it goes to the last.
    auto at = std::find(m_StickyElements.begin(), m_StickyElements.end(), CurrentStickyElement());
    ScrollStickyElement* previous
        = at == m_StickyElements.end() || at == m_StickyElements.begin() ? m_StickyElements.back() : *(at - 1);
    return GotoStickyElement(previous);
}

engine::Routine StickyScrollRect::MarqueeAutoScroll()
{
    while (m_EnableMarqueeAutoScroll) {
        // Waits before the first move, so the starting element stays for a full interval. A drag
        // in progress skips that turn without ending the loop, and clearing the flag takes effect
        // only after the current wait and the move that follows it.
        co_await engine::WaitForSeconds {m_MarqueeAutoScrollInterval};
        if (!m_Dragging)
            GotoNextStickyElement();
    }
}

} // namespace ruvo::ui
