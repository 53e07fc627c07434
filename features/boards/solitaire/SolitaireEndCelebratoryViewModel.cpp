/*
 * Prepares a transparent texture for the end celebration's camera to draw into, and runs the
 * effect by switching a camera on and a set of scene objects off. The view model owns the texture
 * and wipes it on every Setup. The effect lets the camera draw without clearing, so its frames
 * pile up, and on ending restores clearing and turns the camera off. Hiding the objects and
 * disabling the camera each wait one frame, so the camera gets a frame in between.
 */
#include "features/boards/solitaire/SolitaireEndCelebratoryViewModel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "ui/widgets/Sequenceable.h"

#include <algorithm>

namespace ruvo::ui {

namespace {
constexpr uikit::Color Transparent {0, 0, 0, 0};
} // namespace

void SolitaireEndCelebratoryViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = SolitaireEndCelebratoryViewModel;
    registry.Define<VM, ViewModel>("SolitaireEndCelebratoryViewModel")
        .Creatable()
        .Setting("_celebratorySequenceable", &VM::_celebratorySequenceable)
        .Setting("_solitaireEndCamera", &VM::_solitaireEndCamera);
}

// The first call creates the texture at the current screen size, at least 1 by 1, and gives it to
// the camera. Later calls return the same texture, emptied, so a holder of the pointer keeps a
// valid one.
std::shared_ptr<uikit::Texture2D> SolitaireEndCelebratoryViewModel::Setup()
{
    if (!_rt) {
        // The software back end keeps colour only (8 bits a channel); the UI it draws needs no depth buffer.
        _rt = std::make_shared<uikit::Texture2D>(
            std::max(1, uikit::Screen::Width()), std::max(1, uikit::Screen::Height()), "SolitaireEndCelebratory");
        if (auto* camera = _solitaireEndCamera.Get())
            camera->TargetTexture = _rt;
    }
    ClearRenderTexture();
    return _rt;
}

void SolitaireEndCelebratoryViewModel::ClearRenderTexture()
{
    // Set even when the pass below can't run, so the camera clears to transparent by itself the
    // next time it renders.
    if (auto* camera = _solitaireEndCamera.Get()) {
        camera->ClearFlags = uikit::CameraClearFlags::SolidColor;
        camera->BackgroundColor = Transparent;
    }
    auto* ui = uikit::UiSystem::Find(GetWorld());
    if (!_rt || !ui)
        return;
    // One pass of the camera's target alone, whether or not the camera is on: the screen keeps its frame.
    uikit::DrawList list;
    list.ScreenWidth = uikit::Screen::Width();
    list.ScreenHeight = uikit::Screen::Height();
    uikit::DrawPass pass;
    pass.Target = _rt;
    pass.TargetWidth = _rt->Width();
    pass.TargetHeight = _rt->Height();
    pass.Viewport = {0, 0, static_cast<float>(_rt->Width()), static_cast<float>(_rt->Height())};
    pass.ClearColor = Transparent;
    // The pass carries no draw commands, so rendering it does nothing but fill the target with the
    // clear colour.
    list.Passes.push_back(std::move(pass));
    ui->Backend().Render(list);
}

void SolitaireEndEffect::Register(engine::TypeRegistry& registry)
{
    using C = SolitaireEndEffect;
    registry.Define<C, engine::Reflectable>("SolitaireEndEffect")
        .Creatable()
        .Setting("_solitaireCamera", &C::_solitaireCamera)
        .Setting("_objectsToDisableDuringEffect", &C::_objectsToDisableDuringEffect)
        .Method("StartSolitaireEffect", &C::StartSolitaireEffect)
        .Method("EndSolitaireEffect", &C::EndSolitaireEffect);
}

void SolitaireEndEffect::StartSolitaireEffect()
{
    if (auto* camera = _solitaireCamera.Get()) {
        // Without clearing, each frame is drawn over the last: an object that moves for 10 frames
        // leaves 10 images behind it.
        camera->ClearFlags = uikit::CameraClearFlags::Nothing;
        camera->SetEnabled(true);
    }
    StartCoroutine(HideObjectsNextFrame());
}

void SolitaireEndEffect::EndSolitaireEffect()
{
    if (auto* camera = _solitaireCamera.Get()) {
        camera->BackgroundColor = Transparent;
        camera->ClearFlags = uikit::CameraClearFlags::SolidColor;
    }
    // The camera stays on for one more frame so that it can render with the clearing set above;
    // disabled at once, it would leave the piled-up picture in its target.
    StartCoroutine(DisableCameraNextFrame());
    for (auto& object : _objectsToDisableDuringEffect)
        if (auto* live = object.Get())
            live->SetActive(true);
}

engine::Routine SolitaireEndEffect::HideObjectsNextFrame()
{
    // The component may be destroyed during the wait, so after it the code goes through the handle
    // and never through this.
    engine::Handle<SolitaireEndEffect> self(this);
    co_await engine::WaitForNextFrame {};
    if (auto* effect = self.Get())
        for (auto& object : effect->_objectsToDisableDuringEffect)
            if (auto* live = object.Get())
                live->SetActive(false);
}

engine::Routine SolitaireEndEffect::DisableCameraNextFrame()
{
    engine::Handle<SolitaireEndEffect> self(this);
    co_await engine::WaitForNextFrame {};
    if (auto* effect = self.Get())
        if (auto* camera = effect->_solitaireCamera.Get())
            camera->SetEnabled(false);
}

} // namespace ruvo::ui
