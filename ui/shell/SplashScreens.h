#pragma once

// The loading splash of feature screens. SplashScreensViewModel is the one full-screen view that hides the wait
// while a feature screen's scene loads (its flags turn on the artwork of one mode); the second generation adds a
// "GameLoaded" animation and removes the splash 0.5 s later. SplashScreenManager shows the splash at once, waits
// for the caller's condition, loads the target screen's scene through the scene loader, slips the target behind
// the splash on the navigation stack, waits for the target's own readiness and a minimum display time (the
// countdown falls by the frame time at every poll of its waits), and then removes the splash.
//
// Built so far: the feature-lobby splashes. The game-board splash (skins, download bar, head-to-head
// configurations and header images) waits for the managers it reads. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/ShellViewModel.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ruvo::shell {

// The least of the navigation stack that the splash screens use (the root view stack implements it).
class ISplashNavigationStack {
public:
    virtual ~ISplashNavigationStack() = default;
    virtual void RemoveIsolatedViews() = 0;
    virtual void Push(ui::ViewModel& viewModel) = 0;
    // Inserts the view right behind the current one, then pops the current one (it transitions out).
    virtual void ReplaceCurrentFromBehind(ui::ViewModel& viewModel) = 0;
    virtual void AddViewBehind(ui::ViewModel& viewModel, ui::ViewModel& front, bool allowBack) = 0;
    virtual void PopWithoutTransitions(ui::ViewModel& viewModel) = 0;
    virtual void PopTop() = 0;
    virtual bool IsTransitioning(const ui::ViewModel& viewModel) const = 0;
};

struct SplashScreenData {
    virtual ~SplashScreenData() = default;
};

enum class SplashViewModelType {
    TreeClimb = 0,
    DailyGifting = 1,
    TournamentsX = 2,
    Families = 3,
    VanityGameboard = 4,
    VictoryRush = 5,
    ZaveVirer = 6,
    PostTowerRace = 7,
    SurvivorLobby = 8,
    SurvivorGame = 9,
    GameNight = 10,
    RewardRoad = 11,
};

class SplashScreensViewModel : public ShellViewModel {
public:
    // The flag names of one splash type (SurvivorGame sets two); VanityGameboard has none yet.
    static std::vector<std::string> FlagsOf(SplashViewModelType type);

    virtual void ShowSplash(SplashViewModelType type, std::shared_ptr<SplashScreenData> additionalData, bool isPush);
    virtual void HideSplashes();
    virtual void RaiseLoadedAnim() { }
    virtual float HideLoadingDelay() const { return 0; }

    bool Flag(const std::string& name) const;
    bool IsTransitioning() const;
    void RemoveSplashScreen(ui::ViewModel& target, std::function<void(ui::ViewModel&)> removed);
    void RemoveSplashScreenWithoutCallback();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CallWhenSettled(engine::Handle<ui::ViewModel> target, std::function<void(ui::ViewModel&)> removed);
    void SetFlag(const std::string& name, bool value);
    std::map<std::string, bool> _flags;
};

class SplashScreensViewModelV2 final : public SplashScreensViewModel {
public:
    float _hideLoadingDelay = 0.5F;
    void RaiseLoadedAnim() override { RaiseTrigger("GameLoaded"); }
    float HideLoadingDelay() const override { return _hideLoadingDelay; }
};

class SplashScreenManager final : public engine::Component {
public:
    static constexpr float LocalDefaultSplashScreenMinTime = 0.8F;
    bool _showReleaseMemoryLogs = false;
    bool FakeGameboardDownload = false;

    template<class T>
    void LoadAndTransitionToViewModelWithSplash(std::function<bool()> waitToLoadSceneCondition,
        std::function<void(T&)> vmPushedCallback = {}, std::function<void(T&)> splashScreenRemovedCallback = {},
        bool allowBack = true, bool isPush = false)
    {
        _minimumSplashScreenTime = DefaultMinimumTime();
        StartLoad(SceneLoader::ViewModelName<T>(), std::move(waitToLoadSceneCondition),
            Typed(std::move(vmPushedCallback)), Typed(std::move(splashScreenRemovedCallback)), allowBack, isPush);
    }
    template<class T>
    void LoadAndPushViewModelWithSplash(float minimumSplashScreenTime, std::function<bool()> waitToLoadSceneCondition,
        std::function<void(T&)> vmPushedCallback = {}, std::function<void(T&)> splashScreenRemovedCallback = {},
        bool allowBack = true)
    {
        _minimumSplashScreenTime = minimumSplashScreenTime;
        StartLoad(SceneLoader::ViewModelName<T>(), std::move(waitToLoadSceneCondition),
            Typed(std::move(vmPushedCallback)), Typed(std::move(splashScreenRemovedCallback)), allowBack, true);
    }

    void ShowSplash(std::shared_ptr<SplashScreenData> additionalData, bool isPush);
    void RemoveSplashImmediately();
    float HideLoadingDelay() const;
    void AbortSplashSequence();
    void AbortSceneLoadingAndRemoveSplash(const std::string& errorTitle, const std::string& errorMessage);

    bool IsLoadingScene() const { return _isLoadingScene; }
    float MinimumSplashScreenTime() const { return _minimumSplashScreenTime; }
    // The target's own readiness (Daily Gifting and the leagues overview override it); true by default.
    static inline std::function<bool(const ui::ViewModel&)> SplashScreenRemovalCondition;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Handler = std::function<void(ui::ViewModel&)>;
    template<class T> static Handler Typed(std::function<void(T&)> callback)
    {
        if (!callback)
            return {};
        return [callback = std::move(callback)](ui::ViewModel& viewModel) {
            if (auto* typed = dynamic_cast<T*>(&viewModel))
                callback(*typed);
        };
    }
    float DefaultMinimumTime() const;
    void StartLoad(const std::string& target, std::function<bool()> condition, Handler pushed, Handler removed,
        bool allowBack, bool isPush);
    engine::Routine ShowRoutine(std::string target, std::function<bool()> condition, Handler pushed, Handler removed,
        bool allowBack, bool isPush);
    engine::Routine LoadRoutine(
        std::string target, std::function<bool()> condition, Handler pushed, Handler removed, bool allowBack);
    engine::Routine Ticker();
    engine::Routine RemovalRoutine(engine::Handle<ui::ViewModel> target, Handler removed);
    engine::Routine RemoveAfter(float delay);
    engine::Routine AlertAfterTransition(std::string title, std::string message);
    void ReleaseMemoryIfDue();

    std::map<std::string, SplashViewModelType> _sceneType;
    SplashViewModelType _splashScreenType = SplashViewModelType::TreeClimb;
    float _minimumSplashScreenTime = LocalDefaultSplashScreenMinTime;
    bool _isLoadingScene = false;
    bool _handedOver = false;
    engine::Coroutine _destinationSceneLoadRoutine;
    bool _hasLoadRoutine = false;
};

} // namespace ruvo::shell
