/*
 * Grabs one frame of a camera into an offscreen texture and publishes it through two bound
 * properties. The routine waits for the end of the frame, then Snap redirects the camera, renders
 * and restores it. The texture pointer is the state that both properties derive from, so it must
 * be set or reset before they are announced.
 */
#include "features/gameboard/GameboardSwapTransitionViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiSystem.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/ScreenManager.h"

#include <algorithm>

namespace ruvo::ui {

void GameboardSwapTransitionViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardSwapTransitionViewModel;
    registry.Define<VM, ViewModel>("GameboardSwapTransitionViewModel")
        .Creatable()
        .Property("CameraSnapShot", &VM::CameraSnapShot)
        .Property("ShouldShowSnapShot", &VM::ShouldShowSnapShot)
        .Method("HideSnapShot", &VM::HideSnapShot);
}

void GameboardSwapTransitionViewModel::Awake()
{
    ViewModel::Awake();
    // The empty deleter keeps the locator from owning this component, whose life belongs to the
    // engine; OnDestroy therefore has to remove the entry.
    CommonServiceFactory::Register<GameboardSwapTransitionViewModel>(
        std::shared_ptr<GameboardSwapTransitionViewModel>(this, [](GameboardSwapTransitionViewModel*) {}));
    RaisePropertyChanged("CameraSnapShot", engine::Value::Boxed(_cameraSnapShot));
    RaisePropertyChanged("ShouldShowSnapShot", ShouldShowSnapShot());
}

void GameboardSwapTransitionViewModel::OnDestroy()
{
    // Another instance may have registered since, and its entry must survive the end of this one.
    if (CommonServiceFactory::GetServiceIfExists<GameboardSwapTransitionViewModel>() == this)
        CommonServiceFactory::Unregister<GameboardSwapTransitionViewModel>();
    ViewModel::OnDestroy();
}

uikit::Camera* GameboardSwapTransitionViewModel::CurrentCamera()
{
    auto* screen = shell::ScreenManager::Instance();
    // Without a screen manager the portrait branch is taken. Each branch looks its camera up only
    // while its handle is empty, and the result can still be null.
    if (screen && screen->IsLandscape()) {
        if (!_landscapeCamera)
            if (auto* object = GetWorld().Find(LandscapeCameraName))
                _landscapeCamera = object->GetComponent<uikit::Camera>();
        return _landscapeCamera.Get();
    }
    if (!_portraitCamera)
        _portraitCamera = shell::CameraManager::MainCamera(GetWorld());
    return _portraitCamera.Get();
}

engine::Routine GameboardSwapTransitionViewModel::ReplaceCurrentViewWithSnapShot()
{
    // The component may be destroyed while the routine is suspended, so it is reached again
    // through the handle and not through this.
    engine::Handle<GameboardSwapTransitionViewModel> self(this);
    co_await engine::WaitForEndOfFrame {};
    if (auto* me = self.Get())
        me->Snap();
}

void GameboardSwapTransitionViewModel::Snap()
{
    // Drawn beneath its siblings: the snapshot stands behind the new board as it comes in.
    if (auto* parent = GetGameObject().Parent())
        parent->SetAsFirstSibling();
    auto* camera = CurrentCamera();
    if (!camera)
        return;
    // A zero-sized target is raised to one pixel per side, so 0 by 600 becomes 1 by 600.
    if (!_cameraSnapShot)
        _cameraSnapShot = std::make_shared<uikit::Texture2D>(
            std::max(1, camera->TargetWidth()), std::max(1, camera->TargetHeight()), "GameboardSnapShot");
    const auto previousTarget = camera->TargetTexture;
    const auto previousViewport = camera->ViewportRect;
    camera->TargetTexture = _cameraSnapShot;
    camera->ViewportRect = {0, 0, 1, 1};
    // Only the camera's own pass is drawn: the screen keeps the frame it shows.
    if (auto* ui = uikit::UiSystem::Find(GetWorld())) {
        auto list = ui->BuildDrawList();
        std::erase_if(list.Passes, [this](const uikit::DrawPass& pass) { return pass.Target != _cameraSnapShot; });
        ui->Backend().Render(list);
    }
    RaisePropertyChanged("CameraSnapShot", engine::Value::Boxed(_cameraSnapShot));
    RaisePropertyChanged("ShouldShowSnapShot", true);
    camera->TargetTexture = previousTarget;
    camera->ViewportRect = previousViewport;
}

void GameboardSwapTransitionViewModel::HideSnapShot()
{
    // The next Snap then allocates a new texture at the size the camera has at that time.
    _cameraSnapShot.reset();
    RaisePropertyChanged("CameraSnapShot", engine::Value::Boxed(_cameraSnapShot));
    RaisePropertyChanged("ShouldShowSnapShot", false);
}

} // namespace ruvo::ui
