#pragma once

// Test support for the start-up components: features switched on and off by name, without the server.

#include "core/common/CommonServiceFactory.h"
#include "core/common/messages/device/FeatureManifestResponse.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Value.h"
#include "services/core/CacheKey.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/features/FeatureEvents.h"
#include "services/features/FeatureService.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace ruvo::testing {

// Hears what a view model raises, as its bindings would; leaves the view model when it goes.
class ViewModelRecorder final : public ui::IViewModelListener {
public:
    std::function<void(const std::string&)> OnTrigger;
    std::function<void(const std::string&, const engine::Value&)> OnPropertyChanged;
    // Every property announced at once (RaiseAllPropertiesChanged).
    std::function<void()> OnAllPropertiesChanged;

    explicit ViewModelRecorder(ui::ViewModel& viewModel)
        : _viewModel(&viewModel)
    {
        viewModel.AddListener(*this);
    }
    ~ViewModelRecorder() override
    {
        if (auto* viewModel = dynamic_cast<ui::ViewModel*>(_viewModel.Get()))
            viewModel->RemoveListener(*this);
    }
    ViewModelRecorder(const ViewModelRecorder&) = delete;
    ViewModelRecorder& operator=(const ViewModelRecorder&) = delete;

    void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
    void OnRaiseTrigger(const std::string& bindingTag, const engine::Value&) override
    {
        if (OnTrigger)
            OnTrigger(bindingTag);
    }
    void OnRaisePropertyChanged(std::optional<std::string_view> propertyName, const engine::Value& newValue) override
    {
        if (OnPropertyChanged && propertyName)
            OnPropertyChanged(std::string(*propertyName), newValue);
        if (OnAllPropertiesChanged && !propertyName)
            OnAllPropertiesChanged();
    }

private:
    engine::Handle<engine::Component> _viewModel;
};

// Every name is rolled out; the game's veto lets through only the names switched on. Switching raises
// FeaturesUpdatedEvent, as a feature refresh does.
class FeatureSwitch {
public:
    explicit FeatureSwitch(std::set<std::string> rollout)
    {
        OrvantaServices::IsFilePersistenceEnabled = false;
        auto manifest = std::make_shared<FeatureManifestResponse>();
        manifest->Manifest = std::move(rollout);
        DiskBasedCache::Set(CacheKeys::FeatureManifestResponseKey, manifest, true);
        CommonServiceFactory::Unregister<FeatureService>();
        FeatureService::Instance().CanClientSupportFeature(
            [on = _on](const std::string& name) { return on->contains(name); });
    }
    ~FeatureSwitch()
    {
        CommonServiceFactory::Unregister<FeatureService>();
        DiskBasedCache::ShutDown();
        OrvantaServices::IsFilePersistenceEnabled = true;
    }
    FeatureSwitch(const FeatureSwitch&) = delete;
    FeatureSwitch& operator=(const FeatureSwitch&) = delete;

    void Set(const std::string& name, bool on, bool announce = true)
    {
        if (on)
            _on->insert(name);
        else
            _on->erase(name);
        if (announce)
            DomainEvents::Raise(FeaturesUpdatedEvent {});
    }

private:
    std::shared_ptr<std::set<std::string>> _on = std::make_shared<std::set<std::string>>();
};

} // namespace ruvo::testing
