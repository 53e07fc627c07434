#pragma once

// The pre-game intro's test world: the framework's application host (the flights and the opening run on it), the
// game's types, a screen canvas and small rectangles placed on it.

#include "features/presentation/PreGameOverlayScene.h"
#include "features/presentation/PreGameOverlayViewModel.h"
#include "features/scenes/GameScenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineFixture.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::ui::pregametest {

// The triggers a view model raises, in order.
class Triggers final : public IViewModelListener {
public:
    void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
    void OnRaiseTrigger(const std::string& bindingTag, const engine::Value&) override { Tags.push_back(bindingTag); }
    void OnRaisePropertyChanged(std::optional<std::string_view>, const engine::Value&) override { }
    std::vector<std::string> Tags;
};

class PregameFixture : public ruvo::testing::EngineFixture {
protected:
    PregameFixture()
    {
        TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        scenes::GameScenes::RegisterTypes(registry);
        TandriApplication::Instance();
        CanvasObject = &World().CreateGameObject("Canvas");
        CanvasObject->AddComponent<uikit::RectTransform>();
        CanvasObject->AddComponent<uikit::Canvas>();
    }
    ~PregameFixture() override
    {
        ShutDown();
        TandriApplication::ResetAfterShutdown();
    }

    // A point-anchored rectangle of that size at (x, y) from the parent's centre.
    uikit::RectTransform& Rect(const std::string& name, engine::GameObject* parent, float x, float y, float side = 100)
    {
        auto& object = World().CreateGameObject(name);
        object.SetParent(parent ? parent : CanvasObject);
        auto& rect = object.AddComponent<uikit::RectTransform>();
        rect.SetSizeDelta({side, side});
        rect.SetAnchoredPosition({x, y});
        return rect;
    }

    PreGameOverlayViewModel& BuildOverlay()
    {
        auto& overlay = BuildPreGameOverlay(World(), CanvasObject);
        StepFrames(1);
        return overlay;
    }

    engine::GameObject* CanvasObject = nullptr;
};

} // namespace ruvo::ui::pregametest
