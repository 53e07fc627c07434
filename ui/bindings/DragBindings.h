#pragma once

// Finger drags: Drag moves its parent element with the pointer inside a drag container, tilts and zooms it while
// held, and reports where and how fast it was let go ("DragDroppedRect" upwards, with its DragEndInfoDto). Small
// command bindings forward drag gestures to view-model methods; DragBlocker swallows them; DragOverlayViewModel
// tells which side of its start a dragged overlay is on. Pointer positions and deltas are screen pixels; an overlay
// canvas's world space is its pixels, so the pointer is followed in the container's plane directly.

#include "platform/engine/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/framework/viewmodel/ViewModelVisibilityGroup.h"

#include <string>
#include <vector>

namespace ruvo::shell {
class RootCanvasInfoService;
}

namespace ruvo::ui {

class Drag final : public engine::Component,
                   public engine::Reflectable,
                   public uikit::IDragHandler,
                   public uikit::IEndDragHandler,
                   public uikit::IPointerDownHandler,
                   public uikit::IPointerUpHandler {
public:
    struct DragEndInfoDto {
        float StartingPositionX = 0;
        float EndPositionX = 0;
        float ReleaseRotation = 0;
        float ReleaseSpeed = 0;
        void Reset() { *this = {}; }
        friend bool operator==(const DragEndInfoDto&, const DragEndInfoDto&) = default;
    };
    static constexpr float ZoomScaleFactor = 1.1f;
    static constexpr float SwipeCurveReductionDegree = 60;
    static constexpr float MaxVerticalTravel = 100;
    static constexpr float ZoomSeconds = 0.1f;

    engine::Handle<uikit::RectTransform> _dragContainer;
    bool _fixedYPosition = false;
    bool _rotationWhenSwiping = false;
    bool _zoomWhenDragging = true;
    std::string _sendMessageUpwardOnEnd;
    // Keeps the card below this one uncovered while it is dragged (the nearest occluding container's topmost count:
    // 2 from the start and while dragged, 1 half a second after a release, or at once after a forced end).
    bool _driveOcclusionDepth = false;
    static constexpr float DeferredOcclusionSeconds = 0.5f;

    bool IsDragging() const { return _isDragging; }
    uikit::RectTransform* DragContainer() const { return _dragContainer.Get(); }
    void SetDragContainer(uikit::RectTransform* container) { _dragContainer = container; }
    uikit::Vector2 StartingAnchoredPos() const { return _startingAnchoredPos; }
    const DragEndInfoDto& LastEndInfo() const { return _dragEndInfoDto; }
    void ForceEndDrag();
    bool IsAnimating() const;
    // The nearest occluding container at or above the element, looked up once; none when there is none.
    OccludeChildren* Occluder();
    void SetOcclusionDepth(int depth);
    void SetOcclusionDepthDeferred(int depth);

    void OnDrag(uikit::PointerEventData& data) override;
    void OnEndDrag(uikit::PointerEventData& data) override;
    void OnPointerDown(uikit::PointerEventData& data) override;
    void OnPointerUp(uikit::PointerEventData& data) override;

protected:
    void Start() override;

private:
    engine::Routine Initialise();
    engine::Routine Scale(
        engine::Handle<uikit::RectTransform> target, uikit::Vector3 from, uikit::Vector3 to, float duration);
    void Zoom(float factor);
    void BlockRaycasts(bool block);
    float ContainerOffset() const;
    void SetTilt(float offset);

    engine::Handle<uikit::RectTransform> _rectXform;
    bool _isDragging = false;
    uikit::Vector2 _startingDragPoint {0, 0};
    uikit::Vector3 _startingRectPosition {0, 0, 0};
    uikit::Vector2 _startingAnchoredPos {0, 0};
    engine::Coroutine _zoomingOnDrag;
    float _dragSpeed = 0;
    bool _hasInitialized = false;
    shell::RootCanvasInfoService* _rootCanvasInfo = nullptr;
    DragEndInfoDto _dragEndInfoDto;
    engine::Handle<OccludeChildren> _occludeChildren;
    bool _occluderLookedUp = false;
};

// The card's Drag: on the card's root, else the first one below it (a Drag moves its parent, so it usually sits on a
// child of the card).
Drag* CardDrag(const engine::GameObject& card);

// Every drag movement: the vector from the press to the pointer.
class DragBinding final : public CommandBinding, public uikit::IDragHandler {
public:
    void OnDrag(uikit::PointerEventData& data) override;
};

class BeginDragBinding final : public CommandBinding, public uikit::IBeginDragHandler {
public:
    void OnBeginDrag(uikit::PointerEventData& data) override;
};

class EndDragBinding final : public CommandBinding, public uikit::IEndDragHandler {
public:
    void OnEndDrag(uikit::PointerEventData& data) override;
};

// A drag released over the element: the command with the dragged element's component of the method's parameter
// type (none when it has none), or with no argument.
class DropBinding final : public CommandBinding, public uikit::IDropHandler {
public:
    void OnDrop(uikit::PointerEventData& data) override;
};

// +1 for an upward swipe, -1 for a downward one, once per drag.
class SwipeBinding final : public CommandBinding,
                           public uikit::IBeginDragHandler,
                           public uikit::IDragHandler,
                           public uikit::IEndDragHandler {
public:
    bool IsTriggerOnDragEnd = false;
    float DragDistanceThreshold = 10;

    void OnBeginDrag(uikit::PointerEventData& data) override;
    void OnDrag(uikit::PointerEventData& data) override;
    void OnEndDrag(uikit::PointerEventData& data) override;

private:
    bool _hasDragTriggered = false;
};

// Ties the opacity of its element (its canvas group) to how near a drag brings it to the closest of its targets:
// invisible at MaxDistance (with MaxDistanceIsInitialPosition, where the first drag began), opaque on the target.
// OnClosestTargetDidChange hears each change of the closest target.
class ChangeAlphaWithDragDistance final : public engine::Component, public engine::Reflectable {
public:
    using ChangeAlphaWithDragDistanceEvent = uikit::UiEvent<uikit::Transform*>;

    std::vector<engine::Handle<uikit::Transform>> Targets;
    engine::Handle<ui::Drag> Drag;
    uikit::Vector3 MaxDistance {0, 0, 0};
    bool MaxDistanceIsInitialPosition = false;
    bool ChangeAlphaWhenNotDragging = false;
    ChangeAlphaWithDragDistanceEvent OnClosestTargetDidChange;

    uikit::Transform* findClosestTarget() const;
    float CurrentAlpha() const { return currentAlpha; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<uikit::Transform> closestTarget;
    bool initialPositionSet = false;
    float currentAlpha = 0;
};

// Takes drags so that nothing above it (a scroll area, a drag) sees them.
class DragBlocker final : public engine::Component,
                          public uikit::IBeginDragHandler,
                          public uikit::IDragHandler,
                          public uikit::IEndDragHandler {
public:
    void OnBeginDrag(uikit::PointerEventData&) override { }
    void OnDrag(uikit::PointerEventData&) override { }
    void OnEndDrag(uikit::PointerEventData&) override { }
};

// Announces "IsPlay": false once the element is left of where it started, true once it is right of it.
class DragOverlayViewModel : public ViewModel {
public:
    bool IsPlay() const { return _isPlay; }

protected:
    void Start() override;
    void Update() override;

private:
    float X() const;
    float _origPositionX = 0;
    bool _isPlay = true;
};

} // namespace ruvo::ui
