#pragma once

// CachedData: a server reply kept with the server time it arrived, so that its owner asks again at most once
// per interval. Fresh (never written), empty or marked dirty data may be refreshed at once. Time is the
// approximate server clock, never the device's.
//
// Main thread only.

#include "core/wire/DateTime.h"
#include "platform/engine/CallbackList.h"
#include "services/network/ServerDateTime.h"

#include <memory>
#include <optional>
#include <utility>

namespace ruvo {

template<class T> class CachedData {
public:
    CachedData(T data, float minTimeBetweenRequests)
        : _data(std::move(data))
        , _minTimeBetweenRequests(minTimeBetweenRequests)
    { }

    const T& Value() const { return _data; }
    void SetValue(T data)
    {
        _data = std::move(data);
        _lastRequestTime = ServerClock::ApproximateServerTime().UtcNow();
        _isDirty = false;
        OnRefreshed.Invoke(_data);
    }

    void SetDataAsDirty() { _isDirty = true; }

    bool CanRefreshData() const
    {
        if (IsNone(_data) || !_lastRequestTime || _isDirty)
            return true;
        return _lastRequestTime->AddSeconds(_minTimeBetweenRequests) <= ServerClock::ApproximateServerTime().UtcNow();
    }

    engine::CallbackList<T> OnRefreshed;

private:
    static bool IsNone(const T& data)
    {
        if constexpr (requires { data == nullptr; })
            return data == nullptr;
        else if constexpr (requires { data.has_value(); })
            return !data.has_value();
        else
            return false;
    }

    T _data;
    float _minTimeBetweenRequests;
    std::optional<DateTime> _lastRequestTime;
    bool _isDirty = false;
};

} // namespace ruvo
