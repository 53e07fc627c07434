/*
 * Carries a raised domain event from its handler to the audio manager. Awake starts a coroutine
 * that waits on the service locator; then Listen turns the configured mappings into _eventSounds
 * and _withdraw, and each handler later looks its event's type up in _eventSounds. Event classes
 * must be in the sound table before Listen runs, because _listening blocks a second pass.
 */
#include "ui/widgets/EventSoundPlayer.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "ui/widgets/AudioManager.h"

#include <algorithm>

namespace ruvo::ui {

std::map<std::string, EventSoundPlayer::EventClass>& EventSoundPlayer::SoundTable()
{
    static std::map<std::string, EventClass> table;
    return table;
}

void EventSoundPlayer::Awake()
{
    engine::Component::Awake();
    StartCoroutine(WaitForAudioManager());
}

engine::Routine EventSoundPlayer::WaitForAudioManager()
{
    co_await engine::WaitUntil([] { return CommonServiceFactory::GetServiceIfExists<AudioManager>() != nullptr; });
    _audioManager = CommonServiceFactory::GetServiceIfExists<AudioManager>();
    Listen();
}

void EventSoundPlayer::Listen()
{
    if (_listening)
        return;
    _listening = true;
    // Handlers capture a handle instead of this, so one that runs after the player is gone gets
    // null and does nothing.
    engine::Handle<EventSoundPlayer> self(this);
    for (const EventToAudioClipMapping& mapping : _eventToAudioClipMappings) {
        const auto found = SoundTable().find(mapping.eventType);
        if (found == SoundTable().end()) {
            engine::Console::LogWarning("EventSoundPlayer: the event class \"" + mapping.eventType
                + "\" is not in the sound table, so \"" + mapping.entryTitle + "\" will not play");
            continue;
        }
        // The key is the type, so three entries for one class give three sounds but a single
        // handler. A handler per entry would play all three sounds three times over.
        auto [sounds, added] = _eventSounds.try_emplace(found->second.Type.Type);
        sounds->second.push_back({mapping.clipTag, mapping.delay});
        if (added)
            _withdraw.push_back(found->second.Add([self](const DomainEventType& type) {
                if (EventSoundPlayer* player = self.Get())
                    player->PlaySoundForEvent(type);
            }));
    }
}

void EventSoundPlayer::OnDestroy()
{
    // Empty if the player is destroyed before an AudioManager turned up.
    for (auto& withdraw : _withdraw)
        withdraw();
    _withdraw.clear();
    engine::Component::OnDestroy();
}

void EventSoundPlayer::PlaySoundForEvent(const DomainEventType& eventType)
{
    const auto found = _eventSounds.find(eventType.Type);
    if (found == _eventSounds.end()) {
        engine::Console::LogWarning("EventSoundPlayer: No sound is associated with event " + eventType.SimpleName());
        return;
    }
    auto* manager = static_cast<AudioManager*>(_audioManager.Get());
    if (!IsActiveAndEnabled() || !manager)
        return;
    for (const EventSoundDetails& sound : found->second) {
        if (sound.Delay != 0)
            manager->Play(sound.ClipName, sound.Delay);
        else
            manager->Play(sound.ClipName);
    }
}

void EventSoundPlayer::DoSortFrames()
{
    // Entries with equal titles keep their order. _eventSounds holds copies, so sorting after
    // Listen leaves the playing order as it was.
    std::stable_sort(_eventToAudioClipMappings.begin(), _eventToAudioClipMappings.end(),
        [](const auto& a, const auto& b) { return a.entryTitle < b.entryTitle; });
    engine::Console::Log(GetGameObject().Name() + "-> Sound Event entries have been sorted alphabetically.");
}

} // namespace ruvo::ui
