/*
 * Runs a client action through the executor registered for its type, with the recording hook
 * called first and the record withdrawn if the executor fails. The registry is shared static
 * state, looked up anew on each execution.
 */
#include "services/actions/ClientActionManager.h"

#include "core/common/LogManager.h"
#include "core/wire/TypeRegistry.h"
#include "services/actions/ClientActionLog.h"

namespace ruvo {

namespace {

// Looked up at each use, so that a change of the logging set-up reaches it.
std::shared_ptr<ILogger> Logger()
{
    return LogManager::Instance().GetLogger("ClientActionManager");
}

} // namespace

std::map<std::type_index, std::shared_ptr<IClientActionExecutor>>& ClientActionManager::Executors()
{
    // Created on first use, so registration does not depend on the initialization order of other
    // static objects.
    static std::map<std::type_index, std::shared_ptr<IClientActionExecutor>> executors;
    return executors;
}

bool ClientActionManager::Execute(const std::shared_ptr<ClientAction>& action)
{
    if (!action)
        return false;
    // The key is the dynamic type of the object, so an action derived from a registered type is
    // not found.
    const auto found = Executors().find(std::type_index(typeid(*action)));
    if (found == Executors().end()) {
        Logger()->Error("Unable to execute ClientAction of type " + wire::TypeDisplayName(typeid(*action))
            + " because no ClientActionExecutor is available for it - annotate an implementation of "
              "IClientActionExecutor with the [ClientActionExecutor] attribute for this type of ClientAction");
        return false;
    }
    if (OnActionExecuting && !OnActionExecuting(action))
        return false;
    // Stays false when the executor throws, so an exception and a false result reach the same
    // withdrawal below.
    bool applied = false;
    try {
        applied = found->second->ExecuteAction(*action);
        if (!applied)
            Logger()->Error("ClientAction " + action->ToString() + " could not be applied");
    } catch (const std::exception& e) {
        Logger()->Error("Exception while executing ClientAction " + action->ToString() + ": " + e.what());
    }
    if (!applied && action->Id)
        ClientActionLog::Withdraw(*action->Id);
    return applied;
}

} // namespace ruvo
