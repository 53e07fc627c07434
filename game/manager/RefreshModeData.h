#pragma once

// RefreshModeData<T>: watches one manager (found in the service locator as T) for one property. Once the
// manager exists it subscribes to the manager's property announcements; HasUpdated is set when that
// property is announced and cleared by whoever starts the next refresh. The wait for the manager runs on
// the host component given at construction and stops when the watcher goes; so does the subscription.

#include "core/common/CommonServiceFactory.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "services/core/PropertyNotifyingComponent.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace ruvo {

template<class T> class RefreshModeData {
public:
    RefreshModeData(engine::Component& host, std::string propertyName)
        : PropertyName(std::move(propertyName))
        , _host(&host)
    {
        if (!Subscribe()) {
            _wait = host.StartCoroutine(WaitForManager(_state));
        }
    }
    ~RefreshModeData()
    {
        _state->Discarded = true;
        if (auto* host = _host.Get()) {
            host->StopCoroutine(_wait);
        }
        // Only a manager that is still the registered one is still there to leave.
        if (_manager && CommonServiceFactory::GetServiceIfExists<T>() == _manager) {
            Changes(*_manager).Unsubscribe(_token);
        }
    }
    RefreshModeData(const RefreshModeData&) = delete;
    RefreshModeData& operator=(const RefreshModeData&) = delete;

    // The manager, looked up on first use; none while it does not exist. A manager that has gone from the
    // locator (destroyed, or replaced by a new one) is let go and the current one watched instead.
    T* Manager()
    {
        if (_manager && CommonServiceFactory::GetServiceIfExists<T>() != _manager) {
            _manager = nullptr;
        }
        Subscribe();
        return _manager;
    }

    const std::string PropertyName;
    bool HasUpdated = false;

private:
    struct State {
        bool Discarded = false;
    };

    static engine::CallbackList<const std::string&>& Changes(T& manager)
    {
        if constexpr (std::is_base_of_v<PropertyNotifyingComponent, T>) {
            return manager.OnPropertyChanged;
        } else {
            return manager.PropertyChanges();
        }
    }

    bool Subscribe()
    {
        if (_manager) {
            return true;
        }
        _manager = CommonServiceFactory::GetServiceIfExists<T>();
        if (!_manager) {
            return false;
        }
        _token = Changes(*_manager).Subscribe([this](const std::string& name) {
            if (name == PropertyName) {
                HasUpdated = true;
            }
        });
        return true;
    }

    engine::Routine WaitForManager(std::shared_ptr<State> state)
    {
        while (!state->Discarded && !Subscribe()) {
            co_await engine::WaitForNextFrame {};
        }
    }

    engine::Handle<engine::Component> _host;
    T* _manager = nullptr;
    typename engine::CallbackList<const std::string&>::Token _token {};
    engine::Coroutine _wait;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace ruvo
