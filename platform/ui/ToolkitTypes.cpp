/*
 * Describes the toolkit's components to a type registry as data: for each type a base, a name,
 * whether it is creatable, and a table that ties setting names to fields. It is one pass with
 * parents before children, going from transforms, canvas and camera through masks, effects,
 * graphics and controls to layout. The tables point at fields and not at setters, so whatever a
 * setter does besides storing is left to the component, as Toggle does in OnEnable. Being a struct
 * lets a component such as Toggle name it as a friend and so open its private fields to it.
 */
#include "platform/ui/ToolkitTypes.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshEffects.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"

namespace ruvo::uikit {

// Each chain defines one type under a string name, then adds its settings as pairs of a name and a
// pointer to member. Scene data uses the string, so a field can be renamed without touching it:
// Toggle's "IsOn" is bound to _isOn. A new component goes after its base and before the types
// derived from it.
void ToolkitTypes::Register(engine::TypeRegistry& registry)
{
    // Transform is the first type defined, so finding it stands for the whole set: a second call
    // returns here and defines nothing twice. A registry in which Transform was defined by other
    // means gets none of the types below.
    if (registry.Find(typeid(Transform)))
        return;
    using engine::Reflectable;
    registry.Define<Transform, Reflectable>("Transform")
        .Creatable()
        .Setting("LocalPosition", &Transform::_localPosition)
        .Setting("LocalRotation", &Transform::_localRotation)
        .Setting("LocalScale", &Transform::_localScale);
    // Local position, rotation and scale are defined on Transform, its base; only what a rectangle
    // adds is listed here.
    registry.Define<RectTransform, Transform>("RectTransform")
        .Creatable()
        .Setting("AnchorMin", &RectTransform::_anchorMin)
        .Setting("AnchorMax", &RectTransform::_anchorMax)
        .Setting("AnchoredPosition", &RectTransform::_anchoredPosition)
        .Setting("SizeDelta", &RectTransform::_sizeDelta)
        .Setting("Pivot", &RectTransform::_pivot);
    registry.Define<Canvas, Reflectable>("Canvas")
        .Creatable()
        .Setting("RenderMode", &Canvas::RenderMode)
        .Setting("WorldCamera", &Canvas::WorldCamera)
        .Setting("SortingLayerName", &Canvas::SortingLayerName)
        .Setting("SortingOrder", &Canvas::SortingOrder)
        .Setting("PlaneDistance", &Canvas::PlaneDistance)
        .Setting("OverrideSorting", &Canvas::OverrideSorting)
        .Setting("ReferencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit);
    // ReferencePixelsPerUnit is listed for Canvas as well. They are separate fields of separate
    // types, so an entry for one does not set the other.
    registry.Define<CanvasScaler, Reflectable>("CanvasScaler")
        .Creatable()
        .Setting("UiScaleMode", &CanvasScaler::UiScaleMode)
        .Setting("ScaleFactor", &CanvasScaler::ScaleFactor)
        .Setting("ReferencePixelsPerUnit", &CanvasScaler::ReferencePixelsPerUnit)
        .Setting("ReferenceResolution", &CanvasScaler::ReferenceResolution)
        .Setting("MatchMode", &CanvasScaler::MatchMode)
        .Setting("MatchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight)
        .Setting("PhysicalUnit", &CanvasScaler::PhysicalUnit)
        .Setting("FallbackScreenDPI", &CanvasScaler::FallbackScreenDPI)
        .Setting("DefaultSpriteDPI", &CanvasScaler::DefaultSpriteDPI);
    registry.Define<CanvasGroup, Reflectable>("CanvasGroup")
        .Creatable()
        .Setting("Alpha", &CanvasGroup::Alpha)
        .Setting("Interactable", &CanvasGroup::Interactable)
        .Setting("BlocksRaycasts", &CanvasGroup::BlocksRaycasts)
        .Setting("IgnoreParentGroups", &CanvasGroup::IgnoreParentGroups);
    registry.Define<Camera, Reflectable>("Camera")
        .Creatable()
        .Setting("Depth", &Camera::Depth)
        .Setting("ClearFlags", &Camera::ClearFlags)
        .Setting("BackgroundColor", &Camera::BackgroundColor)
        .Setting("ViewportRect", &Camera::ViewportRect)
        .Setting("OrthographicSize", &Camera::OrthographicSize)
        .Setting("TargetTexture", &Camera::TargetTexture);
    registry.Define<RectMask2D, Reflectable>("RectMask2D").Creatable().Setting("Padding", &RectMask2D::Padding);
    registry.Define<Mask, Reflectable>("Mask").Creatable().Setting("ShowMaskGraphic", &Mask::ShowMaskGraphic);
    // Neither creatable nor given settings: it is defined so that Shadow can name it as its base.
    registry.Define<BaseMeshEffect, Reflectable>("BaseMeshEffect");
    registry.Define<Shadow, BaseMeshEffect>("Shadow")
        .Creatable()
        .Setting("EffectColor", &Shadow::EffectColor)
        .Setting("EffectDistance", &Shadow::EffectDistance)
        .Setting("UseGraphicAlpha", &Shadow::UseGraphicAlpha);
    // Adds no settings of its own; colour, distance and alpha use are defined on Shadow, which
    // therefore has to come first.
    registry.Define<Outline, Shadow>("Outline").Creatable();

    // Base of Image, RawImage and Text, so it precedes them and lists the settings they have in
    // common once. Unlike BaseMeshEffect it is creatable itself.
    registry.Define<Graphic, Reflectable>("Graphic")
        .Creatable()
        .Setting("Color", &Graphic::_color)
        .Setting("Material", &Graphic::_material)
        .Setting("RaycastTarget", &Graphic::RaycastTarget);
    // The entries are bound to the underscored fields, so a value written through them does not
    // pass through SetSprite or SetType.
    registry.Define<Image, Graphic>("Image")
        .Creatable()
        .Setting("Sprite", &Image::_sprite)
        .Setting("Type", &Image::_type)
        .Setting("FillMethod", &Image::_fillMethod)
        .Setting("FillOrigin", &Image::_fillOrigin)
        .Setting("FillAmount", &Image::_fillAmount)
        .Setting("FillClockwise", &Image::_fillClockwise)
        .Setting("FillCenter", &Image::_fillCenter)
        .Setting("PreserveAspect", &Image::_preserveAspect)
        .Setting("UseSpriteMesh", &Image::_useSpriteMesh)
        .Setting("PixelsPerUnitMultiplier", &Image::_pixelsPerUnitMultiplier);
    registry.Define<RawImage, Graphic>("RawImage")
        .Creatable()
        .Setting("Texture", &RawImage::_texture)
        .Setting("UvRect", &RawImage::_uvRect);
    // "Text" is both the name of the type and the name of one of its settings. Several strings
    // differ from their fields, such as "SupportRichText" for _richText and "ResizeTextForBestFit"
    // for _bestFit, so take the string when writing scene data.
    registry.Define<Text, Graphic>("Text")
        .Creatable()
        .Setting("Text", &Text::_text)
        .Setting("Font", &Text::_font)
        .Setting("FontSize", &Text::_fontSize)
        .Setting("FontStyle", &Text::_fontStyle)
        .Setting("LineSpacing", &Text::_lineSpacing)
        .Setting("SupportRichText", &Text::_richText)
        .Setting("Alignment", &Text::_alignment)
        .Setting("HorizontalOverflow", &Text::_horizontal)
        .Setting("VerticalOverflow", &Text::_vertical)
        .Setting("ResizeTextForBestFit", &Text::_bestFit)
        .Setting("ResizeTextMinSize", &Text::_minSize)
        .Setting("ResizeTextMaxSize", &Text::_maxSize);

    // Controls. Listeners (OnClick, OnValueChanged ...) are code, not settings: a copy starts without them.
    registry.Define<Selectable, Reflectable>("Selectable")
        .Creatable()
        .Setting("Interactable", &Selectable::_interactable)
        .Setting("Transition", &Selectable::TransitionMode)
        .Setting("Colors", &Selectable::Colors)
        .Setting("AnimationTriggers", &Selectable::AnimationTriggers)
        .Setting("TargetGraphic", &Selectable::TargetGraphic)
        .Setting("Navigation", &Selectable::Nav);
    // Has no settings of its own; those of a button are the ones defined on Selectable.
    registry.Define<Button, Selectable>("Button").Creatable();
    // The list of member toggles is not a setting. It fills as toggles are enabled and register
    // themselves, so only the rule needs storing.
    registry.Define<ToggleGroup, Reflectable>("ToggleGroup")
        .Creatable()
        .Setting("AllowSwitchOff", &ToggleGroup::AllowSwitchOff);
    // IsOn is written straight to _isOn, past Set, so no listener, group or check mark hears of it
    // until OnEnable registers the toggle and updates the mark. If two toggles of one group are
    // both stored as on, the first to be enabled finds no other, and the second turns the first
    // off: the last one enabled stays on.
    registry.Define<Toggle, Selectable>("Toggle")
        .Creatable()
        .Setting("IsOn", &Toggle::_isOn)
        .Setting("Group", &Toggle::_group)
        .Setting("Checkmark", &Toggle::Checkmark);
    // Value is bound to the _value field next to the MinValue and MaxValue it goes with; the
    // binding itself does not compare them, so stored data should keep the three consistent.
    registry.Define<Slider, Selectable>("Slider")
        .Creatable()
        .Setting("FillRect", &Slider::FillRect)
        .Setting("HandleRect", &Slider::HandleRect)
        .Setting("Direction", &Slider::SliderDirection)
        .Setting("MinValue", &Slider::MinValue)
        .Setting("MaxValue", &Slider::MaxValue)
        .Setting("WholeNumbers", &Slider::WholeNumbers)
        .Setting("Value", &Slider::_value);
    // Lists how the field behaves and the objects it works with. Unlike Slider's Value or Toggle's
    // IsOn, there is no entry for the entered text.
    registry.Define<InputField, Selectable>("InputField")
        .Creatable()
        .Setting("TextComponent", &InputField::TextComponent)
        .Setting("Placeholder", &InputField::Placeholder)
        .Setting("CharacterValidation", &InputField::Validation)
        .Setting("LineType", &InputField::Lines)
        .Setting("ContentType", &InputField::Content)
        .Setting("CharacterLimit", &InputField::CharacterLimit)
        .Setting("ReadOnly", &InputField::ReadOnly);
    // Defined on Reflectable, not on Selectable as Slider is, so Interactable, Colors and the
    // other Selectable settings are not part of its chain.
    registry.Define<Scrollbar, Reflectable>("Scrollbar")
        .Creatable()
        .Setting("HandleRect", &Scrollbar::HandleRect)
        .Setting("Direction", &Scrollbar::BarDirection)
        .Setting("Size", &Scrollbar::_size)
        .Setting("Value", &Scrollbar::_value);
    // Content and Viewport link to other objects of the scene, while the rest tune the movement.
    // There is no entry for the scroll position.
    registry.Define<ScrollRect, Reflectable>("ScrollRect")
        .Creatable()
        .Setting("Content", &ScrollRect::Content)
        .Setting("Viewport", &ScrollRect::Viewport)
        .Setting("Horizontal", &ScrollRect::Horizontal)
        .Setting("Vertical", &ScrollRect::Vertical)
        .Setting("MovementType", &ScrollRect::Movement)
        .Setting("Elasticity", &ScrollRect::Elasticity)
        .Setting("Inertia", &ScrollRect::Inertia)
        .Setting("DecelerationRate", &ScrollRect::DecelerationRate)
        .Setting("ScrollSensitivity", &ScrollRect::ScrollSensitivity);

    // Layout.
    registry.Define<LayoutElement, Reflectable>("LayoutElement")
        .Creatable()
        .Setting("IgnoreLayout", &LayoutElement::IgnoreLayout)
        .Setting("MinWidth", &LayoutElement::MinWidthValue)
        .Setting("MinHeight", &LayoutElement::MinHeightValue)
        .Setting("PreferredWidth", &LayoutElement::PreferredWidthValue)
        .Setting("PreferredHeight", &LayoutElement::PreferredHeightValue)
        .Setting("FlexibleWidth", &LayoutElement::FlexibleWidthValue)
        .Setting("FlexibleHeight", &LayoutElement::FlexibleHeightValue)
        .Setting("LayoutPriority", &LayoutElement::Priority);
    // Not creatable: it carries the padding and alignment that the row, column and grid groups
    // below have in common.
    registry.Define<LayoutGroup, Reflectable>("LayoutGroup")
        .Setting("Padding", &LayoutGroup::Padding)
        .Setting("ChildAlignment", &LayoutGroup::ChildAlignment);
    // A second level that is not creatable either, holding what rows and columns share. The grid
    // does not derive from it, so these settings do not reach GridLayoutGroup.
    registry.Define<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Setting("Spacing", &HorizontalOrVerticalLayoutGroup::Spacing)
        .Setting("ChildForceExpandWidth", &HorizontalOrVerticalLayoutGroup::ChildForceExpandWidth)
        .Setting("ChildForceExpandHeight", &HorizontalOrVerticalLayoutGroup::ChildForceExpandHeight)
        .Setting("ChildControlWidth", &HorizontalOrVerticalLayoutGroup::ChildControlWidth)
        .Setting("ChildControlHeight", &HorizontalOrVerticalLayoutGroup::ChildControlHeight);
    // This and the vertical group add no settings, so a new one meant for both belongs on their
    // base.
    registry.Define<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup").Creatable();
    registry.Define<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup").Creatable();
    // Derives from LayoutGroup directly, which has no Spacing, so it lists its own, a different
    // field from the one of rows and columns.
    registry.Define<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
        .Creatable()
        .Setting("StartCorner", &GridLayoutGroup::StartCorner)
        .Setting("StartAxis", &GridLayoutGroup::StartAxis)
        .Setting("CellSize", &GridLayoutGroup::CellSize)
        .Setting("Spacing", &GridLayoutGroup::Spacing)
        .Setting("Constraint", &GridLayoutGroup::ConstraintMode)
        .Setting("ConstraintCount", &GridLayoutGroup::ConstraintCount);
    registry.Define<ContentSizeFitter, Reflectable>("ContentSizeFitter")
        .Creatable()
        .Setting("HorizontalFit", &ContentSizeFitter::HorizontalFit)
        .Setting("VerticalFit", &ContentSizeFitter::VerticalFit);
}

} // namespace ruvo::uikit
