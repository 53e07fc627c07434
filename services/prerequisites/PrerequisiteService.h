#pragma once

// PrerequisiteService: evaluates the prerequisites that the server attaches to content, each through the
// handler registered for its exact kind. A handler says whether the state it reads is there, can wait for
// it, and tests one prerequisite. The immediate forms answer yes, no or undecided (state not ready); the
// waiting forms run as routines on the services' host and always end with yes or no. A kind without a
// handler, and UnknownPrerequisite, never pass.
//
// Start-up makes it last among the services, lets it register the library's own handler (commodity
// ownership) and registers it in the service locator. Main thread.

#include "core/progression/Prerequisites.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace ruvo {

class IPrerequisiteHandler {
public:
    virtual ~IPrerequisiteHandler() = default;
    // The data this handler reads is present.
    virtual bool IsStateReady() const = 0;
    // Ends once IsStateReady holds.
    virtual engine::Routine WaitForState() = 0;
    virtual bool IsSatisfied(const Prerequisite& prerequisite) const = 0;
};

template<class P> class PrerequisiteHandler : public IPrerequisiteHandler {
public:
    using PrerequisiteType = P;

    // A prerequisite of another kind is a programming error.
    bool IsSatisfied(const Prerequisite& prerequisite) const final
    {
        const auto* typed = dynamic_cast<const P*>(&prerequisite);
        if (!typed)
            throw std::invalid_argument("The prerequisite is not of the handler's type");
        return IsSatisfiedBy(*typed);
    }

protected:
    virtual bool IsSatisfiedBy(const P& prerequisite) const = 0;
};

// The player's inventory holds at least Quantity of CommodityKey.
class CommodityOwnedPrerequisiteHandler final : public PrerequisiteHandler<CommodityOwnedPrerequisite> {
public:
    bool IsStateReady() const override;
    engine::Routine WaitForState() override;

protected:
    bool IsSatisfiedBy(const CommodityOwnedPrerequisite& prerequisite) const override;
};

class PrerequisiteService {
public:
    using Prerequisites = std::vector<std::shared_ptr<Prerequisite>>;
    using Callback = std::function<void(bool satisfied)>;

    explicit PrerequisiteService(engine::Handle<engine::Component> routineRunner)
        : _routineRunner(std::move(routineRunner))
    { }

    // Registers the handler for its kind, replacing an earlier one.
    template<class Handler> void RegisterPrerequisiteHandler(std::shared_ptr<Handler> handler)
    {
        _prerequisiteHandlers[std::type_index(typeid(typename Handler::PrerequisiteType))] = std::move(handler);
    }
    // The commodity-ownership handler.
    void RegisterOrvantaHandlers();
    std::size_t HandlerCount() const { return _prerequisiteHandlers.size(); }

    // The handler of the prerequisite's exact kind (a derived kind does not find its base's), or none, with
    // a warning.
    std::shared_ptr<IPrerequisiteHandler> GetPrerequisiteHandler(const Prerequisite& prerequisite) const;

    // None: undecided, the handler's state is not ready.
    std::optional<bool> TryEvaluatePrerequisite(const Prerequisite* prerequisite) const;
    // The first no wins; an undecided answer makes the result undecided unless a later one is no. Empty: yes.
    std::optional<bool> TryEvaluatePrerequisites(const Prerequisites& prerequisites) const;

    // Waits for each handler's state as needed and calls back once, with yes or no.
    void EvaluatePrerequisite(std::shared_ptr<Prerequisite> prerequisite, Callback callback);
    // Stops at the first prerequisite that fails; the rest are not evaluated.
    void EvaluatePrerequisites(Prerequisites prerequisites, Callback callback);

private:
    engine::Routine Evaluate(std::shared_ptr<Prerequisite> prerequisite, std::shared_ptr<bool> result);
    engine::Routine EvaluatePrerequisiteRoutine(std::shared_ptr<Prerequisite> prerequisite, Callback callback);
    engine::Routine EvaluatePrerequisitesRoutine(Prerequisites prerequisites, Callback callback);

    engine::Handle<engine::Component> _routineRunner;
    std::map<std::type_index, std::shared_ptr<IPrerequisiteHandler>> _prerequisiteHandlers;
};

} // namespace ruvo
