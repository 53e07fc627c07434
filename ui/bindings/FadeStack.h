#pragma once

// A bound sequence shown as a stack of cards that the player swipes away one at a time. _stackSize cards are
// visible, each _elementOffset above and (with _shrinkChildrenViews) a little smaller than the one in front; one
// more card waits transparent at the back and fades in as the front card is pushed away (PushElementAmount). Pop
// removes the front card: the hidden card becomes visible, the next value becomes the new hidden card and the others
// slide forward. A front card let go without a swipe floats back to where its drag started (FloatFrameBackToFront).
// The owning screen drives all of that; the stack only lays the cards out.
//
// Cards are copies of _newElementTemplate and children of the stack's own object. A new card is always inserted as
// the first child (drawn behind the others); the last child is the front card. A card's root may carry a view model
// (it gets its value through SetData) and a canvas group (its opacity); its Drag (on the root or below it: a Drag
// moves its parent) moves it with the finger. Main thread only.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ruvo::ui {

class Drag;

class FadeStack : public PropertyBinding {
public:
    static constexpr float ChildShrinkRatio = 0.02f; // scale lost per level of depth
    static constexpr float SwipeAfterEffectAnimationDuration = 0.2f; // seconds of every card movement
    static constexpr const char* FloatFrameBackToFrontCompleted = "FloatFrameBackToFrontCompleted";

    // Settings (scene data).
    engine::Handle<engine::GameObject> _newElementTemplate;
    float _elementOffset = 0; // vertical distance between neighbouring cards, in anchored units
    engine::Handle<uikit::RectTransform> _dragContainer; // handed to each card's Drag
    std::int32_t _stackSize = 0; // visible cards created at once
    uikit::Vector2 _newElementPositionOffset {0, 0}; // anchored position of the first card created
    bool _shrinkChildrenViews = false; // scale cards down by depth during layout

    bool IsReady() const { return _isReady; }
    std::int32_t StackSize() const { return _stackSize; }
    bool HasValuesRemaining() const { return _hasValuesRemaining; }
    bool HasReceivedData() const { return _hasReceivedData; }
    bool AnimatingFloatFrameBackToFront() const { return _animatingFloatFrameBackToFront; }
    // Setting it to false also tells the stack's object and its parents "FloatFrameBackToFrontCompleted".
    void SetAnimatingFloatFrameBackToFront(bool animating);
    float PushElementAmount() const { return _pushElementAmount; }
    // How far (0 to 1, clamped) the front card has been pushed away: the hidden card's opacity, then a layout pass.
    void SetPushElementAmount(float amount);
    // The view model on the front card; none when the stack is empty.
    ViewModel* Current() const;
    // The hidden card at the back, or the back-most card once the sequence is exhausted.
    uikit::RectTransform* NewElement() const { return _newElement.Get(); }

    // A sequence builds the stack anew (every card of an earlier one is destroyed first); anything else only marks
    // the stack as having no values left.
    void ReceiveValue(const engine::Value& value) override;
    // Removes the front card.
    void Pop();
    // Floats the front card back to where its drag started (a movement of 0.2 s), then lays out.
    void FloatFrameBackToFront();
    // Ends the front card's drag and puts it back at once, then lays out.
    void ResetFrameBackToFront();
    // False freezes the stack (pushes, float-backs, resets and layout are ignored, every drag is disabled); true
    // unfreezes it (the next layout pass enables the front card's drag again).
    void AllowLayout(bool allow);

protected:
    void Start() override;

private:
    uikit::RectTransform* CreateNewElement(float alpha);
    void LayoutElements();
    void DestroyInstantiatedElements();
    engine::Coroutine StartCardMovement(uikit::RectTransform& card, uikit::Vector2 from, uikit::Vector2 to);
    engine::Routine FloatBack();
    // Turns internal layout on again and lays out when it goes (the stack still there).
    struct LayoutComesBack;
    uikit::RectTransform* FrontCard() const;
    std::string Context() const;

    float _pushElementAmount = 0;
    engine::Handle<uikit::RectTransform> _newElement;
    engine::Value _values; // the bound sequence and the position of the next value in it
    std::size_t _nextValue = 0;
    bool _allowInternalLayout = true;
    bool _preventAllEdits = false;
    bool _hasValuesRemaining = false;
    bool _hasReceivedData = false;
    std::vector<engine::Handle<engine::GameObject>> _instantiatedElements;
    bool _animatingFloatFrameBackToFront = false;
    bool _isReady = false;
};

} // namespace ruvo::ui
