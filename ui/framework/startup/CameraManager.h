#pragma once

// CameraManager: the main camera of the process, cached. The main camera is the camera on the active object
// named "Main Camera" (the start scene's); the cache is looked up again once its camera has been destroyed.
// Main thread.

#include "platform/engine/Handle.h"
#include "platform/ui/Camera.h"

namespace ruvo::engine {
class World;
}

namespace ruvo::shell {

class CameraManager {
public:
    CameraManager() = delete;
    static constexpr const char* MainCameraName = "Main Camera";

    // Null when there is none (in the current world for the form without a world).
    static uikit::Camera* MainCamera();
    static uikit::Camera* MainCamera(const engine::World& world);

private:
    static inline engine::Handle<uikit::Camera> _mainCamera;
};

} // namespace ruvo::shell
