/*
 * Turns bound values into what an image shows: sprite, texture, visibility, fill amount or draw
 * type. The general binding sorts a value into none, sprite or bare texture, settles visibility
 * first, then the sprite, and last the draw type and native size, which follow from the sprite.
 * The simpler bindings look their image up once and write a single property. A missing image may
 * be reported early, but a value that has to be applied to it throws. Fill animations run as
 * application coroutines that hold only a handle to the image.
 */
#include "ui/bindings/ImageBindings.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/bindings/BindingValues.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace ruvo::ui {

namespace {

// A boxed null pointer counts as no sprite, just like a value of another type, so a result can be
// dereferenced down to the sprite.
const SpritePtr* SpriteOf(const engine::Value& value)
{
    const auto* sprite = value.TryGet<SpritePtr>();
    return sprite && *sprite ? sprite : nullptr;
}

const TexturePtr* TextureOf(const engine::Value& value)
{
    const auto* texture = value.TryGet<TexturePtr>();
    return texture && *texture ? texture : nullptr;
}

void WarnIgnored(const engine::Component& binding, const char* element)
{
    engine::Console::LogWarning(BindingClassName(binding) + " has no " + element
        + " component to operate on - will be ignored " + HierarchyPath(&binding.GetGameObject()));
}

// Throws a runtime_error naming the binding's class and scene path when the element is null.
template<class T> T& Required(const engine::Component& binding, T* element, const char* name)
{
    if (!element)
        throw std::runtime_error(
            BindingClassName(binding) + " has no " + name + " on " + HierarchyPath(&binding.GetGameObject()));
    return *element;
}

} // namespace

// The texture must not be null. The rectangle is in pixels: an 8 x 8 texture gives {0, 0, 8, 8}.
SpritePtr BuildSprite(const TexturePtr& texture, uikit::Vector4 borders)
{
    return uikit::Sprite::Create(texture,
        {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, {0.5f, 0.5f}, 100,
        borders);
}

// ---- ImageBinding ----

void ImageBinding::Awake()
{
    PropertyBinding::Awake();
    // The hook for derived bindings, called once the base has finished its own Awake.
    OnCreate();
}

void ImageBinding::OnCreate()
{
    image = GetComponent<uikit::Image>();
    // An image without a sprite is hidden from the start, before a value has arrived.
    if (invisibleWhileNull && image && !image->GetSprite())
        SetSkipRendering(true);
}

bool ImageBinding::HasBorders() const
{
    return slicedBorders.X != 0 || slicedBorders.Y != 0 || slicedBorders.Z != 0 || slicedBorders.W != 0;
}

uikit::Image& ImageBinding::TheImage()
{
    // Tries again if no image has been found so far, so one added after Awake is still picked up.
    if (!image)
        image = GetComponent<uikit::Image>();
    return Required(*this, image, "Image");
}

void ImageBinding::SetSkipRendering(bool skip)
{
    // The effect is fetched once and kept. Without an image there is nothing to attach it to, and
    // the call does nothing.
    if (!_skipRendering) {
        if (!image)
            return;
        _skipRendering = &SkipRendering::On(image->GetGameObject());
    }
    _skipRendering->SetEnabled(skip);
}

void ImageBinding::ReceiveValue(const engine::Value& value)
{
    uikit::Image& target = TheImage();
    SpritePtr candidate;
    if (!value.IsNull()) {
        // Shows the image again only if the effect is already held; otherwise it would be added
        // just to be switched off.
        if (invisibleWhileNull && _skipRendering)
            SetSkipRendering(false);
        if (const SpritePtr* sprite = SpriteOf(value))
            candidate = *sprite;
    } else {
        // Leaves before anything is touched, so the sprite, visibility, draw type and size all
        // stay as the last value left them.
        if (ignoreNull)
            return;
        if (invisibleWhileNull)
            SetSkipRendering(true);
        // A configured placeholder takes precedence over clearing the sprite.
        if (nullSprite) {
            candidate = nullSprite;
        } else if (setToEmptyWhileNull) {
            target.SetSprite(nullptr);
        } else {
            // A placeholder made once: an 8 x 8 texture whose pixels are never written.
            nullSprite = BuildSprite(std::make_shared<uikit::Texture2D>(8, 8, "Placeholder"));
            candidate = nullSprite;
        }
    }

    if (candidate) {
        if (!HasBorders()) {
            target.SetSprite(candidate);
        } else {
            // Borders belong to the sprite, so a new one is made over the same texture area and
            // the view model's own sprite is left unchanged. The pixels per unit come from that
            // sprite or from the field.
            const float ppu = usePixelsPerUnitFromTexture ? candidate->PixelsPerUnit() : pixelsPerUnit;
            target.SetSprite(uikit::Sprite::Create(
                candidate->Texture(), candidate->TextureRect(), {0.5f, 0.5f}, ppu, slicedBorders, candidate->Name()));
        }
    } else if (const TexturePtr* texture = TextureOf(value)) {
        // A bare texture is used whole and gets its borders directly; with none set they are all
        // zero.
        target.SetSprite(BuildSprite(*texture, slicedBorders));
    }

    if (HasBorders())
        target.SetType(uikit::Image::Type::Sliced);
    // Comes last so that the size is taken from the sprite just set.
    if (setToNativeSize)
        target.SetNativeSize();
}

void NullableImageBinding::ReceiveValue(const engine::Value& value)
{
    // Handled before the base sees it, so ignoreNull, nullSprite and invisibleWhileNull play no
    // part for none.
    if (value.IsNull()) {
        TheImage().SetSprite(nullptr);
        return;
    }
    ImageBinding::ReceiveValue(value);
}

// ---- on/off and switch ----

void OnOffImageBinding::Start()
{
    // Looked up before the base's Start, so a value delivered from there on finds the image.
    _image = GetComponent<uikit::Image>();
    if (!_image)
        WarnIgnored(*this, "Image");
    PropertyBinding::Start();
}

void OnOffImageBinding::ReceiveValue(const engine::Value& value)
{
    // None is not treated as off; the image keeps its sprite.
    if (value.IsNull())
        return;
    Required(*this, _image, "Image").SetSprite(IsOn(value) ? _onImage : _offImage);
}

void SwitchImageBinding::Start()
{
    _image = GetComponent<uikit::Image>();
    if (!_image)
        WarnIgnored(*this, "Image");
    PropertyBinding::Start();
}

bool SwitchImageBinding::ConvertValue(const engine::Value& value) const
{
    const auto* flag = value.TryGet<bool>();
    // None and values that are not a bool count as off.
    return flag && *flag;
}

void SwitchImageBinding::ReceiveValue(const engine::Value& value)
{
    const bool on = ConvertValue(value);
    // As _last begins as true, a first value of true changes nothing: the image must already show
    // firstImage in the scene.
    if (on == _last)
        return;
    _last = on;
    Required(*this, _image, "Image").SetSprite(on ? firstImage : secondImage);
}

// ---- raw image ----

void RawImageBinding::Start()
{
    // An image assigned beforehand takes precedence and may sit on another object.
    if (!_image)
        _image = GetComponent<uikit::RawImage>();
    if (!_image)
        engine::Console::LogError("RawImageBinding has no raw image " + HierarchyPath(&GetGameObject()));
    PropertyBinding::Start();
}

void RawImageBinding::ReceiveValue(const engine::Value& value)
{
    uikit::RawImage& raw = Required(*this, _image.Get(), "RawImage");
    const TexturePtr* texture = TextureOf(value);
    // A value that is not a texture clears the picture, but only none switches the image off
    // below.
    raw.SetTexture(texture ? *texture : nullptr);
    if (_invisibleWhenNull)
        raw.SetEnabled(!value.IsNull());
}

// ---- fill ----

namespace {

engine::Routine FillTween(engine::Handle<uikit::Image> image, float from, float to, float duration)
{
    float current = from;
    // The smallest positive float: the first pass barely moves the fill, and with a duration of 0
    // the loop is skipped and the end value set at once.
    float elapsed = std::numeric_limits<float>::denorm_min();
    while (elapsed < duration) {
        uikit::Image* target = image.Get();
        if (!target)
            co_return;
        // Moves by a growing share of the remaining distance. From 0 to 1 over 1 second in steps
        // of 0.25 the fill shows about 0, 0.25, 0.625, 0.906 and then 1.
        current += (to - current) * elapsed / duration;
        target->SetFillAmount(current);
        co_await engine::WaitForNextFrame {};
        // The image may have gone during the wait, so the handle is tested again before its world
        // is read.
        if (!image)
            co_return;
        elapsed += static_cast<float>(image->GetWorld().GetTime().DeltaTime());
    }
    if (uikit::Image* target = image.Get())
        target->SetFillAmount(to);
}

bool Approximately(float a, float b)
{
    // Relative to the larger value: near 1 the tolerance is about 0.000001. The tiny floor lets 0
    // equal 0, as the comparison is strict.
    const float tolerance
        = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

} // namespace

void ImageFillBinding::Awake()
{
    PropertyBinding::Awake();
    _image = GetComponent<uikit::Image>();
}

void ImageFillBinding::ReceiveValue(const engine::Value& value)
{
    if (const auto* fill = value.TryGet<float>()) {
        Handle(*fill);
    } else if (const auto* data = value.TryGet<ImageFillData>()) {
        // The data overwrites the binding's own tween settings, which then also hold for plain
        // floats that follow.
        _tweenWhenValueChanged = data->ShouldTween;
        _tweenDuration = data->TweenDuration;
        Handle(data->Value);
    }
}

void ImageFillBinding::Handle(float value)
{
    const float previous = _value;
    _value = value;
    uikit::Image& target = Required(*this, _image.Get(), "Image");
    if (!_tweenWhenValueChanged) {
        target.SetFillAmount(value);
        return;
    }
    // The same target again starts no new tween, and one already on its way there goes on
    // undisturbed.
    if (Approximately(value, previous))
        return;
    // Only one tween may write the fill at a time; two would pull it to different ends.
    if (_tween.IsRunning())
        TandriApplication::StopApplicationCoroutine(_tween, "ImageFillBinding tween");
    // Starts at the previous target value, or at zero if asked: going from 0.2 to 0.8 begins at
    // 0.2 or 0.
    _tween = TandriApplication::StartApplicationCoroutine(
        FillTween(_image, _tweenFromZero ? 0.0f : previous, value, _tweenDuration), "ImageFillBinding tween");
}

// ---- draw type ----

void ImageTypeBinding::Start()
{
    _image = GetComponent<uikit::Image>();
    PropertyBinding::Start();
}

void ImageTypeBinding::ReceiveValue(const engine::Value& value)
{
    Required(*this, _image, "Image").SetType(value.Get<uikit::Image::Type>());
}

} // namespace ruvo::ui
