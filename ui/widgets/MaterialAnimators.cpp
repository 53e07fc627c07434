/*
 * Animates colours, sprites, visibility, scales and material values straight from lifecycle calls,
 * coroutines and a few public methods. Timing comes from summed frame deltas, the world clock or
 * waits inside a coroutine. Targets that are kept between calls sit in handles that are resolved
 * at the moment of use, so a missing one just skips its step. Two classes also keep a material
 * from Start on: one a private copy, the other the very material its image uses.
 */
#include "ui/widgets/MaterialAnimators.h"

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/widgets/RandomRange.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

namespace {

float FrameTime(const engine::Component& component)
{
    return static_cast<float>(component.GetWorld().GetTime().DeltaTime());
}

// Rises from 0 to length, falls back to 0, and so on.
float PingPong(float t, float length)
{
    // Written as a negation so that NaN is caught too; a length of 0 would divide by zero below.
    if (!(length > 0))
        return 0;
    const float period = length * 2;
    // Floor keeps the remainder within one period for negative t as well. With length 2 and t 7,
    // the period is 4, the remainder 3 and the result 2 - |3 - 2| = 1.
    const float at = t - std::floor(t / period) * period;
    return length - std::fabs(at - length);
}

} // namespace

// ---- HueCycle ----

void HueCycle::Start()
{
    _mGraphic = GetComponent<uikit::Graphic>();
}

void HueCycle::Update()
{
    uikit::Graphic* graphic = _mGraphic.Get();
    if (!graphic)
        return;
    // The swing goes up to timer but the blend stops at 1: timer 2 holds the end colour from
    // second 1 to 3 of each 4, while timer 0.5 turns back halfway.
    const float t = std::clamp(PingPong(static_cast<float>(GetWorld().GetTime().ScaledTime()), timer), 0.0f, 1.0f);
    graphic->SetColor(engine::Lerp(startColor, endColor, t));
}

// ---- Strobe ----

void Strobe::Start()
{
    StartCoroutine(Run());
}

// Steps the alpha once a frame. The state lives in the fields, so a change to them counts from the
// next step.
engine::Routine Strobe::Run()
{
    auto* graphic = GetComponent<uikit::Graphic>();
    engine::Handle<uikit::Graphic> target(graphic);
    while (true) {
        float alpha = _color.A + FrameTime(*this) * _strobePeriod * _direction;
        // Tested before the clamp, which would hide that a limit was passed. From 0.98, a step of
        // 0.03 gives 1.01: the direction turns and the alpha rests at 1 for this frame.
        if (alpha > 1 || alpha < 0)
            _direction = -_direction;
        alpha = std::clamp(alpha, 0.0f, 1.0f);
        _color.A = alpha;
        // Resolved again after each wait, as the graphic may go away while the routine is
        // suspended.
        if (uikit::Graphic* live = target.Get())
            live->SetColor({_color.R, _color.G, _color.B, alpha});
        co_await engine::WaitForNextFrame();
    }
}

// ---- RandomSpriteColourTinter ----

void RandomSpriteColourTinter::AddRandomTintToImage()
{
    // The order matters: the draw needs the new list's size, and the assigning steps use the drawn
    // index.
    CreateColorArray();
    GetRandomValue();
    AssignTint();
    if (_assignTintToAllChildren)
        AssignTintToAllChildSprites();
}

void RandomSpriteColourTinter::CreateColorArray()
{
    // Made afresh at each enabling: appending the set again every time would only grow the list.
    _colorList.clear();
    const std::pair<bool, uikit::Color32> colours[] = {{_useWhite, _white}, {_useRed, _red}, {_useOrange, _orange},
        {_useYellow, _yellow}, {_useGreen, _green}, {_useBlue, _blue}, {_useIndigo, _indigo}, {_useViolet, _violet}};
    // The index counts enabled colours only, in this order: with just green and blue on, 0 is
    // green and 1 is blue.
    for (const auto& [use, colour] : colours)
        if (use)
            _colorList.push_back(colour);
}

// Both ends of the range can be drawn. Draw again after each rebuild of the list, or the index may
// lie past its end; -1 makes the assigning methods do nothing.
void RandomSpriteColourTinter::GetRandomValue()
{
    // With no colour enabled there is nothing to draw: the graphic keeps its colour.
    _randNum = _colorList.empty() ? -1 : RandomInt(0, static_cast<int>(_colorList.size()) - 1);
}

void RandomSpriteColourTinter::AssignTint()
{
    if (_randNum < 0)
        return;
    if (auto* graphic = GetComponent<uikit::Graphic>())
        graphic->SetColor(uikit::ToColor(_colorList[static_cast<std::size_t>(_randNum)]));
}

void RandomSpriteColourTinter::AssignTintToAllChildSprites()
{
    if (_randNum < 0)
        return;
    const uikit::Color colour = uikit::ToColor(_colorList[static_cast<std::size_t>(_randNum)]);
    for (uikit::Graphic* graphic : GetComponentsInChildren<uikit::Graphic>(true))
        graphic->SetColor(colour);
}

// ---- ImageAnimator ----

void ImageAnimator::OnEnable()
{
    StartCoroutine(Animate());
}

// Waits before each change, so the sprite already on the image stays for one period: at 8 a
// second, frame 0 appears after 0.125 s and frame 1 after 0.25 s.
engine::Routine ImageAnimator::Animate()
{
    // Checked once, at enabling, so the fields must be filled by then. It also keeps zero out of
    // the division and the modulo below.
    if (_frames.empty() || !(_framesPerSecond > 0))
        co_return;
    engine::Handle<uikit::Image> image(GetComponent<uikit::Image>());
    const double period = 1.0 / _framesPerSecond;
    std::size_t index = 0;
    while (true) {
        co_await engine::WaitForSeconds {period};
        if (uikit::Image* live = image.Get())
            live->SetSprite(_frames[index]);
        index = (index + 1) % _frames.size();
    }
}

// ---- BlinkObjectEffect ----

void BlinkObjectEffect::ToggleObjectActive()
{
    for (const auto& handle : _blinkObjects)
        if (engine::GameObject* object = handle.Get())
            object->SetActive(!object->ActiveSelf());
}

void BlinkObjectEffect::Update()
{
    _timer += FrameTime(*this);
    if (_timer >= _blinkInterval) {
        // Drops the overshoot, so an interval lasts whole frames: with frames of 0.1 s, 0.25 s
        // becomes 0.3 s.
        _timer = 0;
        ToggleObjectActive();
    }
}

// Shows even objects that were hidden before the blinking began. The timer is kept, so the next
// enabling resumes the interval under way.
void BlinkObjectEffect::OnDisable()
{
    for (const auto& handle : _blinkObjects)
        if (engine::GameObject* object = handle.Get())
            object->SetActive(true);
}

// ---- ControlMaterialPropertyWithAnimation ----

void ControlMaterialPropertyWithAnimation::Start()
{
    isAnimating = true;
    if (!imageComponent)
        imageComponent = GetComponent<uikit::Image>();
    if (uikit::Image* image = imageComponent.Get()) {
        // Its own copy: the animation must not change every image that shares the material.
        _material = std::make_shared<uikit::Material>(*image->GetMaterial());
        image->SetMaterial(_material);
    }
    if (PropertyName.empty())
        engine::Console::LogWarning("Property Name field is blank on ControlMatrialPropertyWithAnimation component on "
            + GetGameObject().Name() + ". This won't work.");
}

void ControlMaterialPropertyWithAnimation::Update()
{
    if (isAnimating && _material)
        _material->SetFloat(PropertyName, animationValue);
}

// Writes the resting value to the private copy, whatever isAnimating says.
void ControlMaterialPropertyWithAnimation::OnDisable()
{
    if (_material)
        _material->SetFloat(PropertyName, _defaultValue);
}

void ControlMaterialPropertyWithAnimation::OnDestroy()
{
    _material.reset();
}

// ---- Character_FaceController ----

void Character_FaceController::DoUpdate()
{
    // Only the shapes that exist are touched: a rig with fewer shapes than the indices name shows what it has.
    auto scale = [](const std::vector<engine::Handle<uikit::Transform>>& shapes, std::size_t count, auto pick) {
        // Scale 0 hides a shape without deactivating its object. A picked index beyond the list,
        // such as 5 with four shapes, hides them all.
        for (std::size_t i = 0; i < std::min(count, shapes.size()); ++i)
            if (uikit::Transform* shape = shapes[i].Get())
                shape->SetLocalScale(pick(static_cast<int>(i)) ? uikit::Vector3 {1, 1, 1} : uikit::Vector3 {0, 0, 0});
    };
    if (_enableFaceController) {
        scale(_leftEyeShapes, 5, [&](int i) { return i == _leftEyeBlink; });
        scale(_rightEyeShapes, 5, [&](int i) { return i == _rightEyeBlink; });
        scale(_mouthShapes, 6, [&](int i) { return i == _mouthPicker; });
    } else {
        // Back to full scale: the first five of each (the sixth mouth shape too, so none stays hidden).
        auto all = [](int) { return true; };
        scale(_leftEyeShapes, 5, all);
        scale(_rightEyeShapes, 5, all);
        scale(_mouthShapes, 6, all);
    }
    // Replaces the whole local scale, so a part keeps no scale of its own. The flips apply with
    // the face controller off as well.
    auto flip = [](const engine::Handle<uikit::Transform>& part, bool flipped) {
        if (uikit::Transform* transform = part.Get())
            transform->SetLocalScale({1, flipped ? -1.0f : 1.0f, 1});
    };
    flip(_bodyTransform, _flipCharacter);
    flip(_leftLegTransform, _flipLeftLeg);
    flip(_rightLegTransform, _flipRightLeg);
}

// ---- SpeechBubbleDisolveModule ----

void SpeechBubbleDisolveModule::Start()
{
    if (auto* image = GetComponent<uikit::Image>())
        _material = image->GetMaterial(); // shared, not copied
    AnimationProgress = 0;
    // PlayAppearAnimation restores this colour, so Start has to run before the first appearance.
    if (uikit::Text* text = _text.Get())
        _textVisibleColour = text->GetColor();
}

void SpeechBubbleDisolveModule::PlayAppearAnimation()
{
    if (!GetGameObject().ActiveInHierarchy() || _isVisible)
        return;
    ShowDicemaster();
    if (uikit::Text* text = _text.Get())
        text->SetColor(_textVisibleColour);
    // Not cleared on disappearing: Update must keep feeding the material while the close animation
    // plays.
    _isAnimating = true;
    _isVisible = true;
    if (auto* tail = _tailAnimationController.Get())
        tail->SetBool("Hide", false);
    if (auto* shadow = _shadowAnimationController.Get())
        shadow->SetBool("Hide", false);
    for (auto* animator : {_bubbleAnimationController.Get(), _dissolveAnimationController.Get()})
        if (animator) {
            // Clearing Close drops a request that no transition has used yet, which could
            // otherwise shut the bubble just opened.
            animator->SetTrigger("Open");
            animator->ResetTrigger("Close");
        }
}

// Leaves the object shown by PlayAppearAnimation active; hiding it takes a separate HideDicemaster
// call.
void SpeechBubbleDisolveModule::PlayDisappearAnimation()
{
    if (!GetGameObject().ActiveInHierarchy() || !_isVisible)
        return;
    _isVisible = false;
    // Set ahead of the Close triggers, so the dissolve starts with tiling that fits the current
    // text.
    SetTilingOfCloseAnimationMap();
    if (uikit::Text* text = _text.Get())
        text->SetColor({0, 0, 0, 0});
    if (auto* dissolve = _dissolveAnimationController.Get())
        dissolve->SetTrigger("Close");
    if (auto* tail = _tailAnimationController.Get())
        tail->SetBool("Hide", true);
    if (auto* bubble = _bubbleAnimationController.Get())
        bubble->SetTrigger("Close");
    if (auto* shadow = _shadowAnimationController.Get())
        shadow->SetBool("Hide", true);
    for (auto* animator : {_bubbleAnimationController.Get(), _dissolveAnimationController.Get()})
        if (animator)
            animator->ResetTrigger("Open");
}

void SpeechBubbleDisolveModule::SetTilingOfCloseAnimationMap()
{
    const uikit::Text* text = _text.Get();
    if (!_material || !text)
        return;
    // The texture's scale, kept as its "_ST" vector (scale x, y, offset x, y): the dissolve pattern keeps its size
    // whatever the text's length.
    const std::string property = "_AnimationMap_ST";
    uikit::Vector4 st = _material->HasProperty(property) ? _material->GetVector(property) : uikit::Vector4 {1, 1, 0, 0};
    // The offset in the other two components stays. A text 120 wide and 30 high gives a scale of
    // 12 by 3.
    st.X = text->PreferredWidth() / TilingMultiplyer;
    st.Y = text->PreferredHeight() / TilingMultiplyer;
    _material->SetVector(property, st);
}

void SpeechBubbleDisolveModule::Update()
{
    if (_isAnimating && _material)
        _material->SetFloat("_AnimationProgress", AnimationProgress);
}

void SpeechBubbleDisolveModule::ShowDicemaster()
{
    if (engine::GameObject* master = _dazuMaster.Get())
        master->SetActive(true);
}

void SpeechBubbleDisolveModule::HideDicemaster()
{
    if (engine::GameObject* master = _dazuMaster.Get())
        master->SetActive(false);
}

} // namespace ruvo::ui
