#include "ui/overlays/StackView.h"

#include "platform/engine/Messages.h"
#include "platform/engine/World.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/AnchoredGlide.h"

namespace ruvo::ui {

namespace {
IStackViewDraggable* DragOf(const engine::GameObject& card)
{
    return card.GetComponent<IStackViewDraggable>();
}
} // namespace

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
        auto* source = container->GetComponent<ICollectionModifiedSource>();
        if (!source)
            source = container->GetComponentInChildren<ICollectionModifiedSource>(true);
        if (source) {
            _collection = dynamic_cast<engine::Component*>(source);
            _collectionToken = source->OnCollectionModified().Subscribe([this] { Layout(); });
        }
    }
    Layout();
}

void StackView::OnDestroy()
{
    ViewModel::OnDestroy();
    if (auto* source = dynamic_cast<ICollectionModifiedSource*>(_collection.Get()))
        source->OnCollectionModified().Unsubscribe(_collectionToken);
}

void StackView::Layout()
{
    auto* container = stackItemContainer.Get();
    if (container && container->GetGameObject().ChildCount() > 0)
        _current = uikit::RectTransform::Of(*container->GetGameObject().Children().back());
    if (auto* current = _current.Get()) {
        if (auto* drag = DragOf(current->GetGameObject())) {
            auto* component = dynamic_cast<engine::Component*>(drag);
            if (IsActiveAndEnabled())
                StartCoroutine(EnableDragNextFrame(component));
            else if (component)
                component->SetEnabled(true);
            drag->SetDragContainer(container);
        }
    }
    RaisePropertyChanged("Current", engine::Value(_current.Get()));
}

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
    const engine::Handle<uikit::RectTransform> card = _current;
    auto* drag = card.Get() ? DragOf(card.Get()->GetGameObject()) : nullptr;
    if (drag) {
        const uikit::Vector2 target = drag->StartingAnchoredPos();
        card.Get()->SetLocalRotation({});
        const engine::Handle<StackView> self(this);
        const engine::Coroutine glide = TandriApplication::StartApplicationCoroutine(
            GlideAnchoredPosition(card, card.Get()->AnchoredPosition(), target, FloatBackSeconds,
                [self] {
                    if (auto* view = self.Get(); view && view->_animatingFloatFrameBackToFront)
                        view->SetAnimatingFloatFrameBackToFront(false);
                }),
            "StackViewFloatBack");
        if (glide.IsRunning())
            co_await glide;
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
        if (auto* drag = top ? DragOf(top->GetGameObject()) : nullptr) {
            drag->ForceEndDrag();
            top->SetAnchoredPosition(drag->StartingAnchoredPos());
            top->SetLocalRotation({});
        }
    }
    Layout();
}

} // namespace ruvo::ui
