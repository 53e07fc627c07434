/*
 * Fills the type registry with entries that tie a type name to a C++ class, its base, and the
 * members reachable by string. One guarded pass does all the work, and a second call returns at
 * its first check. Nearly every entry goes through the local Define helper, which also marks the
 * type Creatable; the builder it returns is then chained with Setting for data members and Method
 * for callable ones. Where both a base and its derived type are entered here, the base comes
 * first. No instance is created and no state is kept outside the registry.
 */
#include "ui/widgets/MeshEffectTypes.h"

#include "ui/widgets/GradientEffects.h"
#include "ui/widgets/ImageShapeEffects.h"
#include "ui/widgets/MaterialAnimators.h"
#include "ui/widgets/SimpleLine.h"
#include "ui/widgets/SkipRendering.h"

namespace ruvo::ui {

namespace {

// T is the class being entered and Base the parent recorded for it. The name is passed separately
// because it is the lookup string and does not follow from the C++ type.
template<class T, class Base> auto Define(engine::TypeRegistry& registry, const char* name)
{
    // The builder is kept in a local so that the helper returns the builder itself, whatever
    // Creatable returns, and callers can go on chaining Setting and Method.
    auto builder = registry.Define<T, Base>(name);
    builder.Creatable();
    return builder;
}

} // namespace

void MeshEffectTypes::Register(engine::TypeRegistry& registry)
{
    // SkipRendering stands for the whole set: if it is found, everything below is taken as
    // registered. It must therefore stay in this function, and registering it elsewhere first
    // would leave all the other types out.
    if (registry.Find(typeid(SkipRendering)))
        return;
    using engine::Reflectable;
    Define<SkipRendering, Reflectable>(registry, "SkipRendering");
    // Each string is paired by hand with a member pointer. Renaming the C++ member does not change
    // the string, so anything that looks the setting up by name keeps matching until the string
    // itself is edited.
    Define<UIGradientEffect, Reflectable>(registry, "UIGradientEffect")
        .Setting("_colorTop", &UIGradientEffect::_colorTop)
        .Setting("_colorBottom", &UIGradientEffect::_colorBottom);
    // The four corners differ only in their names, so check both halves of a line when editing: a
    // string paired with another corner's member still compiles if the types agree.
    Define<UIGradientFourCornersEffect, Reflectable>(registry, "UIGradientFourCornersEffect")
        .Setting("_colorTopRight", &UIGradientFourCornersEffect::_colorTopRight)
        .Setting("_colorTopLeft", &UIGradientFourCornersEffect::_colorTopLeft)
        .Setting("_colorBottomRight", &UIGradientFourCornersEffect::_colorBottomRight)
        .Setting("_colorBottomLeft", &UIGradientFourCornersEffect::_colorBottomLeft);
    // Calls registry.Define directly instead of the helper, so this entry is not marked Creatable
    // here. It serves as the parent of the horizontal and vertical gradients, which are the ones
    // to instantiate, and it carries the settings and methods they have in common.
    registry.Define<AxisGradientEffect, Reflectable>("AxisGradientEffect")
        .Setting("_inverted", &AxisGradientEffect::_inverted)
        .Setting("_offset", &AxisGradientEffect::_offset)
        .Setting("_weight", &AxisGradientEffect::_weight)
        .Method("HandleResetGradient", &AxisGradientEffect::HandleResetGradient)
        .Method("HandleDisabledGradient", &AxisGradientEffect::HandleDisabledGradient)
        .Method("HandlePressedGradient", &AxisGradientEffect::HandlePressedGradient);
    // Names AxisGradientEffect as its base, so it has to come after that entry. The shared
    // settings are declared there and not repeated for either direction.
    Define<UIHorizontalGradient, AxisGradientEffect>(registry, "UIHorizontalGradient");
    Define<UIVerticalGradientEffect, AxisGradientEffect>(registry, "UIVerticalGradientEffect");
    Define<UITightMesh, Reflectable>(registry, "UITightMesh");
    // Bindings name PropertyBinding as their base instead of Reflectable. That base is not entered
    // by this function.
    Define<GradientEffectBinding, PropertyBinding>(registry, "GradientEffectBinding");

    // Image shapes and glare.
    Define<SkewedImage, uikit::Image>(registry, "SkewedImage");
    Define<SkewedImageBinding, PropertyBinding>(registry, "SkewedImageBinding")
        .Setting("_xShift", &SkewedImageBinding::_xShift);
    Define<SmoothImage, uikit::Image>(registry, "SmoothImage");
    // Creatable in its own right and also the base of SmoothUIGlare, so it is entered just before
    // it.
    Define<SmoothUIEffect, Reflectable>(registry, "SmoothUIEffect");
    Define<SmoothUIGlare, SmoothUIEffect>(registry, "SmoothUIGlare")
        .Setting("_glareColor", &SmoothUIGlare::_glareColor)
        .Setting("_glareMultiplier", &SmoothUIGlare::_glareMultiplier)
        .Setting("_timeOffset", &SmoothUIGlare::_timeOffset)
        .Setting("_timeCycleResetsOnEnable", &SmoothUIGlare::_timeCycleResetsOnEnable)
        .Setting("_selfMaskAmount", &SmoothUIGlare::_selfMaskAmount)
        .Setting("_glarePosition", &SmoothUIGlare::_glarePosition);
    // Must precede SmoothGlareAnimatable, which derives from it and adds only its own percentage.
    Define<SmoothGlare, Reflectable>(registry, "SmoothGlare")
        .Setting("_useUniqueMaterial", &SmoothGlare::_useUniqueMaterial);
    Define<SmoothGlareAnimatable, SmoothGlare>(registry, "SmoothGlareAnimatable")
        .Setting("GlarePercentage", &SmoothGlareAnimatable::GlarePercentage);
    Define<ShimmerController, Reflectable>(registry, "ShimmerController")
        .Setting("_fractionAmount", &ShimmerController::_fractionAmount)
        .Setting("_color", &ShimmerController::_color)
        .Setting("_width", &ShimmerController::_width)
        .Setting("_falloff", &ShimmerController::_falloff);
    Define<CurvyUIMaterialBinding, PropertyBinding>(registry, "CurvyUIMaterialBinding");
    // The type name is spelled with "Gray" and its method with "Grey". Both strings are lookup
    // keys, so callers have to use each spelling exactly as it stands.
    Define<SetToGrayscale, Reflectable>(registry, "SetToGrayscale")
        .Method("SetGreyscale", &SetToGrayscale::SetGreyscale)
        .Method("SetToOriginalMaterial", &SetToGrayscale::SetToOriginalMaterial);
    Define<ClipByRectMask2D, Reflectable>(registry, "ClipByRectMask2D");

    // Material and colour animators.
    Define<HueCycle, Reflectable>(registry, "HueCycle")
        .Setting("startColor", &HueCycle::startColor)
        .Setting("endColor", &HueCycle::endColor)
        .Setting("timer", &HueCycle::timer);
    Define<Strobe, Reflectable>(registry, "Strobe")
        .Setting("_strobePeriod", &Strobe::_strobePeriod)
        .Setting("_color", &Strobe::_color)
        .Setting("_direction", &Strobe::_direction);
    Define<RandomSpriteColourTinter, Reflectable>(registry, "RandomSpriteColourTinter")
        .Setting("_assignTintToAllChildren", &RandomSpriteColourTinter::_assignTintToAllChildren)
        .Method("AddRandomTintToImage", &RandomSpriteColourTinter::AddRandomTintToImage);
    Define<ImageAnimator, Reflectable>(registry, "ImageAnimator")
        .Setting("_framesPerSecond", &ImageAnimator::_framesPerSecond);
    Define<BlinkObjectEffect, Reflectable>(registry, "BlinkObjectEffect")
        .Setting("_blinkInterval", &BlinkObjectEffect::_blinkInterval);
    // The setting names mix styles, with and without a leading underscore or capital, because each
    // repeats its member's exact spelling. Making them uniform would change the keys.
    Define<ControlMaterialPropertyWithAnimation, Reflectable>(registry, "ControlMaterialPropertyWithAnimation")
        .Setting("animationValue", &ControlMaterialPropertyWithAnimation::animationValue)
        .Setting("isAnimating", &ControlMaterialPropertyWithAnimation::isAnimating)
        .Setting("PropertyName", &ControlMaterialPropertyWithAnimation::PropertyName)
        .Setting("_defaultValue", &ControlMaterialPropertyWithAnimation::_defaultValue);
    Define<Character_FaceController, Reflectable>(registry, "Character_FaceController")
        .Setting("_enableFaceController", &Character_FaceController::_enableFaceController)
        .Setting("_flipCharacter", &Character_FaceController::_flipCharacter)
        .Setting("_flipLeftLeg", &Character_FaceController::_flipLeftLeg)
        .Setting("_flipRightLeg", &Character_FaceController::_flipRightLeg)
        .Setting("_leftEyeBlink", &Character_FaceController::_leftEyeBlink)
        .Setting("_rightEyeBlink", &Character_FaceController::_rightEyeBlink)
        .Setting("_mouthPicker", &Character_FaceController::_mouthPicker)
        .Method("DoUpdate", &Character_FaceController::DoUpdate);
    // The single "s" in "Disolve" is part of the registered key, so correcting the spelling here
    // alone would break lookups by the present name.
    Define<SpeechBubbleDisolveModule, Reflectable>(registry, "SpeechBubbleDisolveModule")
        .Setting("AnimationProgress", &SpeechBubbleDisolveModule::AnimationProgress)
        .Method("PlayAppearAnimation", &SpeechBubbleDisolveModule::PlayAppearAnimation)
        .Method("PlayDisappearAnimation", &SpeechBubbleDisolveModule::PlayDisappearAnimation)
        .Method("ShowDicemaster", &SpeechBubbleDisolveModule::ShowDicemaster)
        .Method("HideDicemaster", &SpeechBubbleDisolveModule::HideDicemaster);
    Define<Blink2dRectMask, Reflectable>(registry, "Blink2dRectMask");

    // The line renderer.
    Define<SimpleLineRenderer, Reflectable>(registry, "SimpleLineRenderer");
    // Derives from Reflectable, not from SimpleLineRenderer, so the order of these two entries
    // does not express a parent and child relation.
    Define<SimpleLine, Reflectable>(registry, "SimpleLine")
        .Setting("_start", &SimpleLine::_start)
        .Setting("_end", &SimpleLine::_end);
}

} // namespace ruvo::ui
