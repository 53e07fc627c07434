#include "ui/shell/SplashScreens.h"

#include "core/common/CommonServiceFactory.h"
#include "testing/EngineFixture.h"
#include "ui/shell/SceneDocking.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::shell {
namespace {

struct TreeClimbV2LobbyContainerViewModel final : ui::ViewModel { };
struct UnlistedViewModel final : ui::ViewModel { };

// Records what the splash screens ask of the navigation stack.
class RecordingStack final : public ISplashNavigationStack {
public:
    void RemoveIsolatedViews() override { Calls.push_back("remove isolated"); }
    void Push(ui::ViewModel&) override { Calls.push_back("push splash"); }
    void ReplaceCurrentFromBehind(ui::ViewModel&) override { Calls.push_back("splash behind current"); }
    void AddViewBehind(ui::ViewModel& viewModel, ui::ViewModel&, bool allowBack) override
    {
        Calls.push_back("behind splash: " + viewModel.GetGameObject().Name() + (allowBack ? " (back)" : ""));
    }
    void PopWithoutTransitions(ui::ViewModel&) override { Calls.push_back("pop splash"); }
    void PopTop() override { Calls.push_back("pop top"); }
    bool IsTransitioning(const ui::ViewModel&) const override { return false; }
    std::vector<std::string> Calls;
};

class SplashScreensTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        CommonServiceFactory::Register<ISplashNavigationStack>(Stack);
        World().RegisterScene("TreeClimbLobby", [](engine::World& world, engine::Scene) {
            auto& root = world.CreateGameObject("TreeClimbLobby");
            root.AddComponent<LoadSource>()._placementTag.clear();
            root.AddComponent<TreeClimbV2LobbyContainerViewModel>();
        });
        auto entry = std::make_shared<SceneLoadingOptions>();
        entry->sceneName = "TreeClimbLobby";
        entry->lazyLoadViewModels = {"TreeClimbV2LobbyContainerViewModel"};
        engine::ActivationBatch batch(World());
        auto& loaderObject = World().CreateGameObject("SceneLoader");
        World().DontDestroyOnLoad(loaderObject);
        loaderObject.AddComponent<SceneLoader>().scenesToLoad = {entry};
        Splash = &World().CreateGameObject("Splash").AddComponent<SplashScreensViewModelV2>();
        Manager = &World().CreateGameObject("Singletons").AddComponent<SplashScreenManager>();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        CommonServiceFactory::Unregister<ISplashNavigationStack>();
        SceneLoader::OnMainScenesLoaded.clear();
    }

    std::shared_ptr<RecordingStack> Stack = std::make_shared<RecordingStack>();
    testing::FeatureSwitch Features {{}};
    SplashScreensViewModelV2* Splash = nullptr;
    SplashScreenManager* Manager = nullptr;
};

TEST_F(SplashScreensTest, TheSplashCoversTheLoadForTheMinimumTimeAndThenRevealsTheTarget)
{
    StepFrames(2);
    TreeClimbV2LobbyContainerViewModel* pushed = nullptr;
    double removedAt = -1;
    bool ready = false;
    Manager->LoadAndTransitionToViewModelWithSplash<TreeClimbV2LobbyContainerViewModel>([&] { return ready; },
        [&](TreeClimbV2LobbyContainerViewModel& vm) { pushed = &vm; },
        [&](TreeClimbV2LobbyContainerViewModel&) { removedAt = World().GetTime().UnscaledTime(); });
    EXPECT_TRUE(Splash->Flag("ShowTreeClimbSplashScreen"));
    EXPECT_EQ(Stack->Calls, (std::vector<std::string> {"remove isolated", "splash behind current"}));
    // A second request while loading is ignored.
    Manager->LoadAndTransitionToViewModelWithSplash<TreeClimbV2LobbyContainerViewModel>([] { return true; });

    const double start = World().GetTime().UnscaledTime();
    AdvanceTime(0.3); // the caller's data arrives; its wait counted towards the minimum time
    ready = true;
    AdvanceTime(2);
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(Stack->Calls.at(2), "behind splash: TreeClimbLobby (back)");
    EXPECT_EQ(Stack->Calls.back(), "pop splash");
    // 0.8 s of countdown, falling twice as fast once the ticker runs beside the removal waits.
    EXPECT_GT(removedAt - start, 0.5);
    EXPECT_LT(removedAt - start, 0.8);
    EXPECT_FALSE(Manager->IsLoadingScene());
}

TEST_F(SplashScreensTest, AnUnlistedTargetLogsAndShowsNothing)
{
    StepFrames(1);
    Manager->LoadAndTransitionToViewModelWithSplash<UnlistedViewModel>([] { return true; });
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Error, "ViewModel: UnlistedViewModel, with a Splash Screen"), 1U);
    EXPECT_TRUE(Stack->Calls.empty());
    EXPECT_FALSE(Manager->IsLoadingScene());
}

TEST_F(SplashScreensTest, AnAbortWhileWaitingForTheCallerAcceptsTheNextRequest)
{
    StepFrames(1);
    Manager->LoadAndTransitionToViewModelWithSplash<TreeClimbV2LobbyContainerViewModel>([] { return false; });
    StepFrames(3);
    Manager->AbortSceneLoadingAndRemoveSplash("", "");
    EXPECT_FALSE(Manager->IsLoadingScene());
    EXPECT_EQ(Stack->Calls.back(), "pop top");
    Manager->LoadAndTransitionToViewModelWithSplash<TreeClimbV2LobbyContainerViewModel>([] { return true; });
    EXPECT_TRUE(Manager->IsLoadingScene());
}

TEST_F(SplashScreensTest, TheSecondGenerationPlaysItsLoadedAnimationBeforeGoing)
{
    StepFrames(1);
    std::vector<std::string> triggers;
    testing::ViewModelRecorder recorder(*Splash);
    recorder.OnTrigger = [&](const std::string& tag) { triggers.push_back(tag); };
    Manager->RemoveSplashImmediately();
    EXPECT_EQ(triggers, std::vector<std::string> {"GameLoaded"});
    AdvanceTime(0.45);
    EXPECT_TRUE(Stack->Calls.empty());
    AdvanceTime(0.1);
    EXPECT_EQ(Stack->Calls.back(), "pop splash");
    EXPECT_EQ(Manager->HideLoadingDelay(), 0.5F);
}

} // namespace
} // namespace ruvo::shell
