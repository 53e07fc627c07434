#pragma once

// An element hidden while the first screen is alone on the navigation stack, where landscape layout is forced
// (ScreenManager::ForceLandscape); elsewhere it does nothing. From its first frame to its destruction it follows the
// stack's depth, also while its own object is switched off. Main thread.

#include "platform/engine/Component.h"

#include <memory>

namespace ruvo {
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ui {

struct RootViewChangedEvent;

class DisabledWhenViewStackTop final : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GenericHandler<RootViewChangedEvent>> _rootViewChangedHandler;
};

} // namespace ruvo::ui
