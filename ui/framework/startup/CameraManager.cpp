/*
 * Finds the main camera by its object's name and keeps a handle to it, searching again only when
 * that camera is gone or belongs to another world.
 */
#include "ui/framework/startup/CameraManager.h"

#include "platform/engine/World.h"
#include "platform/ui/Camera.h"

namespace ruvo::shell {

uikit::Camera* CameraManager::MainCamera()
{
    auto* world = engine::World::Current();
    return world ? MainCamera(*world) : nullptr;
}

uikit::Camera* CameraManager::MainCamera(const engine::World& world)
{
    if (auto* cached = _mainCamera.Get(); cached && &cached->GetWorld() == &world)
        return cached;
    auto* object = world.Find(MainCameraName);
    auto* camera = object ? object->GetComponent<uikit::Camera>() : nullptr;
    // A failed search stores an empty handle, so the next call searches again.
    _mainCamera = engine::Handle<uikit::Camera>(camera);
    return camera;
}

} // namespace ruvo::shell
