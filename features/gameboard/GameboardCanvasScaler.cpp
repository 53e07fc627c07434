#include "features/gameboard/GameboardCanvasScaler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ruvo::ui {

using AspectRatio = shell::ScreenManager::AspectRatio;

GameboardCanvasScalerAspectRatio::Fit GameboardCanvasScalerAspectRatio::FitFor(AspectRatio aspectRatio)
{
    if (static_cast<int>(aspectRatio) >= static_cast<int>(AspectRatio::TallerThan9_16))
        return {600, 800, 0.5f, 0.9f};
    if (aspectRatio == AspectRatio::EqualTo3_4)
        return {600, 1020, 0.579f, 0.9f};
    return {520, 924, 1, 1};
}

void GameboardCanvasScalerAspectRatio::Register(engine::TypeRegistry& registry)
{
    using C = GameboardCanvasScalerAspectRatio;
    registry.Define<C, engine::Reflectable>("GameboardCanvasScalerAspectRatio").Creatable();
}

void GameboardCanvasScalerAspectRatio::Start()
{
    if (!_canvasScaler)
        _canvasScaler = engine::Handle<uikit::CanvasScaler>(GetGameObject().GetComponent<uikit::CanvasScaler>());
    const Fit fit = FitFor(shell::ScreenManager::ScreenAspectRatio());
    if (auto* scaler = _canvasScaler.Get()) {
        scaler->ReferenceResolution = {fit.ReferenceWidth, fit.ReferenceHeight};
        scaler->MatchWidthOrHeight = fit.MatchWidthOrHeight;
    }
    _newSize = fit.Scale;
    for (const auto& object : _objectsToScale) {
        if (auto* target = object.Get())
            target->SetLocalScale({fit.Scale, fit.Scale, 1});
    }
}

} // namespace ruvo::ui
