#pragma once

// Bindings that tint, fade, blend or re-material a graphic from a view-model property, drive the gradient effects,
// and two components that follow another image's colour or sweep a shimmer material. Each acts only on a value of
// exactly the type it names and ignores others, unless its comment says otherwise. A colour whose alpha is zero
// hides the graphic through SkipRendering, so a fully transparent graphic costs no drawing.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/widgets/GradientEffects.h"

#include <map>
#include <memory>
#include <string>

namespace ruvo::ui {

using ColorMap = std::map<std::string, engine::Color>;
using MaterialPtr = std::shared_ptr<uikit::Material>;

// Shows the graphic on its object unless alpha is below the smallest positive float (then SkipRendering hides it).
void FollowAlpha(engine::GameObject& object, float alpha);

class ColorBinding final : public PropertyBinding {
public:
    bool retainAlpha = false;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    uikit::Graphic* _graphic = nullptr;
};

class BoolColorBinding final : public PropertyBinding {
public:
    engine::Color _trueColor {0, 0, 0, 0};
    engine::Color _falseColor {0, 0, 0, 0};
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    uikit::Graphic* _graphic = nullptr;
};

class OnOffColorBinding final : public PropertyBinding {
public:
    engine::Color _onColor {0, 0, 0, 0};
    engine::Color _offColor {0, 0, 0, 0};
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    uikit::Graphic* _graphic = nullptr;
};

class ImageAlphaBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    uikit::Image* _image = nullptr;
};

// Blends from the current colour to each new one over _fadeAnimationTime seconds of game time.
class ImageColorBlendBinding final : public PropertyBinding {
public:
    float _fadeAnimationTime = 1;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Blend(engine::Color from, engine::Color to);
    uikit::Graphic* _graphic = nullptr;
    engine::Coroutine _blend;
};

// A ColorMap with both "ColorLeft" and "ColorRight" sets the effect's two colours.
class HorizontalGradientColorBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    UIHorizontalGradient* _effect = nullptr;
};

// A ColorMap with both "ColorTop" and "ColorBottom" sets the effect's two colours.
class VerticalGradientColorBinding final : public PropertyBinding {
public:
    static constexpr const char* ColorTopKey = "ColorTop";
    static constexpr const char* ColorBottomKey = "ColorBottom";
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    UIVerticalGradientEffect* _effect = nullptr;
};

class UIVerticalGradientEffectBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    UIVerticalGradientEffect* _effect = nullptr;
};

// A material becomes the image's; anything else restores the material the image had when the binding bound.
class MaterialBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    uikit::Image* _image = nullptr;
    MaterialPtr _initialMaterial;
};

// Copies another image's colour onto its own every frame, after the updates.
class MatchCanvasColor final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::Image> otherRenderer;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    uikit::Image* _thisRenderer = nullptr;
};

// Sweeps the "_Fraction" of a shimmer material from 1 to 0, then waits, for ever.
class ShineFractionBinding final : public engine::Component, public engine::Reflectable {
public:
    float _shineDurationSeconds = 0.5f;
    float _delayDurationSeconds = 5;

protected:
    void Start() override;

private:
    engine::Routine Shine(MaterialPtr material);
};

} // namespace ruvo::ui
