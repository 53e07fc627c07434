#pragma once

// Bindings that drive the particle system on their element (the children members: every system below it, gathered
// once at creation) from view-model properties and triggers. Each does nothing without its system.

#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"

#include <vector>

namespace ruvo::ui {

// A property binding that takes the particle system of its object at creation.
class ParticlePropertyBinding : public PropertyBinding {
protected:
    void Awake() override;
    engine::ParticleSystem* System() const { return _system.Get(); }

private:
    engine::Handle<engine::ParticleSystem> _system;
};

// The start colour becomes the value (with _keepOriginalAlpha, keeping the current start alpha).
class ParticleColorBinding : public ParticlePropertyBinding {
public:
    bool _keepOriginalAlpha = true;
    void ReceiveValue(const engine::Value& value) override;
};
// Every burst emits the integer part of _minRate + (_maxRate - _minRate) t, t the value clamped to 0..1.
class ParticleDazuBurstBinding : public ParticlePropertyBinding {
public:
    float _minRate = 0;
    float _maxRate = 0;
    void ReceiveValue(const engine::Value& value) override;
};
// Rate over time: the value itself when both limits are 0, else between the limits by the value clamped to 0..1.
class ParticleEmissionRateBinding : public ParticlePropertyBinding {
public:
    float _minRate = 0;
    float _maxRate = 0;
    void ReceiveValue(const engine::Value& value) override;
};
class ParticleShapeRadiusBinding : public ParticlePropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};
class ParticleSortLayerNameBinding : public ParticlePropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};
class ParticleSortLayerOrderBinding : public ParticlePropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};
// Shows (true: each renderer as it was at creation) or hides (false) every particle renderer below; the systems go
// on simulating while hidden.
class ChildrenParticleRendererActiveBinding : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    std::vector<engine::Handle<engine::ParticleSystem>> _particleSystemRenderers;
    std::vector<bool> _originalRenderModes;
};

// On a trigger: starts the system when it is not playing, then switches its emission as _enableEmission says.
class ParticleEmissionTriggerBinding : public TriggerBinding {
public:
    bool _enableEmission = false;

protected:
    void OnTriggerRaised(const engine::Value& data) override;
};
// A trigger binding that takes the particle system of its object at creation.
class ParticleSystemTriggerBinding : public TriggerBinding {
protected:
    void Awake() override;
    engine::ParticleSystem* System() const { return _system.Get(); }

private:
    engine::Handle<engine::ParticleSystem> _system;
};
// Plays (ParticleTriggerBinding) or stops (ParticleTriggerStopBinding) the system on a trigger.
class ParticleTriggerBinding : public ParticleSystemTriggerBinding {
protected:
    void OnTriggerRaised(const engine::Value& data) override;
};
class ParticleTriggerStopBinding : public ParticleSystemTriggerBinding {
protected:
    void OnTriggerRaised(const engine::Value& data) override;
};
// Stops every particle system below (gathered at creation, inactive ones included) on a trigger.
class ChildrenParticleTriggerStopTrigger : public TriggerBinding {
protected:
    void Awake() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    std::vector<engine::Handle<engine::ParticleSystem>> _particleSystems;
};

} // namespace ruvo::ui
