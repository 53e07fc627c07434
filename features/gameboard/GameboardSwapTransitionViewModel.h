#pragma once

// Freezes the board while one game is swapped for another: it draws the current camera once into a screen-sized
// texture that the screen shows in place of the live board (CameraSnapShot, ShouldShowSnapShot), and drops it when
// the new board's transition is complete. The current camera is the landscape one ("RightCamera") while the screen
// is landscape, else the main camera. A second snapshot while one is held draws into the same texture. Registered in
// the service locator while it lives. Main thread only.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>

namespace ruvo::ui {

class GameboardSwapTransitionViewModel : public ViewModel {
public:
    static constexpr const char* LandscapeCameraName = "RightCamera";

    const std::shared_ptr<uikit::Texture2D>& CameraSnapShot() const { return _cameraSnapShot; }
    bool ShouldShowSnapShot() const { return _cameraSnapShot != nullptr; }

    engine::Routine ReplaceCurrentViewWithSnapShot();
    void HideSnapShot();
    uikit::Camera* CurrentCamera();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Snap();

    std::shared_ptr<uikit::Texture2D> _cameraSnapShot;
    engine::Handle<uikit::Camera> _portraitCamera;
    engine::Handle<uikit::Camera> _landscapeCamera;
};

} // namespace ruvo::ui
