#include "services/core/ComponentExtensions.h"

#include "core/common/LogManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameTime.h"

#include <exception>
#include <memory>

namespace ruvo::ComponentExtensions {

std::optional<engine::Coroutine> StartOrRunCoroutine(
    const engine::Handle<engine::Component>& host, engine::Routine routine)
{
    if (auto* component = host.Get()) {
        return component->StartCoroutine(std::move(routine));
    }

    // A private scheduler with its own frame counter: each "frame" here is one more step on the spot.
    engine::GameTime time(std::make_shared<engine::SystemClock>());
    std::exception_ptr failure;
    engine::RoutineScheduler scheduler(
        time, [&](const engine::detail::RoutineState&, std::exception_ptr exception) { failure = exception; });
    auto state = scheduler.Start(std::move(routine), nullptr);
    int conditionTests = 0;
    using Kind = engine::detail::PendingWait::Kind;
    while (state && !state->Finished && state->Waiting) {
        bool stepAgain = state->WaitType == Kind::NextFrame;
        bool plainCondition = state->WaitType == Kind::Condition && !state->TimeoutAt;
        if (!stepAgain && !plainCondition) {
            break;
        }
        if (plainCondition && ++conditionTests > MaxOnTheSpotConditionTests) {
            LogManager::Instance().GetLogger()->Warn(
                "A routine run without a host waited on a condition that did not turn true; it was given up");
            break;
        }
        time.BeginFrame();
        scheduler.Tick();
    }
    scheduler.StopAll();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return std::nullopt;
}

} // namespace ruvo::ComponentExtensions
