/*
 * Separates what framework code asks of its host from the object that answers. ITandriApplication
 * is the entry point: it hands out the activator, toaster, segue manager and input, and takes view
 * models for culling itself. Each stub implements its whole interface with empty bodies or neutral
 * values, so callers follow the same path with either kind of host.
 */
#pragma once

// The framework's service interfaces, reached through TandriApplication::Instance(), and their inert
// implementations, handed out once the host has been destroyed at shutdown so that code running then neither
// re-creates the host nor fails.

#include "platform/engine/Value.h"

#include <memory>
#include <string>

namespace ruvo::ui {

// Only pointers to these are used here, so the header does without their definitions.
class ViewModel;
class Segue;

class IActivator {
public:
    virtual ~IActivator() = default;
    virtual void RegisterViewModel(ViewModel* viewModel) = 0;
    virtual void UnregisterViewModel(ViewModel* viewModel) = 0;
};

class ISegueManager {
public:
    virtual ~ISegueManager() = default;
    // The parameter type is qualified because inside this class the plain name Segue means the
    // method.
    virtual void Segue(ui::Segue* segue, ViewModel* from, ViewModel* to, bool reverseEdge, bool isSegueIn) = 0;
};

class IToaster {
public:
    virtual ~IToaster() = default;
    virtual void ShowToast(const std::string& text) = 0;
};

class ITandriInput {
public:
    virtual ~ITandriInput() = default;
    virtual bool IsPointerDown() const = 0;
    virtual engine::Vector2 PointerPos() const = 0; // screen pixels
};

class ITandriApplication {
public:
    virtual ~ITandriApplication() = default;
    virtual std::shared_ptr<IActivator> GetActivator() = 0;
    virtual std::shared_ptr<IToaster> GetToaster() = 0;
    virtual std::shared_ptr<ISegueManager> GetSegueManager() = 0;
    virtual std::shared_ptr<ITandriInput> GetInput() = 0;
    virtual void Init() = 0;
    virtual void AddCullingViewModel(ViewModel* viewModel) = 0;
    virtual void RemoveCullingViewModel(ViewModel* viewModel) = 0;
};

class StubActivator final : public IActivator {
public:
    // Nothing is recorded, so a view model may be unregistered here without having been
    // registered.
    void RegisterViewModel(ViewModel*) override { }
    void UnregisterViewModel(ViewModel*) override { }
};

class StubSegueManager final : public ISegueManager {
public:
    // The segue does not run and nothing reports its end.
    void Segue(ui::Segue*, ViewModel*, ViewModel*, bool, bool) override { }
};

class StubToaster final : public IToaster {
public:
    void ShowToast(const std::string&) override { }
};

class StubTandriInput final : public ITandriInput {
public:
    bool IsPointerDown() const override { return false; }
    // The origin is only a placeholder, since IsPointerDown answers false at the same time.
    engine::Vector2 PointerPos() const override { return {0, 0}; }
};

// Answers a new inert service on every call and ignores everything else.
class StubTandriApplication final : public ITandriApplication {
public:
    // The caller becomes the sole owner. The stubs hold no state, so separate instances behave
    // alike.
    std::shared_ptr<IActivator> GetActivator() override { return std::make_shared<StubActivator>(); }
    std::shared_ptr<IToaster> GetToaster() override { return std::make_shared<StubToaster>(); }
    std::shared_ptr<ISegueManager> GetSegueManager() override { return std::make_shared<StubSegueManager>(); }
    std::shared_ptr<ITandriInput> GetInput() override { return std::make_shared<StubTandriInput>(); }
    void Init() override { }
    void AddCullingViewModel(ViewModel*) override { }
    void RemoveCullingViewModel(ViewModel*) override { }
};

} // namespace ruvo::ui
