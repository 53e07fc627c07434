#pragma once

// The loading splash of feature screens. SplashScreensViewModel is the one full-screen view that hides the wait
// while a feature screen's scene loads (its flags turn on the artwork of one mode); the second generation adds a
// "GameLoaded" animation and removes the splash 0.5 s later. SplashScreenManager shows the splash at once, waits
// for the caller's condition, loads the target screen's scene through the scene loader, slips the target behind
// the splash on the navigation stack, waits for the target's own readiness and a minimum display time (the
// countdown falls by the frame time at every poll of its waits), and then removes the splash.
//
// The game-board splash (ShowSplash with VanityGameboardSplashScreenData) picks the mode's artwork, bar colour and
// head-to-head configuration from the game's event or type, fetches the mode's header image, and runs a download
// bar while the board's cosmetic skin is still downloading (or a simulated one). Managers it reads that do not
// exist yet are hooks in SplashSeams. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/ShellViewModel.h"
#include "ui/theming/HeadToHeadConfig.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
class ClientPlayerData;
class GameData;
class GameEventData;
} // namespace ruvo

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {
class VanityGameboard;
} // namespace ruvo::ui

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
    // The view is active and the top of the stack; popping back to it pops everything above it.
    virtual bool IsActiveAndOnTop(const ui::ViewModel& viewModel) const = 0;
    virtual void PopBackTo(ui::ViewModel& viewModel) = 0;
};

struct SplashScreenData {
    virtual ~SplashScreenData() = default;
};

// What the game-board splash shows: the game, its event (none for a game without event), the board's cosmetic
// item (none when the board has none), what to call once the skin is there and the splash has come on screen, and
// whether to simulate the download bar.
struct VanityGameboardSplashScreenData : SplashScreenData {
    std::shared_ptr<ruvo::GameData> GameData;
    std::shared_ptr<ruvo::GameEventData> GameEventData;
    std::shared_ptr<ui::VanityGameboard> VanityGameboard;
    std::function<void()> OnDownloadAndTransitionComplete;
    bool FakeDownload = false;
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
    using Sprite = std::shared_ptr<uikit::Sprite>;
    struct ColourPair {
        engine::Color Top {1, 1, 1, 1};
        engine::Color Bottom {1, 1, 1, 1};
    };
    static constexpr float kLoadingBarRegularUpdateTime = 0.25F;
    static constexpr float kDownloadProgressComplete = 1.0F;

    // The flag names of one feature-lobby splash type (SurvivorGame sets two; VanityGameboard none: its flags come
    // from the game, GameboardFlags).
    static std::vector<std::string> FlagsOf(SplashViewModelType type);
    static const std::vector<std::string>& GameboardFlags();

    virtual void ShowSplash(SplashViewModelType type, std::shared_ptr<SplashScreenData> additionalData, bool isPush);
    virtual void HideSplashes();
    virtual void RaiseLoadedAnim() { }
    virtual float HideLoadingDelay() const { return 0; }

    bool Flag(const std::string& name) const;
    bool IsTransitioning() const;
    void RemoveSplashScreen(ui::ViewModel& target, std::function<void(ui::ViewModel&)> removed);
    void RemoveSplashScreenWithoutCallback();

    // Computed properties, announced by ShowSplash.
    ui::HeadToHeadColorMap BackgroundColorGradient() const;
    ui::HeadToHeadColorMap BackgroundImageColorGradient() const;
    std::vector<engine::Color> LetterBoxColor() const;
    // The post-tower-race lobby's content while its splash shows (else empty), and whether that content has a
    // newer version than the one the lobby last used, so the splash shows its download bar.
    std::string AssetBundleDownloadName() const;
    bool ShowAssetBundleDownloadLoadingBar() const;
    static constexpr const char* ZaveVirerRaceLobbyVersionPreference = "ZaveVirerRaceLobbyVersion";

    // The download bar.
    engine::Color LoadingBarColour {0, 0, 1, 1};
    const std::string& LoadingBarHeaderText() const { return _loadingBarHeaderText; }
    float LoadingBarProgress() const { return _loadingBarProgress; }
    std::string LoadingProgressText() const;
    std::string LoadingBarPercentageText() const;
    bool IsVanityGameboardDownloading() const { return _isVanityGameboardDownloading; }
    float DownloadSizeMB() const { return _downloadSizeMB; }

    const std::shared_ptr<const HeadToHeadGameConfig>& HeadToHeadConfig() const { return _headToHeadConfig; }
    // The header images and the background image (none until fetched).
    Sprite DMSTowerImage, TreeClimbImage, TournamentGamemodeImage, ZaveVirerGamemodeImage, VictoryRushGamemodeImage,
        FeastLogoImage, BackgroundSprite;
    std::shared_ptr<ClientPlayerData> PlayerAvatarData, OpponentAvatarData;

    // Set in the scene: the bar colours, the background pair of each mode and the head-to-head gradients of the
    // two themes; the built-in Ruvo World logos stand in when the event's own cannot be loaded.
    engine::Color _PVPLoadingBarColourVeo {0, 0, 1, 1}, _PVPLoadingBarColourPem {0, 0, 1, 1},
        _DMSLoadingBarColour {0, 0, 1, 1}, _tournamentsLoadingBarColour {0, 0, 1, 1},
        _victoryRushLoadingBarColour {0, 0, 1, 1}, _treeClimbLoadingBarColour {0, 0, 1, 1},
        _HRLoadingBarColour {0, 0, 1, 1}, _feastLoadingBarColour {0, 0, 1, 1},
        _zaveVirerRaceLoadingBarColour {0, 0, 1, 1};
    ColourPair _PVPBackground, _DMSBackground, _tournamentsBackground, _treeClimbBackground, _HRBackground,
        _familiesBackground, _zaveVirerBackground, _survivorBackground, _gameNightBackground, _rewardRoadBackground;
    engine::Color GradientTopVeo {1, 1, 1, 1}, GradientBottomVeo {1, 1, 1, 1}, GradientTopPem {1, 1, 1, 1},
        GradientBottomPem {1, 1, 1, 1};
    float _colourLinearInterpFraction = 0.3F;
    Sprite _zaveVirerHeaderLogo, _zaveVirerRaceHeaderLogo;
    ui::HeadToHeadColorMap PVPSplashGradientColours;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine CallWhenSettled(engine::Handle<ui::ViewModel> target, std::function<void(ui::ViewModel&)> removed);
    void SetFlag(const std::string& name, bool value);
    void SetLobbyConfiguration(SplashViewModelType type, const SplashScreenData* additionalData);
    void ShowGameboardSplash(const VanityGameboardSplashScreenData& data);
    void ShowEventGameboardSplash(const VanityGameboardSplashScreenData& data);
    void ShowZaveVirerLogo(const GameEventData& event);
    void FetchBackgroundImage();
    using SpriteSlot = Sprite SplashScreensViewModel::*;
    void SetImage(SpriteSlot slot, const char* property, Sprite sprite);
    void FetchImage(SpriteSlot slot, const char* property, const std::optional<std::string>& url);
    void ReleaseTreeClimbImage();
    void StartDownloadMonitor(const VanityGameboardSplashScreenData& data);
    void UpdateDownloadBar(const std::string& header);
    void SetProgress(float progress);
    void AnnounceBarTexts();
    void FinishDownload();
    std::string DownloadHeader() const;
    engine::Routine MonitorDownload(std::string commodityKey, std::shared_ptr<ui::VanityGameboard> board);
    engine::Routine FakeDownloadRefresher();
    engine::Routine FakeDownloadGrowth();
    engine::Routine CompleteWhenDownloadedAndSettled(std::function<void()> complete);

    std::map<std::string, bool> _flags;
    std::shared_ptr<const HeadToHeadGameConfig> _headToHeadConfig;
    std::string _loadingBarHeaderText;
    float _loadingBarProgress = 0;
    float _currentDownloadedMB = 0;
    float _downloadSizeMB = 0;
    bool _isVanityGameboardDownloading = false;
    std::string _vanityGameboardDownloadWaitingOn;
    bool _wasInitialDownload = false;
    std::string _previousDWEventId;
    bool _headerLogoSpriteFromAssetBundle = false;
    // Bumped at every ShowSplash: a download monitor or a fetch of an earlier splash then stops touching this one.
    std::uint64_t _generation = 0;
};

class SplashScreensViewModelV2 final : public SplashScreensViewModel {
public:
    float _hideLoadingDelay = 0.5F;
    void ShowSplash(SplashViewModelType type, std::shared_ptr<SplashScreenData> additionalData, bool isPush) override;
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
    void FailLoad(const std::string& reason);
    engine::Routine RemoveAfter(float delay);
    engine::Routine AlertAfterTransition(std::string title, std::string message);
    bool ReleaseMemoryIfDue(float wait);
    std::string MemoryFigures() const;

    std::map<std::string, SplashViewModelType> _sceneType;
    SplashViewModelType _splashScreenType = SplashViewModelType::TreeClimb;
    float _minimumSplashScreenTime = LocalDefaultSplashScreenMinTime;
    bool _isLoadingScene = false;
    bool _handedOver = false;
    engine::Coroutine _destinationSceneLoadRoutine;
    bool _hasLoadRoutine = false;
};

} // namespace ruvo::shell
