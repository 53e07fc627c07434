/*
 * Finds the counter anew through its handle in each call and leaves it alone when none is found.
 */
#include "features/economy/inventory/InventoryTweenTarget.h"

#include "features/presentation/TweeningIntOverRichText.h"

namespace ruvo::ui {

void InventoryTweenTarget::Init()
{
    if (auto* text = _textSequenceable.Get(); text && text->IsActiveAndEnabled())
        text->ResetCount();
    TweenTargetEventListener::Init();
}

void InventoryTweenTarget::OnTargetReached(const TweenTargetReachedEvent& reached)
{
    auto* text = _textSequenceable.Get();
    if (!text || reached.AnimationData.Type != Type)
        return;
    // With a target of 25 still being counted to, a flight of 10 sets 35.
    text->SetTargetValue(text->TargetValue() + reached.AnimationData.Quantity);
    text->StartTween();
}

} // namespace ruvo::ui
