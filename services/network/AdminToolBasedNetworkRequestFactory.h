#pragma once

// AdminToolBasedNetworkRequestFactory: lets a feature be exercised without its server routes. A
// subclass asks it to simulate a request: the answer is a server-driven game setting (the setting of
// a key, read as the reply type or as a list of it), handed to the caller's callback as a successful
// Response<T> after a short simulated network delay. Nothing is sent or queued. Developer builds only.
//
// Delivery: a delay of 0 is replaced by a random one from 0.05 s to 0.2 s; the answer comes from a
// routine of the world after that much game time. A list setting delivers its first element that the
// predicate accepts (none: a success without data). The callback runs at most once: a setting that
// cannot be read fails at once; a value that cannot be converted fails after the delay; an exception
// that the callback itself throws is logged and swallowed, as for any reply.
//
// Main thread.

#if RUVO_DEVELOPER

#include "core/common/messages/Response.h"
#include "platform/engine/Routine.h"

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ruvo {

// The server-driven game settings as simulated requests read them; the settings component registers
// itself in the service locator under this type.
class IObjectGameConfig {
public:
    virtual ~IObjectGameConfig() = default;
    // The setting of the key as a value of `type` (the cached one, else the setting's JSON text read as
    // that type), or `defaultValue` when the settings are not loaded or lack the key. Throws when the
    // setting's text cannot be read as that type.
    virtual std::any GetObjectGameConfig(std::string_view key, std::any defaultValue, const std::type_info& type) = 0;
};

class AdminToolBasedNetworkRequestFactory {
public:
    template<class T> using Callback = std::function<void(const Response<T>&)>;
    template<class T> using Predicate = std::function<bool(const T&)>;

    static constexpr float NetworkRequestMinDelay = 0.05f;
    static constexpr float NetworkRequestMaxDelay = 0.2f;
    static constexpr const char* GrabbingFailure = "Error grabbing the game config";

    virtual ~AdminToolBasedNetworkRequestFactory() = default;

    // The registered game settings; throws when none are registered.
    static IObjectGameConfig& ConfigManager();

    // Reads the setting of the key as V (T or a list of T) and schedules its delivery.
    template<class T, class V>
    static void SimulateNetworkRequest(
        std::string_view key, V defaultValue, Callback<T> callback, Predicate<T> predicate = {}, float delay = 0);
    // Schedules the delivery of a value already read.
    template<class T>
    static void SimulateDeferredNetworkRequestDelay(
        std::any gameConfig, Callback<T> callback, Predicate<T> predicate, float delay);
    // Converts and delivers at once.
    template<class T>
    static void SimulateDeferredNetworkRequestDeferred(
        const std::any& gameConfig, const Callback<T>& callback, const Predicate<T>& predicate);
    // The same delivery as a routine for a caller that runs it itself (not started).
    template<class T>
    static engine::Routine SimulateDeferredNetworkRequest(
        std::any gameConfig, Callback<T> callback, Predicate<T> predicate, float delay);

    // The delay used for a requested one: 0 (within float tolerance) becomes a random delay from the
    // minimum to the maximum, drawn from the shared random source.
    static float EffectiveDelay(float delay);
    // Code -1, status 400 (Bad Request), the message, no stack trace.
    template<class T> static Response<T> FailureResponse(std::string message)
    {
        return Response<>::Failure<T>(SimulationError(std::move(message)));
    }

protected:
    AdminToolBasedNetworkRequestFactory() = default;

private:
    // Runs the action after that many seconds of game time in a routine of the world; without a world
    // nothing runs (logged).
    static void Defer(std::function<void()> action, float seconds);
    static ErrorPtr SimulationError(std::string message);
    static void LogHandlerFailure(const char* what);
    [[noreturn]] static void FailConversion(const std::type_info& from, const std::type_info& to);

    template<class T>
    static typename Response<T>::DataType Convert(const std::any& value, const Predicate<T>& predicate);
    template<class T, class E>
    static typename Response<T>::DataType Choose(const std::vector<E>& list, const Predicate<T>& predicate);
    template<class T> static void Deliver(const Callback<T>& callback, const Response<T>& response)
    {
        if (!callback)
            return;
        try {
            callback(response);
        } catch (const std::exception& exception) {
            LogHandlerFailure(exception.what());
        } catch (...) {
            LogHandlerFailure("unknown exception");
        }
    }
};

// ---- templates

template<class T, class V>
void AdminToolBasedNetworkRequestFactory::SimulateNetworkRequest(
    std::string_view key, V defaultValue, Callback<T> callback, Predicate<T> predicate, float delay)
{
    try {
        std::any value = ConfigManager().GetObjectGameConfig(key, std::any(std::move(defaultValue)), typeid(V));
        SimulateDeferredNetworkRequestDelay<T>(std::move(value), callback, std::move(predicate), delay);
    } catch (...) {
        Deliver(callback, FailureResponse<T>(GrabbingFailure));
    }
}

template<class T>
void AdminToolBasedNetworkRequestFactory::SimulateDeferredNetworkRequestDelay(
    std::any gameConfig, Callback<T> callback, Predicate<T> predicate, float delay)
{
    Defer(
        [value = std::move(gameConfig), callback = std::move(callback), predicate = std::move(predicate)] {
            SimulateDeferredNetworkRequestDeferred<T>(value, callback, predicate);
        },
        EffectiveDelay(delay));
}

template<class T>
void AdminToolBasedNetworkRequestFactory::SimulateDeferredNetworkRequestDeferred(
    const std::any& gameConfig, const Callback<T>& callback, const Predicate<T>& predicate)
{
    if (!callback)
        return;
    Response<T> response;
    try {
        response.Data = Convert<T>(gameConfig, predicate);
        response.IsSuccess = true;
    } catch (const std::exception& exception) {
        response = FailureResponse<T>(exception.what());
    }
    Deliver(callback, response);
}

template<class T>
engine::Routine AdminToolBasedNetworkRequestFactory::SimulateDeferredNetworkRequest(
    std::any gameConfig, Callback<T> callback, Predicate<T> predicate, float delay)
{
    engine::WaitForSeconds wait {EffectiveDelay(delay)};
    co_await wait;
    SimulateDeferredNetworkRequestDeferred<T>(gameConfig, callback, predicate);
}

template<class T>
typename Response<T>::DataType AdminToolBasedNetworkRequestFactory::Convert(
    const std::any& value, const Predicate<T>& predicate)
{
    static_assert(!std::is_void_v<T>, "a simulated request answers with data");
    if (!value.has_value())
        return {};
    if (const auto* record = std::any_cast<T>(&value))
        return std::make_shared<T>(*record);
    if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&value))
        return *shared;
    if (const auto* list = std::any_cast<std::vector<T>>(&value))
        return Choose<T>(*list, predicate);
    if (const auto* list = std::any_cast<std::vector<std::shared_ptr<T>>>(&value))
        return Choose<T>(*list, predicate);
    FailConversion(value.type(), typeid(T));
}

template<class T, class E>
typename Response<T>::DataType AdminToolBasedNetworkRequestFactory::Choose(
    const std::vector<E>& list, const Predicate<T>& predicate)
{
    if (!predicate)
        throw std::invalid_argument("A list setting needs a predicate (argument 'predicate' is missing)");
    for (const auto& element : list) {
        if constexpr (std::is_same_v<E, T>) {
            if (predicate(element))
                return std::make_shared<T>(element);
        } else {
            if (element && predicate(*element))
                return element;
        }
    }
    return {};
}

} // namespace ruvo

#endif // RUVO_DEVELOPER
