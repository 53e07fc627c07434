/*
 * Runs the popup with its real scene, the root view stack and a software renderer; only the scene
 * loader is replaced, by one that builds the scene on a test canvas. The fixture registers the
 * types and the loader and puts a lobby on the stack, so a test begins with
 * InviteSentViewModel::Show and steps frames to let the push take effect. One test follows the
 * popup from Show to Continue and compares a screenshot, the other covers a friend without
 * incentives and then no friend at all.
 */
#include "features/friends/InviteSentViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/social/InvitableFriendDto.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/friends/InviteSentScene.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextSprites.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "testing/EngineFixture.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// Builds the popup's scene on the test's canvas when its view model is first asked for, as the scene loader does
// with the lazy scene.
class PopupSceneLoader final : public IViewModelSceneLoader {
public:
    explicit PopupSceneLoader(engine::World& world, engine::GameObject& canvas)
        : _world(world)
        , _canvas(canvas)
    { }
    std::vector<std::string> Requested;
    // Null until the first successful request, then kept and handed out again; the game object it
    // was added to owns it.
    InviteSentViewModel* Popup = nullptr;
    void UnloadSceneForViewModel(ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ViewModel&) override { }

protected:
    void RequestViewModel(std::string viewModelClass, ViewModelHandler handler, LoadingStyle style,
        std::function<void()> onFailed) override
    {
        // The loading style is recorded along with the class name, so a test can check both in one
        // comparison.
        Requested.push_back(viewModelClass + (style == LoadingStyle::AllowInputNoScrim ? " without scrim" : ""));
        if (viewModelClass != "InviteSentViewModel") {
            onFailed();
            return;
        }
        if (!Popup) {
            auto& root = scenes::AddRect(_world, _canvas, "InviteSentPopup", scenes::Stretch());
            Popup = &BuildInviteSentPopup(_world, root);
            // The scene is left inactive, so that becoming visible is the work of the push and not
            // of the loading.
            root.SetActive(false);
        }
        // The handler runs within the request itself, so no frame has to pass for the loading.
        handler(*Popup);
    }

private:
    engine::World& _world;
    engine::GameObject& _canvas;
};

// Makes a friend with one incentive of the given number of bonus rolls. With 0 rolls Incentives is
// left untouched, which gives the case without a reward.
std::shared_ptr<InvitableFriendDto> Friend(const char* name, int rolls)
{
    auto invited = std::make_shared<InvitableFriendDto>();
    invited->Name = name;
    invited->InviteToken = "token-1";
    if (rolls > 0) {
        auto incentive = std::make_shared<IncentiveModel>();
        incentive->CommodityKey = "BonusRoll";
        incentive->Quantity = rolls;
        invited->Incentives = std::vector<std::shared_ptr<IncentiveModel>> {incentive};
    }
    return invited;
}

class InviteSentTest : public ruvo::testing::EngineFixture {
protected:
    InviteSentTest()
    {
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        scenes::GameScenes::RegisterTypes(registry);
        CommoditySpriteSheets::Install();
        // The application is reset here and again in the destructor, so that its state does not
        // pass from one test to the next.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance(); // the segues that show a pushed view
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0.1f, 0.12f, 0.3f, 1};
        Stack = &World().CreateGameObject("Singletons").AddComponent<RootViewStack>();
        auto& canvas = scenes::AddScreenCanvas(World(), "PopupCanvas", 0);
        Loader = std::make_shared<PopupSceneLoader>(World(), canvas.GetGameObject());
        // Registered under the interface, since that is the type Show looks up.
        CommonServiceFactory::Register<IViewModelSceneLoader>(Loader);
        // The lobby is on the stack before any popup.
        Stack->Push(&World().CreateGameObject("Lobby").AddComponent<ViewModel>(), false, false);
        StepFrames(1);
    }
    ~InviteSentTest() override
    {
        // The service locator and the text sprites are shared beyond this fixture, so the entries
        // are taken out before the next test sets up its own.
        CommonServiceFactory::Unregister<IViewModelSceneLoader>();
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        TandriApplication::ResetAfterShutdown();
    }

    // The order of these members matters: Backend must come before Ui, whose initialiser uses it.
    // All of them are ready before the constructor body creates the camera and canvas.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    std::shared_ptr<PopupSceneLoader> Loader;
    RootViewStack* Stack = nullptr;
};

TEST_F(InviteSentTest, ShowPushesThePopupWithTheFriendAndTheRewardAndContinueTakesItAway)
{
    FrameInterval = std::chrono::milliseconds(100); // each frame is drawn: few frames for the segues
    InviteSentViewModel::Show(Friend("Mia Pallo", 5));
    StepFrames(3);
    ASSERT_EQ(Loader->Requested, std::vector<std::string> {"InviteSentViewModel without scrim"});
    auto* popup = Loader->Popup;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Stack->Current(), popup);
    EXPECT_EQ(popup->PlayerName(), "Mia Pallo");
    // The quantity, then the commodity's inline sprite (the catalogue's; none is loaded here).
    EXPECT_EQ(popup->RewardText().rfind("If your pallo plays a turn, you get 5 ", 0), 0u) << popup->RewardText();
    // Start and end of the text are checked apart, so whatever stands for the sprite between "5 "
    // and "!" does not affect the result.
    EXPECT_EQ(popup->RewardText().back(), '!');
    EXPECT_NE(popup->PlayerProfilePicture(), nullptr) << "the default picture stands in";
    // Time passes before the screen is read, because a picture taken in the middle of the segue
    // would differ from the reference.
    AdvanceTime(1);
    const auto image = Backend->ReadScreen();
    ASSERT_TRUE(image);
    ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_FRIENDS_SCREENSHOTS) + "/InviteSentPopup.png",
        std::string(RUVO_FRIENDS_TESTDATA) + "/InviteSentPopup.png", "InviteSentPopup");
    // Popping ends in the popup's OnDisable, which clears the friend; the last two checks depend
    // on that and not on the popup being destroyed.
    popup->Continue();
    AdvanceTime(1);
    StepFrames(2);
    EXPECT_NE(Stack->Current(), popup);
    EXPECT_FALSE(popup->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(popup->Friend(), nullptr) << "a hidden popup holds no friend";
    EXPECT_EQ(popup->PlayerName(), "");
}

TEST_F(InviteSentTest, AFriendWithoutIncentivesPromisesNoReward)
{
    InviteSentViewModel::Show(Friend("Bo", 0));
    StepFrames(2);
    ASSERT_NE(Loader->Popup, nullptr);
    EXPECT_EQ(Loader->Popup->RewardText(), "");
    // The same popup is now given no friend: the reward stays empty and the picture goes too, as
    // the default one stands in only for a friend that exists.
    Loader->Popup->SetFriend(nullptr);
    EXPECT_EQ(Loader->Popup->RewardText(), "");
    EXPECT_EQ(Loader->Popup->PlayerProfilePicture(), nullptr);
}

} // namespace
} // namespace ruvo::ui
