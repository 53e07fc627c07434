#include "ui/bindings/BindingLibraryTypes.h"

#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ControlBindings.h"
#include "ui/bindings/DragBindings.h"
#include "ui/bindings/FadeStack.h"
#include "ui/bindings/FittingBindings.h"
#include "ui/bindings/ForwardingBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/InputBindings.h"
#include "ui/bindings/RichTextStyleBindings.h"
#include "ui/bindings/SlidingCells.h"
#include "ui/bindings/TapBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/widgets/GradientEffects.h"
#include "ui/widgets/SkipRendering.h"

#include <typeinfo>

namespace ruvo::ui {

namespace {

template<class T, class Base> auto Define(engine::TypeRegistry& registry, const char* name)
{
    auto builder = registry.Define<T, Base>(name);
    builder.Creatable();
    return builder;
}

template<class T> bool Missing(const engine::TypeRegistry& registry)
{
    return registry.Find(typeid(T)) == nullptr;
}

} // namespace

void BindingLibraryTypes::Register(engine::TypeRegistry& registry)
{
    if (!Missing<TextBindingBase>(registry))
        return;
    using engine::Reflectable;
    // Text.
    registry.Define<TextBindingBase, PropertyBinding>("TextBindingBase")
        .Setting("format", &TextBindingBase::format)
        .Setting("terminator", &TextBindingBase::terminator)
        .Setting("truncateLength", &TextBindingBase::truncateLength)
        .Setting("truncateSuffix", &TextBindingBase::truncateSuffix);
    Define<RichTextBinding, TextBindingBase>(registry, "RichTextBinding")
        .Setting("adjustToLayoutElementWidth", &RichTextBinding::adjustToLayoutElementWidth)
        .Setting("adjustToLayoutElementHeight", &RichTextBinding::adjustToLayoutElementHeight)
        .Setting("enableColorTag", &RichTextBinding::enableColorTag);
    Define<TextBinding, TextBindingBase>(registry, "TextBinding");
    Define<TextFadeBinding, TextBinding>(registry, "TextFadeBinding")
        .Setting("_fadeAnimationTime", &TextFadeBinding::_fadeAnimationTime);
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
    Define<NullableImageBinding, ImageBinding>(registry, "NullableImageBinding");
    Define<OnOffImageBinding, PropertyBinding>(registry, "OnOffImageBinding");
    Define<SwitchImageBinding, PropertyBinding>(registry, "SwitchImageBinding");
    Define<RawImageBinding, PropertyBinding>(registry, "RawImageBinding")
        .Setting("_invisibleWhenNull", &RawImageBinding::_invisibleWhenNull);
    Define<ImageFillBinding, PropertyBinding>(registry, "ImageFillBinding")
        .Setting("_tweenWhenValueChanged", &ImageFillBinding::_tweenWhenValueChanged)
        .Setting("_tweenFromZero", &ImageFillBinding::_tweenFromZero)
        .Setting("_tweenDuration", &ImageFillBinding::_tweenDuration);
    Define<ImageTypeBinding, PropertyBinding>(registry, "ImageTypeBinding");
    Define<ResizeLayoutToHorizontalImageBinding, ImageBinding>(registry, "ResizeLayoutToHorizontalImageBinding");
    Define<ResizeToAreaImageBinding, ImageBinding>(registry, "ResizeToAreaImageBinding");
    Define<FitImageToVerticalLayoutBinding, PropertyBinding>(registry, "FitImageToVerticalLayoutBinding")
        .Setting("_unusedImageWidth", &FitImageToVerticalLayoutBinding::_unusedImageWidth);

    // Colours and styles.
    Define<ColorBinding, PropertyBinding>(registry, "ColorBinding").Setting("retainAlpha", &ColorBinding::retainAlpha);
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
    Define<MatchCanvasColor, Reflectable>(registry, "MatchCanvasColor");
    Define<ShineFractionBinding, Reflectable>(registry, "ShineFractionBinding")
        .Setting("_shineDurationSeconds", &ShineFractionBinding::_shineDurationSeconds)
        .Setting("_delayDurationSeconds", &ShineFractionBinding::_delayDurationSeconds);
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
    Define<TapIgnoreSelectableBinding, TapBinding>(registry, "TapIgnoreSelectableBinding");
    Define<GroupedTapBinding, TapBinding>(registry, "GroupedTapBinding")
        .Setting("_groupName", &GroupedTapBinding::_groupName);
    Define<GroupedBindingHandler, Reflectable>(registry, "GroupedBindingHandler");
    Define<TapWithDownCheckBinding, CommandBinding>(registry, "TapWithDownCheckBinding")
        .Setting("minSecondsBetweenTaps", &TapWithDownCheckBinding::minSecondsBetweenTaps)
        .Setting("ignoreIfPointerMoved", &TapWithDownCheckBinding::ignoreIfPointerMoved)
        .Setting("oneShotAndDisable", &TapWithDownCheckBinding::oneShotAndDisable);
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
    Define<Drag, Reflectable>(registry, "Drag")
        .Setting("_fixedYPosition", &Drag::_fixedYPosition)
        .Setting("_rotationWhenSwiping", &Drag::_rotationWhenSwiping)
        .Setting("_zoomWhenDragging", &Drag::_zoomWhenDragging)
        .Setting("_sendMessageUpwardOnEnd", &Drag::_sendMessageUpwardOnEnd);
    Define<DragBinding, CommandBinding>(registry, "DragBinding");
    Define<BeginDragBinding, CommandBinding>(registry, "BeginDragBinding");
    Define<EndDragBinding, CommandBinding>(registry, "EndDragBinding");
    Define<DropBinding, CommandBinding>(registry, "DropBinding");
    Define<SwipeBinding, CommandBinding>(registry, "SwipeBinding")
        .Setting("IsTriggerOnDragEnd", &SwipeBinding::IsTriggerOnDragEnd)
        .Setting("DragDistanceThreshold", &SwipeBinding::DragDistanceThreshold);
    Define<DragOverlayViewModel, ViewModel>(registry, "DragOverlayViewModel");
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
    Define<RichTextInputFieldBinding, InputFieldBinding>(registry, "RichTextInputFieldBinding")
        .Setting("_endEditMethod", &RichTextInputFieldBinding::_endEditMethod)
        .Setting("_sendEventOnSubmit", &RichTextInputFieldBinding::_sendEventOnSubmit);
    Define<RichTextInputFieldCharacterLimitBinding, PropertyBinding>(
        registry, "RichTextInputFieldCharacterLimitBinding");
    Define<InteractiveBinding, PropertyBinding>(registry, "InteractiveBinding")
        .Setting("inverse", &InteractiveBinding::inverse);
    Define<ToggleBinding, PropertyBinding>(registry, "ToggleBinding")
        .Setting("deselectOnTap", &ToggleBinding::deselectOnTap);
    Define<SliderBinding, PropertyBinding>(registry, "SliderBinding")
        .Setting("fillAlwaysFromBeginning", &SliderBinding::fillAlwaysFromBeginning)
        .Setting("enableLerp", &SliderBinding::enableLerp)
        .Setting("sendLerpCompleteMessage", &SliderBinding::sendLerpCompleteMessage)
        .Setting("sendValueToProperty", &SliderBinding::sendValueToProperty)
        .Setting("fillSpeed", &SliderBinding::fillSpeed);
    Define<SliderMinBinding, PropertyBinding>(registry, "SliderMinBinding");
    Define<SliderMaxBinding, PropertyBinding>(registry, "SliderMaxBinding");

    // Effects.
    Define<SkipRendering, Reflectable>(registry, "SkipRendering");
    Define<UIHorizontalGradient, Reflectable>(registry, "UIHorizontalGradient");
    Define<UIVerticalGradientEffect, Reflectable>(registry, "UIVerticalGradientEffect");
}

} // namespace ruvo::ui
