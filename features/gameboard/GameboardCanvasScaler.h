#pragma once

// Fits the gameboard canvas to the screen's shape when it starts: by the screen's aspect class it sets the canvas
// scaler on its own object (reference resolution and match value) and scales the listed objects (a narrower design
// for tall and 3:4 screens). It needs the canvas scaler on its object; without one only the scale is chosen. The
// screen's shape does not change while the game runs, so nothing follows later. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/startup/ScreenManager.h"

#include <vector>

namespace ruvo::ui {

class GameboardCanvasScalerAspectRatio final : public engine::Component, public engine::Reflectable {
public:
    // What one aspect class asks of the canvas.
    struct Fit {
        float ReferenceWidth = 0;
        float ReferenceHeight = 0;
        float MatchWidthOrHeight = 0;
        float Scale = 1;
    };
    static Fit FitFor(shell::ScreenManager::AspectRatio aspectRatio);

    static void Register(engine::TypeRegistry& registry);

    // Scene settings: the canvas scaler (that of the own object when unset) and the objects to scale.
    engine::Handle<uikit::CanvasScaler> _canvasScaler;
    std::vector<engine::Handle<uikit::RectTransform>> _objectsToScale;

    float NewSize() const { return _newSize; }

protected:
    void Start() override;

private:
    float _newSize = 1;
};

} // namespace ruvo::ui
