/*
 * Answers whether a player meets a prerequisite by passing it to the handler stored under its
 * runtime type. The immediate calls look at the state present now and may return undecided; the
 * callback calls start a coroutine on the runner component, and that suspends until the handler's
 * state is there. Both go through GetPrerequisiteHandler, so handlers must be registered before
 * the first evaluation or their kinds count as failed. The commodity handler keeps no data and
 * asks the service factory for the inventory each time.
 */
#include "services/prerequisites/PrerequisiteService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/wire/TypeRegistry.h"
#include "services/core/ComponentExtensions.h"
#include "services/economy/InventoryService.h"

namespace ruvo {

namespace {

// Looked up afresh on each call, so an inventory service registered later is still found. Null
// means either that no service is registered or that it has no inventory yet; callers treat both
// as not ready.
std::shared_ptr<Inventory> CurrentInventory()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    return service ? service->Inventory() : nullptr;
}

} // namespace

bool CommodityOwnedPrerequisiteHandler::IsStateReady() const
{
    return CurrentInventory() != nullptr;
}

engine::Routine CommodityOwnedPrerequisiteHandler::WaitForState()
{
    co_await engine::WaitUntil([] { return CurrentInventory() != nullptr; });
}

bool CommodityOwnedPrerequisiteHandler::IsSatisfiedBy(const CommodityOwnedPrerequisite& prerequisite) const
{
    auto inventory = CurrentInventory();
    if (!inventory)
        return false;
    return inventory->GetQuantity(prerequisite.CommodityKey.value_or(std::string())) >= prerequisite.Quantity;
}

void PrerequisiteService::RegisterOrvantaHandlers()
{
    RegisterPrerequisiteHandler(std::make_shared<CommodityOwnedPrerequisiteHandler>());
}

std::shared_ptr<IPrerequisiteHandler> PrerequisiteService::GetPrerequisiteHandler(
    const Prerequisite& prerequisite) const
{
    // typeid of the reference gives the object's runtime type, not Prerequisite, and that is the
    // key used at registration.
    auto found = _prerequisiteHandlers.find(std::type_index(typeid(prerequisite)));
    if (found != _prerequisiteHandlers.end())
        return found->second;
    LogManager::Instance()
        .GetLogger("PrerequisiteService")
        ->Warn("Prerequisite of type {0} does not have a registered handler and will always fail evaluation",
            wire::TypeDisplayName(typeid(prerequisite)));
    return nullptr;
}

std::optional<bool> PrerequisiteService::TryEvaluatePrerequisite(const Prerequisite* prerequisite) const
{
    // UnknownPrerequisite is answered before the lookup, so here it gets its no without the
    // missing-handler warning.
    if (!prerequisite || dynamic_cast<const UnknownPrerequisite*>(prerequisite))
        return false;
    auto handler = GetPrerequisiteHandler(*prerequisite);
    if (!handler)
        return false;
    if (!handler->IsStateReady())
        return std::nullopt;
    return handler->IsSatisfied(*prerequisite);
}

std::optional<bool> PrerequisiteService::TryEvaluatePrerequisites(const Prerequisites& prerequisites) const
{
    std::optional<bool> result = true;
    for (const auto& prerequisite : prerequisites) {
        auto answer = TryEvaluatePrerequisite(prerequisite.get());
        // An undecided answer is an empty optional, which does not equal false, so it falls
        // through to the next test and the loop goes on looking for a definite no.
        if (answer == false)
            return false;
        if (!answer)
            result = std::nullopt;
    }
    return result;
}

void PrerequisiteService::EvaluatePrerequisite(std::shared_ptr<Prerequisite> prerequisite, Callback callback)
{
    ComponentExtensions::StartOrRunCoroutine(
        _routineRunner, EvaluatePrerequisiteRoutine(std::move(prerequisite), std::move(callback)));
}

void PrerequisiteService::EvaluatePrerequisites(Prerequisites prerequisites, Callback callback)
{
    ComponentExtensions::StartOrRunCoroutine(
        _routineRunner, EvaluatePrerequisitesRoutine(std::move(prerequisites), std::move(callback)));
}

// A routine hands back no value here, so the answer travels through the shared result. It is set
// to false first, which makes each early exit a no.
engine::Routine PrerequisiteService::Evaluate(std::shared_ptr<Prerequisite> prerequisite, std::shared_ptr<bool> result)
{
    *result = false;
    // This local pointer keeps the handler alive across the wait, even if another one is
    // registered for the kind meanwhile.
    auto handler = prerequisite ? GetPrerequisiteHandler(*prerequisite) : nullptr;
    if (!handler)
        co_return;
    if (!handler->IsStateReady())
        co_await handler->WaitForState();
    *result = handler->IsSatisfied(*prerequisite);
}

engine::Routine PrerequisiteService::EvaluatePrerequisiteRoutine(
    std::shared_ptr<Prerequisite> prerequisite, Callback callback)
{
    auto result = std::make_shared<bool>(false);
    co_await Evaluate(std::move(prerequisite), result);
    if (callback)
        callback(*result);
}

engine::Routine PrerequisiteService::EvaluatePrerequisitesRoutine(Prerequisites prerequisites, Callback callback)
{
    auto result = std::make_shared<bool>(false);
    // Strictly one after another: the wait for the second prerequisite's state begins only once
    // the first has passed. An empty list skips the loop and answers yes.
    for (const auto& prerequisite : prerequisites) {
        co_await Evaluate(prerequisite, result);
        if (!*result) {
            if (callback)
                callback(false);
            co_return;
        }
    }
    if (callback)
        callback(true);
}

} // namespace ruvo
