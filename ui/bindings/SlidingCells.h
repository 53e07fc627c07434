#pragma once

// Cells of a scroll list that slide open sideways to show controls behind their content. A swipe along the slide
// axis moves the content (toScroll) between its rest and open positions; a swipe across it goes on to the
// enclosing scroll area; letting go snaps to the nearer position, and scrolling the list closes an open cell. The
// bound property is optional: a bool enables or disables the slide.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <optional>

namespace ruvo::ui {

// The machinery both slides share; the slide axis and its two positions come from the member.
class SlidingCell : public PropertyBinding,
                    public uikit::IBeginDragHandler,
                    public uikit::IDragHandler,
                    public uikit::IEndDragHandler {
public:
    enum class ScrollMode { None = 0, Vertical = 1, Hor = 2 };

    engine::Handle<uikit::RectTransform> toScroll;
    bool resetOnEnable = false;

    // The cell is away from its rest position.
    virtual bool IsDragged() const;
    // Animates to the rest position (true) or the open one (false), when active and not there yet.
    void SetDragged(bool setToStart);
    // Snaps to the nearer of the two positions (a tie closes).
    void ReturnCellToDefault();
    bool IsAtPos(float position) const;

    ViewModel* Bind(bool seekOnly) override;
    void ReceiveValue(const engine::Value& value) override;
    void OnBeginDrag(uikit::PointerEventData& data) override;
    void OnDrag(uikit::PointerEventData& data) override;
    void OnEndDrag(uikit::PointerEventData& data) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    virtual bool HorizontalAxis() const = 0;
    virtual float OpenPosition() const = 0;
    virtual float RestPosition() const = 0;

    bool _lockScroll = false; // set by derived cells: scrolling the list leaves them open

private:
    float Coordinate() const;
    void StartReturn(float goal);
    engine::Routine Return(float goal);
    void UpdateScrollMonitor();
    void OnScrollMoved();

    engine::Coroutine _dragReturn;
    engine::Handle<uikit::ScrollRect> _scrollRect;
    ScrollMode _scrollModeInternal = ScrollMode::None;
    std::optional<uikit::UiEvent<uikit::Vector2>::ListenerId> _subscription;
};

class ElementDrag final : public SlidingCell {
public:
    enum class SlideDirection { Vertical = 0, Horizontal = 1 };
    float slideAmount = 0; // the open position's anchored coordinate
    float defaultDelta = 0; // the rest position's
    SlideDirection slideDirection = SlideDirection::Horizontal;

    bool IsDragged() const override { return toScroll && SlidingCell::IsDragged(); }

protected:
    bool HorizontalAxis() const override { return slideDirection == SlideDirection::Horizontal; }
    float OpenPosition() const override { return slideAmount; }
    float RestPosition() const override { return defaultDelta; }
};

// Slides left of its rest position only.
class HorizontalElementDrag : public SlidingCell {
public:
    float slideX = 0;
    float defaultX = 0;

protected:
    bool HorizontalAxis() const override { return true; }
    float OpenPosition() const override { return slideX; }
    float RestPosition() const override { return defaultX; }
};

// Tells the nearest ElementDrag at or above it to slide this element.
class ElementDragTarget final : public engine::Component {
protected:
    void Start() override;
};

} // namespace ruvo::ui
