#pragma once

// ClientActionManager: the one entry through which the game executes a client action. It finds the
// executor registered for the action's exact type, has the client-action log record the action, and
// lets the executor apply it locally. An executor that fails (returns false or throws) must leave its
// local state as it found it; the manager then takes the recorded action back, so that a failed
// action is never reported to the server as done. Executors are registered explicitly at start-up.
// Static; main thread.

#include "core/common/messages/actions/ClientAction.h"
#include "platform/engine/Seams.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace ruvo {

class IClientActionExecutor {
public:
    virtual ~IClientActionExecutor() = default;
    // Applies the action locally; false (or an exception) when it could not, with nothing applied.
    virtual bool ExecuteAction(ClientAction& action) = 0;
};

// The typed form that executors implement.
template<class T> class ClientActionExecutor : public IClientActionExecutor {
public:
    using ActionType = T;
    virtual bool Execute(T& action) = 0;
    bool ExecuteAction(ClientAction& action) final { return Execute(static_cast<T&>(action)); }
};

class ClientActionManager {
public:
    ClientActionManager() = delete;

    // Called before an executor runs; the log installs its recording here. False stops the execution.
    static inline engine::Hook<bool(const std::shared_ptr<ClientAction>&)> OnActionExecuting {
        "ClientActionManager::OnActionExecuting"};

    // Registers the executor for its action type (a later one for the same type replaces it).
    template<class Executor> static void Register(std::shared_ptr<Executor> executor)
    {
        Executors()[std::type_index(typeid(typename Executor::ActionType))] = std::move(executor);
    }
    static bool HasExecutor(const std::type_info& actionType)
    {
        return Executors().contains(std::type_index(actionType));
    }
    static void ClearExecutors() { Executors().clear(); }

    // True when the action was recorded and its executor applied it.
    static bool Execute(const std::shared_ptr<ClientAction>& action);

private:
    static std::map<std::type_index, std::shared_ptr<IClientActionExecutor>>& Executors();
};

} // namespace ruvo
