#include "ui/widgets/WidgetTypes.h"

#include "ui/widgets/ColorTweens.h"
#include "ui/widgets/PositionTweens.h"
#include "ui/widgets/ScaleTweens.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/TweenTargets.h"
#include "ui/widgets/WaitAndFadeChildren.h"

#include <typeinfo>

namespace ruvo::ui {

namespace {

template<class T, class Base> auto Define(engine::TypeRegistry& registry, const char* name)
{
    auto builder = registry.Define<T, Base>(name);
    builder.Creatable();
    return builder;
}

void RegisterTweens(engine::TypeRegistry& registry)
{
    registry.Define<TweenAnimatable, engine::Reflectable>("TweenAnimatable")
        .Setting("Duration", &TweenAnimatable::Duration);
    Define<TweenScale, TweenAnimatable>(registry, "TweenScale")
        .Setting("AnimationCurve", &TweenScale::AnimationCurve)
        .Setting("_reverseAnimationCurve", &TweenScale::_reverseAnimationCurve)
        .Setting("SetFinalValue", &TweenScale::SetFinalValue)
        .Setting("_useCurveValueDirectly", &TweenScale::_useCurveValueDirectly)
        .Setting("_useCurrentAsInitial", &TweenScale::_useCurrentAsInitial)
        .Setting("InitialValue", &TweenScale::InitialValue)
        .Setting("FinalValue", &TweenScale::FinalValue);
    Define<TweenScaleByDistance, TweenScale>(registry, "TweenScaleByDistance")
        .Setting("Destination", &TweenScaleByDistance::Destination)
        .Setting("_useWorldCoordinates", &TweenScaleByDistance::_useWorldCoordinates)
        .Setting("_objectTrackPosition", &TweenScaleByDistance::_objectTrackPosition);
    Define<TweenRandomRotation, TweenAnimatable>(registry, "TweenRandomRotation")
        .Setting("AnimationCurve", &TweenRandomRotation::AnimationCurve)
        .Setting("MinimumRotation", &TweenRandomRotation::MinimumRotation)
        .Setting("MaximumRotation", &TweenRandomRotation::MaximumRotation)
        .Setting("InitialValue", &TweenRandomRotation::InitialValue);
    Define<TweenRectTransformWidth, TweenAnimatable>(registry, "TweenRectTransformWidth")
        .Setting("AnimationCurve", &TweenRectTransformWidth::AnimationCurve)
        .Setting("InitialValue", &TweenRectTransformWidth::InitialValue)
        .Setting("DestinationValue", &TweenRectTransformWidth::DestinationValue);

    Define<TweenPosition, TweenAnimatable>(registry, "TweenPosition")
        .Setting("UseTarget", &TweenPosition::UseTarget)
        .Setting("_useWorldCoordinates", &TweenPosition::_useWorldCoordinates)
        .Setting("_shouldClampLerp", &TweenPosition::_shouldClampLerp)
        .Setting("XPositionAnimationCurve", &TweenPosition::XPositionAnimationCurve)
        .Setting("YPositionAnimationCurve", &TweenPosition::YPositionAnimationCurve)
        .Setting("TweenTargetType", &TweenPosition::TweenTargetType)
        .Setting("TweenTargetContext", &TweenPosition::TweenTargetContext)
        .Setting("_shouldSetPositionFromRectTransform", &TweenPosition::_shouldSetPositionFromRectTransform)
        .Setting("DynamicIdentifier", &TweenPosition::DynamicIdentifier)
        .Setting("Destination", &TweenPosition::Destination)
        .Setting("StartPosition", &TweenPosition::StartPosition)
        .Setting("_parentToUIRoot", &TweenPosition::_parentToUIRoot)
        .Setting("_addRandomness", &TweenPosition::_addRandomness)
        .Setting("_minXYRandomness", &TweenPosition::_minXYRandomness)
        .Setting("_maxXYRandomness", &TweenPosition::_maxXYRandomness)
        .Setting("_centreAnchorPoints", &TweenPosition::_centreAnchorPoints);
    Define<TweenWorldPosition, TweenPosition>(registry, "TweenWorldPosition");
    Define<TweenPositionImageCopy, TweenPosition>(registry, "TweenPositionImageCopy")
        .Setting("_numberOfCopy", &TweenPositionImageCopy::_numberOfCopy)
        .Setting("_delayBetweenCopy", &TweenPositionImageCopy::_delayBetweenCopy);
    Define<TweenPositionInWorldSpace, TweenAnimatable>(registry, "TweenPositionInWorldSpace")
        .Setting("destination", &TweenPositionInWorldSpace::destination)
        .Setting("_xPositionAnimationCurve", &TweenPositionInWorldSpace::_xPositionAnimationCurve)
        .Setting("_yPositionAnimationCurve", &TweenPositionInWorldSpace::_yPositionAnimationCurve)
        .Setting("_zPositionAnimationCurve", &TweenPositionInWorldSpace::_zPositionAnimationCurve);
    Define<TweenRectTransformAnchoredPosition, TweenAnimatable>(registry, "TweenRectTransformAnchoredPosition")
        .Setting("_animateX", &TweenRectTransformAnchoredPosition::_animateX)
        .Setting("_animationCurveX", &TweenRectTransformAnchoredPosition::_animationCurveX)
        .Setting("_animateY", &TweenRectTransformAnchoredPosition::_animateY)
        .Setting("_animationCurveY", &TweenRectTransformAnchoredPosition::_animationCurveY)
        .Setting("DestinationValue", &TweenRectTransformAnchoredPosition::DestinationValue);

    registry.Define<TweenAlphaAnimatable, TweenAnimatable>("TweenAlphaAnimatable");
    registry.Define<TweenAlphaAnimatableInterpolated, TweenAlphaAnimatable>("TweenAlphaAnimatableInterpolated")
        .Setting("AnimationCurve", &TweenAlphaAnimatableInterpolated::AnimationCurve)
        .Setting("InitialValue", &TweenAlphaAnimatableInterpolated::InitialValue)
        .Setting("FinalValue", &TweenAlphaAnimatableInterpolated::FinalValue);
    Define<TweenCanvasGroupAlphaInterpolated, TweenAlphaAnimatableInterpolated>(
        registry, "TweenCanvasGroupAlphaInterpolated");
    registry.Define<TweenColor, TweenAnimatable>("TweenColor")
        .Setting("SetFinalValue", &TweenColor::SetFinalValue)
        .Setting("AnimationCurve", &TweenColor::AnimationCurve)
        .Setting("InitialValue", &TweenColor::InitialValue)
        .Setting("FinalValue", &TweenColor::FinalValue);
    Define<TweenColorGraphic, TweenColor>(registry, "TweenColorGraphic");
}

void RegisterSequenceables(engine::TypeRegistry& registry)
{
    registry.Define<Sequenceable, engine::Reflectable>("Sequenceable");
    Define<SequenceableSequence, Sequenceable>(registry, "SequenceableSequence")
        .Setting("DelayBetweenAnimate", &SequenceableSequence::DelayBetweenAnimate)
        .Setting("UseDelayBetweenAnimate", &SequenceableSequence::UseDelayBetweenAnimate)
        .Setting("WaitForLastSequenceBeforeComplete", &SequenceableSequence::WaitForLastSequenceBeforeComplete);
    Define<SequenceableSerialSequence, Sequenceable>(registry, "SequenceableSerialSequence");
    Define<SequenceableAction, Sequenceable>(registry, "SequenceableAction");
    Define<SequenceableTimer, Sequenceable>(registry, "SequenceableTimer")
        .Setting("duration", &SequenceableTimer::duration);
    Define<SequenceableActivateTimer, SequenceableTimer>(registry, "SequenceableActivateTimer")
        .Setting("_deactivateOnComplete", &SequenceableActivateTimer::_deactivateOnComplete);
    Define<SequenceableAsyncAction, Sequenceable>(registry, "SequenceableAsyncAction");
}

} // namespace

void WidgetTypes::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(TweenAnimatable)))
        return;
    RegisterTweens(registry);
    RegisterSequenceables(registry);
    Define<TweenTarget, engine::Reflectable>(registry, "TweenTarget")
        .Setting("_context", &TweenTarget::_context)
        .Setting("Type", &TweenTarget::Type)
        .Setting("DynamicIdentifier", &TweenTarget::DynamicIdentifier);
    Define<TweenTargetEventDispatcher, engine::Reflectable>(registry, "TweenTargetEventDispatcher");
    Define<WaitAndFadeChildren, engine::Reflectable>(registry, "WaitAndFadeChildren")
        .Setting("_waitTime", &WaitAndFadeChildren::_waitTime)
        .Setting("_fadeCurve", &WaitAndFadeChildren::_fadeCurve)
        .Setting("_fadeDuration", &WaitAndFadeChildren::_fadeDuration)
        .Setting("_fadeoutBindingTag", &WaitAndFadeChildren::_fadeoutBindingTag);
}

} // namespace ruvo::ui
