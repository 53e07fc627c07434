/*
 * Holds the parts of request simulation that need no template: finding the settings, choosing the
 * delay, running the delivery later, and building or logging failures. The header's templates read
 * the setting first, then pass a closure to Defer, which hands it to a coroutine of the current
 * world. The lookup and conversion helpers report failure by throwing, and the templates turn
 * those exceptions into failed responses.
 */
#if RUVO_DEVELOPER

#include "services/network/AdminToolBasedNetworkRequestFactory.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/LogManager.h"
#include "core/common/messages/HttpStatusCode.h"
#include "core/wire/TypeRegistry.h"
#include "platform/engine/World.h"

#include <cmath>
#include <limits>

namespace ruvo {

namespace {

// Both parameters are taken by value so that they live in the coroutine frame across the wait; a
// reference to the caller's closure would dangle by then.
engine::Routine AfterSeconds(std::function<void()> action, float seconds)
{
    engine::WaitForSeconds wait {seconds};
    co_await wait;
    if (action)
        action();
}

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("AdminToolBasedNetworkRequestFactory");
}

} // namespace

IObjectGameConfig& AdminToolBasedNetworkRequestFactory::ConfigManager()
{
    if (auto* config = CommonServiceFactory::GetServiceIfExists<IObjectGameConfig>())
        return *config;
    throw std::logic_error("No game settings are registered");
}

float AdminToolBasedNetworkRequestFactory::EffectiveDelay(float delay)
{
    // Only a delay of about zero is replaced; other values, negative ones included, pass through
    // unchanged.
    if (std::abs(delay) > std::numeric_limits<float>::epsilon())
        return delay;
    // A draw of 0.5, for example, gives 0.05 + 0.5 * 0.15 = 0.125 s.
    const double unit = CommonServiceFactory::GetService<IRandom>().Random().NextDouble();
    return NetworkRequestMinDelay + static_cast<float>(unit) * (NetworkRequestMaxDelay - NetworkRequestMinDelay);
}

void AdminToolBasedNetworkRequestFactory::Defer(std::function<void()> action, float seconds)
{
    auto* world = engine::World::Current();
    if (!world) {
        Log()->Warn("No world to run a simulated request in: it is not delivered");
        return;
    }
    world->StartCoroutine(AfterSeconds(std::move(action), seconds));
}

ErrorPtr AdminToolBasedNetworkRequestFactory::SimulationError(std::string message)
{
    return std::make_shared<Error>(-1, std::move(message), static_cast<std::int32_t>(HttpStatusCode::BadRequest));
}

void AdminToolBasedNetworkRequestFactory::LogHandlerFailure(const char* what)
{
    Log()->Error(std::string("The handler of a simulated request failed: ") + what);
}

void AdminToolBasedNetworkRequestFactory::FailConversion(const std::type_info& from, const std::type_info& to)
{
    throw std::invalid_argument(
        "Cannot convert a setting of type " + wire::TypeDisplayName(from) + " to " + wire::TypeDisplayName(to));
}

} // namespace ruvo

#endif // RUVO_DEVELOPER
