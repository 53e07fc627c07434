/*
 * Applies view-model values to the colour, alpha, gradient or material of components on the same
 * object. A binding looks up its target when it starts or awakes, and ReceiveValue later checks
 * the value's type, fetches the target and writes to it. Find and Required split the handling of a
 * missing target: the first logs at start, the second throws when a value has to be applied. Two
 * coroutines spread work over frames, one blending between colours and one repeating a material
 * sweep, and both advance by the world's delta time.
 */
#include "ui/bindings/ColorBindings.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/bindings/BindingValues.h"
#include "ui/widgets/SkipRendering.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ruvo::ui {

namespace {

// Logs a missing component once at lookup and returns null, so the caller's Start can still go on
// to bind. Required then guards each later use.
template<class T> T* Find(const PropertyBinding& binding, const char* element)
{
    T* found = binding.GetComponent<T>();
    if (!found)
        engine::Console::LogWarning(BindingClassName(binding) + " has no " + element
            + " component to operate on - will be ignored " + HierarchyPath(&binding.GetGameObject()));
    return found;
}

// Turns the null that a lookup may have left into an exception that names the binding and the
// object's path, so that ReceiveValue never dereferences it.
template<class T> T& Required(const PropertyBinding& binding, T* element, const char* name)
{
    if (!element)
        throw std::runtime_error(
            BindingClassName(binding) + " has no " + name + " on " + HierarchyPath(&binding.GetGameObject()));
    return *element;
}

float Seconds(const engine::Component& component)
{
    return static_cast<float>(component.GetWorld().GetTime().DeltaTime());
}

} // namespace

// Hiding goes through SkipRendering::On, while showing only switches off a component that already
// exists, since an object without one is not hidden. Alpha 0 or below hides and 0.3 shows; an
// alpha equal to the limit changes nothing.
void FollowAlpha(engine::GameObject& object, float alpha)
{
    constexpr float smallest = std::numeric_limits<float>::denorm_min();
    if (alpha < smallest)
        SkipRendering::On(object).SetEnabled(true);
    else if (alpha > smallest)
        if (auto* skip = object.GetComponent<SkipRendering>())
            skip->SetEnabled(false);
}

void ColorBinding::Start()
{
    // The lookup must come before the base Start, which binds and may deliver the first value at
    // once; ReceiveValue would then throw on a null graphic.
    _graphic = Find<uikit::Graphic>(*this, "Graphic");
    PropertyBinding::Start();
}

void ColorBinding::ReceiveValue(const engine::Value& value)
{
    const auto* color = value.TryGet<engine::Color>();
    // Tested before Required, so a value of another type is ignored even when the graphic is
    // missing.
    if (!color)
        return;
    uikit::Graphic& graphic = Required(*this, _graphic, "Graphic");
    engine::Color next = *color;
    if (retainAlpha)
        next.A = graphic.GetColor().A;
    graphic.SetColor(next);
    // Uses the alpha actually written: with retainAlpha set and a current alpha of 0, an opaque
    // incoming colour still leaves the object hidden.
    FollowAlpha(GetGameObject(), next.A);
}

void BoolColorBinding::Start()
{
    // Looked up without Find, so a missing graphic goes unreported until a bool arrives and
    // Required throws.
    _graphic = GetComponent<uikit::Graphic>();
    PropertyBinding::Start();
}

void BoolColorBinding::ReceiveValue(const engine::Value& value)
{
    if (const auto* flag = value.TryGet<bool>())
        Required(*this, _graphic, "Graphic").SetColor(*flag ? _trueColor : _falseColor);
}

void OnOffColorBinding::Start()
{
    _graphic = Find<uikit::Graphic>(*this, "Graphic");
    PropertyBinding::Start();
}

void OnOffColorBinding::ReceiveValue(const engine::Value& value)
{
    // None has to be filtered out here because IsOn would call it off; this way the graphic keeps
    // its last colour.
    if (!value.IsNull())
        Required(*this, _graphic, "Graphic").SetColor(IsOn(value) ? _onColor : _offColor);
}

void ImageAlphaBinding::Start()
{
    _image = Find<uikit::Image>(*this, "Image");
    PropertyBinding::Start();
}

void ImageAlphaBinding::ReceiveValue(const engine::Value& value)
{
    const auto* alpha = value.TryGet<float>();
    if (!alpha)
        return;
    uikit::Image& image = Required(*this, _image, "Image");
    // Starts from the image's present colour so that red, green and blue survive the change of
    // alpha.
    engine::Color color = image.GetColor();
    color.A = *alpha;
    image.SetColor(color);
    FollowAlpha(GetGameObject(), *alpha);
}

// ---- blend ----

void ImageColorBlendBinding::Start()
{
    _graphic = Find<uikit::Graphic>(*this, "Graphic");
    PropertyBinding::Start();
}

void ImageColorBlendBinding::OnDisable()
{
    // Stopping the blend leaves the graphic at whatever colour the last step reached.
    StopCoroutine(_blend);
    PropertyBinding::OnDisable();
}

void ImageColorBlendBinding::ReceiveValue(const engine::Value& value)
{
    // A value that arrives while the object is inactive is dropped, not stored for later.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    uikit::Graphic& graphic = Required(*this, _graphic, "Graphic");
    // Taking the colour shown now as the start lets a new value interrupt a running blend without
    // a jump.
    const engine::Color from = graphic.GetColor();
    StopCoroutine(_blend);
    // The old blend is already stopped when Get runs, so a value that is no Color ends that blend
    // and starts none.
    _blend = StartCoroutine(Blend(from, value.Get<engine::Color>()));
}

// Both colours are taken by value because the routine outlives the call that started it, and
// references could dangle between frames.
engine::Routine ImageColorBlendBinding::Blend(engine::Color from, engine::Color to)
{
    const float time = _fadeAnimationTime;
    float elapsed = 0;
    while (true) {
        elapsed += Seconds(*this);
        // Testing the time first prevents a division by zero below; a time of 0 goes straight to
        // the target. With time 1 and frames of 0.25, t runs 0.25, 0.5, 0.75, 1, and the step
        // after that leaves the loop.
        if (time <= 0 || elapsed > time)
            break;
        const float t = elapsed / time;
        _graphic->SetColor({from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t});
        co_await engine::WaitForNextFrame {};
    }
    _graphic->SetColor(to);
}

// ---- gradients ----

namespace {

// The pointer refers into the map, so it is valid only while that map lives.
const engine::Color* Entry(const ColorMap& colors, const char* key)
{
    auto found = colors.find(key);
    return found == colors.end() ? nullptr : &found->second;
}

} // namespace

void HorizontalGradientColorBinding::Start()
{
    _effect = Find<UIHorizontalGradient>(*this, "UIHorizontalGradient");
    PropertyBinding::Start();
}

void HorizontalGradientColorBinding::ReceiveValue(const engine::Value& value)
{
    const auto* colors = value.TryGet<ColorMap>();
    if (!colors)
        return;
    const engine::Color* left = Entry(*colors, "ColorLeft");
    const engine::Color* right = Entry(*colors, "ColorRight");
    // Both keys are checked before either setter runs, so an incomplete map never leaves the
    // effect half changed.
    if (!left || !right)
        return;
    UIHorizontalGradient& effect = Required(*this, _effect, "UIHorizontalGradient");
    effect.SetColorLeft(*left);
    effect.SetColorRight(*right);
}

void VerticalGradientColorBinding::Start()
{
    _effect = Find<UIVerticalGradientEffect>(*this, "UIVerticalGradientEffect");
    PropertyBinding::Start();
}

void VerticalGradientColorBinding::ReceiveValue(const engine::Value& value)
{
    const auto* colors = value.TryGet<ColorMap>();
    if (!colors)
        return;
    const engine::Color* top = Entry(*colors, ColorTopKey);
    const engine::Color* bottom = Entry(*colors, ColorBottomKey);
    if (!top || !bottom)
        return;
    UIVerticalGradientEffect& effect = Required(*this, _effect, "UIVerticalGradientEffect");
    effect.SetColorTop(*top);
    effect.SetColorBottom(*bottom);
}

void UIVerticalGradientEffectBinding::Awake()
{
    PropertyBinding::Awake();
    _effect = GetComponent<UIVerticalGradientEffect>();
}

void UIVerticalGradientEffectBinding::ReceiveValue(const engine::Value& value)
{
    const auto* data = value.TryGet<GradientEffectData>();
    if (!data)
        return;
    UIVerticalGradientEffect& effect = Required(*this, _effect, "UIVerticalGradientEffect");
    effect.SetColorTop(data->TopColor);
    effect.SetColorBottom(data->BottomColor);
}

// ---- materials ----

void MaterialBinding::Start()
{
    PropertyBinding::Start(); // binds first: the first value finds no image yet
    _image = GetComponent<uikit::Image>();
    // Since the first value met a null image, the material read here has not been replaced by this
    // binding and can serve as the one to restore.
    if (_image)
        _initialMaterial = _image->GetMaterial();
    if (!_initialMaterial)
        engine::Console::LogWarning("Material binding doesn't have a default material");
}

void MaterialBinding::ReceiveValue(const engine::Value& value)
{
    if (!_image)
        return;
    const auto* material = value.TryGet<MaterialPtr>();
    // A boxed null pointer counts as no material and restores the initial one too.
    _image->SetMaterial(material && *material ? *material : _initialMaterial);
}

void MatchCanvasColor::Start()
{
    engine::Component::Start();
    _thisRenderer = GetComponent<uikit::Image>();
}

void MatchCanvasColor::LateUpdate()
{
    // The handle is resolved anew each frame, so nothing is copied while the other image is unset
    // or gone.
    if (uikit::Image* other = otherRenderer.Get(); other && _thisRenderer)
        _thisRenderer->SetColor(other->GetColor());
}

void ShineFractionBinding::Start()
{
    engine::Component::Start();
    auto* image = GetComponent<uikit::Image>();
    if (!image)
        return;
    const MaterialPtr& material = image->GetMaterial();
    if (!material || material->ShaderName.find("ShimmerShader") == std::string::npos)
        return;
    material->SetFloat("_Fraction", 0);
    StartCoroutine(Shine(material));
}

// Holding its own shared pointer keeps the material alive across the waits, even if the image is
// given another one.
engine::Routine ShineFractionBinding::Shine(MaterialPtr material)
{
    while (true) {
        co_await engine::WaitForSeconds {_delayDurationSeconds};
        float elapsed = 0;
        while (elapsed < _shineDurationSeconds) {
            // Capping at the duration makes the last step land on 0 and not below. With 0.5
            // seconds and frames of 0.1, the fraction runs 0.8, 0.6, 0.4, 0.2, 0. A duration of 0
            // skips the loop, and with it the division.
            elapsed = std::min(_shineDurationSeconds, elapsed + Seconds(*this));
            material->SetFloat("_Fraction", 1 - elapsed / _shineDurationSeconds);
            co_await engine::WaitForNextFrame {};
        }
        material->SetFloat("_Fraction", 0);
    }
}

} // namespace ruvo::ui
