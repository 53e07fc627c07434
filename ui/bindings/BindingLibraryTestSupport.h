#pragma once

// A view model and scene pieces for the binding library's tests: the framework tests' panel model (one property of
// any value, "Shown") with methods that journal their calls, and a canvas on a fixed screen with an event system, so
// taps and drags travel as on a device.

#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "testing/TestPointer.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/bindings/PresentationTestSupport.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <string>
#include <vector>

namespace ruvo::ui::testing {

class ShownModel : public PanelModel {
public:
    void Tapped() { Calls.push_back("Tapped"); }
    void Moved(engine::Vector2 by)
    {
        Calls.push_back("Moved " + std::to_string(int(by.X)) + "," + std::to_string(int(by.Y)));
    }
    void Swiped(std::int32_t direction) { Calls.push_back("Swiped " + std::to_string(direction)); }
    void DroppedImage(uikit::Image* image)
    {
        Calls.push_back(std::string("Dropped ") + (image ? image->Name() : "none"));
    }
    void Dropped() { Calls.push_back("Dropped"); }
    void EditEnded() { Calls.push_back("EditEnded"); }
    void OnSliderLerpComplete() { Calls.push_back("LerpComplete"); }

    std::vector<std::string> Calls;
};

inline void RegisterShownModel()
{
    auto& registry = engine::TypeRegistry::Shared();
    if (!registry.Find(typeid(ViewModel)))
        ViewModel::Register(registry);
    RegisterPanelModel(registry);
    if (registry.Find(typeid(ShownModel)))
        return;
    registry.Define<ShownModel, PanelModel>("ShownModel")
        .Method("Tapped", &ShownModel::Tapped)
        .Method("Moved", &ShownModel::Moved)
        .Method("Swiped", &ShownModel::Swiped)
        .Method("DroppedImage", &ShownModel::DroppedImage)
        .Method("Dropped", &ShownModel::Dropped)
        .Method("EditEnded", &ShownModel::EditEnded)
        .Method("OnSliderLerpComplete", &ShownModel::OnSliderLerpComplete);
}

// The toolkit's, the framework's and the binding library's classes, for tests that copy templates of them.
inline void RegisterBindingLibraryTypes()
{
    auto& registry = engine::TypeRegistry::Shared();
    uikit::ToolkitTypes::Register(registry);
    FrameworkTypes::Register(registry);
    BindingLibraryTypes::Register(registry);
}

// A 1000 x 800 screen with a canvas "Canvas" holding a screen view model "Screen" that covers it.
class BindingLibraryFixture : public ruvo::testing::EngineFixture {
protected:
    BindingLibraryFixture()
    {
        RegisterShownModel();
        TandriApplication::ResetAfterShutdown(); // an earlier test's world took its host along
    }

    // A child of the screen with a rect transform (and an image, so that it is hit by the pointer).
    engine::GameObject& Element(
        std::string name, uikit::testing::RectSpec spec = {}, engine::GameObject* parent = nullptr)
    {
        auto& object = uikit::testing::AddRect(World(), parent ? *parent : screenObject, std::move(name), spec);
        object.AddComponent<uikit::Image>();
        return object;
    }

    uikit::ScopedScreen screenFacts {{1000, 800, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 1000, 800}}};
    uikit::UiSystem ui {World()};
    uikit::EventSystem events {World(), ui};
    ruvo::testing::TestPointer finger {*this, events};
    engine::GameObject& canvas = uikit::testing::AddCanvas(World());
    engine::GameObject& screenObject = uikit::testing::AddRect(World(), canvas, "Screen", uikit::testing::Stretch());
    ShownModel& model = screenObject.AddComponent<ShownModel>();
};

} // namespace ruvo::ui::testing
