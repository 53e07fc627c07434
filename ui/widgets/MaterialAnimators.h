#pragma once

// Small components that animate a colour, a sprite, visibility or a material value of their own object without a
// tween, each from its own lifecycle steps (the speech bubble also from the tutorial's calls). Fields marked
// "animated" are what the scene's animation clips change.
//
//   HueCycle                     the graphic's colour swings between two colours on the game clock
//   Strobe                       the graphic's alpha as a triangle wave, from the component's start
//   RandomSpriteColourTinter     one random pastel tint at each enabling
//   ImageAnimator                a looping flip-book of sprites, restarted at each enabling
//   BlinkObjectEffect            toggles a set of objects every interval; leaves them shown when disabled
//   ControlMaterialPropertyWithAnimation  one float of the image's own material copy, each frame
//   Character_FaceController     eye and mouth shapes and limb mirroring of a rigged character, when invoked
//   SpeechBubbleDisolveModule    a speech bubble's animators, text colour and dissolve material
//   Blink2dRectMask              no behaviour of its own
//
// Main thread only.

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

class HueCycle final : public engine::Component, public engine::Reflectable {
public:
    uikit::Color startColor {1, 1, 1, 1};
    uikit::Color endColor {1, 1, 1, 1};
    float timer = 1;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<uikit::Graphic> _mGraphic;
};

class Strobe final : public engine::Component, public engine::Reflectable {
public:
    float _strobePeriod = 1; // alpha change per second
    uikit::Color _color {1, 1, 1, 0};
    float _direction = 1;

protected:
    void Start() override;

private:
    engine::Routine Run();
};

class RandomSpriteColourTinter final : public engine::Component, public engine::Reflectable {
public:
    uikit::Color32 _white {255, 255, 255, 255};
    uikit::Color32 _red {255, 179, 186, 255};
    uikit::Color32 _orange {255, 223, 186, 255};
    uikit::Color32 _yellow {255, 255, 186, 255};
    uikit::Color32 _green {186, 255, 201, 255};
    uikit::Color32 _blue {186, 225, 255, 255};
    uikit::Color32 _indigo {186, 186, 255, 255};
    uikit::Color32 _violet {255, 186, 240, 255};
    bool _useWhite = true, _useRed = true, _useOrange = true, _useYellow = true, _useGreen = true, _useBlue = true,
         _useIndigo = true, _useViolet = true;
    bool _assignTintToAllChildren = false;

    void AddRandomTintToImage();
    void CreateColorArray();
    void GetRandomValue();
    void AssignTint();
    void AssignTintToAllChildSprites();
    const std::vector<uikit::Color32>& ColorList() const { return _colorList; }
    int RandNum() const { return _randNum; }

protected:
    void OnEnable() override { AddRandomTintToImage(); }

private:
    std::vector<uikit::Color32> _colorList;
    int _randNum = -1;
};

class ImageAnimator final : public engine::Component, public engine::Reflectable {
public:
    std::vector<std::shared_ptr<uikit::Sprite>> _frames;
    float _framesPerSecond = 0;

protected:
    void OnEnable() override;

private:
    engine::Routine Animate();
};

class BlinkObjectEffect : public engine::Component, public engine::Reflectable {
public:
    std::vector<engine::Handle<engine::GameObject>> _blinkObjects;
    float _blinkInterval = 1;
    float _timer = 0;

    virtual void ToggleObjectActive();

protected:
    void Update() override;
    void OnDisable() override;
};

class ControlMaterialPropertyWithAnimation final : public engine::Component, public engine::Reflectable {
public:
    float animationValue = 0; // animated
    bool isAnimating = false; // animated
    std::string PropertyName;
    engine::Handle<uikit::Image> imageComponent;
    float _defaultValue = 0;

    const std::shared_ptr<uikit::Material>& Material() const { return _material; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<uikit::Material> _material;
};

class Character_FaceController final : public engine::Component, public engine::Reflectable {
public:
    bool _enableFaceController = true;
    bool _flipCharacter = false, _flipLeftLeg = false, _flipRightLeg = false;
    int _leftEyeBlink = 0, _rightEyeBlink = 0;
    int _mouthPicker = 0;
    std::vector<engine::Handle<uikit::Transform>> _leftEyeShapes, _rightEyeShapes, _mouthShapes;
    engine::Handle<uikit::Transform> _bodyTransform, _leftLegTransform, _rightLegTransform;

    // Applies the face state; the scene invokes it.
    void DoUpdate();
};

class SpeechBubbleDisolveModule final : public engine::Component, public engine::Reflectable {
public:
    static constexpr float TilingMultiplyer = 10.0f;
    float AnimationProgress = 0; // animated

    engine::Handle<engine::Animator> _dissolveAnimationController, _bubbleAnimationController, _tailAnimationController,
        _shadowAnimationController;
    engine::Handle<engine::GameObject> _dazuMaster;
    engine::Handle<uikit::Text> _text;

    void PlayAppearAnimation();
    void PlayDisappearAnimation();
    void ShowDicemaster();
    void HideDicemaster();
    void SetTilingOfCloseAnimationMap();
    bool IsVisible() const { return _isVisible; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<uikit::Material> _material;
    bool _isAnimating = false;
    bool _isVisible = false;
    uikit::Color _textVisibleColour {1, 1, 1, 1};
};

class Blink2dRectMask final : public engine::Component, public engine::Reflectable { };

} // namespace ruvo::ui
