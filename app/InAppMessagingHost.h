#pragma once

// InAppMessagingHost: the start-up singleton that stands for the in-app messaging service. It owns the game's side
// of the SDK's in-app messages (ClientInAppMessagingService, initialised on the platform bridge's messaging
// component) and the template loader that shows them (InAppMessageLoader), for the life of the "Singletons" object.
// Main thread.

#include "platform/engine/Component.h"

#include <memory>

namespace ruvo::ui {
class ClientInAppMessagingService;
class InAppMessageLoader;
} // namespace ruvo::ui

namespace ruvo::app {

class InAppMessagingHost final : public engine::Component {
public:
    InAppMessagingHost();
    ~InAppMessagingHost() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<ui::ClientInAppMessagingService> _service;
    std::unique_ptr<ui::InAppMessageLoader> _loader;
};

} // namespace ruvo::app
