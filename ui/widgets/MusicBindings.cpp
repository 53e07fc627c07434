/*
 * Starts and stops music tracks from component lifetime or from raised triggers, passing each
 * request to the AudioManager found in the service locator. The manager is looked up afresh for
 * each request, and without one the request is dropped silently. Each call passes the binding's
 * own game object along with the track name, which lets a stop be matched to the object that
 * started the track. The two trigger bindings share one precondition check, while the lifetime
 * binding does not use it.
 */
#include "ui/widgets/MusicBindings.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "services/app/AppConfig.h"
#include "ui/widgets/AudioManager.h"

namespace ruvo::ui {

namespace {

AudioManager* Audio()
{
    return CommonServiceFactory::GetServiceIfExists<AudioManager>();
}

// Whether a trigger binding may act: sound on, the binding active and enabled, a track named (else a warning).
bool MayAct(const engine::Component& binding, const std::string& musicName, const char* className)
{
    // Sound being off or the binding being inactive is a normal state and stays silent; only a
    // missing name, a setup mistake, is worth a warning.
    if (!AppConfig::IsAudioEnabled() || !binding.IsActiveAndEnabled())
        return false;
    if (musicName.empty()) {
        engine::Console::LogWarning(
            std::string(className) + " has no clip name specified so no sound will play even though it was triggered");
        return false;
    }
    return true;
}

} // namespace

void MusicActiveBinding::OnEnable()
{
    engine::Component::OnEnable();
    StartCoroutine(PlayNextFrame());
}

engine::Routine MusicActiveBinding::PlayNextFrame()
{
    // The object may be switched off during this wait, so its state is tested again before
    // playing.
    co_await engine::WaitForNextFrame {};
    if (GetGameObject().ActiveInHierarchy())
        if (AudioManager* audio = Audio())
            audio->PlayMusic(_musicName, &GetGameObject());
}

void MusicActiveBinding::OnDisable()
{
    // Sent even if the delayed play never happened; the object argument limits the stop to a track
    // this object started.
    if (AudioManager* audio = Audio())
        audio->StopMusic(_musicName, &GetGameObject());
    engine::Component::OnDisable();
}

void MusicPlayTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    if (!MayAct(*this, _musicName, "MusicPlayTriggerBinding"))
        return;
    if (AudioManager* audio = Audio())
        audio->PlayMusic(_musicName, &GetGameObject());
}

void MusicStopTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    if (!MayAct(*this, _musicName, "MusicStopTriggerBinding"))
        return;
    if (AudioManager* audio = Audio())
        audio->StopMusic(_musicName, &GetGameObject());
}

void MusicBindingTypes::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(MusicActiveBinding)))
        return;
    // The base must be known before the two trigger bindings name it as their parent.
    if (!registry.Find(typeid(TriggerBinding)))
        TriggerBinding::Register(registry);
    registry.Define<MusicActiveBinding, engine::Reflectable>("MusicActiveBinding")
        .Creatable()
        .Setting("_musicName", &MusicActiveBinding::_musicName);
    registry.Define<MusicPlayTriggerBinding, TriggerBinding>("MusicPlayTriggerBinding")
        .Creatable()
        .Setting("_musicName", &MusicPlayTriggerBinding::_musicName);
    registry.Define<MusicStopTriggerBinding, TriggerBinding>("MusicStopTriggerBinding")
        .Creatable()
        .Setting("_musicName", &MusicStopTriggerBinding::_musicName);
}

} // namespace ruvo::ui
