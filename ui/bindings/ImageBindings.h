#pragma once

// Bindings that put a picture chosen by a view model on an image: a sprite or a bare texture, a placeholder or
// nothing while the property is none, nine-slice borders, native size; on/off and switch choices of two sprites; a
// raw image's texture; a tweened fill amount; the draw type. Sprites and textures travel as boxed shared pointers
// (Value::Boxed(std::shared_ptr<uikit::Sprite>), ... <uikit::Texture2D>).

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/widgets/SkipRendering.h"

#include <memory>

namespace ruvo::ui {

using SpritePtr = std::shared_ptr<uikit::Sprite>;
using TexturePtr = std::shared_ptr<uikit::Texture2D>;

// A sprite over the whole texture: pivot at the centre, 100 pixels per unit, the given borders.
SpritePtr BuildSprite(const TexturePtr& texture, uikit::Vector4 borders = {});

// The fill a view model asks for, with whether and how long it animates.
struct ImageFillData {
    float Value = 0;
    bool ShouldTween = false;
    float TweenDuration = 0;
    friend bool operator==(const ImageFillData&, const ImageFillData&) = default;
};

class ImageBinding : public PropertyBinding {
public:
    bool setToNativeSize = false;
    bool ignoreNull = false;
    uikit::Vector4 slicedBorders {}; // left, bottom, right, top (pixels)
    float pixelsPerUnit = 100;
    bool usePixelsPerUnitFromTexture = false;
    bool invisibleWhileNull = true;
    bool setToEmptyWhileNull = true;
    SpritePtr nullSprite;

    void ReceiveValue(const engine::Value& value) override;
    // Hides (or shows) the image through the skip-rendering effect, found or added on first need.
    void SetSkipRendering(bool skip);

protected:
    void Awake() override;
    virtual void OnCreate();
    uikit::Image& TheImage();

    uikit::Image* image = nullptr;
    SkipRendering* _skipRendering = nullptr;

private:
    bool HasBorders() const;
};

// None clears the sprite and does nothing else.
class NullableImageBinding final : public ImageBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};

class OnOffImageBinding final : public PropertyBinding {
public:
    SpritePtr _onImage;
    SpritePtr _offImage;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    uikit::Image* _image = nullptr;
};

// firstImage for on, secondImage for off; changes only when the result differs from the last one (on at first).
class SwitchImageBinding : public PropertyBinding {
public:
    SpritePtr firstImage;
    SpritePtr secondImage;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;
    virtual bool ConvertValue(const engine::Value& value) const;

private:
    uikit::Image* _image = nullptr;
    bool _last = true;
};

class RawImageBinding final : public PropertyBinding {
public:
    bool _invisibleWhenNull = false;
    engine::Handle<uikit::RawImage> _image;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;
};

class ImageFillBinding final : public PropertyBinding {
public:
    bool _tweenWhenValueChanged = false;
    bool _tweenFromZero = false;
    float _tweenDuration = 0;
    bool TweenWhenValueChanged() const { return _tweenWhenValueChanged; }
    void SetTweenWhenValueChanged(bool tween) { _tweenWhenValueChanged = tween; }
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    void Handle(float value);
    engine::Handle<uikit::Image> _image;
    float _value = 0;
    engine::Coroutine _tween;
};

// A boxed uikit::Image::Type sets the draw type; any other value fails.
class ImageTypeBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    uikit::Image* _image = nullptr;
};

} // namespace ruvo::ui
