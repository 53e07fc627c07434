#pragma once

// The framework's one persistent host: a component on an object kept across scene loads that owns the activator,
// the segue manager, the toaster and the pointer input, runs the end-of-frame culling pass over the view models that
// cull against a mask, and hosts routines that must outlive the screen that starts them. Everything reaches it
// through Instance(), which creates it on first use (or adopts one placed in a scene). Once the host has been
// destroyed (application shutdown) Instance() hands out inert services and the routine helpers start nothing.
// Main thread only; the host lives in World::Current(), and each world has its own (the class-wide instance and
// destroyed flag are kept per world: a world is one running application).

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/viewmodel/FrameworkServices.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::ui {

class TandriApplication : public engine::Component, public ITandriApplication {
public:
    // The host (created or adopted on first use), or a new inert host on every call after the host was destroyed.
    static std::shared_ptr<ITandriApplication> Instance();
    // Whether a live host exists; never creates one.
    static bool IsActive();
    // The current world may have a host again after its host was destroyed (a new world starts without one anyway).
    static void ResetAfterShutdown();

    // Routines on the host. Without a live host: a warning naming the routine, and no handle.
    static engine::Coroutine StartApplicationCoroutine(engine::Routine routine, std::string_view name = "routine");
    static void StopApplicationCoroutine(const engine::Coroutine& routine, std::string_view name = "routine");
    static void StartOrRestartApplicationCoroutine(
        engine::Coroutine& existing, engine::Routine routine, std::string_view name = "routine");
    // Runs the action once the predicate holds (at once, without a handle, when it already does).
    static engine::Coroutine Defer(std::function<void()> action, std::function<bool()> predicate);
    // Runs the action after that many seconds of game time.
    static engine::Coroutine Defer(std::function<void()> action, double secondsToWait);
    // Calls operation(parameter, completion) until onValidate accepts the result or maxAttempts attempts were made,
    // waiting retrySecondsDelay between attempts; each attempt waits for its completion at most 3, 6, 12, 12 ...
    // seconds of real time. onFinished receives the last result (the default of K after a time-out).
    template<class T, class K>
    static engine::Coroutine RetryOperation(T operationParameter,
        std::function<void(const T&, std::function<void(K)>)> operation, std::function<bool(const K&)> onValidate,
        std::function<void(const K&)> onFinished, int maxAttempts, double retrySecondsDelay);
    // Waits a frame, then 0.1 s, then calls the handler (nothing of ours holds assets that need unloading).
    static engine::Coroutine ScheduleUnloadResources(std::function<void()> handler);
    static void DestroyEngineObject(engine::Object* object);

    // ITandriApplication
    std::shared_ptr<IActivator> GetActivator() override;
    std::shared_ptr<IToaster> GetToaster() override;
    std::shared_ptr<ISegueManager> GetSegueManager() override;
    std::shared_ptr<ITandriInput> GetInput() override;
    void Init() override;
    void AddCullingViewModel(ViewModel* viewModel) override;
    void RemoveCullingViewModel(ViewModel* viewModel) override;

    // The view models that cull against a mask, in registration order (one entry per registration).
    std::vector<ViewModel*> CullingViewModels() const;
    // How many end-of-frame culling passes have run.
    std::uint64_t CullingPasses() const { return _cullingPasses; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // One culling pass over the culling list, at the end of every frame.
    // Culled view models give their content back before newly visible ones take content.
    virtual void RunCullingPass();

private:
    engine::Routine EndOfFrameCulling();
    static TandriApplication* Live();
    template<class K> struct Attempt {
        K Result {};
        bool Finished = false;
    };
    template<class T, class K>
    static engine::Routine Retry(T parameter, std::function<void(const T&, std::function<void(K)>)> operation,
        std::function<bool(const K&)> onValidate, std::function<void(const K&)> onFinished, int maxAttempts,
        double retrySecondsDelay);

    std::shared_ptr<IActivator> _activator;
    std::shared_ptr<IToaster> _toaster;
    std::shared_ptr<ISegueManager> _segueManager;
    std::shared_ptr<ITandriInput> _input;
    std::vector<engine::Handle<engine::Component>> _culling;
    std::uint64_t _cullingPasses = 0;
};

// The pointer as the framework reads it: a held mouse button on a device with a mouse, else exactly one touch.
class TandriInput : public engine::Component, public ITandriInput {
public:
    struct PointerSnapshot {
        bool HasMouse = false;
        bool MouseButtonHeld = false;
        engine::Vector2 MousePosition {0, 0};
        std::vector<engine::Vector2> Touches;
    };
    // What the device reports now; a test may set it. Unset: what the world's event system has seen of the mouse
    // and the fingers (nothing without one).
    std::function<PointerSnapshot()> Source;

    bool IsPointerDown() const override;
    engine::Vector2 PointerPos() const override;

protected:
    void Update() override;

private:
    PointerSnapshot Read() const;
    mutable engine::Vector2 _lastTouch {0, 0};
};

// Shows short texts from the "Tandri.Toast" template on a canvas, stacked upwards from the bottom.
class Toaster : public engine::Component, public IToaster {
public:
    static constexpr const char* TemplateResource = "Tandri.Toast";
    engine::Handle<uikit::Canvas> ToastCanvas; // the first canvas found when not set
    int ActiveToasts() const { return _activeToasts; }

    void ShowToast(const std::string& text) override;

private:
    engine::Routine Expire(engine::Handle<engine::GameObject> toast);
    int _activeToasts = 0;
};

template<class T, class K>
engine::Coroutine TandriApplication::RetryOperation(T operationParameter,
    std::function<void(const T&, std::function<void(K)>)> operation, std::function<bool(const K&)> onValidate,
    std::function<void(const K&)> onFinished, int maxAttempts, double retrySecondsDelay)
{
    return StartApplicationCoroutine(Retry<T, K>(std::move(operationParameter), std::move(operation),
                                         std::move(onValidate), std::move(onFinished), maxAttempts, retrySecondsDelay),
        "RetryOperation");
}

template<class T, class K>
engine::Routine TandriApplication::Retry(T parameter, std::function<void(const T&, std::function<void(K)>)> operation,
    std::function<bool(const K&)> onValidate, std::function<void(const K&)> onFinished, int maxAttempts,
    double retrySecondsDelay)
{
    double timeout = 3;
    int attempts = 0;
    while (true) {
        auto attempt = std::make_shared<Attempt<K>>();
        if (attempts > 0)
            co_await engine::WaitForSeconds {retrySecondsDelay};
        operation(parameter, [attempt](K result) {
            attempt->Result = std::move(result);
            attempt->Finished = true;
        });
        if (!attempt->Finished) {
            engine::WaitUntil finished([attempt] { return attempt->Finished; }, timeout);
            co_await std::move(finished);
        }
        if (!attempt->Finished && timeout * 2 < 16)
            timeout *= 2;
        ++attempts;
        const K result = attempt->Result;
        const bool valid = onValidate(result);
        if (attempts >= maxAttempts || valid) {
            if (onFinished)
                onFinished(result);
            co_return;
        }
    }
}

} // namespace ruvo::ui
