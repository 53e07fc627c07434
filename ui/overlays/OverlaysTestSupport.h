#pragma once

// What the overlay tests share: a framework host, the registered types, and a recorder of what a view model raises.

#include "platform/engine/Animator.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/overlays/OverlayTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::ui::testing {

// Records the triggers and property changes a view model raises, with the frame each came in.
class RaisedRecorder final : public IViewModelListener {
public:
    struct Trigger {
        std::string Tag;
        engine::Value Data;
        std::int64_t Frame;
    };
    std::function<std::int64_t()> FrameCount;
    std::function<void(const std::string&)> OnTrigger;
    std::vector<Trigger> Triggers;
    std::vector<std::string> Properties; // "*" for a change of every property

    std::vector<std::string> TriggerTags() const
    {
        std::vector<std::string> tags;
        for (const auto& t : Triggers)
            tags.push_back(t.Tag);
        return tags;
    }
    std::size_t PropertyCount(std::string_view name) const
    {
        std::size_t n = 0;
        for (const auto& p : Properties)
            n += p == name ? 1 : 0;
        return n;
    }

    void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
    void OnRaiseTrigger(const std::string& bindingTag, const engine::Value& data) override
    {
        Triggers.push_back({bindingTag, data, FrameCount ? FrameCount() : 0});
        if (OnTrigger)
            OnTrigger(bindingTag);
    }
    void OnRaisePropertyChanged(std::optional<std::string_view> propertyName, const engine::Value&) override
    {
        Properties.emplace_back(propertyName ? std::string(*propertyName) : std::string("*"));
    }
};

// A fresh world with a framework host and the framework's and overlays' types registered.
class OverlayFixture : public ruvo::testing::EngineFixture {
protected:
    OverlayFixture()
    {
        TandriApplication::ResetAfterShutdown();
        FrameworkTypes::Register(engine::TypeRegistry::Shared());
        OverlayTypes::Register(engine::TypeRegistry::Shared());
        TandriApplication::Instance();
    }
    ~OverlayFixture() override { TandriApplication::ResetAfterShutdown(); }

    void Record(ViewModel& viewModel)
    {
        Recorder.FrameCount = [this] { return World().GetTime().FrameCount(); };
        viewModel.AddListener(Recorder);
    }

    // A controller whose layer 0 has the given states (the first is the default), each a second long, and the
    // given parameters.
    static std::shared_ptr<engine::AnimatorController> Controller(
        const std::vector<std::string>& states, const std::vector<engine::AnimatorControllerParameter>& parameters)
    {
        auto controller = std::make_shared<engine::AnimatorController>("Overlay");
        controller->Parameters = parameters;
        engine::AnimatorControllerLayer layer;
        layer.Name = "Base Layer";
        for (const auto& name : states) {
            engine::AnimatorState state;
            state.Name = name;
            layer.States.push_back(state);
        }
        controller->Layers.push_back(layer);
        return controller;
    }

    RaisedRecorder Recorder;
};

} // namespace ruvo::ui::testing
