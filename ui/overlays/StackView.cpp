/*
 * Keeps the top card of a pile draggable and brings it back to its place. Start subscribes to the
 * collection that makes the cards, so a change of the collection runs Layout, which picks the last
 * child as current and enables its drag. FloatFrameBackToFront glides the current card home over
 * time and ResetFrameBackToFront puts the top one there at once; both finish in Layout. The end of
 * a glide is announced through the animating flag's setter, which messages the parents.
 */
#include "ui/overlays/StackView.h"

#include "platform/engine/Messages.h"
#include "platform/engine/World.h"
#include "ui/bindings/DragBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/AnchoredGlide.h"

namespace ruvo::ui {

void StackView::Register(engine::TypeRegistry& registry)
{
    registry.Define<StackView, ViewModel>("StackView")
        .Creatable()
        .Setting("stackItemContainer", &StackView::stackItemContainer)
        .Property("AnimatingFloatFrameBackToFront", &StackView::AnimatingFloatFrameBackToFront,
            &StackView::SetAnimatingFloatFrameBackToFront)
        .Method("Layout", &StackView::Layout)
        .Method("FloatFrameBackToFront", &StackView::FloatFrameBackToFront)
        .Method("ResetFrameBackToFront", &StackView::ResetFrameBackToFront);
}

void StackView::Start()
{
    ViewModel::Start();
    if (auto* container = stackItemContainer.Get()) {
        auto* source = container->GetComponent<CollectionBinding>();
        if (!source)
            source = container->GetComponentInChildren<CollectionBinding>(true);
        if (source) {
            _collection = source;
            // The callback captures this view, so OnDestroy must unsubscribe with the same token.
            _collectionToken = source->OnCollectionModified().Subscribe([this] { Layout(); });
        }
    }
    // Covers cards that were already in the container before the subscription.
    Layout();
}

void StackView::OnDestroy()
{
    ViewModel::OnDestroy();
    if (auto* source = static_cast<CollectionBinding*>(_collection.Get()))
        source->OnCollectionModified().Unsubscribe(_collectionToken);
}

void StackView::Layout()
{
    auto* container = stackItemContainer.Get();
    if (container && container->GetGameObject().ChildCount() > 0)
        _current = uikit::RectTransform::Of(*container->GetGameObject().Children().back());
    if (auto* current = _current.Get()) {
        if (Drag* drag = CardDrag(current->GetGameObject())) {
            // A coroutine needs an active view, so an inactive one enables the drag at once
            // instead of a frame later.
            if (IsActiveAndEnabled())
                StartCoroutine(EnableDragNextFrame(drag));
            else
                drag->SetEnabled(true);
            drag->SetDragContainer(container);
        }
    }
    RaisePropertyChanged("Current", engine::Value(_current.Get()));
}

// Takes a handle because the card may be destroyed during the frame it waits.
engine::Routine StackView::EnableDragNextFrame(engine::Handle<engine::Component> drag)
{
    co_await engine::WaitForNextFrame {};
    if (auto* component = drag.Get())
        component->SetEnabled(true);
}

void StackView::SetAnimatingFloatFrameBackToFront(bool animating)
{
    _animatingFloatFrameBackToFront = animating;
    if (!animating)
        engine::SendMessageUpwards(GetGameObject(), FloatFrameBackToFrontCompleted);
}

void StackView::FloatFrameBackToFront()
{
    _animatingFloatFrameBackToFront = true;
    StartCoroutine(FloatBack());
}

engine::Routine StackView::FloatBack()
{
    // Keeps its own handle, as a Layout during the glide may make another card current.
    const engine::Handle<uikit::RectTransform> card = _current;
    Drag* drag = card.Get() ? CardDrag(card.Get()->GetGameObject()) : nullptr;
    if (drag) {
        const uikit::Vector2 target = drag->StartingAnchoredPos();
        // Untilted: the drag tilts its own element, which is the card or a part of it.
        card.Get()->SetLocalRotation({});
        if (auto* tilted = uikit::RectTransform::Of(drag->GetGameObject()))
            tilted->SetLocalRotation({});
        const engine::Handle<StackView> self(this);
        // Runs on the application rather than on this view, so the glide can go on when the view
        // is disabled or destroyed; hence the callback reaches the view through a handle.
        const engine::Coroutine glide = TandriApplication::StartApplicationCoroutine(
            GlideAnchoredPosition(card, card.Get()->AnchoredPosition(), target, FloatBackSeconds,
                [self] {
                    // Skipped when the flag was already cleared from outside, so completion isn't
                    // announced twice.
                    if (auto* view = self.Get(); view && view->_animatingFloatFrameBackToFront)
                        view->SetAnimatingFloatFrameBackToFront(false);
                }),
            "StackViewFloatBack");
        // A glide that has already finished leaves nothing to wait for.
        if (glide.IsRunning())
            co_await glide;
        // Sets the exact resting place even if the glide stopped short; the card may have gone
        // meanwhile.
        if (auto* placed = card.Get())
            placed->SetAnchoredPosition(target);
    }
    Layout();
}

void StackView::ResetFrameBackToFront()
{
    auto* container = stackItemContainer.Get();
    if (container && container->GetGameObject().ChildCount() > 0) {
        auto* top = uikit::RectTransform::Of(*container->GetGameObject().Children().back());
        if (Drag* drag = top ? CardDrag(top->GetGameObject()) : nullptr) {
            // The drag ends first, so it no longer moves the card once the position is restored.
            drag->ForceEndDrag();
            top->SetAnchoredPosition(drag->StartingAnchoredPos());
            top->SetLocalRotation({});
        }
    }
    Layout();
}

} // namespace ruvo::ui
