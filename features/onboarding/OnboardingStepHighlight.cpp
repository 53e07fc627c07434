/*
 * Lifts an object to the end of its siblings and later returns it to the saved index; the
 * highlighted flag pairs the two calls, so Reset acts only after Highlight.
 */
#include "features/onboarding/OnboardingStepHighlight.h"

#include "features/onboarding/OnboardingDialogViewModel.h"
#include "platform/engine/GameObject.h"

namespace ruvo::ui {

void OnboardingStepHighlight::Register(engine::TypeRegistry& registry)
{
    registry.Define<OnboardingStepHighlight, engine::Reflectable>("OnboardingStepHighlight")
        .Creatable()
        .Setting("StepInt", &OnboardingStepHighlight::StepInt);
}

void OnboardingStepHighlight::Highlight(OnboardingDialogViewModel& /*dialog*/)
{
    // A repeated call would save the raised index, and Reset could no longer restore the original
    // place.
    if (_highlighted)
        return;
    // Drawn after its siblings, so over a dialog placed before it.
    auto& object = GetGameObject();
    _siblingIndexBefore = static_cast<int>(object.GetSiblingIndex());
    object.SetAsLastSibling();
    _highlighted = true;
}

void OnboardingStepHighlight::Reset()
{
    if (!_highlighted)
        return;
    GetGameObject().SetSiblingIndex(static_cast<std::size_t>(_siblingIndexBefore));
    _highlighted = false;
}

} // namespace ruvo::ui
