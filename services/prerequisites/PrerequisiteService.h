#pragma once

// PrerequisiteService: evaluates the prerequisites that the server attaches to offers and content, each
// through the handler registered for its type. Start-up makes it last among the services, on the services'
// routine host, lets it register the library's own handlers and registers it in the service locator.
// Made so far: its construction with an empty handler table; the handlers and the evaluation come with the
// prerequisite work. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <cstddef>

namespace ruvo {

class PrerequisiteService {
public:
    explicit PrerequisiteService(engine::Handle<engine::Component> routineRunner)
        : _routineRunner(std::move(routineRunner))
    { }

    // Registers the library's own handler (commodity ownership) once the commodity-ownership records and
    // the inventory it reads exist; until then there is none to register.
    void RegisterOrvantaHandlers() { }

    std::size_t HandlerCount() const { return _handlerCount; }

private:
    engine::Handle<engine::Component> _routineRunner;
    std::size_t _handlerCount = 0;
};

} // namespace ruvo
