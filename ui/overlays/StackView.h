#pragma once

// A pile of cards drawn on top of each other, of which only the top card can be dragged (with the binding library's
// Drag, on the card or below it). The cards are the children of one container, made by a collection binding on the
// container or below it; the last child is drawn on top and is the current card. The
// scenes that hold a stack view call FloatFrameBackToFront and ResetFrameBackToFront from their controls or
// animations. Main thread only.

#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>

namespace ruvo::ui {

class StackView : public ViewModel {
public:
    static constexpr float FloatBackSeconds = 0.5f;
    static constexpr const char* FloatFrameBackToFrontCompleted = "FloatFrameBackToFrontCompleted";

    static void Register(engine::TypeRegistry& registry);

    // The container whose children are the cards (scene data).
    engine::Handle<uikit::RectTransform> stackItemContainer;

    uikit::RectTransform* Current() const { return _current.Get(); }
    bool AnimatingFloatFrameBackToFront() const { return _animatingFloatFrameBackToFront; }
    // Setting it to false also tells the stack view's object and its parents "FloatFrameBackToFrontCompleted".
    void SetAnimatingFloatFrameBackToFront(bool animating);

    // The last card becomes current, gets its drag enabled and kept inside the container; announces "Current".
    void Layout();
    // Glides the current card back to its place on the pile over half a second, then lays out.
    void FloatFrameBackToFront();
    // Ends a drag of the top card and puts it back at once, then lays out.
    void ResetFrameBackToFront();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine EnableDragNextFrame(engine::Handle<engine::Component> drag);
    engine::Routine FloatBack();

    engine::Handle<uikit::RectTransform> _current;
    bool _animatingFloatFrameBackToFront = false;
    engine::Handle<engine::Component> _collection; // the CollectionBinding that makes the cards
    std::uint64_t _collectionToken = 0;
};

} // namespace ruvo::ui
