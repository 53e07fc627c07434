/*
 * Fills a type registry with the binding classes: each gets a base, a string name and the members
 * that can be reached by name. Register is the only entry point. It checks one marker type,
 * defines the text, image, colour, tap, drag, stack and input classes itself, hands the registry
 * to two helpers for layout and for animation and effects, and finishes with the widget types. A
 * class lists just the members added at its own level and gets the rest through its registered
 * base, so bases are defined before the classes derived from them. The registry is the only state
 * involved.
 */
#include "ui/bindings/BindingLibraryTypes.h"

#include "ui/bindings/AnimatorBindings.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ControlBindings.h"
#include "ui/bindings/DragBindings.h"
#include "ui/bindings/FadeStack.h"
#include "ui/bindings/FittingBindings.h"
#include "ui/bindings/ForwardingBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/InputBindings.h"
#include "ui/bindings/LayoutBindings.h"
#include "ui/bindings/ParticleBindings.h"
#include "ui/bindings/RichTextStyleBindings.h"
#include "ui/bindings/ScreenEffectBindings.h"
#include "ui/bindings/SlidingCells.h"
#include "ui/bindings/TapBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/bindings/ToggleAnimationAutoHandler.h"
#include "ui/bindings/TweenBindings.h"
#include "ui/widgets/WidgetTypes.h"

#include <typeinfo>

namespace ruvo::ui {

namespace {

// Defines a class that the registry may create, and returns the builder so that Setting, Property
// and Method calls can be chained onto it. A base that exists only to hand settings down, such as
// RectPropertyBinding, goes through registry.Define directly and so stays without the creatable
// mark.
template<class T, class Base> auto Define(engine::TypeRegistry& registry, const char* name)
{
    auto builder = registry.Define<T, Base>(name);
    // Marked before the builder is handed back, so a class with nothing of its own to list, such
    // as TextBinding, needs only a bare Define line to be creatable.
    builder.Creatable();
    return builder;
}

// Asks by C++ type and not by the registered string, so changing a name in a Define call does not
// alter the answer. Find gives null for a type that is not registered; the registry is only read.
template<class T> bool Missing(const engine::TypeRegistry& registry)
{
    return registry.Find(typeid(T)) == nullptr;
}

// Has no guard of its own: it relies on Register having tested the marker type first, and a second
// direct call would define all these classes again. PropertyBinding, TriggerBinding and
// CommandBinding are used here as bases but not defined, so they have to be in the registry
// already.
void RegisterLayoutTypes(engine::TypeRegistry& registry)
{
    // The common base of most classes below, so it is defined before them. It is not creatable and
    // lists no settings; a setting added here would apply to every class that names it as Base.
    registry.Define<RectPropertyBinding, PropertyBinding>("RectPropertyBinding");
    Define<RectTransformAnchoredPositionBinding, RectPropertyBinding>(registry, "RectTransformAnchoredPositionBinding");
    Define<TransformPositionBinding, RectPropertyBinding>(registry, "TransformPositionBinding");
    Define<TransformLocalPositionBinding, RectPropertyBinding>(registry, "TransformLocalPositionBinding");
    Define<HorizontalPositionBinding, RectPropertyBinding>(registry, "HorizontalPositionBinding");
    // The string is the lookup name and the member pointer is the storage, and nothing ties the
    // two spellings together. Renaming the member stops the build until the pointer is updated,
    // but editing the string compiles and quietly changes the name under which the setting is
    // found. The leading underscore is part of that name.
    Define<TransformOffsetBinding, RectPropertyBinding>(registry, "TransformOffsetBinding")
        .Setting("_direction", &TransformOffsetBinding::_direction);
    Define<RectTransformWidthBinding, RectPropertyBinding>(registry, "RectTransformWidthBinding");
    Define<HeightBinding, RectPropertyBinding>(registry, "HeightBinding")
        .Setting("fixedPadding", &HeightBinding::fixedPadding)
        .Setting("scaleFactor", &HeightBinding::scaleFactor);
    // Settings are not limited to numbers and flags: axis holds a RectTransform::Axis value, as
    // _direction above holds an OffsetDirection. The registry knows only the members listed, so a
    // new field that copies of a template must keep needs its own Setting line here.
    Define<RectTransformSizePercentageBinding, RectPropertyBinding>(registry, "RectTransformSizePercentageBinding")
        .Setting("minSize", &RectTransformSizePercentageBinding::minSize)
        .Setting("maxSize", &RectTransformSizePercentageBinding::maxSize)
        .Setting("axis", &RectTransformSizePercentageBinding::axis);
    Define<HorizontalTransformFillBinding, RectPropertyBinding>(registry, "HorizontalTransformFillBinding")
        .Setting("fillLeftToRight", &HorizontalTransformFillBinding::fillLeftToRight)
        .Setting("minValue", &HorizontalTransformFillBinding::minValue);
    Define<AnchorBoolBinding, RectPropertyBinding>(registry, "AnchorBoolBinding")
        .Setting("_inverse", &AnchorBoolBinding::_inverse)
        .Setting("_anchorMinWhenTrue", &AnchorBoolBinding::_anchorMinWhenTrue)
        .Setting("_anchorMaxWhenTrue", &AnchorBoolBinding::_anchorMaxWhenTrue);
    Define<InvertPivotAndPositionBinding, RectPropertyBinding>(registry, "InvertPivotAndPositionBinding")
        .Setting("_inverse", &InvertPivotAndPositionBinding::_inverse)
        .Setting("_flipHorizontal", &InvertPivotAndPositionBinding::_flipHorizontal)
        .Setting("_flipVertical", &InvertPivotAndPositionBinding::_flipVertical)
        .Setting("_additionalXPositionFlipOffset", &InvertPivotAndPositionBinding::_additionalXPositionFlipOffset)
        .Setting("_additionalYPositionFlipOffset", &InvertPivotAndPositionBinding::_additionalYPositionFlipOffset);
    Define<ScaleBinding, RectPropertyBinding>(registry, "ScaleBinding")
        .Setting("scaleHorizontal", &ScaleBinding::scaleHorizontal)
        .Setting("scaleVertical", &ScaleBinding::scaleVertical)
        .Setting("invertHorizontal", &ScaleBinding::invertHorizontal);
    // A sibling of ScaleBinding and not derived from it, so scaleHorizontal and scaleVertical are
    // listed again with pointers into this class. invertHorizontal is a setting of ScaleBinding
    // alone; adding something to one of the two does not add it to the other.
    Define<ScaleTransformBinding, RectPropertyBinding>(registry, "ScaleTransformBinding")
        .Setting("scaleHorizontal", &ScaleTransformBinding::scaleHorizontal)
        .Setting("scaleVertical", &ScaleTransformBinding::scaleVertical);
    // Sits directly on PropertyBinding, unlike its neighbours, so settings added to
    // RectPropertyBinding would not reach it. The second template argument decides which inherited
    // settings a class has, and has to be updated when a class moves to another base.
    Define<LayoutHeightBoolBinding, PropertyBinding>(registry, "LayoutHeightBoolBinding")
        .Setting("_layoutElement", &LayoutHeightBoolBinding::_layoutElement)
        .Setting("_heightWhenTrue", &LayoutHeightBoolBinding::_heightWhenTrue)
        .Setting("_heightWhenFalse", &LayoutHeightBoolBinding::_heightWhenFalse);
    Define<LerpRectTransformHeightExpansionBinding, RectPropertyBinding>(
        registry, "LerpRectTransformHeightExpansionBinding")
        .Setting("contractedHeight", &LerpRectTransformHeightExpansionBinding::contractedHeight)
        .Setting("expandedHeight", &LerpRectTransformHeightExpansionBinding::expandedHeight)
        .Setting("sequeTime", &LerpRectTransformHeightExpansionBinding::sequeTime);
    // _fixedBackgroundRectTransform refers to another object and is not a plain value. In a copied
    // hierarchy it has to lead to the copy's own child and not to the template's; the second test
    // checks this with a child called Background.
    Define<GridCellDynamicSizeFitter, RectPropertyBinding>(registry, "GridCellDynamicSizeFitter")
        .Setting("_fixedBackgroundRectTransform", &GridCellDynamicSizeFitter::_fixedBackgroundRectTransform)
        .Setting("_flexibleHeight", &GridCellDynamicSizeFitter::_flexibleHeight)
        .Setting("_cellHeight", &GridCellDynamicSizeFitter::_cellHeight);
    // This class and the two after it add no settings, yet each needs its own line, because the
    // creatable mark is given class by class. Their configuration is whatever PropertyBinding
    // registers.
    Define<GridLayoutGroupXAxisSpacingBinding, PropertyBinding>(registry, "GridLayoutGroupXAxisSpacingBinding");
    Define<HorizontalOrVerticalLayoutGroupSpacingBinding, PropertyBinding>(
        registry, "HorizontalOrVerticalLayoutGroupSpacingBinding");
    Define<HorizontalOrVerticalLayoutGroupTopPaddingBinding, PropertyBinding>(
        registry, "HorizontalOrVerticalLayoutGroupTopPaddingBinding");
    // From here to the end of the function the bases are TriggerBinding and CommandBinding, so
    // these classes get no settings from PropertyBinding or RectPropertyBinding by way of the
    // bases defined here.
    Define<PositionAndScaleModifierTriggerBinding, TriggerBinding>(registry, "PositionAndScaleModifierTriggerBinding")
        .Setting("_target", &PositionAndScaleModifierTriggerBinding::_target)
        .Setting("_position", &PositionAndScaleModifierTriggerBinding::_position)
        .Setting("_scale", &PositionAndScaleModifierTriggerBinding::_scale);
    Define<TransformPositionTriggerBinding, TriggerBinding>(registry, "TransformPositionTriggerBinding")
        .Setting("_target", &TransformPositionTriggerBinding::_target);
    Define<RectMask2DFlipTriggerBinding, TriggerBinding>(registry, "RectMask2DFlipTriggerBinding");
    // The one CommandBinding in this function. No class derived from CommandBinding lists
    // methodName in this library, yet the first test expects a copied TapBinding to keep it, so
    // that setting has to come from the registration of a base. This is why the framework types go
    // in first.
    Define<InformSceneObjectScaleOnLoadBinding, CommandBinding>(registry, "InformSceneObjectScaleOnLoadBinding");
}

// Unguarded like the layout helper, and reached only through Register. The two particle bases it
// needs are defined inside it, each ahead of its derived classes; the other bases come from
// outside.
void RegisterAnimationAndEffectTypes(engine::TypeRegistry& registry)
{
    // The three parameter bindings share no base below PropertyBinding, so each lists
    // _animatorPropertyId for itself. The two extra flags belong to the bool version alone, and a
    // setting meant for all three has to be added three times.
    Define<AnimatorBoolParameterBinding, PropertyBinding>(registry, "AnimatorBoolParameterBinding")
        .Setting("_animatorPropertyId", &AnimatorBoolParameterBinding::_animatorPropertyId)
        .Setting("_onlyListenForFalseValues", &AnimatorBoolParameterBinding::_onlyListenForFalseValues)
        .Setting("_waitUntilSceneObjectIsActive", &AnimatorBoolParameterBinding::_waitUntilSceneObjectIsActive);
    Define<AnimatorFloatParameterBinding, PropertyBinding>(registry, "AnimatorFloatParameterBinding")
        .Setting("_animatorPropertyId", &AnimatorFloatParameterBinding::_animatorPropertyId);
    Define<AnimatorIntParameterBinding, PropertyBinding>(registry, "AnimatorIntParameterBinding")
        .Setting("_animatorPropertyId", &AnimatorIntParameterBinding::_animatorPropertyId);
    // The trigger-driven animator classes are set up by name instead of by _animatorPropertyId:
    // triggerName here and on the reset version, stateName on AnimatorStateBinding. The first two
    // also list animator, which AnimatorStateBinding does not.
    Define<AnimatorTriggerBinding, TriggerBinding>(registry, "AnimatorTriggerBinding")
        .Setting("animator", &AnimatorTriggerBinding::animator)
        .Setting("triggerName", &AnimatorTriggerBinding::triggerName)
        .Setting("verbose", &AnimatorTriggerBinding::verbose);
    Define<AnimatorResetTriggerBinding, TriggerBinding>(registry, "AnimatorResetTriggerBinding")
        .Setting("animator", &AnimatorResetTriggerBinding::animator)
        .Setting("triggerName", &AnimatorResetTriggerBinding::triggerName);
    Define<AnimatorStateBinding, TriggerBinding>(registry, "AnimatorStateBinding")
        .Setting("stateName", &AnimatorStateBinding::stateName)
        .Setting("verbose", &AnimatorStateBinding::verbose);
    // Based directly on Reflectable and without settings; what it offers the registry is three
    // functions that can be found by name. FadeStack does the same with four functions and adds
    // properties, five with a getter only and two with a setter as well. These strings are what a
    // lookup matches, so renaming one affects whoever uses the old name.
    Define<AnimationAudioBinding, engine::Reflectable>(registry, "AnimationAudioBinding")
        .Method("PlayAnimationAudio", &AnimationAudioBinding::PlayAnimationAudio)
        .Method("PlayAnimationMusic", &AnimationAudioBinding::PlayAnimationMusic)
        .Method("StopAnimationMusic", &AnimationAudioBinding::StopAnimationMusic);

    // A base without the creatable mark for the six particle classes that follow it.
    // ChildrenParticleRendererActiveBinding, further down, is not one of them and derives from
    // PropertyBinding directly.
    registry.Define<ParticlePropertyBinding, PropertyBinding>("ParticlePropertyBinding");
    Define<ParticleColorBinding, ParticlePropertyBinding>(registry, "ParticleColorBinding")
        .Setting("_keepOriginalAlpha", &ParticleColorBinding::_keepOriginalAlpha);
    // _minRate and _maxRate are members of this class, and ParticleEmissionRateBinding has its own
    // pair under the same names. Registration records where the members are and reads no values,
    // so neither the range nor the order of the two numbers plays a part at this point.
    Define<ParticleDazuBurstBinding, ParticlePropertyBinding>(registry, "ParticleDazuBurstBinding")
        .Setting("_minRate", &ParticleDazuBurstBinding::_minRate)
        .Setting("_maxRate", &ParticleDazuBurstBinding::_maxRate);
    Define<ParticleEmissionRateBinding, ParticlePropertyBinding>(registry, "ParticleEmissionRateBinding")
        .Setting("_minRate", &ParticleEmissionRateBinding::_minRate)
        .Setting("_maxRate", &ParticleEmissionRateBinding::_maxRate);
    Define<ParticleShapeRadiusBinding, ParticlePropertyBinding>(registry, "ParticleShapeRadiusBinding");
    Define<ParticleSortLayerNameBinding, ParticlePropertyBinding>(registry, "ParticleSortLayerNameBinding");
    Define<ParticleSortLayerOrderBinding, ParticlePropertyBinding>(registry, "ParticleSortLayerOrderBinding");
    Define<ChildrenParticleRendererActiveBinding, PropertyBinding>(registry, "ChildrenParticleRendererActiveBinding");
    Define<ParticleEmissionTriggerBinding, TriggerBinding>(registry, "ParticleEmissionTriggerBinding")
        .Setting("_enableEmission", &ParticleEmissionTriggerBinding::_enableEmission);
    // The second base here that is not creatable. Only ParticleTriggerBinding and
    // ParticleTriggerStopBinding stand on it; ParticleEmissionTriggerBinding and
    // ChildrenParticleTriggerStopTrigger derive from TriggerBinding directly, so a setting added
    // to this base would pass them by.
    registry.Define<ParticleSystemTriggerBinding, TriggerBinding>("ParticleSystemTriggerBinding");
    Define<ParticleTriggerBinding, ParticleSystemTriggerBinding>(registry, "ParticleTriggerBinding");
    Define<ParticleTriggerStopBinding, ParticleSystemTriggerBinding>(registry, "ParticleTriggerStopBinding");
    Define<ChildrenParticleTriggerStopTrigger, TriggerBinding>(registry, "ChildrenParticleTriggerStopTrigger");

    Define<FadeInTriggerBinding, TriggerBinding>(registry, "FadeInTriggerBinding")
        .Setting("_duration", &FadeInTriggerBinding::_duration);
    Define<FadeOutTriggerBinding, TriggerBinding>(registry, "FadeOutTriggerBinding")
        .Setting("_duration", &FadeOutTriggerBinding::_duration);
    // Easily confused with ShakeCameraTriggerBinding just below, but the two are unrelated beyond
    // TriggerBinding. They share only the setting name _duration; the other settings differ, so a
    // template made for one does not fit the other.
    Define<CameraShakeBinding, TriggerBinding>(registry, "CameraShakeBinding")
        .Setting("_duration", &CameraShakeBinding::_duration)
        .Setting("_perlinSpeed", &CameraShakeBinding::_perlinSpeed)
        .Setting("_maxRotation", &CameraShakeBinding::_maxRotation)
        .Setting("_restoreRenderMode", &CameraShakeBinding::_restoreRenderMode);
    Define<ShakeCameraTriggerBinding, TriggerBinding>(registry, "ShakeCameraTriggerBinding")
        .Setting("_duration", &ShakeCameraTriggerBinding::_duration)
        .Setting("_positionAmplitude", &ShakeCameraTriggerBinding::_positionAmplitude)
        .Setting("_rotationAmplitude", &ShakeCameraTriggerBinding::_rotationAmplitude);
    Define<ScaleUpDownBinding, PropertyBinding>(registry, "ScaleUpDownBinding")
        .Setting("_inverse", &ScaleUpDownBinding::_inverse);

    // The three Tween classes after this one derive from PropertyBinding and not from
    // TweenBinding, so a setting added to TweenBinding would not spread to them. The widgets they
    // drive are registered separately, at the end of Register.
    Define<TweenBinding, PropertyBinding>(registry, "TweenBinding");
    Define<TweenAlphaBinding, PropertyBinding>(registry, "TweenAlphaBinding");
    Define<TweenColorGraphicBinding, PropertyBinding>(registry, "TweenColorGraphicBinding");
    Define<TweenPositionBinding, PropertyBinding>(registry, "TweenPositionBinding");
    Define<SkipWaitAndFadeTriggerBinding, TriggerBinding>(registry, "SkipWaitAndFadeTriggerBinding");
    Define<AudioTriggerBinding, TriggerBinding>(registry, "AudioTriggerBinding")
        .Setting("_clipName", &AudioTriggerBinding::_clipName);
}

} // namespace

// Safe ordering is the caller's job: PropertyBinding, CommandBinding, TriggerBinding and ViewModel
// serve as bases below but are not defined here. The function returns nothing, so a caller cannot
// tell whether a call defined the types or found them present.
void BindingLibraryTypes::Register(engine::TypeRegistry& registry)
{
    // One type stands for the whole set. On the first call TextBindingBase is not found, Missing
    // is true and everything below runs; on the next call it is found and the function returns at
    // once, skipping the two helpers and WidgetTypes::Register too. The marker therefore has to be
    // a type that this function defines and that no other registration defines earlier, and
    // whoever removes it must choose another.
    if (!Missing<TextBindingBase>(registry))
        return;
    using engine::Reflectable;
    // Text.
    registry.Define<TextBindingBase, PropertyBinding>("TextBindingBase")
        .Setting("format", &TextBindingBase::format)
        .Setting("terminator", &TextBindingBase::terminator)
        .Setting("truncateLength", &TextBindingBase::truncateLength)
        .Setting("truncateSuffix", &TextBindingBase::truncateSuffix);
    // The plain and the rich binding are separate branches on TextBindingBase. Both get its four
    // settings, but these three exist only on the rich branch, so TextBinding and TextFadeBinding
    // do not have them.
    Define<RichTextBinding, TextBindingBase>(registry, "RichTextBinding")
        .Setting("adjustToLayoutElementWidth", &RichTextBinding::adjustToLayoutElementWidth)
        .Setting("adjustToLayoutElementHeight", &RichTextBinding::adjustToLayoutElementHeight)
        .Setting("enableColorTag", &RichTextBinding::enableColorTag);
    Define<TextBinding, TextBindingBase>(registry, "TextBinding");
    Define<TextFadeBinding, TextBinding>(registry, "TextFadeBinding")
        .Setting("_fadeAnimationTime", &TextFadeBinding::_fadeAnimationTime);
    // Settings add up along the chain: one here, three from RichTextBinding and four from
    // TextBindingBase make eight, before those of PropertyBinding. TextFadeBinding reaches five,
    // as TextBinding adds none. The two fade classes meet only at TextBindingBase, which is why
    // each lists _fadeAnimationTime itself.
    Define<RichTextFadeBinding, RichTextBinding>(registry, "RichTextFadeBinding")
        .Setting("_fadeAnimationTime", &RichTextFadeBinding::_fadeAnimationTime);
    Define<DynamicRichTextListBinding, PropertyBinding>(registry, "DynamicRichTextListBinding")
        .Setting("_timeBetweenFade", &DynamicRichTextListBinding::_timeBetweenFade)
        .Setting("_fadeDuration", &DynamicRichTextListBinding::_fadeDuration);
    Define<BadgeCountBinding, PropertyBinding>(registry, "BadgeCountBinding")
        .Setting("_maxCount", &BadgeCountBinding::_maxCount);
    Define<RichTextHighlightBinding, PropertyBinding>(registry, "RichTextHighlightBinding");

    // Images.
    Define<ImageBinding, PropertyBinding>(registry, "ImageBinding")
        .Setting("setToNativeSize", &ImageBinding::setToNativeSize)
        .Setting("ignoreNull", &ImageBinding::ignoreNull)
        .Setting("pixelsPerUnit", &ImageBinding::pixelsPerUnit)
        .Setting("usePixelsPerUnitFromTexture", &ImageBinding::usePixelsPerUnitFromTexture)
        .Setting("invisibleWhileNull", &ImageBinding::invisibleWhileNull)
        .Setting("setToEmptyWhileNull", &ImageBinding::setToEmptyWhileNull);
    // Adds nothing of its own but carries all six ImageBinding settings through its base. The two
    // Resize classes below work the same way.
    Define<NullableImageBinding, ImageBinding>(registry, "NullableImageBinding");
    Define<OnOffImageBinding, PropertyBinding>(registry, "OnOffImageBinding");
    Define<SwitchImageBinding, PropertyBinding>(registry, "SwitchImageBinding");
    // Not an ImageBinding, so none of those six settings apply. Its flag is spelled
    // _invisibleWhenNull, while ImageBinding uses invisibleWhileNull; a lookup by name has to use
    // the right one for each class.
    Define<RawImageBinding, PropertyBinding>(registry, "RawImageBinding")
        .Setting("_invisibleWhenNull", &RawImageBinding::_invisibleWhenNull);
    Define<ImageFillBinding, PropertyBinding>(registry, "ImageFillBinding")
        .Setting("_tweenWhenValueChanged", &ImageFillBinding::_tweenWhenValueChanged)
        .Setting("_tweenFromZero", &ImageFillBinding::_tweenFromZero)
        .Setting("_tweenDuration", &ImageFillBinding::_tweenDuration);
    Define<ImageTypeBinding, PropertyBinding>(registry, "ImageTypeBinding");
    Define<ResizeLayoutToHorizontalImageBinding, ImageBinding>(registry, "ResizeLayoutToHorizontalImageBinding");
    Define<ResizeToAreaImageBinding, ImageBinding>(registry, "ResizeToAreaImageBinding");
    // Despite handling an image it derives from PropertyBinding, so _unusedImageWidth is the only
    // setting it adds and ImageBinding's settings are absent.
    Define<FitImageToVerticalLayoutBinding, PropertyBinding>(registry, "FitImageToVerticalLayoutBinding")
        .Setting("_unusedImageWidth", &FitImageToVerticalLayoutBinding::_unusedImageWidth);

    // Colours and styles.
    Define<ColorBinding, PropertyBinding>(registry, "ColorBinding").Setting("retainAlpha", &ColorBinding::retainAlpha);
    // The pair is named _trueColor and _falseColor here but _onColor and _offColor on
    // OnOffColorBinding. The classes are siblings, so the names are not interchangeable.
    Define<BoolColorBinding, PropertyBinding>(registry, "BoolColorBinding")
        .Setting("_trueColor", &BoolColorBinding::_trueColor)
        .Setting("_falseColor", &BoolColorBinding::_falseColor);
    Define<OnOffColorBinding, PropertyBinding>(registry, "OnOffColorBinding")
        .Setting("_onColor", &OnOffColorBinding::_onColor)
        .Setting("_offColor", &OnOffColorBinding::_offColor);
    Define<ImageAlphaBinding, PropertyBinding>(registry, "ImageAlphaBinding");
    Define<ImageColorBlendBinding, PropertyBinding>(registry, "ImageColorBlendBinding")
        .Setting("_fadeAnimationTime", &ImageColorBlendBinding::_fadeAnimationTime);
    Define<HorizontalGradientColorBinding, PropertyBinding>(registry, "HorizontalGradientColorBinding");
    Define<VerticalGradientColorBinding, PropertyBinding>(registry, "VerticalGradientColorBinding");
    Define<UIVerticalGradientEffectBinding, PropertyBinding>(registry, "UIVerticalGradientEffectBinding");
    Define<MaterialBinding, PropertyBinding>(registry, "MaterialBinding");
    // This class and ShineFractionBinding derive straight from Reflectable and so carry no binding
    // settings such as propertyName. The short name works because of the using declaration inside
    // this function; the helpers above have to write engine::Reflectable.
    Define<MatchCanvasColor, Reflectable>(registry, "MatchCanvasColor");
    Define<ShineFractionBinding, Reflectable>(registry, "ShineFractionBinding")
        .Setting("_shineDurationSeconds", &ShineFractionBinding::_shineDurationSeconds)
        .Setting("_delayDurationSeconds", &ShineFractionBinding::_delayDurationSeconds);
    // Shared base of the six RichText style classes below, left without the creatable mark. None
    // of the six adds a setting, so anything listed here would become common to all of them.
    registry.Define<RichTextStyleBinding, PropertyBinding>("RichTextStyleBinding");
    Define<RichTextColorBinding, RichTextStyleBinding>(registry, "RichTextColorBinding");
    Define<RichTextAlphaBinding, RichTextStyleBinding>(registry, "RichTextAlphaBinding");
    Define<RichTextFontAssetBinding, RichTextStyleBinding>(registry, "RichTextFontAssetBinding");
    Define<RichTextFontSizeStateBinding, RichTextStyleBinding>(registry, "RichTextFontSizeStateBinding");
    Define<RichTextStyleSwitchBinding, RichTextStyleBinding>(registry, "RichTextStyleSwitchBinding");
    Define<RichTextMaterialBinding, RichTextStyleBinding>(registry, "RichTextMaterialBinding");

    // Taps and drags.
    Define<TapBinding, CommandBinding>(registry, "TapBinding")
        .Setting("minSecondsBetweenTaps", &TapBinding::minSecondsBetweenTaps)
        .Setting("ignoreIfPointerMoved", &TapBinding::ignoreIfPointerMoved)
        .Setting("ignoreInteractableState", &TapBinding::ignoreInteractableState)
        .Setting("oneShotAndDisable", &TapBinding::oneShotAndDisable);
    // Has the four TapBinding settings and no more. GroupedTapBinding, next, has five: the same
    // four plus _groupName.
    Define<TapIgnoreSelectableBinding, TapBinding>(registry, "TapIgnoreSelectableBinding");
    Define<GroupedTapBinding, TapBinding>(registry, "GroupedTapBinding")
        .Setting("_groupName", &GroupedTapBinding::_groupName);
    Define<GroupedBindingHandler, Reflectable>(registry, "GroupedBindingHandler");
    // Derives from CommandBinding and not from TapBinding, so it repeats three of the four tap
    // settings as its own members. ignoreInteractableState is the one it does not list, and later
    // changes to TapBinding's settings do not carry over.
    Define<TapWithDownCheckBinding, CommandBinding>(registry, "TapWithDownCheckBinding")
        .Setting("minSecondsBetweenTaps", &TapWithDownCheckBinding::minSecondsBetweenTaps)
        .Setting("ignoreIfPointerMoved", &TapWithDownCheckBinding::ignoreIfPointerMoved)
        .Setting("oneShotAndDisable", &TapWithDownCheckBinding::oneShotAndDisable);
    // A separate family from the taps: the interval is called minSecondsBetweenClicks, not
    // minSecondsBetweenTaps, and delayFirstClick has no counterpart there. GroupedClickBinding
    // builds on this class and reaches five settings with _groupName.
    Define<ClickBinding, CommandBinding>(registry, "ClickBinding")
        .Setting("ignoreIfPointerMoved", &ClickBinding::ignoreIfPointerMoved)
        .Setting("minSecondsBetweenClicks", &ClickBinding::minSecondsBetweenClicks)
        .Setting("delayFirstClick", &ClickBinding::delayFirstClick)
        .Setting("oneShotAndDisable", &ClickBinding::oneShotAndDisable);
    Define<GroupedClickBinding, ClickBinding>(registry, "GroupedClickBinding")
        .Setting("_groupName", &GroupedClickBinding::_groupName);
    Define<PointerDownBinding, CommandBinding>(registry, "PointerDownBinding");
    Define<HoverBinding, CommandBinding>(registry, "HoverBinding");
    Define<TapInteractiveBinding, PropertyBinding>(registry, "TapInteractiveBinding")
        .Setting("inverse", &TapInteractiveBinding::inverse);
    // Drag is both a member of this class and the name of the class defined next. The qualified
    // form in the setting below picks the member, while the following Define names the class, so
    // the two must not be merged or reordered on the strength of the name.
    Define<ChangeAlphaWithDragDistance, Reflectable>(registry, "ChangeAlphaWithDragDistance")
        .Setting("Targets", &ChangeAlphaWithDragDistance::Targets)
        .Setting("Drag", &ChangeAlphaWithDragDistance::Drag)
        .Setting("MaxDistance", &ChangeAlphaWithDragDistance::MaxDistance)
        .Setting("MaxDistanceIsInitialPosition", &ChangeAlphaWithDragDistance::MaxDistanceIsInitialPosition)
        .Setting("ChangeAlphaWhenNotDragging", &ChangeAlphaWithDragDistance::ChangeAlphaWhenNotDragging);
    Define<Drag, Reflectable>(registry, "Drag")
        .Setting("_fixedYPosition", &Drag::_fixedYPosition)
        .Setting("_rotationWhenSwiping", &Drag::_rotationWhenSwiping)
        .Setting("_zoomWhenDragging", &Drag::_zoomWhenDragging)
        .Setting("_sendMessageUpwardOnEnd", &Drag::_sendMessageUpwardOnEnd)
        .Setting("_driveOcclusionDepth", &Drag::_driveOcclusionDepth);
    Define<DragBinding, CommandBinding>(registry, "DragBinding");
    Define<BeginDragBinding, CommandBinding>(registry, "BeginDragBinding");
    Define<EndDragBinding, CommandBinding>(registry, "EndDragBinding");
    Define<DropBinding, CommandBinding>(registry, "DropBinding");
    Define<SwipeBinding, CommandBinding>(registry, "SwipeBinding")
        .Setting("IsTriggerOnDragEnd", &SwipeBinding::IsTriggerOnDragEnd)
        .Setting("DragDistanceThreshold", &SwipeBinding::DragDistanceThreshold);
    // The only class here based on ViewModel, so it takes no settings from any of the binding
    // bases.
    Define<DragOverlayViewModel, ViewModel>(registry, "DragOverlayViewModel");
    // Not creatable, but unlike most such bases it does list a setting. ElementDrag and
    // HorizontalElementDrag both receive resetOnEnable from it and end up with three settings each
    // from this family.
    registry.Define<SlidingCell, PropertyBinding>("SlidingCell").Setting("resetOnEnable", &SlidingCell::resetOnEnable);
    Define<ElementDrag, SlidingCell>(registry, "ElementDrag")
        .Setting("slideAmount", &ElementDrag::slideAmount)
        .Setting("defaultDelta", &ElementDrag::defaultDelta);
    Define<HorizontalElementDrag, SlidingCell>(registry, "HorizontalElementDrag")
        .Setting("slideX", &HorizontalElementDrag::slideX)
        .Setting("defaultX", &HorizontalElementDrag::defaultX);

    // Card stack and forwarding.
    Define<FadeStack, PropertyBinding>(registry, "FadeStack")
        .Setting("_newElementTemplate", &FadeStack::_newElementTemplate)
        .Setting("_elementOffset", &FadeStack::_elementOffset)
        .Setting("_dragContainer", &FadeStack::_dragContainer)
        .Setting("_stackSize", &FadeStack::_stackSize)
        .Setting("_newElementPositionOffset", &FadeStack::_newElementPositionOffset)
        .Setting("_shrinkChildrenViews", &FadeStack::_shrinkChildrenViews)
        .Property("IsReady", &FadeStack::IsReady)
        .Property("StackSize", &FadeStack::StackSize)
        .Property("HasValuesRemaining", &FadeStack::HasValuesRemaining)
        .Property("HasReceivedData", &FadeStack::HasReceivedData)
        .Property("AnimatingFloatFrameBackToFront", &FadeStack::AnimatingFloatFrameBackToFront,
            &FadeStack::SetAnimatingFloatFrameBackToFront)
        .Property("PushElementAmount", &FadeStack::PushElementAmount, &FadeStack::SetPushElementAmount)
        .Property("Current", &FadeStack::Current)
        .Method("Pop", &FadeStack::Pop)
        .Method("FloatFrameBackToFront", &FadeStack::FloatFrameBackToFront)
        .Method("ResetFrameBackToFront", &FadeStack::ResetFrameBackToFront)
        .Method("AllowLayout", &FadeStack::AllowLayout);
    Define<PropertyToPropertyBinding, PropertyBinding>(registry, "PropertyToPropertyBinding")
        .Setting("targetProperty", &PropertyToPropertyBinding::targetProperty);
    Define<SendComponentTriggerBinding, TriggerBinding>(registry, "SendComponentTriggerBinding")
        .Setting("_methodName", &SendComponentTriggerBinding::_methodName)
        .Setting("sendToParent", &SendComponentTriggerBinding::sendToParent);

    // Input and controls.
    Define<InputFieldBinding, PropertyBinding>(registry, "InputFieldBinding")
        .Setting("format", &InputFieldBinding::format);
    // Inherits format from InputFieldBinding, which makes three settings with its own two. The
    // character limit class below is not part of this chain and derives from PropertyBinding.
    Define<RichTextInputFieldBinding, InputFieldBinding>(registry, "RichTextInputFieldBinding")
        .Setting("_endEditMethod", &RichTextInputFieldBinding::_endEditMethod)
        .Setting("_sendEventOnSubmit", &RichTextInputFieldBinding::_sendEventOnSubmit);
    Define<RichTextInputFieldCharacterLimitBinding, PropertyBinding>(
        registry, "RichTextInputFieldCharacterLimitBinding");
    Define<InteractiveBinding, PropertyBinding>(registry, "InteractiveBinding")
        .Setting("inverse", &InteractiveBinding::inverse)
        .Setting("_buttonTextMoveOnPress", &InteractiveBinding::_buttonTextMoveOnPress);
    Define<ToggleAnimationAutoHandler, Reflectable>(registry, "ToggleAnimationAutoHandler");
    Define<ToggleBinding, PropertyBinding>(registry, "ToggleBinding")
        .Setting("deselectOnTap", &ToggleBinding::deselectOnTap);
    Define<SliderBinding, PropertyBinding>(registry, "SliderBinding")
        .Setting("fillAlwaysFromBeginning", &SliderBinding::fillAlwaysFromBeginning)
        .Setting("enableLerp", &SliderBinding::enableLerp)
        .Setting("sendLerpCompleteMessage", &SliderBinding::sendLerpCompleteMessage)
        .Setting("sendValueToProperty", &SliderBinding::sendValueToProperty)
        .Setting("fillSpeed", &SliderBinding::fillSpeed);
    // The minimum and maximum bindings are siblings of SliderBinding, not subclasses, so its five
    // settings, enableLerp and fillSpeed among them, are not available on either.
    Define<SliderMinBinding, PropertyBinding>(registry, "SliderMinBinding");
    Define<SliderMaxBinding, PropertyBinding>(registry, "SliderMaxBinding");

    // No class in the two helpers derives from one defined above, so they could run earlier, but
    // they must stay behind the marker check because they do not test for earlier registration
    // themselves.
    RegisterLayoutTypes(registry);
    RegisterAnimationAndEffectTypes(registry);
    // The tween widgets and flight targets the bindings above drive, so that copies of templates keep them.
    WidgetTypes::Register(registry);
}

} // namespace ruvo::ui
