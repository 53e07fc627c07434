/*
 * Writes bound values into the settings of particle systems and starts, stops or switches them
 * when a trigger fires. Property bindings check or convert the value first, then write it if a
 * system is there, so a wrong value throws even on an object without one. Most bindings find their
 * systems once in Awake; the emission trigger looks its system up each time it fires.
 */
#include "ui/bindings/ParticleBindings.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "ui/bindings/NumericValues.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ruvo::ui {

namespace {

// Clamping t keeps the result within the limits: from 10 to 30, 0.5 gives 20 and 1.5 gives 30.
float Between(float low, float high, float t)
{
    return low + (high - low) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

void ParticlePropertyBinding::Awake()
{
    PropertyBinding::Awake();
    _system = GetComponent<engine::ParticleSystem>();
}

void ParticleColorBinding::ReceiveValue(const engine::Value& value)
{
    engine::Color color;
    // Byte colours are scaled to the 0 to 1 range, so 255 becomes 1. Other types throw before the
    // system is touched.
    if (const auto* plain = value.TryGet<engine::Color>())
        color = *plain;
    else if (const auto* bytes = value.TryGet<engine::Color32>())
        color = {bytes->R / 255.0f, bytes->G / 255.0f, bytes->B / 255.0f, bytes->A / 255.0f};
    else
        throw std::invalid_argument("expected a colour, got " + value.TypeName());
    auto* system = System();
    if (!system)
        return;
    // Takes the alpha from the system's current start colour, so repeated values change only red,
    // green and blue.
    if (_keepOriginalAlpha)
        color.A = system->Main.StartColor.A;
    system->Main.StartColor = color;
}

void ParticleDazuBurstBinding::ReceiveValue(const engine::Value& value)
{
    // Rounds down to whole particles: limits 0 and 5 with a value of 0.5 give 2.5, so 2. The same
    // count then goes to each burst.
    const int count = static_cast<int>(std::floor(Between(_minRate, _maxRate, AsFloat(value))));
    if (auto* system = System())
        for (auto& burst : system->Emission.Bursts)
            burst.Count = count;
}

void ParticleEmissionRateBinding::ReceiveValue(const engine::Value& value)
{
    const float v = AsFloat(value);
    // With both limits at 0 the value itself is the rate, unclamped; otherwise it is a position
    // between them, so 0.25 between 10 and 50 gives 20.
    const float rate = _minRate == 0 && _maxRate == 0 ? v : Between(_minRate, _maxRate, v);
    if (auto* system = System())
        system->Emission.RateOverTime = rate;
}

void ParticleShapeRadiusBinding::ReceiveValue(const engine::Value& value)
{
    const float radius = AsFloat(value);
    if (auto* system = System())
        system->Shape.Radius = radius;
}

void ParticleSortLayerNameBinding::ReceiveValue(const engine::Value& value)
{
    const auto* name = value.TryGet<std::string>();
    if (!name)
        throw std::invalid_argument("expected a layer name, got " + value.TypeName());
    if (auto* system = System())
        system->Renderer.SortingLayerName = *name;
}

void ParticleSortLayerOrderBinding::ReceiveValue(const engine::Value& value)
{
    const auto* order = value.TryGet<std::int32_t>();
    if (!order)
        throw std::invalid_argument("expected an integer, got " + value.TypeName());
    if (auto* system = System())
        system->Renderer.SortingOrder = *order;
}

void ChildrenParticleRendererActiveBinding::Awake()
{
    PropertyBinding::Awake();
    // Fills two lists in step, so index i means the same system in both. Passing true includes
    // inactive children.
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        _particleSystemRenderers.emplace_back(system);
        _originalRenderModes.push_back(system->Renderer.Enabled);
    }
}

void ChildrenParticleRendererActiveBinding::ReceiveValue(const engine::Value& value)
{
    const bool* show = value.TryGet<bool>();
    if (!show) {
        engine::Console::LogWarning("ChildrenParticleRendererActiveBinding received a non bool value");
        return;
    }
    // Showing restores rather than enables: a renderer that was off in Awake stays off. Systems
    // that no longer exist are skipped.
    for (std::size_t i = 0; i < _particleSystemRenderers.size(); ++i)
        if (auto* system = _particleSystemRenderers[i].Get())
            system->Renderer.Enabled = *show && _originalRenderModes[i];
}

void ParticleEmissionTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    auto* system = GetComponent<engine::ParticleSystem>();
    if (!system)
        return;
    // Play is called only on a system that is not playing, so a running effect is not started
    // again.
    if (!system->IsPlaying())
        system->Play();
    system->Emission.Enabled = _enableEmission;
}

void ParticleSystemTriggerBinding::Awake()
{
    TriggerBinding::Awake();
    _system = GetComponent<engine::ParticleSystem>();
}

void ParticleTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    if (auto* system = System())
        system->Play();
}

void ParticleTriggerStopBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    if (auto* system = System())
        system->Stop();
}

void ChildrenParticleTriggerStopTrigger::Awake()
{
    TriggerBinding::Awake();
    // The list is taken once, so systems added below this object later are not stopped by the
    // trigger.
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true))
        _particleSystems.emplace_back(system);
}

void ChildrenParticleTriggerStopTrigger::OnTriggerRaised(const engine::Value& /*data*/)
{
    for (auto& handle : _particleSystems)
        if (auto* system = handle.Get())
            system->Stop();
}

} // namespace ruvo::ui
