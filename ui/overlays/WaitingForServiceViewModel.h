#pragma once

// WaitingForServiceViewModel: a waiting overlay that follows the service waits by itself. While at least one part of
// the client waits for a service that is not in the locator yet (ServiceUtility), the overlay is shown; it goes when
// the last of those waits has ended, served or timed out. It hides its own object when it starts and plays its
// transitions in and out on ServiceWaitEvent. Main thread.

#include "platform/engine/Reflection.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>

namespace ruvo::shell {
struct ServiceWaitEvent;
}

namespace ruvo::ui {

class WaitingForServiceViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void HandleServiceWait(const shell::ServiceWaitEvent& event);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GenericHandler<shell::ServiceWaitEvent>> _serviceWaitHandler;
};

} // namespace ruvo::ui
