#pragma once

// The end-of-board celebration of the Solitaire board. Its scene's own camera draws the celebration into a texture of
// the screen's size, which the score sheet shows over the board: the first Setup makes the texture (kept for the view
// model's life, its size fixed then) and every Setup clears it to transparent. SolitaireEndEffect switches a camera
// into a trail effect for the celebration's animation events: while it runs the camera keeps what it drew before
// (each frame is drawn over the last) and some objects hide; at its end the picture is cleared again and the camera
// goes off a frame later. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/Sequenceable.h"

#include <memory>
#include <vector>

namespace ruvo::ui {

class SolitaireEndCelebratoryViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene settings.
    engine::Handle<Sequenceable> _celebratorySequenceable;
    engine::Handle<uikit::Camera> _solitaireEndCamera;

    Sequenceable* CelebratorySequenceable() const { return _celebratorySequenceable.Get(); }
    // The texture the camera draws into, made on the first call and cleared on every call.
    std::shared_ptr<uikit::Texture2D> Setup();
    // Clears the texture to transparent black at once.
    void ClearRenderTexture();

private:
    std::shared_ptr<uikit::Texture2D> _rt;
};

class SolitaireEndEffect : public engine::Component, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene settings.
    engine::Handle<uikit::Camera> _solitaireCamera;
    std::vector<engine::Handle<engine::GameObject>> _objectsToDisableDuringEffect;

    // Called by the celebration's animation events.
    void StartSolitaireEffect();
    void EndSolitaireEffect();

private:
    engine::Routine HideObjectsNextFrame();
    engine::Routine DisableCameraNextFrame();
};

} // namespace ruvo::ui
