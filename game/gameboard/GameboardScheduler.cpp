/*
 * Offers itself in the service locator and gives each scheduled action a coroutine that waits and
 * then calls it.
 */
#include "game/gameboard/GameboardScheduler.h"

#include "core/common/CommonServiceFactory.h"

#include <memory>
#include <utility>

namespace ruvo {

void GameboardScheduler::Awake()
{
    // The empty deleter keeps the locator from deleting the component.
    CommonServiceFactory::Register<IGameboardScheduler>(
        std::shared_ptr<IGameboardScheduler>(this, [](IGameboardScheduler*) {}));
}

void GameboardScheduler::OnDestroy()
{
    // Leaves the registration alone if another scheduler has replaced this one.
    if (CommonServiceFactory::GetServiceIfExists<IGameboardScheduler>() == this)
        CommonServiceFactory::Unregister<IGameboardScheduler>();
}

void GameboardScheduler::ScheduleAfter(double seconds, std::function<void()> action)
{
    // An empty action is dropped here; calling it later would throw std::bad_function_call.
    if (action)
        StartCoroutine(RunAfter(seconds, std::move(action)));
}

// Taken by value, so the action lives in the coroutine during the wait.
engine::Routine GameboardScheduler::RunAfter(double seconds, std::function<void()> action)
{
    co_await engine::WaitForSeconds {seconds};
    action();
}

} // namespace ruvo
