/*
 * Runs the blur panel's fade, keeps a placeholder icon in step with its text, and offers a sprite
 * to bindings. A fade is a coroutine that EnableBlurTransition starts and that writes the panel's
 * alpha once per frame. The stored coroutine lets a new request replace a running fade. Register
 * makes the component types and their settings known to the type registry.
 */
#include "ui/widgets/RenderComponents.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace ruvo::ui {

namespace {
engine::Handle<BlurManager>& CurrentBlurManager()
{
    static engine::Handle<BlurManager> current;
    return current;
}
} // namespace

BlurManager* BlurManager::Instance()
{
    return CurrentBlurManager().Get();
}

void BlurManager::Awake()
{
    engine::Component::Awake();
    CurrentBlurManager() = this;
    // The panel stays hidden until EnableBlurTransition shows it.
    GetGameObject().SetActive(false);
}

void BlurManager::OnDestroy()
{
    // A newer manager may have taken over as the current one; destroying the older must not clear
    // it.
    if (CurrentBlurManager().Get() == this)
        CurrentBlurManager() = nullptr;
    engine::Component::OnDestroy();
}

float BlurManager::BlurAlpha() const
{
    const uikit::Image* panel = _blurPanel.Get();
    return panel ? panel->GetColor().A : 0;
}

void BlurManager::SetBlurAlpha(float alpha)
{
    if (uikit::Image* panel = _blurPanel.Get()) {
        uikit::Color colour = panel->GetColor();
        colour.A = alpha;
        panel->SetColor(colour);
    }
}

void BlurManager::EnableBlurTransition(bool toBlur, float transitionTime)
{
    if (transitionTime <= 0)
        transitionTime = toBlur ? _defaultTransitionBlurTime : _defaultTransitionDeblurTime;
    // Two fades at once would both write the alpha, so the old one stops before the new one
    // starts.
    if (_running) {
        StopCoroutine(*_running);
        _running.reset();
    }
    // Awake or an earlier de-blur left the object inactive, so it is shown before its fade begins.
    GetGameObject().SetActive(true);
    _running = StartCoroutine(Transition(toBlur, transitionTime));
}

engine::Routine BlurManager::Transition(bool toBlur, float transitionTime)
{
    _transitioning = true;
    const double start = GetWorld().GetTime().ScaledTime();
    // Starting from the present alpha avoids a jump when a fade is interrupted: a de-blur
    // requested at 0.4 runs from 0.4 to 0.
    const float from = BlurAlpha();
    const float to = toBlur ? 1.0F : 0.0F;
    // The elapsed time of the previous frame decides whether another step comes, so the last step reaches the end.
    double elapsed = 0;
    while (elapsed < transitionTime) {
        elapsed = GetWorld().GetTime().ScaledTime() - start;
        const float t = transitionTime > 0 ? std::clamp(static_cast<float>(elapsed / transitionTime), 0.0F, 1.0F) : 1;
        // Halfway through a 0.3 second blur from 0, t is 0.5 and so is the alpha. The clamp keeps
        // a late frame from overshooting.
        SetBlurAlpha(from + (to - from) * t);
        if (elapsed < transitionTime)
            co_await engine::WaitForNextFrame {};
    }
    _transitioning = false;
    // Forgets the finished coroutine, so the next request does not try to stop it.
    _running.reset();
    if (!toBlur)
        GetGameObject().SetActive(false);
}

void PlaceholderIcon::Start()
{
    engine::Component::Start();
    _icon = GetGameObject().GetComponent<uikit::Image>();
}

void PlaceholderIcon::Update()
{
    uikit::Graphic* placeholder = _placeholder.Get();
    uikit::Image* icon = _icon.Get();
    // Writes only on a difference, so an unchanged state does not set the image again each frame.
    if (placeholder && icon && placeholder->Enabled() != icon->Enabled())
        icon->SetEnabled(placeholder->Enabled());
}

void SimpleSpriteViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* sprite = data.TryGet<std::shared_ptr<uikit::Sprite>>();
    // Data of another type clears the earlier sprite, and the change is raised either way.
    _sprite = sprite ? *sprite : nullptr;
    RaisePropertyChanged("Sprite", SpriteValue());
}

engine::Value SimpleSpriteViewModel::SpriteValue() const
{
    // None reads as a null value, which the image bindings hide.
    return _sprite ? engine::Value::Boxed(_sprite) : engine::Value {};
}

void RenderComponentTypes::Register(engine::TypeRegistry& registry)
{
    // One type stands for the whole group, so a second call returns before defining anything
    // twice.
    if (registry.Find(typeid(BlurManager)))
        return;
    registry.Define<BlurManager, engine::Reflectable>("BlurManager")
        .Creatable()
        .Setting("_blurPanel", &BlurManager::_blurPanel)
        .Setting("_defaultTransitionBlurTime", &BlurManager::_defaultTransitionBlurTime)
        .Setting("_defaultTransitionDeblurTime", &BlurManager::_defaultTransitionDeblurTime);
    registry.Define<PlaceholderIcon, engine::Reflectable>("PlaceholderIcon")
        .Creatable()
        .Setting("_placeholder", &PlaceholderIcon::_placeholder);
    registry.Define<MotionBlurAutoRegister, engine::Reflectable>("MotionBlurAutoRegister").Creatable();
    registry.Define<SimpleSpriteViewModel, ViewModel>("SimpleSpriteViewModel")
        .Creatable()
        .Property("Sprite", &SimpleSpriteViewModel::SpriteValue);
}

} // namespace ruvo::ui
