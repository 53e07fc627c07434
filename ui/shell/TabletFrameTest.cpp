/*
 * Drives the frame through fakes of the overlay and the stack. The fake overlay writes each Show
 * as "content at anchor", and the fake stack hands the installed veto to the tests, which call it
 * as a real push would. Ready stands behind the IsReadyToPlay hook and decides whether the main
 * menu opens by itself. The first test follows one view from a refused push to its delayed hiding;
 * the second covers the opening at readiness.
 */
#include "ui/shell/TabletFrame.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::shell {
namespace {

struct ScreenViewModel final : ui::ViewModel { };

class FakeOverlay final : public ITabletMenuOverlay {
public:
    bool IsVisible() const override { return Visible; }
    bool IsInTransition() const override { return InTransition; }
    bool Show(ui::ViewModel* content, uikit::RectTransform& anchor) override
    {
        // Null content is written as "MainMenu", following the interface's rule that no content
        // means the main menu.
        Shown.push_back((content ? content->GetGameObject().Name() : std::string("MainMenu")) + " at "
            + anchor.GetGameObject().Name());
        Visible = true;
        return true;
    }
    void TransitionOut() override { Visible = false; }
    bool Visible = false, InTransition = false;
    std::vector<std::string> Shown;
};

class FakeStack final : public ITabletViewStack {
public:
    void SetPrepareToPush(std::function<bool(ui::ViewModel*)> veto) override { Veto = std::move(veto); }
    ui::ViewModel* Top() const override { return TopView; }
    bool IsMainMenuOnTop() const override { return MainMenuOnTop; }
    // Only counts. TopView and MainMenuOnTop stay as the test set them, so the frame still finds
    // the same top view after the pop.
    void PopToMainMenu() override { ++PopsToMainMenu; }
    void Clear() override { ++Clears; }
    std::function<bool(ui::ViewModel*)> Veto;
    ui::ViewModel* TopView = nullptr;
    bool MainMenuOnTop = true;
    int PopsToMainMenu = 0, Clears = 0;
};

class TabletFrameTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // The services must be registered before the first frame is stepped, because Start looks
        // up the stack only once to install the veto.
        CommonServiceFactory::Register<ITabletMenuOverlay>(Overlay);
        CommonServiceFactory::Register<ITabletViewStack>(Stack);
        PortraitTabletViewModel::IsReadyToPlay = [this] { return Ready; };
        auto& root = uikit::testing::AddCanvas(World(), "Tablet");
        Frame = &root.AddComponent<PortraitTabletViewModel>();
        const auto anchor = [&](const char* name) {
            return engine::Handle<uikit::RectTransform>(
                uikit::testing::AddRect(World(), root, name, {}).GetComponent<uikit::RectTransform>());
        };
        Frame->_gamesMenuAnchor = anchor("Games");
        Frame->_settingsMenuAnchor = anchor("Settings");
        Frame->_eventsMenuAnchor = anchor("Events");
        // Friends hangs below the canvas that carries the frame, while Outside has no parent; the
        // two take opposite branches of the veto.
        Friends = &uikit::testing::AddRect(World(), root, "Friends", {}).AddComponent<ScreenViewModel>();
        Outside = &World().CreateGameObject("Outside").AddComponent<ScreenViewModel>();
        // Lets Start run, so the veto is in place and the opening routine is already waiting when
        // a test body begins.
        StepFrames(1);
    }
    void TearDown() override
    {
        // The engine is torn down first, while the fakes and the hook are still bound.
        EngineFixture::TearDown();
        CommonServiceFactory::Unregister<ITabletMenuOverlay>();
        CommonServiceFactory::Unregister<ITabletViewStack>();
        PortraitTabletViewModel::IsReadyToPlay = nullptr;
    }

    std::shared_ptr<FakeOverlay> Overlay = std::make_shared<FakeOverlay>();
    std::shared_ptr<FakeStack> Stack = std::make_shared<FakeStack>();
    bool Ready = false;
    PortraitTabletViewModel* Frame = nullptr;
    ScreenViewModel* Friends = nullptr;
    ScreenViewModel* Outside = nullptr;
};

TEST_F(TabletFrameTest, PushesUnderTheFrameEndInTheOverlayAndTheGamesToggleShowsTheMenu)
{
    StepFrames(3);
    EXPECT_TRUE(Overlay->Shown.empty()); // not before the player is ready
    ASSERT_TRUE(Stack->Veto);
    EXPECT_TRUE(Stack->Veto(Outside)); // not under the frame: onto the stack
    EXPECT_FALSE(Stack->Veto(Friends));
    EXPECT_EQ(Overlay->Shown, std::vector<std::string> {"Friends at Games"});
    // The view's own rectangle is recorded, not the games anchor, although the view is shown
    // there.
    EXPECT_EQ(Frame->CurrentlyVisibleContentAnchor(), Friends->GetComponent<uikit::RectTransform>());
    EXPECT_TRUE(Stack->Veto(Friends)); // the overlay is visible now

    // The recorded content is the pushed view, so the games toggle shows the main menu.
    Frame->ToggleGamesMenu();
    EXPECT_EQ(Overlay->Shown.back(), "MainMenu at Games");
    // During a transition the toggle does nothing; afterwards it closes.
    Overlay->InTransition = true;
    Frame->ToggleGamesMenu();
    EXPECT_TRUE(Overlay->Visible);
    Overlay->InTransition = false;
    Stack->MainMenuOnTop = false;
    Stack->TopView = Friends;
    // The earlier toggle recorded the games anchor, so this one matches and goes through
    // CloseMenu.
    Frame->ToggleGamesMenu();
    EXPECT_FALSE(Overlay->Visible);
    EXPECT_EQ(Stack->PopsToMainMenu, 1);
    EXPECT_EQ(Stack->Clears, 1);
    EXPECT_EQ(Frame->CurrentlyVisibleContentAnchor(), nullptr);
    // 0.3 s is short of the 0.35 s delay, so the view is still active; the further 0.1 s makes 0.4
    // s and passes it.
    AdvanceTime(0.3);
    EXPECT_TRUE(Friends->GetGameObject().ActiveSelf());
    AdvanceTime(0.1);
    EXPECT_FALSE(Friends->GetGameObject().ActiveSelf());
}

TEST_F(TabletFrameTest, TheMainMenuOpensAtTheGamesAnchorOnceThePlayerIsReady)
{
    // Set after Start has run, so the menu can only come from the waiting routine, which asks
    // again on the next frame.
    Ready = true;
    StepFrames(1);
    EXPECT_EQ(Overlay->Shown, std::vector<std::string> {"MainMenu at Games"});
    Frame->ToggleEventsMenu(); // its anchor is not the visible one: nothing
    EXPECT_TRUE(Overlay->Visible);
}

} // namespace
} // namespace ruvo::shell
