/*
 * Turns a bound sequence into a stack of card copies in which child order is depth: first child at
 * the back, last child in front. A new sequence builds the cards, a pop shifts them by one, and
 * both end in a layout pass that places cards relative to the one behind. Two flags gate that
 * pass: _preventAllEdits skips it, while _allowInternalLayout, off during a float-back, holds the
 * cards still with their drags off. Card movements run on the application host and reach the stack
 * again through a handle.
 */
#include "ui/bindings/FadeStack.h"

#include "platform/engine/Console.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Messages.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "ui/bindings/DragBindings.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/AnchoredGlide.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

void SetAlpha(engine::GameObject& card, float alpha)
{
    if (auto* group = card.GetComponent<uikit::CanvasGroup>())
        group->Alpha = alpha;
}

uikit::Vector3 ScaleAtDepth(std::size_t depth)
{
    // Depth 0 is the front card at full size; depth 3 gives 1 - 0.02 * 3 = 0.94.
    const float scale = 1 - FadeStack::ChildShrinkRatio * static_cast<float>(depth);
    return {scale, scale, 1};
}

} // namespace

std::string FadeStack::Context() const
{
    return " (" + HierarchyPath(&GetGameObject()) + ")";
}

void FadeStack::Start()
{
    PropertyBinding::Start();
    // Only the first missing setting is logged, and the stack carries on regardless.
    if (!_newElementTemplate)
        engine::Console::LogError("FadeStack must have a new element template" + Context());
    else if (_elementOffset == 0)
        engine::Console::LogError("Element offset must be specified for FadeStack" + Context());
    else if (_stackSize == 0)
        engine::Console::LogError("Stack size must be specified for FadeStack" + Context());
}

void FadeStack::SetAnimatingFloatFrameBackToFront(bool animating)
{
    _animatingFloatFrameBackToFront = animating;
    // The message goes out on every call with false, even if the flag was already false, so the
    // callers in this file test the flag first.
    if (!animating)
        engine::SendMessageUpwards(GetGameObject(), FloatFrameBackToFrontCompleted);
}

ViewModel* FadeStack::Current() const
{
    const auto& children = GetGameObject().Children();
    return children.empty() ? nullptr : children.back()->GetComponent<ViewModel>();
}

uikit::RectTransform* FadeStack::FrontCard() const
{
    const auto& children = GetGameObject().Children();
    return children.empty() ? nullptr : uikit::RectTransform::Of(*children.back());
}

void FadeStack::ReceiveValue(const engine::Value& value)
{
    if (!value.AsSequence()) {
        _hasValuesRemaining = false;
        return;
    }
    _hasValuesRemaining = true;
    _values = value;
    _nextValue = 0;
    _isReady = false;
    if (_hasReceivedData)
        DestroyInstantiatedElements();
    else
        _hasReceivedData = true;
    // Each card is inserted behind the earlier ones, so the first value ends up in front. With a
    // stack size of 3, an offset of 10 and a start at y 5, the visible cards are created at 5, 15
    // and 25 and the hidden one at 35.
    for (std::int32_t i = 0; i < _stackSize; ++i)
        CreateNewElement(1);
    _newElement = CreateNewElement(0);
    LayoutElements();
}

void FadeStack::DestroyInstantiatedElements()
{
    // Destroying takes a card out of the tree at once, so the new cards are counted without the old ones.
    for (const auto& card : _instantiatedElements)
        if (engine::GameObject* object = card.Get())
            GetWorld().Destroy(object);
    // Cards popped since the last build were still listed; their handles give null and are skipped
    // above.
    _instantiatedElements.clear();
}

uikit::RectTransform* FadeStack::CreateNewElement(float alpha)
{
    engine::GameObject& stack = GetGameObject();
    const engine::Sequence* values = _values.AsSequence();
    engine::GameObject* original = _newElementTemplate.Get();
    if (original && values && _nextValue < values->size()) {
        const engine::Value data = (*values)[_nextValue++];
        engine::GameObject& card = engine::Instantiate(*original, &stack);
        _instantiatedElements.emplace_back(&card);
        if (auto* rect = uikit::RectTransform::Of(card)) {
            const std::size_t above = stack.ChildCount() - 1; // the cards already there
            // Pop calls this with the old front card still present, so with 3 visible cards and a
            // hidden one above is 4, and y is 5 + 4 * 10 = 45.
            rect->SetAnchoredPosition({_newElementPositionOffset.X,
                _newElementPositionOffset.Y + _elementOffset * static_cast<float>(above)});
            rect->SetLocalScale(ScaleAtDepth(above));
            card.SetAsFirstSibling();
            SetAlpha(card, alpha);
            if (Drag* drag = CardDrag(card))
                drag->SetDragContainer(_dragContainer.Get());
            if (auto* viewModel = card.GetComponent<ViewModel>())
                viewModel->SetData(data);
            return rect;
        }
    }
    // Out of values, the back-most card stands in and keeps its own opacity. Pop needs a card from
    // here to go on removing the last ones.
    if (stack.ChildCount() > 0)
        return uikit::RectTransform::Of(*stack.Children().front());
    _hasValuesRemaining = false;
    return nullptr;
}

void FadeStack::LayoutElements()
{
    if (_preventAllEdits)
        return;
    const std::vector<engine::GameObject*> children = GetGameObject().Children();
    const std::size_t count = children.size();
    if (count == 0)
        return;
    // Runs back to front because each target is read from the card behind, which this pass has
    // just placed. The back-most card is the fixed point: with it at 45 and an offset of 10, the
    // others go to 35, 25 and 15. Only the front card glides, as no later step reads its position.
    for (std::size_t i = 0; i < count; ++i) {
        const bool front = i + 1 == count;
        auto* rect = uikit::RectTransform::Of(*children[i]);
        Drag* drag = CardDrag(*children[i]);
        // A card under the finger is neither moved nor scaled.
        if (rect && _allowInternalLayout && (!drag || !drag->IsDragging())) {
            const auto* behind = i > 0 ? uikit::RectTransform::Of(*children[i - 1]) : nullptr;
            if (behind) {
                const uikit::Vector2 at = behind->AnchoredPosition();
                const uikit::Vector2 target {at.X, at.Y - _elementOffset};
                if (front)
                    StartCardMovement(*rect, rect->AnchoredPosition(), target);
                else
                    rect->SetAnchoredPosition(target);
            }
            if (_shrinkChildrenViews)
                rect->SetLocalScale(ScaleAtDepth(count - 1 - i));
        }
        if (drag)
            drag->SetEnabled(front && _allowInternalLayout);
    }
    _isReady = true;
}

engine::Coroutine FadeStack::StartCardMovement(uikit::RectTransform& card, uikit::Vector2 from, uikit::Vector2 to)
{
    // On the host: a movement goes on while the stack is inactive. Any movement that ends while a float-back is
    // running finishes the float-back.
    const engine::Handle<FadeStack> self(this);
    return TandriApplication::StartApplicationCoroutine(
        GlideAnchoredPosition(&card, from, to, SwipeAfterEffectAnimationDuration,
            [self] {
                if (FadeStack* stack = self.Get(); stack && stack->_animatingFloatFrameBackToFront)
                    stack->SetAnimatingFloatFrameBackToFront(false);
            }),
        "FadeStackCardMovement");
}

void FadeStack::SetPushElementAmount(float amount)
{
    if (_preventAllEdits)
        return;
    _pushElementAmount = std::clamp(amount, 0.0f, 1.0f);
    engine::GameObject* hidden = _newElement ? &_newElement->GetGameObject() : nullptr;
    if (hidden && GetGameObject().ChildCount() > static_cast<std::size_t>(std::max<std::int32_t>(_stackSize, 0)))
        SetAlpha(*hidden, _pushElementAmount);
    LayoutElements();
}

// A frozen stack still pops; only the closing layout pass is skipped.
void FadeStack::Pop()
{
    if (uikit::RectTransform* hidden = _newElement.Get()) {
        SetAlpha(hidden->GetGameObject(), 1);
        _pushElementAmount = 0; // the field: the card just made visible keeps its opacity
        _newElement = CreateNewElement(0);
        const auto& children = GetGameObject().Children();
        if (!children.empty())
            GetWorld().Destroy(children.back());
    }
    // Checked after the front card went: the last card was its own back-most card.
    if (!_newElement)
        _hasValuesRemaining = false;
    LayoutElements();
}

void FadeStack::FloatFrameBackToFront()
{
    if (_preventAllEdits)
        return;
    _pushElementAmount = 0; // the hidden card's opacity is left as it is
    // Set before the routine starts, since FloatBack tests it when there is no card to move.
    _animatingFloatFrameBackToFront = true;
    StartCoroutine(FloatBack());
}

struct FadeStack::LayoutComesBack {
    engine::Handle<FadeStack> Stack;
    // Also runs when the routine is dropped at its co_await, because destroying a coroutine frame
    // destroys its locals.
    ~LayoutComesBack()
    {
        if (FadeStack* stack = Stack.Get()) {
            stack->_allowInternalLayout = true;
            stack->LayoutElements();
        }
    }
};

engine::Routine FadeStack::FloatBack()
{
    if (!_allowInternalLayout)
        co_return; // the float-back stays marked running
    _allowInternalLayout = false;
    // However the routine ends (at its end, or stopped with the stack's object deactivated), layout comes back:
    // else the cards would stay unlaid, their drags off, and every later float-back would return at once.
    const LayoutComesBack layoutComesBack {engine::Handle<FadeStack>(this)};
    const engine::Handle<uikit::RectTransform> card = FrontCard();
    Drag* drag = card ? CardDrag(card->GetGameObject()) : nullptr;
    if (drag) {
        // This can differ from the slot that layout computes; the closing layout pass then glides
        // the card from here to its slot.
        const uikit::Vector2 target = drag->StartingAnchoredPos();
        card->SetLocalRotation({});
        const engine::Coroutine movement = StartCardMovement(*card, card->AnchoredPosition(), target);
        if (movement.IsRunning())
            co_await movement;
        // The card may have been destroyed during the wait, so the handle is asked again.
        if (auto* placed = card.Get())
            placed->SetAnchoredPosition(target);
    } else if (_animatingFloatFrameBackToFront) {
        SetAnimatingFloatFrameBackToFront(false); // nothing to float back: no movement would end it
    }
}

void FadeStack::ResetFrameBackToFront()
{
    uikit::RectTransform* card = FrontCard();
    if (_preventAllEdits || !card)
        return;
    if (Drag* drag = CardDrag(card->GetGameObject())) {
        // The drag has to end before the layout pass below, which leaves a card under the finger
        // alone.
        drag->ForceEndDrag();
        card->SetAnchoredPosition(drag->StartingAnchoredPos());
    }
    card->SetLocalRotation({});
    _allowInternalLayout = true;
    LayoutElements();
}

void FadeStack::AllowLayout(bool allow)
{
    _preventAllEdits = !allow;
    if (allow)
        return;
    // The drags are switched off here because LayoutElements returns before touching them while
    // frozen.
    for (engine::GameObject* child : GetGameObject().Children())
        if (Drag* drag = CardDrag(*child))
            drag->SetEnabled(false);
}

} // namespace ruvo::ui
