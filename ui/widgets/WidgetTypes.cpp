/*
 * Fills a type registry with the reflection data of the widget classes: a name, a base, named
 * member pointers and, for types that can be created, a Creatable mark. WidgetTypes::Register is
 * the way in; it runs the file-local helpers and then hands over to the Register functions of
 * other widget headers. The registry is the only state they share, and looking up one marker type
 * in it tells whether a group was added before. Order matters: toolkit and framework types come
 * first, and within each helper a base is defined before the types derived from it.
 */
#include "ui/widgets/WidgetTypes.h"

#include "platform/ui/ToolkitTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/widgets/ClockTimerViewModel.h"
#include "ui/widgets/ColorInterpolator.h"
#include "ui/widgets/ColorTweens.h"
#include "ui/widgets/FadesAndGrabbers.h"
#include "ui/widgets/HighlightedObjectHelpers.h"
#include "ui/widgets/HighlighterViewModel.h"
#include "ui/widgets/IntLerpAnimation.h"
#include "ui/widgets/LoopingMotion.h"
#include "ui/widgets/MeshEffectTypes.h"
#include "ui/widgets/MusicBindings.h"
#include "ui/widgets/PointAtTarget.h"
#include "ui/widgets/PositionTweens.h"
#include "ui/widgets/PressEffects.h"
#include "ui/widgets/ProgressSliderViewModel.h"
#include "ui/widgets/RenderComponents.h"
#include "ui/widgets/RichTextWidgets.h"
#include "ui/widgets/ScaleTweens.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/SequenceableSteps.h"
#include "ui/widgets/SortingLayers.h"
#include "ui/widgets/SunburstConcealer.h"
#include "ui/widgets/TimedActivation.h"
#include "ui/widgets/ToggleAnimation.h"
#include "ui/widgets/TweenControllers.h"
#include "ui/widgets/TweenTargets.h"
#include "ui/widgets/UiParticles.h"
#include "ui/widgets/WaitAndFadeChildren.h"
#include "ui/widgets/layout/CanvasOrdering.h"
#include "ui/widgets/layout/LayoutElements.h"
#include "ui/widgets/layout/LayoutGroups.h"
#include "ui/widgets/layout/ProgressBarHelpers.h"
#include "ui/widgets/layout/RectSizing.h"
#include "ui/widgets/layout/ShearUI.h"
#include "ui/widgets/layout/TabToggles.h"
#include "ui/widgets/scroll/Following.h"
#include "ui/widgets/scroll/HorizontalPageIndicator.h"
#include "ui/widgets/scroll/HorizontalPageSnapScrollRect.h"
#include "ui/widgets/scroll/Marquee.h"
#include "ui/widgets/scroll/MarqueeFocusEffects.h"
#include "ui/widgets/scroll/MarqueeItem.h"
#include "ui/widgets/scroll/MarqueePageIndicatorController.h"
#include "ui/widgets/scroll/PullToRefresh.h"
#include "ui/widgets/scroll/ScrollBindings.h"
#include "ui/widgets/scroll/ScrollStickyElement.h"
#include "ui/widgets/scroll/ScrollStretchEffect.h"
#include "ui/widgets/scroll/ScrollToTarget.h"
#include "ui/widgets/scroll/ScrollableLobby.h"
#include "ui/widgets/scroll/StickyScrollRect.h"
#include "ui/widgets/scroll/StickyScrollRectPageController.h"

#include <typeinfo>

namespace ruvo::ui {

namespace {

// Defines T with its Base under the given name, marks it Creatable and returns the builder, so
// that the caller can chain Setting and Method calls on the result. Types that serve only as bases
// in the helpers below call registry.Define directly and so stay without the mark. Choosing
// between the two forms is therefore how a new entry says whether it can be created by itself.
template<class T, class Base> auto Define(engine::TypeRegistry& registry, const char* name)
{
    auto builder = registry.Define<T, Base>(name);
    builder.Creatable();
    return builder;
}

// Adds the sizing, shear and progress bar types. Unlike the other three helpers it carries its own
// check, because Register calls it outside the guarded block: a registry that already holds the
// tweens can still receive this group.
void RegisterSizing(engine::TypeRegistry& registry)
{
    // PixelRectSizer is the first type defined below, so finding it means that the group went in
    // on an earlier call. A type added to this group later reaches only registries that do not
    // hold PixelRectSizer yet.
    if (registry.Find(typeid(PixelRectSizer)))
        return;
    // Here and in the entries below, the string is the name a setting is registered under and the
    // member pointer is where its value lives. The strings copy the member names exactly, with
    // their case and any leading underscore. The compiler checks the pointer but not the string,
    // so renaming a member leaves the registered name as it was until the string is edited too.
    Define<PixelRectSizer, engine::Reflectable>(registry, "PixelRectSizer")
        .Setting("_heightDevicePixelsAndroid", &PixelRectSizer::_heightDevicePixelsAndroid)
        .Setting("_shouldAnimate", &PixelRectSizer::_shouldAnimate)
        .Setting("_shouldAnimateOnlyOnce", &PixelRectSizer::_shouldAnimateOnlyOnce);
    Define<AbsolutePixelHeight, engine::Reflectable>(registry, "AbsolutePixelHeight")
        .Setting("_numPixels", &AbsolutePixelHeight::_numPixels);
    Define<MinimumPhysicalPixelHeight, engine::Reflectable>(registry, "MinimumPhysicalPixelHeight")
        .Setting("_height", &MinimumPhysicalPixelHeight::_height);
    // Its base is a framework binding and not plain Reflectable, so this entry relies on
    // FrameworkTypes::Register having run before the helper is called.
    Define<RectAdjusterBinding, PropertyBinding>(registry, "RectAdjusterBinding")
        .Setting("_alternateRectValues", &RectAdjusterBinding::_alternateRectValues);
    // The two scale factors and the two flags are registered under the members' own spelling,
    // _invertNarrowDevicScaleBy included. Changing a string here changes the name by which the
    // setting has to be asked for.
    Define<RectToRootCanvasSize, engine::Reflectable>(registry, "RectToRootCanvasSize")
        .Setting("_invertNarrowDeviceScaling", &RectToRootCanvasSize::_invertNarrowDeviceScaling)
        .Setting("_unscaledDevice", &RectToRootCanvasSize::_unscaledDevice)
        .Setting("_invertNarrowDevicScaleBy", &RectToRootCanvasSize::_invertNarrowDevicScaleBy)
        .Setting("_invertIphoneXScaleBy", &RectToRootCanvasSize::_invertIphoneXScaleBy);
    Define<ResizeSpriteToScreenSize, engine::Reflectable>(registry, "ResizeSpriteToScreenSize");
    Define<DimensionalScaler, engine::Reflectable>(registry, "DimensionalScaler")
        .Setting("IsWidthPreferred", &DimensionalScaler::IsWidthPreferred)
        .Setting("FixedAspectRatio", &DimensionalScaler::FixedAspectRatio);
    // Derives from the toolkit's Image, which is why the toolkit's types have to be in the
    // registry by now. ShearUIController below is a plain Reflectable with skew values of its own,
    // so setting skewX on one leaves currentSkewX on the other to the controller's code.
    Define<ShearUI, uikit::Image>(registry, "ShearUI")
        .Setting("skewX", &ShearUI::skewX)
        .Setting("skewY", &ShearUI::skewY);
    Define<ShearUIController, engine::Reflectable>(registry, "ShearUIController")
        .Setting("currentSkewX", &ShearUIController::currentSkewX)
        .Setting("_currentSkewY", &ShearUIController::_currentSkewY);
    // Method registers a member function by name next to the data, so that it can be reached
    // through the registry without a compile-time reference to the class. Renaming the function
    // needs the string to be changed deliberately as well, together with whatever asks for it by
    // that name.
    Define<AutoPaddingRequestsProgressBar, engine::Reflectable>(registry, "AutoPaddingRequestsProgressBar")
        .Method("RecalculatePadding", &AutoPaddingRequestsProgressBar::RecalculatePadding);
    Define<SwapProgressBarWhenFull, engine::Reflectable>(registry, "SwapProgressBarWhenFull")
        .Setting("progressBarSlider", &SwapProgressBarWhenFull::progressBarSlider)
        .Setting("progressBarFullSprite", &SwapProgressBarWhenFull::progressBarFullSprite)
        .Setting("progressBarNormalSprite", &SwapProgressBarWhenFull::progressBarNormalSprite)
        .Method("onValueChanged", &SwapProgressBarWhenFull::onValueChanged);
}

// Adds the tween types, bases first. It has no check of its own and relies on the guard in
// Register to be run once for a registry.
void RegisterTweens(engine::TypeRegistry& registry)
{
    // The root of the tweens and also the marker type that Register looks up. Duration is
    // registered here once, and none of the derived entries below repeats it. It is not Creatable,
    // as it serves only as a base.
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
    // Derives from TweenScale, so only the three settings that this type adds are listed; the
    // curve and the initial and final values are registered with the base above.
    Define<TweenScaleByDistance, TweenScale>(registry, "TweenScaleByDistance")
        .Setting("Destination", &TweenScaleByDistance::Destination)
        .Setting("_useWorldCoordinates", &TweenScaleByDistance::_useWorldCoordinates)
        .Setting("_objectTrackPosition", &TweenScaleByDistance::_objectTrackPosition);
    Define<TweenRandomRotation, TweenAnimatable>(registry, "TweenRandomRotation")
        .Setting("AnimationCurve", &TweenRandomRotation::AnimationCurve)
        .Setting("MinimumRotation", &TweenRandomRotation::MinimumRotation)
        .Setting("MaximumRotation", &TweenRandomRotation::MaximumRotation)
        .Setting("InitialValue", &TweenRandomRotation::InitialValue);
    // Holds the curve and the two end values for tweens of a single number. Only the types derived
    // from it are Creatable: TweenRectTransformWidth directly below and TweenImageFillAmount
    // further down, neither of which adds a setting.
    registry.Define<TweenFloatValue, TweenAnimatable>("TweenFloatValue")
        .Setting("AnimationCurve", &TweenFloatValue::AnimationCurve)
        .Setting("InitialValue", &TweenFloatValue::InitialValue)
        .Setting("DestinationValue", &TweenFloatValue::DestinationValue);
    Define<TweenRectTransformWidth, TweenFloatValue>(registry, "TweenRectTransformWidth");

    // Registers the settings for the whole TweenPosition family. The horizontal and vertical
    // curves are separate settings, and the randomness is a flag with its own lower and upper
    // bounds, so a template that changes one of these usually has to look at its companions.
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
    // Adds no setting, but still needs an entry of its own: the registry is searched by exact
    // type, as the typeid lookups in this file show, and the type has to be Creatable under its
    // own name.
    Define<TweenWorldPosition, TweenPosition>(registry, "TweenWorldPosition");
    Define<TweenPositionImageCopy, TweenPosition>(registry, "TweenPositionImageCopy")
        .Setting("_numberOfCopy", &TweenPositionImageCopy::_numberOfCopy)
        .Setting("_delayBetweenCopy", &TweenPositionImageCopy::_delayBetweenCopy);
    // Despite the similar name this does not derive from TweenPosition but directly from
    // TweenAnimatable. It therefore registers its own destination and curves, with a third curve
    // for z, and a setting added to TweenPosition does not appear here.
    Define<TweenPositionInWorldSpace, TweenAnimatable>(registry, "TweenPositionInWorldSpace")
        .Setting("destination", &TweenPositionInWorldSpace::destination)
        .Setting("_xPositionAnimationCurve", &TweenPositionInWorldSpace::_xPositionAnimationCurve)
        .Setting("_yPositionAnimationCurve", &TweenPositionInWorldSpace::_yPositionAnimationCurve)
        .Setting("_zPositionAnimationCurve", &TweenPositionInWorldSpace::_zPositionAnimationCurve);
    // Each axis has a flag and a curve of its own, so x and y can be configured apart.
    // DestinationValue is the only end point among the settings; no starting value is registered.
    Define<TweenRectTransformAnchoredPosition, TweenAnimatable>(registry, "TweenRectTransformAnchoredPosition")
        .Setting("_animateX", &TweenRectTransformAnchoredPosition::_animateX)
        .Setting("_animationCurveX", &TweenRectTransformAnchoredPosition::_animationCurveX)
        .Setting("_animateY", &TweenRectTransformAnchoredPosition::_animateY)
        .Setting("_animationCurveY", &TweenRectTransformAnchoredPosition::_animationCurveY)
        .Setting("DestinationValue", &TweenRectTransformAnchoredPosition::DestinationValue);

    // Root of the alpha tweens, which split into two branches below: one registers a curve with an
    // initial and a final value, the other a curve with a reset flag. Neither this type nor the
    // two branch bases are Creatable.
    registry.Define<TweenAlphaAnimatable, TweenAnimatable>("TweenAlphaAnimatable");
    registry.Define<TweenAlphaAnimatableInterpolated, TweenAlphaAnimatable>("TweenAlphaAnimatableInterpolated")
        .Setting("AnimationCurve", &TweenAlphaAnimatableInterpolated::AnimationCurve)
        .Setting("InitialValue", &TweenAlphaAnimatableInterpolated::InitialValue)
        .Setting("FinalValue", &TweenAlphaAnimatableInterpolated::FinalValue);
    // AnimationCurve is registered separately on each branch and not on the shared root, because
    // each branch base has its own member pointer for it. A change to the curve setting in one
    // branch has to be repeated in the other if both should have it.
    registry.Define<TweenAlphaAnimatableCurveValues, TweenAlphaAnimatable>("TweenAlphaAnimatableCurveValues")
        .Setting("AnimationCurve", &TweenAlphaAnimatableCurveValues::AnimationCurve)
        .Setting("_resetAnimationOnceFinished", &TweenAlphaAnimatableCurveValues::_resetAnimationOnceFinished);
    // The eight entries from here on are two branches times four targets: vertex colour, canvas
    // group, graphic and image. None adds a setting, since the branch base has registered them. A
    // fifth target would need two entries, one for each branch.
    Define<TweenAlphaVertexColorInterpolated, TweenAlphaAnimatableInterpolated>(
        registry, "TweenAlphaVertexColorInterpolated");
    Define<TweenCanvasGroupAlphaInterpolated, TweenAlphaAnimatableInterpolated>(
        registry, "TweenCanvasGroupAlphaInterpolated");
    Define<TweenGraphicAlphaInterpolated, TweenAlphaAnimatableInterpolated>(registry, "TweenGraphicAlphaInterpolated");
    Define<TweenImageAlphaInterpolated, TweenAlphaAnimatableInterpolated>(registry, "TweenImageAlphaInterpolated");
    Define<TweenAlphaVertexColorCurveValues, TweenAlphaAnimatableCurveValues>(
        registry, "TweenAlphaVertexColorCurveValues");
    Define<TweenCanvasGroupAlphaCurveValues, TweenAlphaAnimatableCurveValues>(
        registry, "TweenCanvasGroupAlphaCurveValues");
    Define<TweenGraphicAlphaCurveValues, TweenAlphaAnimatableCurveValues>(registry, "TweenGraphicAlphaCurveValues");
    Define<TweenImageAlphaCurveValues, TweenAlphaAnimatableCurveValues>(registry, "TweenImageAlphaCurveValues");
    // Collects all the colour tween settings on a base that is not Creatable. _colorPropertyName
    // is thereby registered for the graphic variant as well as for the shader variant, although
    // the two differ in what they tint.
    registry.Define<TweenColor, TweenAnimatable>("TweenColor")
        .Setting("SetFinalValue", &TweenColor::SetFinalValue)
        .Setting("_colorPropertyName", &TweenColor::_colorPropertyName)
        .Setting("AnimationCurve", &TweenColor::AnimationCurve)
        .Setting("InitialValue", &TweenColor::InitialValue)
        .Setting("FinalValue", &TweenColor::FinalValue);
    Define<TweenColorGraphic, TweenColor>(registry, "TweenColorGraphic");
    Define<TweenColorShader, TweenColor>(registry, "TweenColorShader");
    // Stands apart from the other image tweens because its base is TweenFloatValue and not an
    // alpha or colour base. It has to come after that base, which is defined further up.
    Define<TweenImageFillAmount, TweenFloatValue>(registry, "TweenImageFillAmount");

    // Position, rotation, scale and size each have curves of their own between the same Start and
    // End, so they are registered one by one. ShouldClampLerp and TweenRectSize are flags of this
    // type and are not shared with TweenPosition, which has a separate _shouldClampLerp.
    Define<TweenTransform, TweenAnimatable>(registry, "TweenTransform")
        .Setting("Start", &TweenTransform::Start)
        .Setting("End", &TweenTransform::End)
        .Setting("SpeedCurve", &TweenTransform::SpeedCurve)
        .Setting("XCurve", &TweenTransform::XCurve)
        .Setting("YCurve", &TweenTransform::YCurve)
        .Setting("RotationCurve", &TweenTransform::RotationCurve)
        .Setting("RotationCurveX", &TweenTransform::RotationCurveX)
        .Setting("RotationCurveY", &TweenTransform::RotationCurveY)
        .Setting("ScaleCurve", &TweenTransform::ScaleCurve)
        .Setting("SizeCurve", &TweenTransform::SizeCurve)
        .Setting("ShouldClampLerp", &TweenTransform::ShouldClampLerp)
        .Setting("TweenRectSize", &TweenTransform::TweenRectSize);
    // Registered with the tweens but derived from Reflectable, so it has no Duration setting
    // through TweenAnimatable.
    Define<TweenColorController, engine::Reflectable>(registry, "TweenColorController");
}

// Adds the steps that can be put in a sequence. Like RegisterTweens it makes no check of its own,
// so it must stay inside the guarded block of Register.
void RegisterSequenceables(engine::TypeRegistry& registry)
{
    registry.Define<Sequenceable, engine::Reflectable>("Sequenceable");
    // Only the delay and the two flags are registered; no list of steps is among the settings.
    Define<SequenceableSequence, Sequenceable>(registry, "SequenceableSequence")
        .Setting("DelayBetweenAnimate", &SequenceableSequence::DelayBetweenAnimate)
        .Setting("UseDelayBetweenAnimate", &SequenceableSequence::UseDelayBetweenAnimate)
        .Setting("WaitForLastSequenceBeforeComplete", &SequenceableSequence::WaitForLastSequenceBeforeComplete);
    Define<SequenceableSerialSequence, Sequenceable>(registry, "SequenceableSerialSequence");
    Define<SequenceableAction, Sequenceable>(registry, "SequenceableAction");
    Define<ParallelSequenceable, Sequenceable>(registry, "ParallelSequenceable");
    Define<SequenceableTimer, Sequenceable>(registry, "SequenceableTimer")
        .Setting("duration", &SequenceableTimer::duration);
    // Derives from SequenceableTimer and so takes its duration setting from there, adding only the
    // flag. The spelling differs between families: Duration on tweens, duration on this timer and
    // _duration on SequenceableBonusText, so a name has to be taken from the entry in question.
    Define<SequenceableActivateTimer, SequenceableTimer>(registry, "SequenceableActivateTimer")
        .Setting("_deactivateOnComplete", &SequenceableActivateTimer::_deactivateOnComplete);
    Define<SequenceableAsyncAction, Sequenceable>(registry, "SequenceableAsyncAction");
    Define<SequenceableAnimation, Sequenceable>(registry, "SequenceableAnimation")
        .Setting("_clip", &SequenceableAnimation::_clip)
        .Setting("_waitTillComplete", &SequenceableAnimation::_waitTillComplete)
        .Setting("_resetNormalizedTime", &SequenceableAnimation::_resetNormalizedTime);
    Define<SequenceableAnimator, Sequenceable>(registry, "SequenceableAnimator")
        .Setting("StateName", &SequenceableAnimator::StateName);
    // Refers to a single tween through _tween, whereas SequenceableMultiTween below registers only
    // its flag.
    Define<SequenceableTween, Sequenceable>(registry, "SequenceableTween")
        .Setting("_tween", &SequenceableTween::_tween);
    Define<SequenceableMultiTween, Sequenceable>(registry, "SequenceableMultiTween")
        .Setting("_executeInParallel", &SequenceableMultiTween::_executeInParallel);
    Define<SequenceableBonusText, Sequenceable>(registry, "SequenceableBonusText")
        .Setting("_text", &SequenceableBonusText::_text)
        .Setting("_duration", &SequenceableBonusText::_duration);
    Define<SequenceCardAnim, Sequenceable>(registry, "SequenceCardAnim")
        .Setting("_oneRewardLayout", &SequenceCardAnim::_oneRewardLayout)
        .Setting("_twoRewardLayout", &SequenceCardAnim::_twoRewardLayout)
        .Setting("_threeRewardLayout", &SequenceCardAnim::_threeRewardLayout);
}

// Adds press effects, button state helpers, toggle animations and timed activation. Its bases
// include toolkit and framework classes, so it depends on Register having added those first, and
// on the same guard for running once.
void RegisterPressAndActivation(engine::TypeRegistry& registry)
{
    Define<ShrinkOnPressGrowOnRelease, engine::Reflectable>(registry, "ShrinkOnPressGrowOnRelease")
        .Setting("_targetTransform", &ShrinkOnPressGrowOnRelease::_targetTransform)
        .Setting("_duration", &ShrinkOnPressGrowOnRelease::_duration)
        .Setting("_downScaleX", &ShrinkOnPressGrowOnRelease::_downScaleX)
        .Setting("_downScaleY", &ShrinkOnPressGrowOnRelease::_downScaleY)
        .Setting("_releaseIfNotInteractable", &ShrinkOnPressGrowOnRelease::_releaseIfNotInteractable)
        .Setting("_canShrink", &ShrinkOnPressGrowOnRelease::_canShrink);
    // Shares several setting names with ShrinkOnPressGrowOnRelease but does not derive from it.
    // The common ones, _canShrink among them, are therefore registered again with this class's own
    // member pointers.
    Define<SpriteChangeOnPressGrowOnRelease, engine::Reflectable>(registry, "SpriteChangeOnPressGrowOnRelease")
        .Setting("_targetTransform", &SpriteChangeOnPressGrowOnRelease::_targetTransform)
        .Setting("_downSprite", &SpriteChangeOnPressGrowOnRelease::_downSprite)
        .Setting("_initialSprite", &SpriteChangeOnPressGrowOnRelease::_initialSprite)
        .Setting("_releaseIfNotInteractable", &SpriteChangeOnPressGrowOnRelease::_releaseIfNotInteractable)
        .Setting("_canShrink", &SpriteChangeOnPressGrowOnRelease::_canShrink);
    Define<ShrinkTappedAnimation, engine::Reflectable>(registry, "ShrinkTappedAnimation");
    Define<ButtonTextMoveOnPress, engine::Reflectable>(registry, "ButtonTextMoveOnPress")
        .Setting("_targetTransform", &ButtonTextMoveOnPress::_targetTransform)
        .Setting("_shiftVector", &ButtonTextMoveOnPress::_shiftVector);
    Define<ButtonColorSwap, engine::Reflectable>(registry, "ButtonColorSwap")
        .Setting("_mainText", &ButtonColorSwap::_mainText)
        .Setting("_secondaryText", &ButtonColorSwap::_secondaryText)
        .Setting("_mainTextColorHighlight", &ButtonColorSwap::_mainTextColorHighlight)
        .Setting("_secondaryColorHighlight", &ButtonColorSwap::_secondaryColorHighlight);
    Define<ButtonDrivenColor, engine::Reflectable>(registry, "ButtonDrivenColor");
    Define<ButtonImageSwap, engine::Reflectable>(registry, "ButtonImageSwap")
        .Setting("_image", &ButtonImageSwap::_image)
        .Setting("_mainSprite", &ButtonImageSwap::_mainSprite)
        .Setting("_highlightSprite", &ButtonImageSwap::_highlightSprite);
    Define<ButtonStateUpdate, engine::Reflectable>(registry, "ButtonStateUpdate");
    // Answers the state broadcast by method name.
    registry.Define<ButtonStateBinding, engine::Reflectable>("ButtonStateBinding")
        .Method("RaiseButtonPropertyChanged", &ButtonStateBinding::RaiseButtonPropertyChanged);
    // Takes RaiseButtonPropertyChanged from ButtonStateBinding, where it is registered once for
    // this type and ButtonTextColorBinding. The base is not Creatable; these two are.
    Define<ButtonSpriteBinding, ButtonStateBinding>(registry, "ButtonSpriteBinding")
        .Setting("Normal", &ButtonSpriteBinding::Normal)
        .Setting("Highlighted", &ButtonSpriteBinding::Highlighted);
    Define<ButtonTextColorBinding, ButtonStateBinding>(registry, "ButtonTextColorBinding")
        .Setting("_mainTextColorHighlight", &ButtonTextColorBinding::_mainTextColorHighlight);
    Define<AnimatedButton, uikit::Button>(registry, "AnimatedButton");
    // The two bindings derive from the framework's PropertyBinding and not from the effect they
    // are named after, so none of the effect's settings are registered for them.
    Define<ShrinkOnPressGrowOnReleaseBinding, PropertyBinding>(registry, "ShrinkOnPressGrowOnReleaseBinding");
    Define<ShrinkOnPressGrowOnReleaseDataBinding, PropertyBinding>(registry, "ShrinkOnPressGrowOnReleaseDataBinding");

    Define<ToggleAnimation, engine::Reflectable>(registry, "ToggleAnimation")
        .Setting("_animationStartEventId", &ToggleAnimation::_animationStartEventId)
        .Setting("_animationEndEventId", &ToggleAnimation::_animationEndEventId)
        .Setting("_duration", &ToggleAnimation::_duration)
        .Setting("_localPositionOffset", &ToggleAnimation::_localPositionOffset)
        .Setting("_animationCurve", &ToggleAnimation::_animationCurve)
        .Setting("_playUpAfterDown", &ToggleAnimation::_playUpAfterDown)
        .Setting("_overrideEngineAnimation", &ToggleAnimation::_overrideEngineAnimation)
        .Setting("_rectTransform", &ToggleAnimation::_rectTransform);
    Define<ToggleAnimationTriggerBinding, TriggerBinding>(registry, "ToggleAnimationTriggerBinding");
    // The name is passed on a line of its own only for length; the entry follows the same pattern
    // as the others. It registers an event id, as ToggleAnimation does for its start and its end,
    // together with the trigger to set.
    Define<SetTriggerOnToggleAnimationStartedEvent, engine::Reflectable>(
        registry, "SetTriggerOnToggleAnimationStartedEvent")
        .Setting("_idOfEvent", &SetTriggerOnToggleAnimationStartedEvent::_idOfEvent)
        .Setting("_triggerToSet", &SetTriggerOnToggleAnimationStartedEvent::_triggerToSet);

    // The timed components from here on are unrelated classes that share only the Reflectable
    // base, and each registers its time under its own name: _delaySeconds on DeactivateWithDelay,
    // for example, but delaySeconds on ActivateChildrenWithDelay.
    Define<DestroyLater, engine::Reflectable>(registry, "DestroyLater")
        .Setting("_secondsToLive", &DestroyLater::_secondsToLive);
    Define<DisableAfter, engine::Reflectable>(registry, "DisableAfter")
        .Setting("_disableAfterSeconds", &DisableAfter::_disableAfterSeconds);
    Define<DeactivateWithDelay, engine::Reflectable>(registry, "DeactivateWithDelay")
        .Setting("_delaySeconds", &DeactivateWithDelay::_delaySeconds);
    Define<ActivateChildrenWithDelay, engine::Reflectable>(registry, "ActivateChildrenWithDelay")
        .Setting("delaySeconds", &ActivateChildrenWithDelay::delaySeconds);
    Define<SequencedChildActivate, engine::Reflectable>(registry, "SequencedChildActivate")
        .Setting("periodSeconds", &SequencedChildActivate::periodSeconds)
        .Setting("reverseOrder", &SequencedChildActivate::reverseOrder);
    Define<OneShotAnimator, engine::Reflectable>(registry, "OneShotAnimator");
    Define<EnableAnimatorTrigger, engine::Reflectable>(registry, "EnableAnimatorTrigger");
    Define<ReanimateOnEnable, engine::Reflectable>(registry, "ReanimateOnEnable")
        .Setting("stateName", &ReanimateOnEnable::stateName);
}

} // namespace

// Brings a registry up to date and can be called again on the same one. On an empty registry the
// first block runs, then the sizing group, then the other Register functions. On a second call
// TweenAnimatable and PixelRectSizer are found, so both of those groups are skipped, while the
// calls in the middle are still made.
void WidgetTypes::Register(engine::TypeRegistry& registry)
{
    // One type stands for the whole block: if TweenAnimatable is present, the sequence steps,
    // press effects and flight targets are taken to be present as well. Defining TweenAnimatable
    // elsewhere beforehand would make this block skip all of them.
    if (!registry.Find(typeid(TweenAnimatable))) {
        // The toolkit's controls and the framework's bindings are bases of widgets here.
        uikit::ToolkitTypes::Register(registry);
        // Has to precede the helpers that name PropertyBinding and TriggerBinding as bases, which
        // are RegisterPressAndActivation and, after this block, RegisterSizing.
        FrameworkTypes::Register(registry);
        RegisterTweens(registry);
        RegisterSequenceables(registry);
        RegisterPressAndActivation(registry);
        Define<TweenTarget, engine::Reflectable>(registry, "TweenTarget")
            .Setting("_context", &TweenTarget::_context)
            .Setting("Type", &TweenTarget::Type)
            .Setting("DynamicIdentifier", &TweenTarget::DynamicIdentifier);
        Define<TweenTargetEventDispatcher, engine::Reflectable>(registry, "TweenTargetEventDispatcher");
        // Only the four configured values are registered. SkipWait is left out although it is
        // public, since each play clears it, and the recorded colours are gathered by Start on the
        // object itself.
        Define<WaitAndFadeChildren, engine::Reflectable>(registry, "WaitAndFadeChildren")
            .Setting("_waitTime", &WaitAndFadeChildren::_waitTime)
            .Setting("_fadeCurve", &WaitAndFadeChildren::_fadeCurve)
            .Setting("_fadeDuration", &WaitAndFadeChildren::_fadeDuration)
            .Setting("_fadeoutBindingTag", &WaitAndFadeChildren::_fadeoutBindingTag);
    }
    // Called whether or not the block above ran, and leaves early by its own check. It stays below
    // that block because RectAdjusterBinding and ShearUI need the framework and toolkit bases.
    RegisterSizing(registry);
    // From here down to the SortingLayerManager call nothing is checked at this level, so these
    // functions run on each call of Register. Each of them has to cope by itself with a registry
    // that already holds its types, and one added to this run must do the same.
    LoopingMotionTypes::Register(registry);
    MeshEffectTypes::Register(registry);
    FadesAndGrabbersTypes::Register(registry);
    ColorInterpolatorTypes::Register(registry);
    UiParticlesTypes::Register(registry);
    LayoutGroupTypes::Register(registry);
    TabToggleGroup::Register(registry);
    CanvasOrderingTypes::Register(registry);
    LayoutElementTypes::Register(registry);
    FollowingTypes::Register(registry);
    ScrollableLobbyViewModelBase::Register(registry);
    PullToRefreshTypes::Register(registry);
    ScrollToTargetTypes::Register(registry);
    ScrollBindingTypes::Register(registry);
    ScrollStretchEffectTypes::Register(registry);
    Marquee::Register(registry);
    MarqueeItem::Register(registry);
    MarqueeLerpOnFocusedItem::Register(registry);
    HorizontalPageIndicator::Register(registry);
    MarqueePageIndicatorController::Register(registry);
    HorizontalPageSnapScrollRect::Register(registry);
    HorizontalPageIndicatorController::Register(registry);
    StickyScrollRect::Register(registry);
    ScrollStickyElement::Register(registry);
    StickyElementSwapper::Register(registry);
    StickyScrollRectPageController::Register(registry);
    CountingTextTypes::Register(registry);
    MusicBindingTypes::Register(registry);
    RenderComponentTypes::Register(registry);
    RichTextWidgetTypes::Register(registry);
    SortingLayerController::Register(registry);
    SortingLayerManager::Register(registry);
    // These eight types share one check, made on ClockTimerViewModel, instead of one for each
    // call. A type added inside the braces is skipped wherever ClockTimerViewModel is already
    // registered, even if the new type itself is not.
    if (!registry.Find(typeid(ClockTimerViewModel))) {
        ClockTimerViewModel::Register(registry);
        ProgressSliderViewModel::Register(registry);
        PointAtTargetPointer::Register(registry);
        PointAtTargetBinding::Register(registry);
        HighlighterViewModel::Register(registry);
        SunburstConcealer::Register(registry);
        RepositionHighlightedObject::Register(registry);
        AlignWithHighlightedObject::Register(registry);
    }
}

} // namespace ruvo::ui
