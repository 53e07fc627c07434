#pragma once

// BackgroundWorkComponent: puts the worker into the engine. The engine's start, per-frame update and
// pause notifications reach the worker through it; the worker reads the world's real-time clock, writes
// to the engine's console, and destroys this component a sixtieth of a second after its shut-down.
// Local storage adds it to the services' routine host; the game registers Work() in the service
// locator as BackgroundWork. Main thread.

#include "platform/engine/Component.h"
#include "services/core/BackgroundWork.h"

#include <memory>

namespace ruvo {

class BackgroundWorkComponent final : public engine::Component {
public:
    BackgroundWorkComponent();

    BackgroundWork& Work() const { return *_work; }
    const std::shared_ptr<BackgroundWork>& SharedWork() const { return _work; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    class EngineWork;
    std::shared_ptr<BackgroundWork> _work;
};

} // namespace ruvo
