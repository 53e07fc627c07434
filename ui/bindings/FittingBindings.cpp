/*
 * Sizes rectangles and layout elements to the aspect ratio of a sprite that arrives as a bound
 * value. Measuring mostly waits for the end of the frame in routines run by the application host,
 * which can outlast the binding, so those routines work on handles and their own sprite reference
 * and check the handles after the wait. One binding covers a given area, the others derive a
 * preferred height from a width.
 */
#include "ui/bindings/FittingBindings.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <algorithm>
#include <string>

namespace ruvo::ui {

namespace {

// Gives null both for a value of another type and for an empty sprite pointer, so callers need one
// test.
const SpritePtr* SpriteValue(const engine::Value& value)
{
    const auto* sprite = value.TryGet<SpritePtr>();
    return sprite && *sprite ? sprite : nullptr;
}

engine::Routine ResizeToArea(
    engine::Handle<uikit::RectTransform> own, engine::Handle<uikit::RectTransform> area, SpritePtr sprite)
{
    co_await engine::WaitForEndOfFrame {};
    if (!own || !area)
        co_return;
    const uikit::Rect bounds = area->GetRect();
    const float w = bounds.Width, h = bounds.Height;
    uikit::Vector2 size {w, h};
    // The sprite covers the area, overflowing on one axis: a 200 x 100 sprite in a 100 x 100 area
    // gives 200 x 100, a 100 x 200 one gives 100 x 200. Without a usable sprite or area the size
    // stays that of the area.
    if (sprite && sprite->TextureRect().Height > 0 && w > 0 && h > 0) {
        const float sw = sprite->TextureRect().Width, sh = sprite->TextureRect().Height;
        const float aspect = sw / sh;
        size = sw / w > sh / h ? uikit::Vector2 {aspect * h, h} : uikit::Vector2 {w, w / aspect};
    }
    own->SetSizeDelta(size);
}

void FitToVertical(
    uikit::LayoutElement& layout, const uikit::RectTransform& rect, const uikit::Sprite& sprite, float unused)
{
    const auto& uv = sprite.UV();
    if (uv.empty() || !sprite.Texture())
        return;
    // The used part of the texture is the bounding box of the first four UVs. U from 0.25 to 0.75
    // on a 400 wide texture is 200, V from 0 to 0.5 on a 200 high one is 100; a 330 wide rectangle
    // with 30 unused then gets 300 / 200 * 100 = 150.
    float uMin = 1, uMax = 0, vMin = 1, vMax = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(4, uv.size()); ++i) {
        uMin = std::min(uMin, uv[i].X);
        uMax = std::max(uMax, uv[i].X);
        vMin = std::min(vMin, uv[i].Y);
        vMax = std::max(vMax, uv[i].Y);
    }
    const float width = (uMax - uMin) * static_cast<float>(sprite.Texture()->Width());
    const float height = (vMax - vMin) * static_cast<float>(sprite.Texture()->Height());
    if (width > 0)
        layout.PreferredHeightValue = (rect.SizeDelta().X - unused) / width * height;
}

// The sprite must not be null: it is dereferenced without a test, and the caller has already
// checked it.
engine::Routine FitAtEndOfFrame(engine::Handle<uikit::LayoutElement> layout, engine::Handle<uikit::RectTransform> rect,
    SpritePtr sprite, float unused)
{
    co_await engine::WaitForEndOfFrame {};
    if (layout && rect)
        FitToVertical(*layout, *rect, *sprite, unused);
}

} // namespace

// ---- ResizeLayoutToHorizontalImageBinding ----

void ResizeLayoutToHorizontalImageBinding::OnCreate()
{
    ImageBinding::OnCreate();
    _rect = GetComponent<uikit::RectTransform>();
    if (!_rect) {
        engine::Console::LogError(
            "ResizeLayoutToHorizontalImageBinding has no rect transform " + HierarchyPath(&GetGameObject()));
        return;
    }
    // Stretched over the parent with no margins, the rectangle takes the parent's width, which
    // Resize later reads.
    _rect->SetAnchorMin({0, 0});
    _rect->SetAnchorMax({1, 1});
    _rect->SetOffsetMin({0, 0});
    _rect->SetOffsetMax({0, 0});
}

void ResizeLayoutToHorizontalImageBinding::ReceiveValue(const engine::Value& value)
{
    ImageBinding::ReceiveValue(value);
    const SpritePtr* sprite = SpriteValue(value);
    if (!sprite)
        return;
    // A resize still waiting for an older sprite is stopped, so that it cannot act after the newer
    // one.
    if (_resize.IsRunning())
        TandriApplication::StopApplicationCoroutine(_resize, "image resize");
    _resize = TandriApplication::StartApplicationCoroutine(
        Resize(_rect, *sprite, _targetLayout, GetGameObject().Name()), "image resize");
}

engine::Routine ResizeLayoutToHorizontalImageBinding::Resize(engine::Handle<uikit::RectTransform> rect,
    SpritePtr sprite, engine::Handle<uikit::LayoutElement> layout, std::string name)
{
    co_await engine::WaitForEndOfFrame {};
    const bool hasSprite = sprite && sprite->TextureRect().Height > 0 && sprite->TextureRect().Width > 0;
    if (hasSprite && layout && rect) {
        const float aspect = sprite->TextureRect().Width / sprite->TextureRect().Height;
        // A 300 wide rectangle and a 200 x 100 sprite give a height of 150.
        layout->PreferredHeightValue = rect->GetRect().Width / aspect;
    } else {
        std::string missing;
        for (auto [gone, what] : {std::pair {!hasSprite, "sprite"}, {!layout, "layout element"}, {!rect, "rectangle"}})
            if (gone)
                missing += missing.empty() ? what : std::string(", ") + what;
        engine::Console::LogWarning(
            "ResizeLayoutToHorizontalImageBinding on " + name + " cannot resize: no " + missing);
    }
}

void ResizeLayoutToHorizontalImageBinding::OnDestroy()
{
    ImageBinding::OnDestroy();
    if (_resize.IsRunning() && TandriApplication::IsActive())
        TandriApplication::StopApplicationCoroutine(_resize, "image resize");
}

// ---- ResizeToAreaImageBinding ----

void ResizeToAreaImageBinding::OnCreate()
{
    ImageBinding::OnCreate();
    _targetImageToResize = GetComponent<uikit::RectTransform>();
}

void ResizeToAreaImageBinding::ReceiveValue(const engine::Value& value)
{
    ImageBinding::ReceiveValue(value);
    const SpritePtr* sprite = SpriteValue(value);
    // Started even without a sprite, in which case the image takes the area's own size.
    TandriApplication::StartApplicationCoroutine(
        ResizeToArea(_targetImageToResize, _targetSizeSceneObjectRect, sprite ? *sprite : nullptr), "image resize");
}

// ---- FitImageToVerticalLayoutBinding ----

void FitImageToVerticalLayoutBinding::Awake()
{
    PropertyBinding::Awake();
    _layout = GetComponent<uikit::LayoutElement>();
    _rect = GetComponent<uikit::RectTransform>();
}

void FitImageToVerticalLayoutBinding::ReceiveValue(const engine::Value& value)
{
    const SpritePtr* sprite = SpriteValue(value);
    if (!sprite)
        return;
    if (!_layout || !_rect)
        throw std::runtime_error("FitImageToVerticalLayoutBinding needs a layout element and a rect transform");
    // A width of zero would give a height of zero or less, so the fit is put off until the end of
    // the frame, when the width is read again.
    if (_rect->SizeDelta().X == 0)
        TandriApplication::StartApplicationCoroutine(
            FitAtEndOfFrame(_layout, _rect, *sprite, _unusedImageWidth), "image fit");
    else
        FitToVertical(*_layout, *_rect, **sprite, _unusedImageWidth);
}

} // namespace ruvo::ui
