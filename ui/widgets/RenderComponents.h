#pragma once

// Small components of screens:
// - BlurManager: the full-screen blur panel. It fades its panel's alpha to 1 (blur) or 0 (de-blur) over a time of game
//   time, showing its object for the fade and hiding it after a de-blur; the one created last is Instance().
// - PlaceholderIcon shows its image exactly while the input field's placeholder text shows.
// - MotionBlurAutoRegister would register its object with the main camera's motion-blur effect. The engine draws no
//   motion blur, so there is never an effect to register with and it does nothing.
// - SimpleSpriteViewModel: a view model of one sprite, taken from its data.
// Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <optional>

namespace ruvo::ui {

class BlurManager final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::Image> _blurPanel;
    float _defaultTransitionBlurTime = 0.3F;
    float _defaultTransitionDeblurTime = 0.3F;

    static BlurManager* Instance();
    float BlurAlpha() const;
    void SetBlurAlpha(float alpha);
    // A time of 0 or less takes the default of that direction; a running fade is stopped first.
    void EnableBlurTransition(bool toBlur, float transitionTime);
    bool IsTransitioning() const { return _transitioning; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Transition(bool toBlur, float transitionTime);

    bool _transitioning = false;
    std::optional<engine::Coroutine> _running;
};

class PlaceholderIcon final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::Graphic> _placeholder;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<uikit::Image> _icon;
};

class MotionBlurAutoRegister final : public engine::Component, public engine::Reflectable { };

class SimpleSpriteViewModel final : public ViewModel {
public:
    const std::shared_ptr<uikit::Sprite>& Sprite() const { return _sprite; }
    engine::Value SpriteValue() const;
    // The data when it is a sprite, else none.
    void SetData(const engine::Value& data) override;

private:
    std::shared_ptr<uikit::Sprite> _sprite;
};

struct RenderComponentTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
