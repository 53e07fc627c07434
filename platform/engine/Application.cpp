/*
 * Queues pause and focus changes under a mutex until TakeNotifications hands them over in order of
 * arrival and updates the paused and focused flags.
 */
#include "platform/engine/Application.h"

namespace ruvo::engine {

Application::Application(ApplicationFacts facts)
    : _facts(std::move(facts))
    , _reachability(_facts.InternetReachability)
    , _targetFrameRate(_facts.TargetFrameRate)
{ }

void Application::NotifyPause(bool paused)
{
    std::lock_guard lock(_mutex);
    _pending.push_back({Notification::Kind::Pause, paused});
}

void Application::NotifyFocus(bool focused)
{
    std::lock_guard lock(_mutex);
    _pending.push_back({Notification::Kind::Focus, focused});
}

std::vector<Application::Notification> Application::TakeNotifications()
{
    std::vector<Notification> taken;
    {
        // The swap keeps the lock short and leaves the queue empty. A pause followed by a resume
        // returns both entries and ends with _paused false.
        std::lock_guard lock(_mutex);
        taken.swap(_pending);
    }
    for (const auto& notification : taken) {
        if (notification.Type == Notification::Kind::Pause)
            _paused = notification.Value;
        else
            _focused = notification.Value;
    }
    return taken;
}

} // namespace ruvo::engine
