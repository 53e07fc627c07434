#pragma once

// Plays configured sounds when given domain events are raised. A scene configures, per entry, the event class by
// name, the sound tag and a delay; once an AudioManager is in the service locator the player builds its table (per
// event class, the entries in configured order) and registers one handler per class on the domain-event bus, which
// it withdraws when it is destroyed. The event classes a scene may name form the sound table (RegisterEventClass),
// which the host fills at start-up; an entry naming a class outside it is skipped with a warning. A raised event
// plays only while the player is active and enabled: a delayed entry through AudioManager::Play(tag, delay), the
// others at once. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "services/core/DomainEventType.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace ruvo::ui {

class AudioManager;

struct EventToAudioClipMapping {
    std::string entryTitle;
    std::string eventType; // the event class's name in the sound table
    std::string clipTag;
    float delay = 0;
    friend bool operator==(const EventToAudioClipMapping&, const EventToAudioClipMapping&) = default;
};

struct EventSoundDetails {
    std::string ClipName;
    float Delay = 0;
};

class EventSoundPlayer final : public engine::Component, public engine::Reflectable {
public:
    // Registers the handler for the class and answers how to withdraw it.
    using Subscribe = std::function<std::function<void()>(std::function<void(const DomainEventType&)> onRaised)>;

    std::vector<EventToAudioClipMapping> _eventToAudioClipMappings;

    // The sound table: the event classes scenes may name, by name (the class's simple name unless given).
    template<class T> static void RegisterEventClass(std::string name = {})
    {
        const DomainEventType type = DomainEventType::Of<T>();
        Subscribe add = [](std::function<void(const DomainEventType&)> onRaised) {
            auto handler = DomainEvents::RegisterDomainEventHandler<T>(
                [onRaised](const T&) { onRaised(DomainEventType::Of<T>()); });
            return std::function<void()>([handler] { DomainEvents::UnregisterDomainEventHandler<T>(*handler); });
        };
        SoundTable().insert_or_assign(name.empty() ? type.SimpleName() : std::move(name), EventClass {type, add});
    }
    static bool KnowsEventClass(const std::string& name) { return SoundTable().count(name) != 0; }
    static void ClearEventClasses() { SoundTable().clear(); }

    // Plays the sounds configured for the event's exact class; a class without any is a warning.
    void PlaySoundForEvent(const DomainEventType& eventType);
    template<class T> void PlaySoundForEvent(const T&) { PlaySoundForEvent(DomainEventType::Of<T>()); }
    // Whether the table is built (an AudioManager was found).
    bool IsListening() const { return _listening; }

    // Waits one frame, then raises the binding trigger on the view model (unless it is gone by then).
    static engine::Routine RaiseTriggerNextFrame(engine::Handle<engine::Component> viewModel, std::string trigger)
    {
        co_await engine::WaitForNextFrame {};
        if (auto* target = static_cast<ViewModel*>(viewModel.Get()))
            target->RaiseTrigger(trigger);
    }

    // Developer command: the entries sorted by title.
    void DoSortFrames();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct EventClass {
        DomainEventType Type;
        Subscribe Add;
    };
    static std::map<std::string, EventClass>& SoundTable();
    engine::Routine WaitForAudioManager();
    void Listen();

    std::map<std::type_index, std::vector<EventSoundDetails>> _eventSounds;
    engine::Handle<engine::Component> _audioManager;
    std::vector<std::function<void()>> _withdraw;
    bool _listening = false;
};

} // namespace ruvo::ui
