#include "platform/ui/ToolkitTypes.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"

namespace ruvo::uikit {

void ToolkitTypes::Register(engine::TypeRegistry& registry)
{
    using engine::Reflectable;
    registry.Define<Transform, Reflectable>("Transform")
        .Creatable()
        .Setting("LocalPosition", &Transform::_localPosition)
        .Setting("LocalRotation", &Transform::_localRotation)
        .Setting("LocalScale", &Transform::_localScale);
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
        .Setting("OverrideSorting", &Canvas::OverrideSorting)
        .Setting("ReferencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit);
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
    registry.Define<BaseMeshEffect, Reflectable>("BaseMeshEffect");

    registry.Define<Graphic, Reflectable>("Graphic")
        .Creatable()
        .Setting("Color", &Graphic::_color)
        .Setting("Material", &Graphic::_material)
        .Setting("RaycastTarget", &Graphic::RaycastTarget);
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
}

} // namespace ruvo::uikit
